// tovra::BookedItemModel: one item as the item book screen shows it: its master row and when it
// was registered. Held by shared pointer; main thread.
#pragma once

#include <cstdint>
#include <memory>

namespace tovra {

class MasterItemModel;

class BookedItemModel {
public:
    // Looks the master row up by id.
    static std::shared_ptr<BookedItemModel> create(int itemId, int obtainedAt);

    virtual ~BookedItemModel() = default;
    virtual std::int32_t getObtainedAt() const { return obtainedAt_; }
    virtual void setObtainedAt(std::int32_t v) { obtainedAt_ = v; }
    virtual std::shared_ptr<MasterItemModel> getMaster() const { return master_; }
    virtual void setMaster(std::shared_ptr<MasterItemModel> v) { master_ = std::move(v); }

private:
    BookedItemModel() = default;

    std::int32_t obtainedAt_ = 0;
    std::shared_ptr<MasterItemModel> master_;
};

}  // namespace tovra
