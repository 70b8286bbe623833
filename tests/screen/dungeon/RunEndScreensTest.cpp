// The screens at the end of a run, over a run started against the loopback server (no dungeon
// scene, so the mailbox keeps what they post): the result window's record line, coin
// breakdown, duel layout and share text, the game-over screen's tip choice and timing, and the
// advice window's items.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "manager/DuelManager.h"
#include "master/MasterItemModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/BitmapFontCache.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "screen/dungeon/GameOverState.h"
#include "screen/dungeon/GameResultDialog.h"
#include "screen/dungeon/ItemAdviceState.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/social/ShareState.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/ScreenDevices.h"
#include "tests/platform/engine/TempPackage.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"
#include "ui/LinearLayoutPanel.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "view/Avatar.h"
#include "tests/support/Taps.h"

namespace dungeon_scene_test {
namespace {

using tovra::GameResultDialog;

// One game-text row per pair (the texts as given in every language).
std::string textRows(const std::vector<std::pair<std::string, std::string>>& texts) {
    // Builds the JSON object by hand, keyed by text id. The strings are not escaped, so keys and
    // texts must hold no quotes or backslashes. An empty list gives "{}".
    std::string rows = "{";
    for (const auto& [key, text] : texts) {
        if (rows.size() > 1) rows += ",";
        rows += "\"" + key + "\": {\"id\": \"" + key + "\", \"text_ja\": \"" + text + "\", \"text_en\": \"" + text +
                "\", \"text_fr\": \"" + text + "\"}";
    }
    return rows + "}";
}

class RunEndScreensTest : public DungeonSceneFixture {
protected:
    void SetUp() override {
        DungeonSceneFixture::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so no test goes on without
        // a started run.
        ASSERT_EQ(startRun(tovra::TOWER_TYPE_PLAYER, "1", 1, 9), 0);
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_GAME_TEXT),
                                  textRows({{"txt_my_best", "BEST"},
                                            {"txt_clear_first", "first #1#"},
                                            {"txt_tower_other", "tower #1#"},
                                            {"txt_tower_underground", "under"},
                                            {"txt_tower_duel", "duel"},
                                            {"txt_wins_percent", "WINS"},
                                            {"txt_battle_history", "#1# fights #2# wins"},
                                            {"txt_tower_floor_invitation_message", "[#tower_name#] #floor#"},
                                            {"txt_duel_result_share", "beat #name# rank #rank#"},
                                            {"txt_share_message_footer", "code #tower_code#"}}));
    }
    void TearDown() override {
        // The duel manager is a singleton that outlives the test; a win left set would reach the
        // tests that follow.
        tovra::DuelManager::getInstance()->setIsWin(false);
        DungeonSceneFixture::TearDown();
    }
    // Builds the window from the run's current tower config, so a test changes the config before
    // calling this. "Owner" is the name that turns up in the share text of a player's tower. The
    // two models are needed for the duel layout and stay null otherwise.
    static GameResultDialog* result(bool cleared, std::shared_ptr<tovra::PlayerModel> player = nullptr,
                                    std::shared_ptr<tovra::PlayerModel> opponent = nullptr) {
        return GameResultDialog::create(d()->getTowerConfig(), "Owner", false, false, cleared, false, std::move(player),
                                        std::move(opponent));
    }
    static State* top() { return StateManager::getInstance()->getCurrent(); }
    static std::shared_ptr<tovra::PlayerModel> fighter(const std::string& name, int level) {
        auto p = tovra::PlayerModel::createWithInit();
        p->setName(name);
        p->setLevel(level);
        return p;
    }
    // Replaces the three tip tables together, so no row from the sample data can be picked by
    // accident. The message numbers in the first two tables are ids in the third; "{}" leaves a
    // table empty.
    static void installTips(const char* bossRows, const char* turnRows, const char* tipTexts) {
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_BOSS_LOSE_TIPS), bossRows);
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_TURN_OVER_TIPS), turnRows);
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_TIPS_TEXT), tipTexts);
    }
    static int pendingEvent() { return tovra::EventManager::getInstance()->getEvent().event; }
};

