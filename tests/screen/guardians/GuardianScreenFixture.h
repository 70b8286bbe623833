// The fixture of the guardian screen tests: the item screens' fixture (real store on SQLite
// files, loopback HTTPS game server, running title scene with its state stack) with the texts
// these screens show, ability and character rows with gacha points, a roster fed through the
// block updates, the five decks through the deck manager, and helpers to read the rows of the
// guardian list and the requests it sends.
#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <vector>

#include "manager/GuardianDeckManager.h"
#include "master/MasterDataManager.h"
#include "manager/GuardiansRegularManager.h"
#include "model/GuardianDeckModel.h"
#include "model/GuardianInfoModel.h"
#include "screen/guardians/GuardianListCell.h"
#include "screen/guardians/GuardianListState.h"
#include "screen/guardians/GuardianListTable.h"
#include "tests/screen/items/ItemScreenFixture.h"
#include "tests/support/MenuRowTaps.h"
#include "tests/support/Taps.h"
#include "road/RoadTap.h"

namespace guardian_screen_test {

using item_list_test::block;
using tovra::GuardianDeckManager;
using tovra::GuardianListCell;
using tovra::GuardianListState;
using tovra::GuardianListTable;

// One owned guardian record; `extra` adds members (",\"rarity\":3").
inline std::string guardian(const std::string& id, const std::string& extra = "") {
    return "{\"id\":\"i" + id + "\",\"guardian_id\":\"" + id + "\",\"unique_id\":\"u" + id + "\",\"name\":\"G" + id +
           "\",\"stamina\":5,\"obtained_at\":\"2026-01-01 00:00:00\"" + extra + "}";
}

class GuardianScreenFixture : public item_list_test::ItemScreenFixture {
protected:
    void SetUp() override {
        ItemScreenFixture::SetUp();
        mastertest::installShared("ability", R"({"1": {"id": 1, "max_level": 3, "gacha_point": 4},
                                                 "2": {"id": 2, "max_level": 3, "gacha_point": 0}})");
        tovra::MasterDataManager::getInstance()->initPreloadModels();
        mastertest::installShared("character", R"({"11": {"id": 11, "name": "Knight", "rarity": 3, "stamina": 5,
                                                   "gacha_point": 7}})");
        std::string texts = "{";
        const std::vector<std::pair<std::string, std::string>> rows = {
            {"txt_sort_get", "Newest"},          {"txt_sort_battles", "Battles!"},
            {"txt_sort_wins", "Wins"},           {"txt_sort_attack", "Attack"},
            {"txt_sort_defense", "Guard"},       {"txt_sort_rarity", "Rarity"},
            {"txt_guardian_list", "Guardians"},  {"txt_multi_guardian_sell_dialog_title", "Let several go"},
            {"txt_change_deck_guardian", "Pick"}, {"txt_select_in_deck", "In a deck"},
            {"txt_equip_preset_select", "Here"}, {"txt_selected", "Selected"},
            {"txt_used", "Used"},                {"txt_whose_let_go", "Let #1# go?"},
            {"txt_warning_guardian_rare", "Rare!"}, {"txt_warning_guardian_rare_contains", "Rare ones inside!"},
            {"txt_multisell_confirm", "Let them go?"}, {"txt_error_deck_blank_deck", "Fill from the top"},
            {"txt_reset_deck", " will be emptied"}, {"txt_equip_preset_setnumber", "Deck #1#"},
            {"txt_guardian_attendant", "Decks"}, {"txt_guardian", "Guardian"},
            {"txt_warning_wide_char_length", "At most #1# wide letters"},
        };
        for (size_t i = 0; i < rows.size(); ++i) {
            texts += (i ? "," : "") + std::string("\"") + rows[i].first + "\":{\"id\":\"" + rows[i].first +
                     "\",\"text_ja\":\"" + rows[i].second + "\",\"text_en\":\"" + rows[i].second + "\"}";
        }
        mastertest::installShared("game_text", texts + "}");
        decks()->setGuardianDecks({});
        decks()->sync(nullptr);
        decks()->setCurrentEditDeckPosition(0);
    }

    static GuardianDeckManager* decks() { return GuardianDeckManager::getInstance(); }

    // The roster, the guardian capacity, the current deck and what the guardians wear, through
    // the user-data download as at sign-in (later answers change only the records they name).
    void givePlayer(const std::vector<std::string>& guardians, int maxGuardians = 50, int currentDeck = 1,
                    const std::vector<std::string>& equipments = {}, const std::vector<std::string>& items = {}) {
        const std::string answer =
            "{" + block("user_info", {"{\"max_guardian_count\":" + std::to_string(maxGuardians) +
                                      ",\"current_guardian_deck_id\":" + std::to_string(currentDeck) + "}"}) +
            "," + block("user_guardian_infos", guardians) + "," + block("user_guardian_equipments", equipments) + "," +
            block("user_guardian_items", items) + "}";
        server.queueAnswer("user_data", Answer::json(answer));
        int status = -1;
        m()->requestUserData([&](int s, std::shared_ptr<json_t>) { status = s; }, "social-1", false, false, 1);
        pump([&] { return status >= 0; });
        ASSERT_EQ(status, 0);
        dispatch::testing::drainMain();
        server.clearRequests();
    }
    // Decks as the server sends them: {"guardian_deck_id": n, "position1": ...}.
    static void giveDecks(const std::vector<std::string>& data) {
        decks()->setGuardianDecks({});
        decks()->sync(nullptr);
        std::string array = "[";
        for (size_t i = 0; i < data.size(); ++i) array += (i ? "," : "") + std::string("{\"operation\":\"update\",\"data\":") + data[i] + "}";
        decks()->sync(testsupport::parseJson(array + "]"));
    }
    static std::string positions(int deckId) {
        const auto deck = decks()->getGuardianDeckModel(deckId);
        std::string out;
        for (int p = 1; p <= 4; ++p) out += (p > 1 ? "," : "") + (deck ? deck->getGuardianId(p) : std::string("?"));
        return out;
    }
    static GuardianListCell* row(GuardianListState* list, int index) {
        return dynamic_cast<GuardianListCell*>(list->getTable()->getVisibleCell(index));
    }
    // The guardian ids of the table's rows, in order.
    static std::string order(const GuardianListTable* table) {
        std::string out;
        for (const auto& r : table->getModel()) out += (out.empty() ? "" : " ") + std::get<0>(r)->getGuardianId();
        return out;
    }
    // Taps the button of `state` that posts (event, value), or else its text-menu row of that
    // event, then lets the screen answer; a failure names the caller's line.
    static void post(State* state, int event, int value = 0,
                     const std::source_location where = std::source_location::current()) {
        const bool row = value == 0 && tovra::RoadTap::find(state, event, value) == nullptr &&
                         test_support::menuRowOf(state, event) >= 0;
        if (const auto pressed = row ? test_support::tapMenuRow(state, event) : test_support::tap(state, event, value);
            !pressed) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << pressed.message();
        }
        settle(40);
    }
    // The pair set on the state directly and its step run: for pairs no button posts (each call
    // says which).
    static void postDirect(State* state, int event, int value = 0) {
        state->setEvent(event, value);
        state->update(0.f);
        settle(40);
    }
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests()) out.push_back(r.action);
        return out;
    }
};

}  // namespace guardian_screen_test
