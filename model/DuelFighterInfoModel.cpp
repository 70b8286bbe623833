/*
 * Turns a fighter of the duel JSON into a record, and the record into an avatar for battle. create
 * fills the identity fields, then the equipment, seeds and allotted points from "attr".
 * getPlayerModel later puts them on a PlayerModel, which for a guardian starts from
 * getMasterCharacterModel. Setters can change the fields between the two steps, and getPlayerModel
 * works from what they hold when it is called.
 */
#include "model/DuelFighterInfoModel.h"

#include <string>

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "manager/DungeonManager.h"
#include "master/MasterAbilityModel.h"
#include "master/MasterCharactorModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "model/TaneStructModel.h"
#include "model/UserItemModel.h"

namespace tovra {

namespace {

// Matches the length of accessories_ and the keys accessory1 to accessory6; raising it alone would
// index past the array.
constexpr int kAccessorySlots = 6;

// A rival's equipment: counted as a user item, obtained "0", not locked.
std::shared_ptr<UserItemModel> rivalItem(const std::string& userItemId, int masterId, int level) {
    return UserItemModel::create(userItemId, masterId, level, true, "0", false);
}

}  // namespace

std::shared_ptr<DuelFighterInfoModel> DuelFighterInfoModel::create(json_t* fighter) {
    std::shared_ptr<DuelFighterInfoModel> model(new DuelFighterInfoModel());
    model->id_ = LazyJSON::getIntegerByPath(fighter, "id");
    model->type_ = LazyJSON::getIntegerByPath(fighter, "type");
    model->fighterId_ = LazyJSON::getIntegerByPath(fighter, "fighter_id");
    model->userId_ = LazyJSON::getStringByPath(fighter, "user_id");
    model->face_ = LazyJSON::getStringByPath(fighter, "face_image_name");
    model->archeType_ = LazyJSON::getStringByPath(fighter, "archetype");

    json_t* attr = LazyJSON::getObjectByPath(fighter, "attr");
    // Without "attr" the name stays empty and the items, seeds and status stay null, which is why
    // getPlayerModel tests status_ before reading it.
    if (!attr) return model;
    const auto integer = [attr](const char* key) { return LazyJSON::getIntegerByPath(attr, key); };
    model->name_ = LazyJSON::getStringByPath(attr, "name");
    model->abilityId_ = integer("ability_id");
    model->abilityExp_ = integer("ability_exp");
    model->taneBody_ = TaneStructModel::create(json_object_get(attr, "body_plus"));
    model->taneRight_ = TaneStructModel::create(json_object_get(attr, "right_plus"));
    model->taneLeft_ = TaneStructModel::create(json_object_get(attr, "left_plus"));
    model->itemHead_ = rivalItem("0", integer("head"), 1);
    auto body = rivalItem("1", integer("body"), integer("body_level"));
    auto right = rivalItem("2", integer("right"), integer("right_level"));
    auto left = rivalItem("3", integer("left"), integer("left_level"));
    // The seeds must be attached before the moves below, which leave body, right and left null. A
    // later setTaneBody changes only the field, not the item.
    if (model->taneBody_) body->setTaneStructOverride(model->taneBody_);
    if (model->taneRight_) right->setTaneStructOverride(model->taneRight_);
    if (model->taneLeft_) left->setTaneStructOverride(model->taneLeft_);
    model->itemBody_ = std::move(body);
    model->itemRight_ = std::move(right);
    model->itemLeft_ = std::move(left);
    for (int k = 1; k <= kAccessorySlots; ++k) {
        const int masterId = integer(("accessory" + std::to_string(k)).c_str());
        // The equipment above uses the ids 0 to 3, so accessory1 becomes "4" and accessory6 "9". A
        // master id of 0 or less leaves its place null.
        if (masterId > 0) model->accessories_[k - 1] = rivalItem(std::to_string(k + 3), masterId, 1);
    }
    auto status = StatusModel::create();
    status->setHp(LazyJSON::getIntegerByPath(attr, "status_plus.hp"));
    status->setAttack(LazyJSON::getIntegerByPath(attr, "status_plus.attack"));
    status->setDefense(LazyJSON::getIntegerByPath(attr, "status_plus.defense"));
    status->setSpeed(LazyJSON::getIntegerByPath(attr, "status_plus.speed"));
    status->setLuck(LazyJSON::getIntegerByPath(attr, "status_plus.luck"));
    model->status_ = std::move(status);
    return model;
}

std::shared_ptr<MasterCharactorModel> DuelFighterInfoModel::getMasterCharacterModel() const {
    if (type_ != TYPE_GUARDIAN) return nullptr;
    auto character = MasterCharactorModel::create(Converter::toInt(archeType_));
    if (abilityId_ != 0) {
        if (const auto ability = MasterAbilityModel::get(abilityId_)) {
            character->setAbilityLevel(ability->calculateLevel(abilityExp_));
        }
    }
    return character;
}

std::shared_ptr<PlayerModel> DuelFighterInfoModel::getPlayerModel() const {
    std::shared_ptr<PlayerModel> player;
    if (type_ == TYPE_GUARDIAN) {
        player = PlayerModel::createFromCharactorModel(getMasterCharacterModel());
    } else {
        // A type other than avatar or guardian has no character to build from: a default avatar.
        player = PlayerModel::createWithInit();
        if (type_ == TYPE_PLAYER) player->setFaceImageUrl(face_);
    }
    player->initStatus();
    player->setId(userId_);
    player->setName(name_);
    player->setHead(itemHead_);
    player->setBody(itemBody_);
    player->setRightHand(itemRight_);
    player->setLeftHand(itemLeft_);

    // The fighter's accessories replace any the character wears, packed into the first slots.
    player->setAccessoryCount(kAccessorySlots);
    // The count stands at six while slots 1 to 6 are cleared; below, it grows just before each
    // set, so the slot written lies within it. Accessories in places 2 and 5 land in slots 1 and
    // 2, with a final count of 2.
    for (int slot = 1; slot <= kAccessorySlots; ++slot) player->removeAccessoryAt(slot);
    int count = 0;
    for (const auto& accessory : accessories_) {
        if (!accessory) continue;
        ++count;
        player->setAccessoryCount(count);
        player->setAccessoryAt(count, accessory);
    }
    // Needed when the fighter has no accessories: the loop then never sets the count, and it would
    // stay at six.
    player->setAccessoryCount(count);

    player->addBaseStatusAutomatic();
    player->updateStatus();
    const int startLevel = DungeonManager::getInstance()->getStartLevel();
    // create makes a status object whenever "attr" is present, even with no points allotted, so
    // the total has to be tested as well as the pointer.
    if (fighterId_ == 0 && status_ && status_->getTotal() >= 1) {
        player->addBaseStatusPoint(status_);
    } else {
        player->updateGuardianStatus(PlayerModel::getNextTotalExp(startLevel - 1));
    }
    // The level comes from the dungeon run; level_ is not filled by create and plays no part here.
    player->setLevel(startLevel);
    return player;
}

}  // namespace tovra
