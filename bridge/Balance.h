// A gem balance of the deposit book: charged (bought), free and total amounts.
#pragma once

#include <cstdint>

namespace tarnix {

class Balance {
public:
    Balance() = default;
    Balance(int32_t charge, int32_t free, int32_t total) : charge_(charge), free_(free), total_(total) {}
    Balance(const Balance&) = default;
    Balance& operator=(const Balance&) = default;
    virtual ~Balance() = default;

    // Takes over the three amounts of `other`.
    void copy(const Balance& other) {
        charge_ = other.charge_;
        free_ = other.free_;
        total_ = other.total_;
    }

    int32_t charge() const { return charge_; }
    int32_t free() const { return free_; }
    int32_t total() const { return total_; }

private:
    int32_t charge_ = 0;
    int32_t free_ = 0;
    int32_t total_ = 0;
};

}  // namespace tarnix
