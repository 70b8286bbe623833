// The duel opponent list: its rows from the duel manager's offer, reshuffled on every reload,
// rows reused while scrolling showing only their own party, the tap that chooses a rival by its
// own user id text, and the close offered when nothing can be chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/RandomManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "model/DuelPartyModel.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Sprite.h"
#include "screen/guardians/DuelSelectListCell.h"
#include "screen/guardians/DuelSelectListTable.h"
#include "screen/home/DuelSelectState.h"
#include "tests/screen/home/HomeDialogFixture.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/ScreenDevices.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/ScreenButton.h"
#include "ui/Window.h"
#include "view/Avatar.h"

namespace tovra::home_test {
namespace {

// Runs the opponent list screen inside the real scene, feeding it parties through the shared duel
// manager and reading results back from the table, its cells and that same manager. An offer has
// to be set before openList(), since the screen is opened over whatever the manager holds at that
// moment. party() builds one offer from JSON: fighter 0 is the rival, named after the id, and
// fighters 1 and 2 are guardians, with the given ability on the first. The tests go from data
// order through cell reuse to taps, and the last one repeats the tap check once per device.
std::shared_ptr<DuelPartyModel> party(const std::string& userId, int rank, int guardianAbility) {
    const std::string json = R"({"rival_user_id": ")" + userId + R"(", "rival_rank": )" + std::to_string(rank) +
                             R"(, "my_rank": 10, "fighters": [
        {"fighter_id": 0, "type": 1, "attr": {"name": "Rival )" + userId + R"(", "ability_id": 0}},
        {"fighter_id": 1, "type": 2, "attr": {"name": "Left", "ability_id": )" + std::to_string(guardianAbility) + R"(}},
        {"fighter_id": 2, "type": 2, "attr": {"name": "Right", "ability_id": 0}}]})";
    return DuelPartyModel::create(testsupport::parseJson(json).get());
}

class DuelSelectStateTest : public HomeDialogFixture {
protected:
    // startWorld() calls this after installTexts() and before initPreloadModels(), so the title
    // format is stored by the time those models load. The tests compare whole titles, so this text
    // and their expected strings have to change together.
    void installMaster() override {
        mastertest::installShared("game_text", R"({
            "txt_duel_raival_title": {"id": "txt_duel_raival_title", "text_ja": "#name# rank #rank#"}})");
    }
    // The base set-up comes first because it builds the stores and the scene. The managers are
    // process-wide, so tower type and offer are put into a known state here, and the fixed seed
    // makes draws from that generator repeat from run to run.
    void SetUp() override {
        HomeDialogFixture::SetUp();
        DungeonManager::getInstance()->setTowerType(TOWER_TYPE_DUEL);
        duel()->reset(false);
        RandomManager::getInstance()->views().seed(7);
    }
    // The duel manager and the tower type outlive the fixture, so both are put back before the
    // world stops; otherwise the next test in the process would start with this one's offer or
    // choice.
    void TearDown() override {
        duel()->reset(false);
        DungeonManager::getInstance()->setTowerType(TOWER_TYPE_NONE);
        HomeDialogFixture::TearDown();
    }
    static DuelManager* duel() { return DuelManager::getInstance(); }
    // Copies the ids in the table's data order, so an order taken earlier stays comparable after a
    // reload has rearranged the data.
    static std::vector<std::string> shownOrder(DuelSelectState* screen) {
        std::vector<std::string> ids;
        for (const auto& p : screen->getTable()->getData()) ids.push_back(p->getUserId());
        return ids;
    }
    // The second of frames (ten of 0.1 s) lets the opening finish before a test reads cells or
    // taps.
    DuelSelectState* openList() {
        DuelSelectState* screen = DuelSelectState::create();
        open(screen);
        run(1.f);
        return screen;
    }
};

TEST_F(DuelSelectStateTest, EveryReloadShufflesTheSameParties) {
    duel()->setParty({party("11", 3, 0), party("12", 4, 0), party("13", 5, 0), party("14", 6, 0), party("15", 7, 0)});
    DuelSelectState* screen = openList();
    ASSERT_EQ(current(), screen);
    EXPECT_EQ(screen->getCloseButton(), nullptr);
    const std::vector<std::string> sortedIds = {"11", "12", "13", "14", "15"};
    // Holds five orders in the end: the one at opening and one for each of the four resumes below.
    std::vector<std::vector<std::string>> orders = {shownOrder(screen)};
    for (int i = 0; i < 4; ++i) {
        screen->onResume();
        orders.push_back(shownOrder(screen));
    }
    // Each order is sorted as a copy, leaving the recorded ones intact for the count below.
    // Equality with the sorted ids shows that no party was lost or doubled.
    for (auto order : orders) {
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, sortedIds);
    }
    // The count reaches 5 only if every order equals the first, so a single reshuffle that happens
    // to repeat an order does not fail the test.
    EXPECT_NE(std::count(orders.begin(), orders.end(), orders.front()), static_cast<long>(orders.size()));
    // The scroll area fits the rows, three to the list area.
    EXPECT_EQ(DuelSelectListTable::CELL_HEIGHT, 226);
    EXPECT_FLOAT_EQ(screen->getTable()->getContentSize().height, 5.f * 226.f);
}

