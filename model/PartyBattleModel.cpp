/*
 * Reads an opposing party from room data and turns a finished battle against it into a log. Each
 * guardian is built twice from one text, as an avatar and as a guardian record, and the avatar's
 * battle counts are copied to the record. getLog then takes the enemy ids from the avatars, and
 * the log writes itself as JSON.
 */
#include "model/PartyBattleModel.h"

#include "Classes/Util/JSONEncoder.h"
#include "Classes/Util/LazyJSON.h"
#include "model/GuardianInfoModel.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<PartyBattleModel> PartyBattleModel::create() {
    return std::shared_ptr<PartyBattleModel>(new PartyBattleModel());
}

std::shared_ptr<PartyBattleModel> PartyBattleModel::create(json_t* data, int exp) {
    auto model = create();
    json_t* party = LazyJSON::getObjectByPath(data, "party");
    json_t* player = LazyJSON::getObjectByPath(party, "player");
    if (player) {
        model->player_ = PlayerModel::createOtherFromJsonString(dumpCompactJson(player), true);
        // The avatar is built first and then levelled by the exp passed in.
        if (model->player_) model->player_->updateGuardianStatus(exp);
    }
    json_t* guardians = LazyJSON::getArrayByPath(party, "guardians");
    for (size_t i = 0; i < json_array_size(guardians); ++i) {
        json_t* element = json_array_get(guardians, i);
        // A null element ends the list, so guardians after it are not read.
        if (!element || json_is_null(element)) break;
        const std::string text = dumpCompactJson(element);
        auto avatar = PlayerModel::createOtherFromJsonString(text, true);
        // Skipping before either push keeps the two lists in step: index i in both means the same
        // guardian.
        if (!avatar) continue;
        avatar->updateGuardianStatus(exp);
        auto info = GuardianInfoModel::createFromEnemyJsonString(text);
        info->setBattleWins(avatar->getBattleWins());
        info->setBattleLoses(avatar->getBattleLoses());
        model->guardians_.push_back(avatar);
        model->guardianInfos_.push_back(info);
    }
    json_t* coins = LazyJSON::getArrayByPath(data, "drop_coins");
    for (size_t i = 0; i < json_array_size(coins); ++i) {
        json_t* c = json_array_get(coins, i);
        // Entries that are not integers are passed over: 10, "x", 5 adds up to 15.
        if (json_is_integer(c)) model->coins_ += static_cast<int>(json_integer_value(c));
    }
    return model;
}

std::shared_ptr<PartyBattleLogModel> PartyBattleModel::getLog(const std::string& allyGuardianId0,
                                                              const std::string& allyGuardianId1, bool won) const {
    auto log = PartyBattleLogModel::create();
    log->setAllyGuardianId0(allyGuardianId0);
    log->setAllyGuardianId1(allyGuardianId1);
    if (player_) log->setEnemyPlayerID(player_->getId());
    // The log has room for two guardians, so later ones are not recorded. The pointer is tested
    // too, because setGuardians accepts a list with null entries.
    if (guardians_.size() > 0 && guardians_[0]) log->setEnemyGuardianId0(guardians_[0]->getId());
    if (guardians_.size() > 1 && guardians_[1]) log->setEnemyGuardianId1(guardians_[1]->getId());
    // One of the two counts becomes 1 and the other stays 0, so a log stands for a single battle.
    if (won) {
        log->setWins(1);
    } else {
        log->setLoses(1);
    }
    return log;
}

std::shared_ptr<PartyBattleLogModel> PartyBattleLogModel::create() {
    return std::shared_ptr<PartyBattleLogModel>(new PartyBattleLogModel());
}

std::string PartyBattleLogModel::putModelToJsonString() const {
    engine::Value::Map vs;
    vs["player"] = enemyPlayerID_;
    vs["guardians"] = engine::Value::List{engine::Value(enemyGuardianId0_), engine::Value(enemyGuardianId1_)};
    engine::Value::Map map;
    map["guardians"] = engine::Value::List{engine::Value(allyGuardianId0_), engine::Value(allyGuardianId1_)};
    // vs is moved into the map, so it must be complete before this line and is not used after it.
    map["vs"] = std::move(vs);
    map["wins"] = wins_;
    map["loses"] = loses_;
    return JSONEncoder::mapToJSON(map);
}

}  // namespace tovra
