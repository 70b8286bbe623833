#pragma once
// tovra::MasterCouponModel: a coupon with a window of use ("coupon", names in "coupon_text"); the
// end is exclusive, 0 an open bound.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterCouponModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterCouponModel> parse(const Row& row);
    // The row of the id (a missing row gives id 0).
    static std::shared_ptr<MasterCouponModel> create(int id);
    static std::vector<std::shared_ptr<MasterCouponModel>> getAll();
    // The coupons usable at the time, latest end first (equal ends in id order, open ends last).
    static std::vector<std::shared_ptr<MasterCouponModel>> getAllWhereDate(std::uint64_t time);
    std::string getName() const;

    virtual ~MasterCouponModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual std::uint64_t getStartTime() const { return m_startTime; }
    virtual void setStartTime(std::uint64_t value) { m_startTime = value; }
    virtual std::uint64_t getEndTime() const { return m_endTime; }
    virtual void setEndTime(std::uint64_t value) { m_endTime = value; }

protected:
    MasterCouponModel() = default;

private:
    int m_id = 0;
    std::uint64_t m_startTime = 0;
    std::uint64_t m_endTime = 0;
};

}  // namespace tovra