TEST_F(RunEndScreensTest, TheBestRecordLineByRecordAndClear) {
    struct Case {
        const char* name;
        bool down, cleared;
        int best, now;
        bool visible;
        std::string text;  // the label's text; empty with the arrow panel
        bool grey, panel;
    };
    // The floor just reached counts only on a clear: with best 12 and now 15 but no clear, the
    // line still shows 12. On a clear, 9 against a best of 5 is a record and shows the arrow
    // panel, while 9 against 9 is not and shows the old best in grey. A best of 0 means no record
    // yet.
    const Case cases[] = {
        {"no best, not cleared", false, false, 0, 12, false, "", false, false},
        {"best 12, not cleared", false, false, 12, 15, true, "BEST : 12F", true, false},
        {"best 12 below ground", true, false, 12, 15, true, "BEST : B12F", true, false},
        {"first clear", false, true, 0, 7, true, "first 7", false, false},
        {"first clear below ground", true, true, 0, 7, true, "first B7", false, false},
        {"new record", false, true, 5, 9, true, "", false, true},
        {"equal to the best", false, true, 9, 9, true, "BEST : 9F", true, false},
    };
    auto config = editableConfig();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the dialog is created, since the expected "B" in front of the floor depends
        // on it.
        config->setIsDown(c.down);
        GameResultDialog* dialog = result(c.cleared);
        ASSERT_NE(dialog, nullptr);
        dialog->setReachedFloor(c.best, c.now);
        engine::Label* label = dialog->getBestLabel();
        EXPECT_EQ(label->isVisible(), c.visible);
        if (c.visible) {
            EXPECT_EQ(label->getString(), c.text);
        }
        if (c.grey) {
            EXPECT_EQ(label->getColor(), tovra::ColorCode::GRAY_TEXT);
        }
        tovra::LinearLayoutPanel* panel = dialog->getRecordPanel();
        // Fatal, because the lines below use the panel; the cases that expect none leave the loop
        // body at the next check.
        ASSERT_EQ(panel != nullptr, c.panel);
        if (!panel) continue;
        // The panel's left edge plus half its laid-out width gives its middle, which has to fall
        // on x = 305 whatever the digits' widths are.
        EXPECT_NEAR(panel->getPositionX() + panel->getCurrentX() / 2.f, 305.f, 1.f) << "centred";
        // The arrow is recognised as a sprite child turned by 90 degrees; the panel's other
        // children do not matter here.
        bool arrow = false;
        for (engine::Node* child : panel->getChildren())
            arrow = arrow || (dynamic_cast<engine::Sprite*>(child) && child->getRotation() == 90.f);
        EXPECT_TRUE(arrow);
    }
}

TEST_F(RunEndScreensTest, TheCoinBreakdownShrinksTogetherAndTheTotalAlone) {
    // A number font of 60-wide digits: each character shows 60 x 0.33 x 2.8 wide.
    engine_test::TempPackage package;
    std::string digits = "common lineHeight=60\n";
    // Fixed widths make the sums below predictable: 60 x 0.33 x 2.8 = 55.44 for each character of
    // the total. "15" then takes about 111, well under the limit of 600.
    for (char ch : std::string("0123456789,")) digits += "char id=" + std::to_string(int(ch)) + " xadvance=60\n";
    package.writeFile("fonts/num_front.fnt", digits);
    package.writeFile("fonts/num_back.fnt", digits);
    // Drops fonts that are already loaded, so the labels created below read the files just
    // written.
    engine::BitmapFontCache::purge();

    // Has to come before the dialog is created, as the next checks expect the run's coins in the
    // label without any call to the dialog's own setCoins.
    d()->setCoins(1234);
    GameResultDialog* dialog = result(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCoinLabel()->getString(), "1,234") << "the run's coins, no placeholder, before setCoins";
    EXPECT_EQ(dialog->getBonusLabel()->getString(), "0");

    dialog->setCoins(12, 3);
    for (engine::Label* l : {dialog->getCoinLabel(), dialog->getPlusLabel(), dialog->getBonusLabel()})
        EXPECT_FLOAT_EQ(l->getScale(), 1.f);
    EXPECT_FLOAT_EQ(dialog->getTotalNumber()->getScale(), 2.8f) << "15 is narrow";

    // Set twice, as the dungeon scene does after the dialog's own call: each shows 268 wide.
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call);
        // The total is 1,000,000,000,000; its thirteen digits alone need 13 x 55.44 = 720, so it
        // must shrink to fit 600. The second pass would catch a scale worked out from an already
        // shrunken label.
        dialog->setCoins(999999999999LL, 1);
        const float width = dialog->getCoinLabel()->getContentSize().width;
        // Makes sure the label really is too wide unscaled; otherwise the check on 268 would say
        // nothing about shrinking.
        ASSERT_GT(width, 268.f);
        EXPECT_NEAR(width * dialog->getCoinLabel()->getScale(), 268.f, 0.01f);
        // Plus sign and bonus are short enough by themselves, but they take the coin label's scale
        // so that the line keeps one text size.
        EXPECT_FLOAT_EQ(dialog->getPlusLabel()->getScale(), dialog->getCoinLabel()->getScale());
        EXPECT_FLOAT_EQ(dialog->getBonusLabel()->getScale(), dialog->getCoinLabel()->getScale());
        // Here the content size already includes the scale, unlike the coin label above, whose
        // width has to be multiplied by it.
        EXPECT_NEAR(dialog->getTotalNumber()->getContentSize().width, 600.f, 0.01f)
            << "999,999,999,999 + 1 shrinks to 600";
    }
    // Without this, later tests could get the 60-wide digits from the cache.
    engine::BitmapFontCache::purge();
}