TEST_F(DuelSelectStateTest, ScrolledRowsShowOnlyTheirOwnParty) {
    // Parties alike in nothing: all three fighters, the avatar and the left guardian only, the
    // right guardian only; every name names its party.
    const char* const kinds[] = {"012", "01", "2"};
    std::vector<std::shared_ptr<DuelPartyModel>> offer;
    for (int p = 0; p < 9; ++p) {
        // The id carries the kind: party 4 gets id 104 and kind 4 % 3 = 1, "01". The check can
        // therefore work out what a row should show from its id alone, wherever the shuffle put
        // it.
        const std::string id = std::to_string(100 + p);
        std::string fighters;
        for (const char f : std::string(kinds[p % 3])) {
            fighters += std::string(fighters.empty() ? "" : ",") + R"({"fighter_id": )" + f +
                        R"(, "type": )" + (f == '0' ? "1" : "2") + R"(, "attr": {"name": ")" + id + "-" + f +
                        R"(", "ability_id": )" + (f == '2' ? "3" : "0") + "}}";
        }
        offer.push_back(DuelPartyModel::create(
            testsupport::parseJson(R"({"rival_user_id": ")" + id + R"(", "rival_rank": 2, "fighters": [)" + fighters +
                                   "]}")
                .get()));
    }
    duel()->setParty(offer);
    DuelSelectState* screen = openList();
    DuelSelectListTable* table = screen->getTable();
    const auto& shown = table->getData();
    ASSERT_EQ(shown.size(), 9u);

    // Collects the row indexes each cell object was seen showing; a set with more than one entry
    // proves the cell was reused.
    std::map<const DuelSelectListCell*, std::set<int>> rowsOfCell;
    // Every row on screen shows its own party's fighters and nothing else.
    const auto check = [&] {
        int visible = 0;
        for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
            auto* cell = dynamic_cast<DuelSelectListCell*>(table->getVisibleCell(i));
            // Rows without a cell, or with a hidden one, are off screen and have nothing to
            // compare.
            if (cell == nullptr || !cell->isVisible()) continue;
            ++visible;
            rowsOfCell[cell].insert(i);
            const std::string id = shown[static_cast<size_t>(i)]->getUserId();
            const std::string kind = kinds[(std::stoi(id) - 100) % 3];
            // The slots run left guardian, rival, right guardian, so slot 0 shows fighter 1 and
            // slot 1 shows fighter 0.
            const int fighterOfSlot[] = {1, 0, 2};
            for (int slot = 0; slot < 3; ++slot) {
                const char f = static_cast<char>('0' + fighterOfSlot[slot]);
                const bool present = kind.find(f) != std::string::npos;
                SCOPED_TRACE("row " + std::to_string(i) + " slot " + std::to_string(slot));
                EXPECT_EQ(cell->getNameLabel(slot)->getString(), present ? id + "-" + f : "");
                EXPECT_EQ(cell->getFigure(slot)->isVisible(), present);
                // Fighter 2 is the one built with a non-zero ability (3), so a mark in any other
                // slot would be left over from another row.
                EXPECT_EQ(cell->getAbilityMark(slot)->isVisible(), present && f == '2');
            }
            // The title takes its name from fighter 0. A party of kind "2" has none, so its title
            // must be empty and not keep the previous row's text.
            EXPECT_EQ(cell->getTitle()->getString(), kind.find('0') != std::string::npos ? id + "-0 rank 2" : "")
                << i;
            EXPECT_EQ(cell->getRowButton()->getParam(), std::stoi(id)) << i;
        }
        // Without this floor the check would pass when no cell was found at all.
        EXPECT_GE(visible, 3);
    };
    vantor::FastScrollView* view = screen->getScrollView();
    const engine::Vec2 middle = view->convertToWorldSpace(engine::Vec2(306.f, 340.f));
    check();
    const float top = view->getScrollLayer()->getPositionY();
    // Flicks in both directions make cells take on rows from either end. The drags add up to +500,
    // so the list should finish further along than it started.
    for (const float dy : {200.f, 200.f, 200.f, 200.f, -250.f, -250.f, 200.f}) {
        engine::testing::flick(middle, engine::Vec2(0.f, dy));
        run(1.5f);
        check();
    }
    EXPECT_GT(view->getScrollLayer()->getPositionY(), top) << "the list scrolled";
    EXPECT_TRUE(std::any_of(rowsOfCell.begin(), rowsOfCell.end(), [](const auto& c) { return c.second.size() > 1; }))
        << "cells were reused for other rows";
    EXPECT_EQ(duel()->getCurrentDuelParty(), nullptr) << "scrolling chose no rival";
    EXPECT_EQ(current(), screen);
    EXPECT_EQ(screen->getLockCount(), 0);
    EXPECT_EQ(screen->getSurplusUnlockCount(), 0);
}

