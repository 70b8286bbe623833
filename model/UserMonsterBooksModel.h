// tovra::UserMonsterBooksModel: one monster-book entry ("user_monster_books") with the read
// flag it was read with.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class UserMonsterBooksModel {
public:
    static const std::string KEY_MONSTER_MASTER_ID;  // "monster_id"
    static const std::string KEY_ENCOUNTERED_AT;     // "encountered_at"

    // Members read leniently (0, ""); a null record gives a model of zeros.
    static std::shared_ptr<UserMonsterBooksModel> create(json_t* record, bool isRead);
    static std::shared_ptr<UserMonsterBooksModel> createMock() { return create(nullptr, false); }
    virtual ~UserMonsterBooksModel() = default;

    virtual std::int32_t getMasterId() const { return masterId_; }
    virtual void setMasterId(std::int32_t v) { masterId_ = v; }
    virtual std::string getEncounteredAt() const { return encounteredAt_; }
    virtual void setEncounteredAt(std::string v) { encounteredAt_ = std::move(v); }
    virtual bool getIsRead() const { return isRead_; }
    virtual void setIsRead(bool v) { isRead_ = v; }

private:
    std::int32_t masterId_ = 0;
    std::string encounteredAt_;
    bool isRead_ = false;
};

}  // namespace tovra
