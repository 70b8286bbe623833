/*
 * Builds guardian records from JSON, either in the full stored form or in the shorter enemy form,
 * and supplies the two orderings used to sort them. Both readers go through parseObject, so they
 * read members from an object whatever the text held. The fighting character is not part of the
 * JSON: getPlayerModel asks UserDataManager for it and keeps the answer in the record, which is
 * also how moreParameter gets its totals.
 */
#include "model/GuardianInfoModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "manager/UserDataManager.h"
#include "master/MasterAbilityModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "store/SharedJson.h"

namespace tovra {
namespace {

// Malformed text makes json_loads return null, and text such as "5" or "[1]" parses to another
// type; both are replaced by a new empty object.
std::shared_ptr<json_t> parseObject(const std::string& text) {
    auto root = adoptJson(json_loads(text.c_str(), JSON_DECODE_ANY, nullptr));
    return json_is_object(root.get()) ? root : adoptJson(json_object());
}

}  // namespace

std::shared_ptr<GuardianInfoModel> GuardianInfoModel::createEmpty() {
    return std::shared_ptr<GuardianInfoModel>(new GuardianInfoModel());
}

std::shared_ptr<GuardianInfoModel> GuardianInfoModel::createFromJsonString(const std::string& text) {
    auto model = createEmpty();
    const auto root = parseObject(text);
    const json_t* r = root.get();
    model->guardianInfoId_ = LazyJSON::getStringByPath(r, "id");
    model->guardianId_ = LazyJSON::getStringByPath(r, "guardian_id");
    model->name_ = LazyJSON::getStringByPath(r, "name");
    model->faceImageName_ = LazyJSON::getStringByPath(r, "face_image_name");
    model->originalFaceImageName_ = LazyJSON::getStringByPath(r, "original_face_image_name");
    model->uniqueId_ = LazyJSON::getStringByPath(r, "unique_id");
    model->battleWins_ = LazyJSON::getIntegerByPath(r, "battle_wins");
    model->battleLoses_ = LazyJSON::getIntegerByPath(r, "battle_loses");
    model->stamina_ = LazyJSON::getIntegerByPath(r, "stamina");
    model->rarity_ = LazyJSON::getIntegerByPath(r, "rarity");
    model->obtainedAt_ = LazyJSON::getStringByPath(r, "obtained_at");
    model->type_ = LazyJSON::getIntegerByPath(r, "guardian_type");
    model->archetype_ = LazyJSON::getStringByPath(r, "archetype");
    model->abilityId_ = LazyJSON::getIntegerByPath(r, "ability_id");
    model->abilityExp_ = LazyJSON::getIntegerByPath(r, "ability_exp");
    model->isLocked_ = LazyJSON::getBoolByPath(r, "locked");
    return model;
}

std::shared_ptr<GuardianInfoModel> GuardianInfoModel::createFromJsonStringWithPlayerModel(const std::string& text) {
    auto model = createFromJsonString(text);
    // Called for its side effect: the character is stored in playerModel_ and the returned pointer
    // is dropped.
    model->getPlayerModel();
    return model;
}

// Members outside the enemy form keep the defaults of createEmpty, so the guardian id, name and
// face image stay empty even if the text has them.
std::shared_ptr<GuardianInfoModel> GuardianInfoModel::createFromEnemyJsonString(const std::string& text) {
    auto model = createEmpty();
    const auto root = parseObject(text);
    const json_t* r = root.get();
    model->uniqueId_ = LazyJSON::getStringByPath(r, "unique_id");
    model->battleWins_ = LazyJSON::getIntegerByPath(r, "battle_wins");
    model->battleLoses_ = LazyJSON::getIntegerByPath(r, "battle_loses");
    model->type_ = LazyJSON::getIntegerByPath(r, "guardian_type");
    model->stamina_ = LazyJSON::getIntegerByPath(r, "stamina");
    model->rarity_ = LazyJSON::getIntegerByPath(r, "rarity");
    model->abilityId_ = 0;
    model->abilityExp_ = 0;
    return model;
}

// The level is not stored but worked out from the experience on each call, so it follows
// setAbilityId and setAbilityExp at once.
int GuardianInfoModel::getAbilityLevel() const {
    const auto ability = MasterAbilityModel::get(abilityId_);
    return ability ? ability->calculateLevel(abilityExp_) : 0;
}

// The id, name and face image are read only when the character is built; setting them later leaves
// a kept character as it was. A null answer is not remembered, so the next call asks again.
std::shared_ptr<PlayerModel> GuardianInfoModel::getPlayerModel() {
    if (!playerModel_) {
        playerModel_ = UserDataManager::getInstance()->getPlayerGuardianModelForList(guardianId_, name_, faceImageName_);
    }
    return playerModel_;
}

// Compares numbers because text order would put "10" before "9". Both pointers must be non-null.
bool GuardianInfoModel::lessGuardianId(const std::shared_ptr<GuardianInfoModel>& a,
                                       const std::shared_ptr<GuardianInfoModel>& b) {
    return Converter::toInt(a->getGuardianId()) < Converter::toInt(b->getGuardianId());
}

// A guardian without a character or battle status counts as 0. With totals 300, 0 and 120 the
// order is 300, 120, 0; equal totals compare false both ways, as std::sort requires.
bool GuardianInfoModel::moreParameter(const std::shared_ptr<GuardianInfoModel>& a,
                                      const std::shared_ptr<GuardianInfoModel>& b) {
    const auto total = [](const std::shared_ptr<GuardianInfoModel>& g) {
        const auto player = g->getPlayerModel();
        const auto status = player ? player->getBattleStatus() : nullptr;
        return status ? status->getTotal() : 0;
    };
    return total(a) > total(b);
}

}  // namespace tovra