TEST_F(RunEndScreensTest, TheDuelLayoutEntersLoserFirstAndKeepsOnlyItsOwnBlocks) {
    auto config = editableConfig();
    config->setTowerType(tovra::TOWER_TYPE_DUEL);
    // The run's cleared flag passed below is false, so a cleared dialog can only have taken its
    // outcome from the duel manager.
    tovra::DuelManager::getInstance()->setIsWin(true);
    GameResultDialog* dialog = result(false, fighter("Me", 30), fighter("Rival", 28));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isDuelLayout());
    EXPECT_TRUE(dialog->getCleared()) << "the duel's outcome, not the run's flag";
    // These three setters feed blocks that the duel layout does not create. They must do nothing
    // then, and the getters below must give null.
    dialog->setRankPoint(50);
    dialog->setCoins(100, 5);
    dialog->setReachedFloor(3, 9);
    EXPECT_EQ(dialog->getRankCounter(), nullptr);
    EXPECT_EQ(dialog->getCoinLabel(), nullptr);
    EXPECT_EQ(dialog->getBestLabel(), nullptr);
    // No battles must read as 0% and not divide by zero; 3 wins in 4 battles give 75%.
    for (const auto& [battles, wins, shown] : {std::tuple{0, 0, "WINS 0%"}, std::tuple{4, 3, "WINS 75%"}}) {
        dialog->setBattleTowerMessage(battles, wins);
        EXPECT_EQ(dialog->getWinsLabel()->getString(), shown);
    }

    StateManager::getInstance()->pushState(dialog, nullptr);
    // One frame is enough to start the entrance: the loser is already in its falling state while
    // the buttons are still locked.
    frames(1);
    EXPECT_FALSE(dialog->getOperable()) << "buttons wait for the winner's hop";
    EXPECT_EQ(dialog->getOpponentAvatar()->getState(), 11) << "the loser falls";
    seconds(0.3f);
    EXPECT_FLOAT_EQ(dialog->getWinnerSprite()->getScale(), 0.f);
    // About half a second after the push, the winner hops and the buttons unlock together. The
    // winner sprite is still at scale 0 at 0.3 seconds and has grown to full size by about 1.5.
    seconds(0.2f);
    EXPECT_TRUE(dialog->getOperable());
    EXPECT_EQ(dialog->getPlayerAvatar()->getState(), 8) << "the winner hops";
    seconds(1.f);
    EXPECT_FLOAT_EQ(dialog->getWinnerSprite()->getScale(), 1.f);

    // Set after the dialog was created, so the rank in the text has to be read when the text is
    // asked for.
    tovra::DuelManager::getInstance()->setMyRank(4);
    const std::string text = dialog->getShareText();
    // Compares the first line alone. If there is no line break, find gives npos and substr returns
    // the whole text.
    EXPECT_EQ(text.substr(0, text.find('\n')), "beat Rival rank 4");
}

