// tovra::BookedMonsterModel: one monster as the monster book screen shows it: its master row and when it
// was registered. Held by shared pointer; main thread.
#pragma once

#include <cstdint>
#include <memory>

namespace tovra {

class MasterMonsterModel;

class BookedMonsterModel {
public:
    // Looks the master row up by id.
    static std::shared_ptr<BookedMonsterModel> create(int monsterId, int encounteredAt);

    virtual ~BookedMonsterModel() = default;
    virtual std::int32_t getEncounteredAt() const { return encounteredAt_; }
    virtual void setEncounteredAt(std::int32_t v) { encounteredAt_ = v; }
    virtual std::shared_ptr<MasterMonsterModel> getMaster() const { return master_; }
    virtual void setMaster(std::shared_ptr<MasterMonsterModel> v) { master_ = std::move(v); }

private:
    BookedMonsterModel() = default;

    std::int32_t encounteredAt_ = 0;
    std::shared_ptr<MasterMonsterModel> master_;
};

}  // namespace tovra
