// tovra::UserTowersModel: one of the player's own towers from the "user_towers" block: its kind,
// its number within the kind, the height it may grow to and the height built so far (three
// floors per floor block). Held by shared pointer; main thread.
#pragma once

#include <memory>
#include <string>

#include "rules/TowerType.h"

namespace tovra {

class UserTowersModel final {
public:
    // Empty for an empty text; a text that is not JSON gives a record of zeros.
    static std::shared_ptr<UserTowersModel> createFromJsonString(const std::string& text);
    // The record of a tower the block does not hold: id "0", height 3 of at most 3.
    static std::shared_ptr<UserTowersModel> createDefaultModel(TowerType type, int towerId);

    // Other code calls these through the virtual table in this order, from its first slot: no
    // virtual destructor (the class is final and made as itself).
    virtual std::string getId() const { return id_; }
    virtual TowerType getType() const { return type_; }
    virtual int getTowerId() const { return towerId_; }
    virtual int getMaxHeight() const { return maxHeight_; }
    virtual int getCurrentHeight() const { return currentHeight_; }

    // {"id" (text), "type", "max_height", "tower_id"}.
    std::string putModelToJsonString() const;
    void debug() const {}

private:
    UserTowersModel() = default;

    std::string id_;
    TowerType type_ = TOWER_TYPE_NONE;
    int towerId_ = 0;
    int maxHeight_ = 0;
    int currentHeight_ = 0;
};

}  // namespace tovra