TEST_F(RunEndScreensTest, TheShareTextNamesTheFloorWithBOnlyForTheUndergroundTower) {
    auto config = editableConfig();
    d()->setFloorNum(12);
    struct Case {
        int type;
        bool down;
        std::string first;
    };
    // The flag is set against the type in both cases: underground with down false still gives
    // "B12", and a player's tower with down true gives plain "12". The tower type alone decides
    // here, unlike in the best-record line.
    for (const Case& c : {Case{tovra::TOWER_TYPE_UNDERGROUND, false, "[under] B12"}, Case{tovra::TOWER_TYPE_PLAYER, true, "[tower Owner] 12"}}) {
        SCOPED_TRACE(c.type);
        config->setTowerType(c.type);
        config->setIsDown(c.down);
        GameResultDialog* dialog = result(true);
        ASSERT_NE(dialog, nullptr);
        const std::string text = dialog->getShareText();
        EXPECT_EQ(text.substr(0, text.find('\n')), c.first);
        EXPECT_NE(text.find("code "), std::string::npos) << "with the footer";
    }
    // The share button opens the text share screen over the window, without a reward.
    GameResultDialog* dialog = result(true);
    StateManager::getInstance()->pushState(dialog, nullptr);
    seconds(1.f);
    // Goes through the button's event instead of calling the share code, so the wiring is tested
    // as well.
    ASSERT_TRUE(test_support::tap(dialog, GameResultDialog::EVENT_SHARE));
    auto* share = dynamic_cast<tovra::ShareState*>(top());
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->getShareText(), dialog->getShareText());
    EXPECT_EQ(share->getStarReward(), 0);
}

TEST_F(RunEndScreensTest, AGameOverPicksItsTipByFloorBlockAfterSettingTheResultType) {
    // Row 1 holds both a message and an item, to show that the message wins. Message 3 is an empty
    // text, to show that an empty tip still opens its dialog.
    installTips(R"({"1": {"id": 1, "tower_type": 1, "tower_id": 1, "floor_index": 0, "message": 1, "item_id_1": 5},
                    "2": {"id": 2, "tower_type": 1, "tower_id": 1, "floor_index": 1, "message": 2}})",
                R"({"1": {"id": 1, "scenario_from": 0, "scenario_to": 100000, "message": 3}})",
                R"({"1": {"id": 1, "text_ja": "zero", "text_en": "zero", "text_fr": "zero"},
                    "2": {"id": 2, "text_ja": "one", "text_en": "one", "text_fr": "one"},
                    "3": {"id": 3, "text_ja": "", "text_en": "", "text_fr": ""}})");
    struct Case {
        int type, floor, resultType;
        std::string tip;
    };
    // Floors are grouped in threes: (1 - 1) / 3 and (3 - 1) / 3 give block 0 with "zero", (4 - 1)
    // / 3 and (6 - 1) / 3 give block 1 with "one". Type 2 looks in the boss table and sets result
    // type 1; type 1 looks in the turn table and sets result type 2.
    const Case cases[] = {{2, 1, 1, "zero"}, {2, 3, 1, "zero"}, {2, 4, 1, "one"}, {2, 6, 1, "one"}, {1, 2, 2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        d()->setFloorNum(c.floor);
        // Cleared for each case, so that the value checked below was set by this game-over screen.
        d()->setResultType(0);
        auto* over = tovra::GameOverState::create(c.type);
        StateManager::getInstance()->pushState(over, nullptr);
        frames(1);
        EXPECT_EQ(d()->getResultType(), c.resultType) << "set before the tip shows";
        EXPECT_EQ(over->getTip(), tovra::GameOverState::Tip::TEXT) << "a message wins over items; an empty one counts";
        seconds(2.0f);
        auto* message = dynamic_cast<tovra::MessageDialog*>(top());
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(over->getTipText(), c.tip);
        // Closes the message; the end of the run is posted only after this, within the 0.6 seconds
        // that follow.
        StateManager::getInstance()->popState();
        seconds(0.6f);
        EXPECT_EQ(pendingEvent(), tovra::GameOverState::EVENT_END_OF_RUN);
        // The posted event has to go before the next case, or that case would pass on the old one.
        // The pop after it takes the game-over screen itself off the stack.
        tovra::EventManager::getInstance()->clear();
        StateManager::getInstance()->popState();
        frames(1);
    }
}

TEST_F(RunEndScreensTest, AGameOverWithoutTipEndsTheRunAboutTwoPointThreeSecondsLater) {
    // With all three tables empty there is neither a message nor an item to show, so no window
    // opens to hold up the end.
    installTips("{}", "{}", "{}");
    StateManager::getInstance()->pushState(tovra::GameOverState::create(2), nullptr);
    // The two checks bracket the moment: nothing posted after 2.2 seconds, posted by 2.4.
    seconds(2.2f);
    EXPECT_NE(pendingEvent(), tovra::GameOverState::EVENT_END_OF_RUN);
    seconds(0.2f);
    EXPECT_EQ(pendingEvent(), tovra::GameOverState::EVENT_END_OF_RUN);
}

