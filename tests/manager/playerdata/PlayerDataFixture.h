// The player-data queries on a real store (SQLite in a temporary folder) fed through
// updateInfos with the main queue drained as in the game, and a real master store. Every test
// starts from empty tables with the item, preset, material and guardian-equipment caches on
// (their first refresh has run), as they are for the whole game after sign-in; the store
// branches of the queries are tested in the caches program, where the caches start off.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/GuardianDeckManager.h"
#include "manager/UserDataManager.h"
#include "platform/base/Clock.h"
#include "platform/dispatch/Dispatch.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/model/PlayerMaster.h"
#include "tests/support/JsonHelpers.h"

namespace tovra::playerdata {

inline std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }

inline std::string block(const std::string& name, const std::vector<std::string>& records) {
    std::string out = "\"" + name + "\":[";
    for (size_t i = 0; i < records.size(); ++i) out += (i ? "," : "") + upd(records[i]);
    return out + "]";
}

inline std::string guardian(const std::string& id, int ability = 1, bool locked = false, const std::string& extra = "") {
    return "{\"id\":\"i" + id + "\",\"guardian_id\":\"" + id + "\",\"name\":\"G" + id + "\",\"stamina\":" +
           std::to_string(10 + std::stoi(id)) + ",\"ability_id\":" + std::to_string(ability) +
           ",\"locked\":" + (locked ? "true" : "false") + extra + "}";
}

class PlayerData : public ::testing::Test {
protected:
    void SetUp() override {
        openBare();
        // Empty blocks of every cached kind: the caches are on from here, and emptied of what
        // an earlier test left (they outlive the store's reset, as in the game).
        ASSERT_TRUE(apply(
            R"({"user_items":[],"user_equipments":[],"user_guardian_equipments":[],"user_guardian_items":[],
                "user_materials":[],"user_item_books":[],"user_monster_books":[]})"));
        m()->updateMonsterBookCache();
        setDecks({});
    }
    virtual void installMaster() {}
    // The master rows and an empty store and settings, before any answer.
    void openBare() {
        installBaseMaster();
        installMaster();
        mastertest::sharedMaster()->initPreloadModels();
        testing::useUserDataFolder();
        UserDefaultManager::getInstance()->reset();
        m()->init(524288);
        m()->reset();
        m()->setUid("u1");
    }
    // The avatar tests' rows with a headdress and the deck name.
    static void installBaseMaster() {
        playertest::installPlayerMaster();
        mastertest::installShared("game_text", R"({
            "txt_equip_preset_setnumber": {"id": "txt_equip_preset_setnumber", "text_ja": "Deck #1#"}})");
        auto items = testsupport::parseJson(playertest::kPlayerItemRows);
        json_object_set_new(items.get(), "6000000", json_pack("{s:i, s:i, s:i}", "id", 6000000, "type", 6, "max_level", 1));
        mastertest::installShared("item", testsupport::dumpJson(items));
    }


    static UserDataManager* m() { return UserDataManager::getInstance(); }
    static bool apply(const std::string& answer) {
        const bool ok = m()->updateInfos("u1", testsupport::parseJson(answer));
        dispatch::testing::drainMain();
        return ok;
    }
    static bool applyBlocks(const std::vector<std::string>& blocks) {
        std::string answer = "{";
        for (size_t i = 0; i < blocks.size(); ++i) answer += (i ? "," : "") + blocks[i];
        return apply(answer + "}");
    }
    // Decks 1 to 5: the positions given for the listed decks, the others free.
    static void setDecks(const std::vector<std::pair<int, std::vector<std::string>>>& decks) {
        std::string entries = "[";
        for (int n = 1; n <= 5; ++n) {
            std::string data = "{\"guardian_deck_id\":" + std::to_string(n);
            for (const auto& [id, positions] : decks) {
                if (id != n) continue;
                for (size_t p = 0; p < positions.size(); ++p) {
                    data += ",\"position" + std::to_string(p + 1) + "\":\"" + positions[p] + "\"";
                }
            }
            entries += (n > 1 ? "," : "") + std::string("{\"data\":") + data + "}}";
        }
        GuardianDeckManager::getInstance()->sync(testsupport::parseJson(entries + "]"));
    }
};

}  // namespace tovra::playerdata
