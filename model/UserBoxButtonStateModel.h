// tovra::UserBoxButtonStateModel: the player's draw counts at one button of a gacha box, from
// the "user_box_button_states" block. Read-only. Held by shared pointer; not shared across
// threads.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>

namespace tovra {

class UserBoxButtonStateModel {
public:
    // Empty for a null record; a missing count reads 0.
    static std::shared_ptr<UserBoxButtonStateModel> create(json_t* record);

    virtual ~UserBoxButtonStateModel() = default;
    virtual std::int32_t get_Id() const { return id_; }
    // 1 lucky box, 2 guardian box.
    virtual std::int32_t getBoxType() const { return boxType_; }
    virtual std::int32_t getBoxId() const { return boxId_; }
    virtual std::int32_t getBoxButtonId() const { return boxButtonId_; }
    virtual std::int32_t getDrawCount() const { return drawCount_; }
    virtual std::int32_t getDiscountDrawCount() const { return discountDrawCount_; }
    virtual std::int32_t getAssuranceDrawCount() const { return assuranceDrawCount_; }

private:
    UserBoxButtonStateModel() = default;

    std::int32_t id_ = 0, boxType_ = 0, boxId_ = 0, boxButtonId_ = 0;
    std::int32_t drawCount_ = 0, discountDrawCount_ = 0, assuranceDrawCount_ = 0;
};

}  // namespace tovra
