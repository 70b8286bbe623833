// tovra::UserInfoModel: the player's account record ("user_info"). Least form: the identity
// fields the sign-in and the block updates read; the remaining account fields and their
// readers come with the account screens.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class UserInfoModel {
public:
    // No model for a record that is not an object; members read leniently (0, "").
    static std::shared_ptr<UserInfoModel> create(json_t* record);
    virtual ~UserInfoModel() = default;

    virtual std::string getId() const { return id_; }
    virtual void setId(std::string v) { id_ = std::move(v); }
    virtual std::string getName() const { return name_; }
    virtual void setName(std::string v) { name_ = std::move(v); }
    virtual std::int32_t getFloorCount() const { return floorCount_; }
    virtual void setFloorCount(std::int32_t v) { floorCount_ = v; }
    virtual std::int32_t getCurrentEquipmentId() const { return currentEquipmentId_; }
    virtual void setCurrentEquipmentId(std::int32_t v) { currentEquipmentId_ = v; }
    virtual std::string getTowerCode() const { return towerCode_; }
    virtual void setTowerCode(std::string v) { towerCode_ = std::move(v); }

private:
    std::string id_;
    std::string name_;
    std::int32_t floorCount_ = 0;
    std::int32_t currentEquipmentId_ = 0;
    std::string towerCode_;
};

}  // namespace tovra