TEST_F(DuelSelectStateTest, ATapChoosesTheRivalByItsOwnIdText) {
    // The leading zero would be lost if the posted integer were written back.
    duel()->setParty({party("0042", 0, 5)});
    DuelSelectState* screen = openList();
    auto* cell = dynamic_cast<DuelSelectListCell*>(screen->getTable()->getVisibleCell(0));
    ASSERT_NE(cell, nullptr);
    // A rank of 0 is shown as 99999.
    EXPECT_EQ(cell->getTitle()->getString(), "Rival 0042 rank 99999");
    EXPECT_EQ(cell->getNameLabel(0)->getString(), "Left");
    EXPECT_EQ(cell->getNameLabel(1)->getString(), "Rival 0042");
    EXPECT_TRUE(cell->getAbilityMark(0)->isVisible());
    EXPECT_FALSE(cell->getAbilityMark(1)->isVisible());
    ASSERT_NE(cell->getRowButton(), nullptr);
    // The button carries the id as an integer, "0042" becoming 42, while the chosen party below
    // must still report the full text.
    EXPECT_EQ(cell->getRowButton()->getParam(), 42);
    EXPECT_EQ(cell->getRowButton()->getLongPressParam(), 42);

    tapOn(cell->getRowButton());
    ASSERT_TRUE(pump([&] { return current() == root; }));
    ASSERT_NE(duel()->getCurrentDuelParty(), nullptr);
    EXPECT_EQ(duel()->getCurrentDuelParty()->getUserId(), "0042");
    EXPECT_EQ(duel()->getState(), DuelManager::DUEL_STATE_SELECTED);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(DuelSelectStateTest, WithoutPartiesOnlyTheCloseButtonLeaves) {
    // No offer is set, so the list opens on the manager as SetUp() reset it. With parties present
    // the first test expects no close button.
    DuelSelectState* screen = openList();
    EXPECT_TRUE(screen->getTable()->getData().empty());
    ASSERT_NE(screen->getCloseButton(), nullptr);
    tapOn(screen->getCloseButton());
    ASSERT_TRUE(pump([&] { return current() == root; }));
    EXPECT_EQ(duel()->getCurrentDuelParty(), nullptr);
    EXPECT_EQ(duel()->getState(), DuelManager::DUEL_STATE_NONE);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].event, DuelSelectState::EVENT_CLOSE);
}

// On every device the rival rows take taps exactly where the list shows them: on the band of
// the lowest row above the list's lower edge, not on its part hidden below the edge.
class DuelSelectOnDevices : public DuelSelectStateTest, public test_support::OnDevices {
protected:
    void SetUp() override {
        // The device has to be chosen before the base set-up, which creates the view for it.
        test_support::useDevice(GetParam());
        DuelSelectStateTest::SetUp();
    }
};

TEST_P(DuelSelectOnDevices, RowButtonsTakeTapsWhereTheListShowsThem) {
    std::vector<std::shared_ptr<DuelPartyModel>> offer;
    // Nine rows at three to the list area leave some beyond the lower edge, which the edge
    // placement needs.
    for (int p = 0; p < 9; ++p) offer.push_back(party(std::to_string(200 + p), 2, 0));
    duel()->setParty(offer);
    DuelSelectState* screen = openList();
    const test_support::ListEdge edge = test_support::placeAtLowerEdge(screen->getScrollView());
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    auto* button = dynamic_cast<ScreenButton*>(edge.button);
    ASSERT_NE(button, nullptr);
    const int rival = button->getParam();  // the tap closes the list, and the button with it

    // The outside tap goes first because the inside one closes the list.
    const test_support::TapRead outside = test_support::tapReading(edge.outside);
    EXPECT_NE(outside.outcome.claimedBy, button) << "below the list at " << edge.outside.y;
    EXPECT_NE(outside.posted.event, DuelSelectState::EVENT_SELECT);
    // Gives a wrongly accepted tap time to act before the screen and the choice are checked.
    run(1.f);
    EXPECT_EQ(current(), screen);
    EXPECT_EQ(duel()->getCurrentDuelParty(), nullptr);

    const test_support::TapRead inside = test_support::tapReading(edge.inside);
    EXPECT_EQ(inside.outcome.claimedBy, button) << "on the row's band at " << edge.inside.y;
    EXPECT_EQ(inside.posted, (State::StateEvent{DuelSelectState::EVENT_SELECT, rival}));
    ASSERT_TRUE(pump([&] { return current() == root; }));
    ASSERT_NE(duel()->getCurrentDuelParty(), nullptr);
    // Compared as numbers because the button gave an integer; ids 200 to 208 have no leading zeros
    // to lose.
    EXPECT_EQ(std::stoi(duel()->getCurrentDuelParty()->getUserId()), rival);
}

INSTANTIATE_TEST_SUITE_P(Devices, DuelSelectOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace tovra::home_test
