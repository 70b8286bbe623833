// tovra::PlayerModel: one avatar (the player's, another player's, a guardian's). Least form:
// identity, level, the two statuses, the equipment slots and accessories. Held by shared
// pointer; not shared across threads.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "model/StatusModel.h"
#include "model/UserItemModel.h"

namespace tovra {

class PlayerModel {
public:
    using ItemPtr = std::shared_ptr<UserItemModel>;

    static std::shared_ptr<PlayerModel> createWithParams(const std::string& name, const std::string& id,
                                                         int accessoryCount);

    const std::string& getName() const { return name_; }
    void setName(const std::string& v) { name_ = v; }
    const std::string& getId() const { return id_; }
    void setId(const std::string& v) { id_ = v; }
    int getLevel() const { return level_; }
    void setLevel(int v) { level_ = v; }
    std::shared_ptr<StatusModel> getBaseStatus() const { return baseStatus_; }
    void setBaseStatus(std::shared_ptr<StatusModel> v) { baseStatus_ = std::move(v); }
    std::shared_ptr<StatusModel> getBattleStatus() const { return battleStatus_; }
    void setBattleStatus(std::shared_ptr<StatusModel> v) { battleStatus_ = std::move(v); }
    int getAccessoryCount() const { return accessoryCount_; }
    void setAccessoryCount(int v) { accessoryCount_ = v; }

    ItemPtr getLeftHand() const { return leftHand_; }
    void setLeftHand(ItemPtr v) { leftHand_ = std::move(v); }
    ItemPtr getRightHand() const { return rightHand_; }
    void setRightHand(ItemPtr v) { rightHand_ = std::move(v); }
    ItemPtr getBody() const { return body_; }
    void setBody(ItemPtr v) { body_ = std::move(v); }
    ItemPtr getHead() const { return head_; }
    void setHead(ItemPtr v) { head_ = std::move(v); }
    // A copy of the accessory map (slot number -> item).
    std::map<int, ItemPtr> getAccessories() const { return accessories_; }
    // Slots 1..accessoryCount; others are ignored.
    void setAccessoryAt(int slot, ItemPtr item);

private:
    PlayerModel() = default;

    std::string name_;
    std::string id_;
    int level_ = 0;
    std::shared_ptr<StatusModel> baseStatus_;
    std::shared_ptr<StatusModel> battleStatus_;
    int accessoryCount_ = 0;
    ItemPtr leftHand_, rightHand_, body_, head_;
    std::map<int, ItemPtr> accessories_;
};

}  // namespace tovra