TEST_F(RunEndScreensTest, TheAdviceWindowListsKnownItemsOpensTheirDetailsAndItsCloseEndsTheRun) {
    const int known = 5;
    // The test rests on this item being in the master data; if it were missing, the list would be
    // empty for the wrong reason.
    ASSERT_TRUE(tovra::MasterItemModel::create(known));
    // Message 0 stands for no message, which lets the items be used. The second id has no master
    // item.
    installTips(R"({"1": {"id": 1, "tower_type": 1, "tower_id": 1, "floor_index": 0, "message": 0,
                          "item_id_1": 5, "item_id_2": 987654321}})",
                "{}", "{}");
    // Floor 2 falls in block 0, as (2 - 1) / 3 is 0, and so matches the row's floor_index.
    d()->setFloorNum(2);
    StateManager::getInstance()->pushState(tovra::GameOverState::create(2), nullptr);
    seconds(2.0f);
    auto* advice = dynamic_cast<tovra::ItemAdviceState*>(top());
    ASSERT_NE(advice, nullptr);
    ASSERT_EQ(advice->getItems().size(), 1u) << "an id without an item is skipped";
    ASSERT_TRUE(test_support::tap(advice, tovra::ItemAdviceState::EVENT_ITEM, known));
    EXPECT_NE(dynamic_cast<tovra::ItemDetailDialog*>(top()), nullptr);
    StateManager::getInstance()->popState();
    frames(1);
    ASSERT_TRUE(test_support::tap(advice, tovra::ItemAdviceState::EVENT_CLOSE));
    // Waits for the window to leave the top of the stack, for at most 120 frames, so a window that
    // never closes fails the next check instead of hanging the test.
    for (int i = 0; i < 120 && top() == advice; ++i) frames(1);
    ASSERT_NE(top(), advice);
    // Timed from the moment the window has gone: not yet posted at 0.4 seconds, posted by 0.6.
    seconds(0.4f);
    EXPECT_NE(pendingEvent(), tovra::GameOverState::EVENT_END_OF_RUN) << "the heading fades first";
    seconds(0.2f);
    EXPECT_EQ(pendingEvent(), tovra::GameOverState::EVENT_END_OF_RUN);
}

// On every device the advice rows take taps exactly where the list shows them.
class AdviceOnDevices : public RunEndScreensTest, public test_support::OnDevices {
protected:
    void SetUp() override {
        // The device is chosen before the base set-up, so that everything built there already has
        // its screen size.
        test_support::useDevice(GetParam());
        RunEndScreensTest::SetUp();
    }
};

TEST_P(AdviceOnDevices, RowsOpenTheirItemOnlyWhereTheyShow) {
    std::vector<int> ids;
    // Collects up to ten existing ids to fill the list. After 100 the counter is set to 999 and
    // the loop's increment carries on at 1000, which skips the gap between the blocks.
    for (int id = 1; id < 100000 && ids.size() < 10; ++id) {
        if (tovra::MasterItemModel::create(id)) ids.push_back(id);
        if (id == 100) id = 999;  // the sample items are numbered in blocks
    }
    ASSERT_GE(ids.size(), 6u);
    auto* advice = tovra::ItemAdviceState::create(ids);
    ASSERT_NE(advice, nullptr);
    StateManager::getInstance()->pushState(advice, nullptr);
    seconds(1.f);
    // Scrolls a row to the list's lower edge and gives one tap point just outside the list and one
    // inside it, both aimed at the same button. A failed placement is reported in words.
    const test_support::ListEdge edge = test_support::placeAtLowerEdge(test_support::firstScrollView(advice));
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    // The outside tap goes first, because the inside one covers the advice window with the item's
    // details.
    const test_support::TapRead outside = test_support::tapReading(edge.outside);
    EXPECT_NE(outside.outcome.claimedBy, edge.button) << "below the list";
    EXPECT_NE(outside.posted.event, tovra::ItemAdviceState::EVENT_ITEM);
    // Gives a wrongly posted event time to act, so that the check on the top screen means
    // something.
    frames(2);
    EXPECT_EQ(top(), advice);
    const test_support::TapRead inside = test_support::tapReading(edge.inside);
    EXPECT_EQ(inside.outcome.claimedBy, edge.button) << "on the row's band";
    EXPECT_EQ(inside.posted.event, tovra::ItemAdviceState::EVENT_ITEM);
    frames(2);
    EXPECT_NE(dynamic_cast<tovra::ItemDetailDialog*>(top()), nullptr);
}

// Runs the test once for each device and puts the device's name in the test name, so a failure
// shows which screen it came from.
INSTANTIATE_TEST_SUITE_P(Devices, AdviceOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace dungeon_scene_test
