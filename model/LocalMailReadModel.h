// tovra::LocalMailReadModel: when a local mail first appeared on this device and whether it was
// read, kept in the "local_mail_read_flags" block under the master mail id. Held by shared
// pointer; main thread.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class LocalMailReadModel {
public:
    // "saved_at" (decimal text, read as a 32-bit number) and "is_read".
    static std::shared_ptr<LocalMailReadModel> create(const json_t* stored);
    static std::shared_ptr<LocalMailReadModel> create(std::uint64_t savedAt, bool isRead);

    virtual ~LocalMailReadModel() = default;
    virtual std::uint64_t getSavedAt() const { return savedAt_; }
    virtual void setSavedAt(std::uint64_t v) { savedAt_ = v; }
    virtual bool getIsRead() const { return isRead_; }
    virtual void setIsRead(bool v) { isRead_ = v; }

    // The stored form {"saved_at": "<decimal>", "is_read": true|false}.
    std::string convertToJsonString() const;

private:
    LocalMailReadModel() = default;

    std::uint64_t savedAt_ = 0;
    bool isRead_ = false;
};

}  // namespace tovra
