// The fixture of the item screen tests: the server-action fixture (real store on SQLite files,
// loopback HTTPS game server, running title scene with its state stack) with the sample master
// rows of items, quota purchases and buyer offers plus the texts the screens show, a player
// whose box, presets and item book are fed through the block updates, and helpers to push a
// screen, let its animations finish and touch its rows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/State.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterType.h"
#include "model/UserItemModel.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/EngineTesting.h"
#include "tests/manager/ActionTestFixture.h"
#include "tests/master/SampleOverlay.h"
#include "tests/model/PlayerMaster.h"

namespace item_list_test {

using tovra::UserItemModel;

inline std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }

inline std::string block(const std::string& name, const std::vector<std::string>& records) {
    std::string out = "\"" + name + "\":[";
    for (size_t i = 0; i < records.size(); ++i) out += (i ? "," : "") + upd(records[i]);
    return out + "]";
}

// One owned item record.
inline std::string item(const std::string& id, int master, int level = 1, bool locked = false,
                        const std::string& obtained = "2026-01-01 00:00:00") {
    return "{\"id\":\"" + id + "\",\"item_id\":" + std::to_string(master) + ",\"level\":" + std::to_string(level) +
           ",\"locked\":" + (locked ? "true" : "false") + ",\"obtained_at\":\"" + obtained + "\"}";
}

class ItemScreenFixture : public tovra::testing::ActionFixture {
protected:
    void SetUp() override {
        installMaster();
        ActionFixture::SetUp();
        tovra::DungeonManager::getInstance()->setItems({});
        tovra::DungeonManager::getInstance()->setIsTutorialForceEquip(false);
    }
    void TearDown() override {
        tovra::DungeonManager::getInstance()->setItems({});
        ActionFixture::TearDown();
    }

    // Sample items plus the rows the tests need: a weapon selling for 33 coins, an armour of
    // rarity 3 with gacha points.
    static void installMaster() {
        playertest::installPlayerMaster();
        mastertest::installSampleWith(tovra::MASTER_ITEM, R"({
            "1500033": {"id": 1500033, "album_id": 40, "type": 1, "max_level": 5, "selling_coins": 33, "rarity": 2,
                        "hp_mul": 100, "attack_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
            "2500001": {"id": 2500001, "album_id": 41, "type": 3, "max_level": 5, "selling_coins": 70, "gacha_point": 3,
                        "rarity": 3, "hp_mul": 100, "attack_mul": 100, "defense_mul": 100, "speed_mul": 100,
                        "luck_mul": 100}})");
        mastertest::installSampleWith(tovra::MASTER_ITEM_TEXT);
        mastertest::installShared("user_quota_purchase", R"({
            "1": {"id": 1, "quota_type": "max_item_count", "purchase_type": 2, "unit": 10, "price": 5000, "limit": 100},
            "2": {"id": 2, "quota_type": "max_item_count", "purchase_type": 1, "unit": 10, "price": 50, "limit": 200}})");
        std::string texts = "{";
        const std::vector<std::pair<std::string, std::string>> rows = {
            {"txt_sort_get", "Newest"},         {"txt_sort_spec", "Strength"},
            {"txt_sort_level", "Level"},         {"txt_sort_sell", "Price"},
            {"txt_sort_number", "Number"},       {"txt_sort_rarity", "Rarity"},
            {"txt_do_sell", "Sell #1#?"},         {"txt_discard", "Throw #1# away?"},
            {"txt_warning_item_rare", "Rare!"},  {"txt_warning_item_rare_contains", "Rare items inside!"},
            {"txt_multisell_confirm", "Sell them all?"}, {"txt_multi_sell_confirm", "Sell these?"},
            {"txt_equip_preset_itemlist", "Set #1#"},    {"txt_rate_up_dungeon_buyer", "+#rate#%"},
            {"txt_rate_down_dungeon_buyer", "-#rate#%"}, {"txt_item_trash_locked_by_preset", "In a preset"},
            {"txt_inventory", "Sack"},           {"txt_porter_list_user_item", "Yours"},
            {"txt_do_buy_max_item_count", "Buy #1# places?"}, {"txt_do_buy_max_item_count_complete", "Bought"},
        };
        for (size_t i = 0; i < rows.size(); ++i) {
            texts += (i ? "," : "") + std::string("\"") + rows[i].first + "\":{\"id\":\"" + rows[i].first +
                     "\",\"text_ja\":\"" + rows[i].second + "\"}";
        }
        mastertest::installShared("game_text", texts + "}");
    }

    // Applies one user-data answer of blocks and drains what it hands to the main thread.
    static void applyBlocks(const std::vector<std::string>& blocks) {
        std::string answer = "{";
        for (size_t i = 0; i < blocks.size(); ++i) answer += (i ? "," : "") + blocks[i];
        ASSERT_TRUE(m()->updateInfos("1234", testsupport::parseJson(answer + "}")));
        dispatch::testing::drainMain();
    }
    // The player, through the user-data download as at sign-in (so later answers change only
    // the records they name): capacity, current preset 1, the items, presets and item book.
    void givePlayer(const std::vector<std::string>& items, int capacity = 50,
                    const std::vector<std::string>& presets = {R"({"equipment_id":1})"},
                    const std::vector<std::string>& books = {}) {
        const std::string answer =
            "{" +
            block("user_info", {"{\"current_equipment_id\":1,\"accessory_slot_count\":2,\"max_item_count\":" +
                                    std::to_string(capacity) + ",\"name\":\"Ann\"}"}) +
            "," + block("user_items", items) + "," + block("user_equipments", presets) + "," +
            block("user_item_books", books) + "}";
        server.queueAnswer("user_data", Answer::json(answer));
        int status = -1;
        m()->requestUserData([&](int s, std::shared_ptr<json_t>) { status = s; }, "social-1", false, false, 1);
        pump([&] { return status >= 0; });
        ASSERT_EQ(status, 0);
        dispatch::testing::drainMain();
        server.clearRequests();
    }

    // Pushes the screen over the title's root state and lets its entrance finish.
    static void push(State* state, State::Callback callback = nullptr) {
        ASSERT_NE(state, nullptr);
        StateManager::getInstance()->pushState(state, std::move(callback));
        settle();
    }
    // Frames (with background work) until animations and requests are done.
    static void settle(int frames = 60) { pump([] { return false; }, frames); }
    static State* current() { return StateManager::getInstance()->getCurrent(); }
    template <class T>
    static T* currentAs() {
        return dynamic_cast<T*>(current());
    }
    static void tapAt(const engine::Vec2& at) {
        engine::testing::tap(at);
        settle(2);
    }
    static void holdAt(const engine::Vec2& at) {
        engine::testing::longPress(at, 0.7f);
        settle(2);
    }
    // The world centre of a node.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    }
    static std::shared_ptr<UserItemModel> carried(const std::string& id, int master, int level = 1) {
        return UserItemModel::create(id, master, level, false, "2026-01-01 00:00:00", false);
    }
};

}  // namespace item_list_test
