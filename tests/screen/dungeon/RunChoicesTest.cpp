// The run's decision, treasure, ally and meeting screens over a real dungeon scene: which
// answer posts which global event (seen through what the scene then does), what each choice
// changes in the run, and what stays as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/BGM.h"
#include "app/BgmManager.h"
#include "app/Config.h"
#include "app/StateManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterTowerConfigModel.h"
#include "manager/UserDataManager.h"
#include "model/AchievementAggregateModel.h"
#include "platform/audio/Sound.h"
#include "model/GuardianRegularModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "master/MasterPriceModel.h"
#include "platform/engine/RefCounted.h"
#include "screen/dungeon/DungeonPorterConfirmDialog.h"
#include "screen/dungeon/ExplorerState.h"
#include "screen/dungeon/FindTreasureState.h"
#include "screen/dungeon/FreeTurnDialog.h"
#include "screen/dungeon/GoResultDialog.h"
#include "screen/dungeon/GoUpstairsDialog.h"
#include "screen/dungeon/MagicCircleEscapeDialog.h"
#include "screen/dungeon/MeetsAvatarState.h"
#include "screen/dungeon/RetireDialog.h"
#include "screen/dungeon/SelectAvatarDialog.h"
#include "screen/dungeon/SelectGuardianDialog.h"
#include "screen/guardians/GuardianListState.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/items/ItemListState.h"
#include "tests/master/MasterFixture.h"
#include "tests/screen/dungeon/RunScreenFixture.h"
#include "tests/support/JsonHelpers.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/Gravity.h"
#include "ui/MessageDialog.h"
#include "ui/StaminaPanel.h"
#include "tests/support/Taps.h"

namespace dungeon_scene_test {
namespace {

// Searches the node and everything below it, depth first, for a label whose whole string equals
// the text; a label that merely contains it does not match. Visibility is not considered.
bool hasText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<tovra::DefaultLabel*>(node); label && label->getString() == text) return true;
    for (auto* child : node->getChildren())
        if (hasText(child, text)) return true;
    return false;
}

// The pattern of these tests is to push a screen over the running dungeon scene, press one of its
// buttons by event code, let time pass, and then look at three things: the event the screen handed
// back in `answer`, the run's data, and what the scene did in response.
class RunChoicesTest : public RunScreenFixture {
protected:
    void SetUp() override {
        RunScreenFixture::SetUp();
        // "#1#" marks where an argument goes: a story limit of 12 turns "story #1#" into "story
        // 12", and the name Mia turns "#1# joined" into "Mia joined".
        installTexts({{"txt_warp_bottom", ""}, {"txt_warp_top_central", ""}, {"txt_event_tower_scenario_limit_warning", ""},
                      {"txt_warp_top", ""}, {"txt_event_tower_scenario_limit_escape", ""}, {"txt_free_turn_one", ""},
                      {"txt_free_turn_two", ""}, {"txt_free_turn_three", ""}, {"txt_free_turn_cancel", ""},
                      {"txt_next_floor", ""}, {"txt_event_tower_scenario_limit_tower", "story #1#"},
                      {"txt_join", "#1# joined"}, {"txt_party", "party"}, {"txt_turn_by_move", "cost"}});
    }
    template <class T>
    T* push(T* state) {
        // Reset before each push, so that -1 means no answer yet. Several screens close with event
        // 0, which must not be mistaken for that.
        answer = {-1, -1};
        StateManager::getInstance()->pushState(state, [this](State::StateEvent a) { answer = a; });
        // Covers the entrance animation, but it also uses up 0.6 s of any timer the state starts
        // on entry. A test that measures such a timer has to push the state itself.
        seconds(0.6f);
        return state;
    }
    // Taps the button of `state` posting `event` once its entrance (which locks the screen) ended.
    static ::testing::AssertionResult press(State* state, int event) {
        // Waits at most 120 frames. If the state is still animating then, the tap is tried anyway
        // and its result tells the caller whether the button took it.
        for (int i = 0; i < 120 && state->isAnimating(); ++i) frames(1);
        return test_support::tap(state, event);
    }
    // A player of another tower, as a meet room holds it.
    static std::shared_ptr<tovra::PlayerModel> otherPlayer(const std::string& id, const std::string& name) {
        auto player = tovra::PlayerModel::createWithInit();
        player->setId(id);
        player->setName(name);
        return player;
    }
    static bool carries(int masterItemId) {
        // Places in the list may be null, so each is checked before its master id is read.
        for (const auto& it : d()->getItems())
            if (it && it->getMasterItemId() == masterItemId) return true;
        return false;
    }
    static std::vector<std::shared_ptr<tovra::UserItemModel>> carried(int n) {
        std::vector<std::shared_ptr<tovra::UserItemModel>> items;
        // The ids run from "100" upwards, so carried(8) holds "100" to "107". Tests make room by
        // removing "100".
        for (int i = 0; i < n; ++i) items.push_back(item(std::to_string(100 + i), 1));
        return items;
    }
    State::StateEvent answer{-1, -1};
};

// What the run should do once the dialog has been answered; answerGoal turns each value into
// checks on the floor number and the game-over music.
enum GoalEffect { NONE, UPSTAIRS, END_OF_RUN };
// The dialog is given as a factory because it has to be created inside the test, once the run
// exists. The answer is the event code of the button to press.
struct GoalCase {
    const char* name;
    std::function<State*()> make;
    int answer;
    GoalEffect effect;
    bool stays;      // hidden and locked until the run ends under it
    int resultType;  // -1: unchanged
};

State* goUp() { return tovra::GoUpstairsDialog::create("txt_next_floor"); }
State* leave() { return tovra::GoResultDialog::create(tovra::TOWER_TYPE_PLAYER, 0); }
// Reads the tower's configuration when called, so the dialog gets that of the run in progress.
State* circle() { return tovra::MagicCircleEscapeDialog::create("t", tovra::DungeonManager::getInstance()->getTowerConfig()); }
State* retire() { return tovra::RetireDialog::create(); }

// Gives every goal dialog the same checks: the answer's effect on the run, its timing against the
// dialog's disappearance, the result type, and whether the dialog leaves the stack.
class GoalAnswers : public RunChoicesTest {
protected:
    void answerGoal(const GoalCase& c) {
        SCOPED_TRACE(c.name);
        // A known starting value, so that "unchanged" can be checked: a case with resultType -1
        // expects to read this 1 again.
        d()->setResultType(1);
        // Read at the start of each case, because cases sharing a run may already have climbed.
        const int floor = d()->getFloorNum();
        const int turns = d()->getTurn();
        State* dialog = push(c.make());
        ASSERT_NE(dialog, nullptr);
        // Holds a reference, so the dialog can still be compared and queried after the stack has
        // let go of it.
        const engine::RefPtr<State> keep(dialog);
        ASSERT_TRUE(press(dialog, c.answer));
        // The choice's effect comes only once the dialog has left (or hidden itself).
        bool effectSeenWhileShown = false;
        // Runs all 240 frames, 4 s, even when the effect comes early, so that a late second effect
        // would show in the checks below.
        for (int i = 0; i < 240; ++i) {
            frames(1);
            const bool moved = d()->getFloorNum() != floor || scene->getIsGameoverBgmPlaying();
            // The order is broken only when the run has moved while the dialog is still both on
            // top and visible; a hidden dialog that stays on the stack is allowed.
            if (moved && top() == dialog && dialog->isVisible()) effectSeenWhileShown = true;
        }
        EXPECT_FALSE(effectSeenWhileShown);
        // Comparing two truth values checks both directions: the floor rises by exactly one for
        // UPSTAIRS and does not do so for the other effects. The music check below works the same
        // way.
        EXPECT_EQ(d()->getFloorNum() == floor + 1, c.effect == UPSTAIRS);
        EXPECT_EQ(scene->getIsGameoverBgmPlaying(), c.effect == END_OF_RUN);
        EXPECT_EQ(d()->getResultType(), c.resultType < 0 ? 1 : c.resultType);
        if (c.stays) {
            EXPECT_NE(dialog->getParent(), nullptr);  // still on the stack, under what the end opens
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_FALSE(dialog->getOperable());
            // The run is over and its end now owns the stack, so nothing is popped and no further
            // case can follow in this run.
            return;
        }
        EXPECT_NE(top(), dialog);
        if (c.effect == NONE) {
            // Staying must cost no turn. A climb is left out of this check, as is a run that has
            // ended.
            EXPECT_EQ(d()->getTurn(), turns);
        }
        while (StateManager::getInstance()->getDepth() > 0) StateManager::getInstance()->popState();
        seconds(1.f);
    }
};

// The five cases share one run, and the first and fourth each climb a floor. This works because
// answerGoal compares with the floor it read at its own start.
TEST_F(GoalAnswers, GoingOnOrStayingKeepsTheRun) {
    for (const GoalCase& c : {GoalCase{"go up: yes", goUp, 1234, UPSTAIRS, false, -1},
                              GoalCase{"go up: no", goUp, 1235, NONE, false, -1},
                              GoalCase{"leave: no", leave, 1235, NONE, false, -1},
                              GoalCase{"circle: keep going", circle, 1238, UPSTAIRS, false, -1},
                              GoalCase{"retire: no", retire, 1235, NONE, false, -1}})
        answerGoal(c);
}

// Each of these ends the run, so each has a run of its own.
TEST_F(GoalAnswers, LeavingAtTheTopEscapesAndEnds) { answerGoal({"leave: yes", leave, 1234, END_OF_RUN, true, 0}); }
TEST_F(GoalAnswers, LeavingThroughTheCircleEscapesAndEnds) { answerGoal({"circle: exit", circle, 1237, END_OF_RUN, true, 0}); }
// Unlike the two ways of leaving above, retiring takes its dialog off the stack in the usual way,
// and the result type is 3 instead of 0.
TEST_F(GoalAnswers, RetiringEnds) { answerGoal({"retire: yes", retire, 1234, END_OF_RUN, false, 3}); }

// The question follows the tower kind, and in event towers also the limit: 12 asks with the
// warning, 0 with the ordinary wording.
TEST_F(RunChoicesTest, LeavingAsksByTowerKindAndNamesTheStoryLimit) {
    struct Case {
        tovra::TowerType tower;
        int limit;
        const char* question;
    };
    for (const Case& c : {Case{tovra::TOWER_TYPE_UNDERGROUND, 4, "txt_warp_bottom"},
                          Case{tovra::TOWER_TYPE_CENTRAL, 0, "txt_warp_top_central"},
                          Case{tovra::TOWER_TYPE_EVENT, 12, "txt_event_tower_scenario_limit_warning"},
                          Case{tovra::TOWER_TYPE_EVENT, 0, "txt_warp_top"}}) {
        SCOPED_TRACE(c.question);
        auto* dialog = push(tovra::GoResultDialog::create(c.tower, c.limit));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(hasText(dialog, c.question));
        // The limit lines depend on the limit and not on the tower kind: the underground case with
        // 4 shows "story 4", while the event tower with 0 shows none. They add three rows to the
        // question's one.
        EXPECT_EQ(hasText(dialog, "story " + std::to_string(c.limit)), c.limit != 0);
        EXPECT_EQ(hasText(dialog, "txt_event_tower_scenario_limit_escape"), c.limit != 0);
        EXPECT_EQ(dialog->getDialog()->getRows().size(), c.limit != 0 ? 4u : 1u);
        StateManager::getInstance()->popState();
        frames(1);
    }
}

TEST_F(RunChoicesTest, TheMagicCircleShowsTheDownArrowInTowersThatGoDown) {
    for (bool down : {false, true}) {
        auto config = editableConfig();
        // Set before the dialog is created from this configuration. The left button stays the way
        // out in both directions; just the right one changes its arrow.
        config->setIsDown(down);
        auto* dialog = push(tovra::MagicCircleEscapeDialog::create("t", config));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLeftButton()->getType(), CircleButton::ESCAPE);
        EXPECT_EQ(dialog->getRightButton()->getType(), down ? CircleButton::ARROW_BACK : CircleButton::ARROW);
        StateManager::getInstance()->popState();
        frames(1);
    }
}

// The offer decides the wording and not the gift: each of the three cases ends with the same
// FREE_TURNS.
TEST_F(RunChoicesTest, FreeTurnsWordTheOfferAndOnlyAcceptingCloses) {
    struct Case {
        int offer;
        const char* text;
    };
    for (const Case& c : {Case{1, "txt_free_turn_one"}, Case{2, "txt_free_turn_two"}, Case{5, "txt_free_turn_three"}}) {
        SCOPED_TRACE(c.offer);
        // Starting from zero makes the final turn count equal to what was granted, with nothing
        // left over from the case before.
        d()->setTurn(0);
        auto* dialog = push(tovra::FreeTurnDialog::create(c.offer));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(hasText(dialog, c.text));
        // Declining opens a message over the offer and leaves the offer itself on the stack, so
        // the player gets back to the same choice when the message goes.
        ASSERT_TRUE(press(dialog, 1235));
        seconds(0.5f);
        auto* cancel = dynamic_cast<tovra::MessageDialog*>(top());
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->getText(), "txt_free_turn_cancel");
        StateManager::getInstance()->popState();
        frames(1);
        EXPECT_EQ(top(), dialog);  // still open and answerable
        ASSERT_TRUE(press(dialog, 1234));
        seconds(1.f);
        EXPECT_NE(top(), dialog);
        EXPECT_EQ(d()->getTurn(), tovra::FreeTurnDialog::FREE_TURNS);
    }
    expectLocksReturned();
}

TEST_F(RunChoicesTest, ATreasureIsShownAfterADelayAndTakenIntoTheRoomAndItems) {
    // Seven items are one short of a full bag, so the notice that follows is the ordinary one and
    // the treasure becomes the eighth.
    d()->setItems(carried(7));
    roomAt(0, 0)->setType(tovra::ROOM_TYPE_ITEM);
    roomAt(0, 0)->setData(R"({"item_id": 1000002})");
    auto* treasure = tovra::FindTreasureState::create();
    answer = {-1, -1};
    // Pushed directly and not through push(), whose 0.6 s would already pass most of the delay
    // measured here. The notice must be absent at 0.5 s and up at 0.7 s.
    StateManager::getInstance()->pushState(treasure, [this](State::StateEvent a) { answer = a; });
    seconds(0.5f);
    EXPECT_EQ(top(), treasure);
    seconds(0.2f);
    auto* notice = dynamic_cast<tovra::ItemGetDialog*>(top());
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isOverLimit());
    EXPECT_EQ(treasure->getLevel(), 1);  // one loop outside the underground tower
    ASSERT_TRUE(press(notice, tovra::ItemGetDialog::EVENT_TAP));  // with room, a tap anywhere takes it
    seconds(1.f);
    EXPECT_EQ(answer.event, tovra::FindTreasureState::EVENT_OPENED);
    ASSERT_EQ(d()->getItems().size(), 8u);
    EXPECT_TRUE(carries(1000002));
    // The room changes type once its item is taken, so the treasure cannot be collected a second
    // time.
    EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_ITEM_UNNAMED);
    EXPECT_EQ(mailbox().event, 0);  // 10 taken by the scene
    EXPECT_EQ(scene->getChildByTag(tovra::DungeonScene::TAG_FOOTER) != nullptr, true);
    expectLocksReturned();
}

TEST_F(RunChoicesTest, AFullBagMakesRoomOrLeavesTheTreasureInItsRoom) {
    struct Case {
        const char* name;
        int answer;         // to the full-bag notice
        bool discardOne;    // in the sack that yes opens
        int closing;
    };
    const Case cases[] = {
        {"no", 1235, false, tovra::FindTreasureState::EVENT_LEFT_SHUT},
        {"yes, nothing discarded", 1234, false, tovra::FindTreasureState::EVENT_LEFT_SHUT},
        {"yes, one discarded", 1234, true, tovra::FindTreasureState::EVENT_OPENED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bag is full at the start of each case and the room holds its treasure again, so no
        // case depends on what the one before it took or left.
        d()->setItems(carried(tovra::Config::DUNGEON_ITEM_SIZE));
        roomAt(0, 0)->setType(tovra::ROOM_TYPE_ITEM);
        roomAt(0, 0)->setData(R"({"item_id": 3})");
        auto* treasure = push(tovra::FindTreasureState::create());
        // push() has already spent 0.6 s, so this brings the total to 0.8 s and the notice is up.
        seconds(0.2f);
        auto* notice = dynamic_cast<tovra::ItemGetDialog*>(top());
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isOverLimit());
        ASSERT_TRUE(press(notice, c.answer));
        seconds(1.f);
        if (c.answer == 1234) {
            auto* sack = dynamic_cast<tovra::ItemListState*>(top());
            ASSERT_NE(sack, nullptr);
            EXPECT_EQ(sack->getReason(), tovra::ItemListState::REASON_TRASH);
            // Stands in for the player's choice in the sack by changing the run's items directly.
            // The treasure state has to look at the bag again when the sack closes, since nothing
            // else tells it that a place is free.
            if (c.discardOne) d()->removeItem("100");
            StateManager::getInstance()->popState();
            frames(2);
        }
        // The treasure state closes whichever way this goes; what differs is the event it hands
        // back.
        EXPECT_NE(top(), treasure);
        EXPECT_EQ(answer.event, c.closing);
        const bool taken = c.closing == tovra::FindTreasureState::EVENT_OPENED;
        EXPECT_EQ(roomAt(0, 0)->getType(), taken ? tovra::ROOM_TYPE_ITEM_UNNAMED : tovra::ROOM_TYPE_ITEM);
        // The bag holds the same number in all three cases: either nothing changed, or one item
        // went out and the treasure came in.
        EXPECT_EQ(d()->getItems().size(), static_cast<size_t>(tovra::Config::DUNGEON_ITEM_SIZE));
        EXPECT_EQ(carries(3), taken);
        seconds(0.5f);
    }
}

TEST_F(RunChoicesTest, ALevelledTreasureTakesTheUndergroundLoopUpToItsMaximum) {
    struct Case {
        tovra::TowerType tower;
        int itemId;
        int level;
    };
    // Loop 3 of the underground tower; item 1000002 goes to 10, 3000001 only to 1.
    const Case cases[] = {{tovra::TOWER_TYPE_UNDERGROUND, 1000002, 3}, {tovra::TOWER_TYPE_UNDERGROUND, 3000001, 1},
                          {tovra::TOWER_TYPE_UNDERGROUND, 3, 1}, {tovra::TOWER_TYPE_PLAYER, 1000002, 1}};
    const tovra::TowerType tower = d()->getTowerType();
    const int floor = d()->getFloorNum();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        d()->setTowerType(c.tower);
        // Two whole loops and one floor more is the first floor of loop 3. The level is the
        // smaller of the loop and the item's maximum: 3 against 10 gives 3, and 3 against 1 gives
        // 1. Outside the underground tower the same floor gives level 1.
        d()->setFloorNum(2 * tovra::Config::FLOOR_SEPARATE_UNDERGROUND + 1);
        roomAt(0, 0)->setData("{\"item_id\": " + std::to_string(c.itemId) + "}");
        auto* treasure = push(tovra::FindTreasureState::create());
        seconds(0.2f);
        EXPECT_EQ(treasure->getLevel(), c.level);
        StateManager::getInstance()->popState();  // the notice
        frames(2);
        // Tower type and floor were changed under a live scene, so they go back to the run's own
        // values before the next case and before the fixture is torn down.
        d()->setTowerType(tower);
        d()->setFloorNum(floor);
    }
}

TEST_F(RunChoicesTest, LettingAlliesGoRemovesExactlyTheTickedOnes) {
    struct Case {
        const char* name;
        int type;
        // 5 ticks the left ally and 6 the right. The cases tap both, which is what tells the two
        // dialog types apart: one keeps both ticks, the other just the last.
        std::vector<int> taps;  // selection panel events
        int answer;             // 1 yes, 2 no
        bool leftStays, rightStays;
        int closing;
    };
    const Case cases[] = {
        {"let go both", tovra::SelectAvatarDialog::TYPE_LET_GO, {5, 6}, 1, false, false, 7},
        {"replacement is exclusive", tovra::SelectAvatarDialog::TYPE_REPLACEMENT, {5, 6}, 1, true, false, 7},
        {"cancel", tovra::SelectAvatarDialog::TYPE_LET_GO, {5, 6}, 2, true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases remove different allies, so both places are emptied and filled again. The
        // run's data and the figure drawn in the scene are separate, hence the two calls to add
        // each ally.
        for (int slot = 0; slot < 2; ++slot) {
            d()->removeAllyAt(static_cast<tovra::AllyIndex>(slot));
            d()->addAlly(otherPlayer("p" + std::to_string(slot), "ally " + std::to_string(slot)));
            scene->addAlly(static_cast<tovra::AllyIndex>(slot), tovra::DungeonScene::GUARDIAN_ADD_MODE_DIALOG);
        }
        auto* dialog = push(tovra::SelectAvatarDialog::create(c.type));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(hasText(dialog, "ally 0"));
        auto* yes = dynamic_cast<CircleButton*>(dialog->getDialogWindow()->getChildByTag(tovra::SelectAvatarDialog::TAG_YES));
        ASSERT_NE(yes, nullptr);
        // With nobody ticked there is nothing to confirm, so yes starts out disabled.
        EXPECT_FALSE(yes->getEnabled());
        for (int tap : c.taps) {
            ASSERT_TRUE(press(dialog, tap));
            frames(1);
        }
        // In a replacement the tap on the right ally has cleared the tick on the left one. In the
        // letting-go dialog both stay ticked.
        EXPECT_EQ(dialog->isSelected(0), c.type == tovra::SelectAvatarDialog::TYPE_LET_GO);
        EXPECT_TRUE(dialog->isSelected(1));
        EXPECT_TRUE(yes->getEnabled());
        ASSERT_TRUE(press(dialog, c.answer));
        seconds(1.f);
        EXPECT_EQ(answer.event, c.closing);
        EXPECT_EQ(d()->isExistAlly(tovra::ALLY_INDEX_LEFT), c.leftStays);
        EXPECT_EQ(d()->isExistAlly(tovra::ALLY_INDEX_RIGHT), c.rightStays);
        // The figures in the scene have to follow the data. After a cancel both are still there,
        // although both allies had been ticked.
        EXPECT_EQ(scene->getAvatar(0) != nullptr, c.leftStays);
        EXPECT_EQ(scene->getAvatar(1) != nullptr, c.rightStays);
    }
    // Unticking again disables yes; a slot without an ally offers nothing.
    d()->removeAllyAt(tovra::ALLY_INDEX_LEFT);
    d()->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
    d()->addAlly(otherPlayer("p0", "ally 0"));
    auto* dialog = push(tovra::SelectAvatarDialog::create(tovra::SelectAvatarDialog::TYPE_LET_GO));
    // The right place was emptied and not refilled, so its panel is not built at all.
    EXPECT_EQ(dialog->getChildByTag(tovra::SelectAvatarDialog::TAG_PANEL_RIGHT), nullptr);
    auto* yes = dialog->getDialogWindow()->getChildByTag(tovra::SelectAvatarDialog::TAG_YES);
    // The same panel is tapped twice: the first tap ticks the ally and enables yes, the second
    // clears the tick and disables it again.
    for (bool enabled : {true, false}) {
        ASSERT_TRUE(press(dialog, tovra::SelectAvatarDialog::EVENT_SELECT_LEFT));
        frames(1);
        EXPECT_EQ(dynamic_cast<CircleButton*>(yes)->getEnabled(), enabled);
    }
}

// The three cases fit this rule: a guardian tower gives 2 turns even with an ally along, while an
// avatar tower gives 2 for each member of the party, the player included. Two allies make 2 * (2 +
// 1) = 6.
TEST_F(RunChoicesTest, AHelloGivesTurnsByTheAlliesCountsAndEndsTheMeeting) {
    struct Case {
        bool avatarAllies;
        int allies;
        int turns;
    };
    for (const Case& c : {Case{false, 1, 2}, Case{true, 0, 2}, Case{true, 2, 6}}) {
        SCOPED_TRACE(c.turns);
        editableConfig()->setAllyType(c.avatarAllies ? tovra::MasterTowerConfigModel::ALLY_TYPE_AVATAR
                                                     : tovra::MasterTowerConfigModel::ALLY_TYPE_GUARDIAN);
        d()->removeAllyAt(tovra::ALLY_INDEX_LEFT);
        d()->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
        for (int i = 0; i < c.allies; ++i) d()->addAlly(otherPlayer("a" + std::to_string(i), "a"));
        roomAt(0, 0)->setType(tovra::ROOM_TYPE_MEET);
        roomAt(0, 0)->setFinished(false);
        d()->setTurn(10);
        auto tally = d()->getAchievementAggregator();
        ASSERT_NE(tally, nullptr);
        // A counter that was never raised has no entry in the map, which reads as 0 here.
        auto greeted = [&tally] {
            const auto& counters = tally->getCounters();
            const auto it = counters.find(tovra::AchievementAggregateModel::OTHER_USER_GREET_COUNT);
            return it == counters.end() ? 0 : it->second;
        };
        // The tally belongs to the run and grows from case to case, so the check is on the
        // difference.
        const int greetings = greeted();
        EXPECT_EQ(tovra::MeetsAvatarState::getAlleCount(), c.turns);
        auto* meeting = push(tovra::MeetsAvatarState::createMap(otherPlayer("u9", "Mia")));
        ASSERT_TRUE(press(meeting, tovra::MeetsAvatarState::EVENT_HELLO));
        frames(1);
        // The turns and the greeting are counted at once, while the meeting is still on screen; it
        // closes within the 1.2 s that follow.
        EXPECT_EQ(d()->getTurn(), 10 + c.turns);
        EXPECT_EQ(greeted(), greetings + 1);
        seconds(1.2f);
        EXPECT_NE(top(), meeting);
        // Event 0 is a real answer, not the -1 that push() left there: the meeting has closed and
        // told its opener so.
        EXPECT_EQ(answer.event, 0);
        EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_OTHER_PLAYER);
        EXPECT_TRUE(roomAt(0, 0)->getFinished());
    }
    expectLocksReturned();
}

TEST_F(RunChoicesTest, AJoinIntoAFullPartyGoesThroughTheReplacement) {
    editableConfig()->setAllyType(tovra::MasterTowerConfigModel::ALLY_TYPE_AVATAR);
    d()->addAlly(otherPlayer("a0", "left one"));
    d()->addAlly(otherPlayer("a1", "right one"));
    roomAt(0, 0)->setType(tovra::ROOM_TYPE_MEET);
    auto* meeting = push(tovra::MeetsAvatarState::createAlly(otherPlayer("u9", "Mia")));
    // A cancelled replacement brings back the bubbles only.
    ASSERT_TRUE(press(meeting, tovra::MeetsAvatarState::EVENT_TOGETHER));
    seconds(0.6f);
    // Both ally places are taken, so asking Mia along opens the replacement dialog and does not
    // join her directly.
    auto* replace = dynamic_cast<tovra::SelectAvatarDialog*>(top());
    ASSERT_NE(replace, nullptr);
    EXPECT_EQ(replace->getType(), tovra::SelectAvatarDialog::TYPE_REPLACEMENT);
    ASSERT_TRUE(press(replace, tovra::SelectAvatarDialog::EVENT_NO));
    seconds(1.f);
    // Cancelling leads back to the same meeting, which must accept input again: the next step
    // presses the same button once more.
    ASSERT_EQ(top(), meeting);
    EXPECT_TRUE(meeting->getOperable());
    EXPECT_EQ(meeting->getChildByTag(tovra::MeetsAvatarState::TAG_DETAIL), nullptr);
    EXPECT_EQ(d()->getAlliesNum(), 2);
    // Letting the right one go: Mia takes place 1 (event 16), the message counts the party.
    ASSERT_TRUE(press(meeting, tovra::MeetsAvatarState::EVENT_TOGETHER));
    seconds(0.6f);
    replace = dynamic_cast<tovra::SelectAvatarDialog*>(top());
    ASSERT_NE(replace, nullptr);
    ASSERT_TRUE(press(replace, tovra::SelectAvatarDialog::EVENT_SELECT_RIGHT));
    frames(1);
    ASSERT_TRUE(press(replace, tovra::SelectAvatarDialog::EVENT_YES));
    seconds(2.6f);
    auto* message = dynamic_cast<tovra::MessageDialog*>(top());
    ASSERT_NE(message, nullptr);
    // The party counts the player as well as the two allies. One ally left and one came, so it
    // stays at 3.
    EXPECT_EQ(message->getText(), "Mia joined\nparty: 3\ncost: -3");
    ASSERT_NE(d()->getAlly(tovra::ALLY_INDEX_RIGHT), nullptr);
    EXPECT_EQ(d()->getAlly(tovra::ALLY_INDEX_RIGHT)->getName(), "Mia");
    EXPECT_EQ(d()->getAlly(tovra::ALLY_INDEX_LEFT)->getName(), "left one");
    EXPECT_NE(scene->getAvatar(1), nullptr);  // the scene drew the new ally on the right
    // The visitor has moved into the party, so the room no longer holds anyone to meet.
    EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_NONE);
    StateManager::getInstance()->popState();
    frames(2);
    // The meeting closes after its message has gone, so the answer is read only now.
    EXPECT_EQ(answer.event, tovra::MeetsAvatarState::EVENT_JOINED);
}

TEST_F(RunChoicesTest, AMapIsTakenOnceAndAFullBagWarnsFirst) {
    editableConfig()->setAllyType(tovra::MasterTowerConfigModel::ALLY_TYPE_GUARDIAN);
    auto mia = otherPlayer("u9", "Mia");
    // A map already held: only the message.
    d()->setItems({tovra::UserItemModel::createMap("u9", "Mia")});
    auto* meeting = push(tovra::MeetsAvatarState::createMap(mia));
    ASSERT_TRUE(press(meeting, tovra::MeetsAvatarState::EVENT_GET_MAP));
    frames(1);
    auto* duplicate = dynamic_cast<tovra::MessageDialog*>(top());
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(duplicate->getText(), "");  // "txt_map_duplicate", no text installed
    StateManager::getInstance()->popState();
    frames(1);
    // The refusal adds nothing, and the meeting stays open: the next part presses the same button
    // on it.
    EXPECT_EQ(d()->getItems().size(), 1u);
    // Eight carried: the warning; discarding one then takes the map.
    d()->setItems(carried(tovra::Config::DUNGEON_ITEM_SIZE));
    ASSERT_TRUE(press(meeting, tovra::MeetsAvatarState::EVENT_GET_MAP));
    frames(1);
    ASSERT_EQ(top()->getName(), "tovra::ItemFullDialog");
    ASSERT_TRUE(press(top(), 1234));
    seconds(1.f);
    ASSERT_NE(dynamic_cast<tovra::ItemListState*>(top()), nullptr);
    // As in the treasure test, the place is freed directly in the run's data while the sack is
    // open.
    d()->removeItem("100");
    StateManager::getInstance()->popState();
    frames(1);
    // No second press is needed: once the sack closes with a place free, the map is taken by
    // itself. The notice about it follows later, within the next 1.5 s.
    EXPECT_TRUE(d()->hasMap("u9"));
    EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_OTHER_PLAYER);
    seconds(1.5f);
    auto* notice = dynamic_cast<tovra::ItemGetDialog*>(top());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getItemId(), tovra::MeetsAvatarState::MAP_ITEM_ID);
    StateManager::getInstance()->popState();
    frames(2);
    EXPECT_NE(top(), meeting);
    // Taking a map ends the meeting with event 0, unlike a join, which ends with EVENT_JOINED.
    EXPECT_EQ(answer.event, 0);
}

// A state pushed over a run screen while it leaves (a notice of a timer or an answer): the
// screen still leaves once the states over it are tapped away, handing its opener its answer,
// instead of standing hidden and inert on top.
TEST_F(RunChoicesTest, AScreenCoveredWhileItLeavesGoesOnceTheStatesOverItAreTappedAway) {
    editableConfig()->setAllyType(tovra::MasterTowerConfigModel::ALLY_TYPE_AVATAR);
    struct Case {
        std::string name;
        std::function<State*()> make;
        int leave;     // the player's choice that ends the screen
        int answered;  // the event its opener gets
        // The porter's confirmation leaves by its out-animation once the server has answered:
        // the cover comes during that animation. A visitor's room leaves after its own timers.
        bool outAnimation = false;
    };
    const std::vector<Case> cases = {
        {"a visitor joins: after the party message",
         [] { return tovra::MeetsAvatarState::createAlly(otherPlayer("u9", "Mia")); },
         tovra::MeetsAvatarState::EVENT_TOGETHER, tovra::MeetsAvatarState::EVENT_JOINED},
        {"a visitor's map: after the item notice",
         [] { return tovra::MeetsAvatarState::createMap(otherPlayer("u8", "Noa")); },
         tovra::MeetsAvatarState::EVENT_GET_MAP, 0},
        {"the porter's confirmation: after the answer",
         [] {
             // Gives the player exactly the price of one porter, so the confirmation can be
             // answered with yes.
             tovra::UserDataManager::getInstance()->setTotalGems(tovra::MasterPriceModel::get("porter_cost"));
             return tovra::DungeonPorterConfirmDialog::create({"11"});
         },
         tovra::DungeonPorterConfirmDialog::EVENT_YES, tovra::DungeonPorterConfirmDialog::SENT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Item "11" is the one the porter's confirmation is created for. For the visitor cases it
        // leaves the bag with plenty of room, so no full-bag warning gets in the way.
        d()->setItems({item("11", 1)});
        roomAt(0, 0)->setType(tovra::ROOM_TYPE_MEET);
        server.queueAnswer("dungeon/porter", Answer::json("{}"));
        // The state under the screen, where the stack has to end up. The loops below use it as
        // their stopping point.
        State* below = top();
        State* made = c.make();
        ASSERT_NE(made, nullptr);
        // A weak reference tells when the screen has really been freed. The plain pointer `made`
        // serves after that for comparing addresses and must not be followed.
        const engine::Weak<State> screen(made);
        push(made);
        ASSERT_TRUE(press(made, c.leave));
        frames(2);
        if (c.outAnimation) {
            // Waits for the server's answer to arrive and the out-animation to start. It also
            // stops if the screen has already gone, which the next assertion then reports.
            pump([&] { return screen.expired() || screen->isAnimating(); });
            ASSERT_TRUE(screen && screen->isAnimating()) << "its out-animation did not begin";
        }
        ASSERT_FALSE(screen.expired());
        // Opened by a timer or an answer, not by a button of the leaving screen.
        auto* cover = tovra::MessageDialog::create("notice", tovra::GRAVITY_DEFAULT);
        ASSERT_NE(cover, nullptr);
        // Pushed without a callback, so closing the cover leaves `answer` to the screen under
        // test.
        StateManager::getInstance()->pushState(cover, nullptr);
        // Long enough for the screen's own timers or animation to run out while it is covered,
        // which is the moment at which it would normally have left.
        seconds(3.f);
        ASSERT_NE(top(), made);
        ASSERT_FALSE(screen.expired()) << "it left with the cover on top";
        // The player taps away what is on top: the screen's own message or notice, then the cover.
        // (Both close by their tap catcher's event 1.)
        for (int i = 0; i < 4 && top() != below && top() != made; ++i) {
            // The loop stops at `below`, which is the wanted end, or at `made`, which means the
            // screen came back to the top without leaving. Four taps are enough for the screen's
            // own message and the cover.
            ASSERT_TRUE(test_support::tap(top(), tovra::MessageDialog::EVENT_CLOSE)) << top()->getName();
            seconds(1.f);
        }
        EXPECT_TRUE(screen.expired()) << "it stands inert on top: " << top()->getName();
        EXPECT_EQ(top(), below);
        EXPECT_EQ(answer.event, c.answered);
        // Clears what a failed case left on the stack, so that the next case starts from the same
        // state.
        while (top() != below && StateManager::getInstance()->getDepth() > 0) {
            StateManager::getInstance()->popState();
            seconds(0.5f);
        }
    }
    expectLocksReturned();
}


// Adds what swapping guardians needs: a tower that allows guardian allies, a guardian "g8" the
// user owns but has not brought along, and stamina records in the run, keyed by guardian id.
class GuardianSwap : public RunChoicesTest {
protected:
    // A guardian's stamina record in the run.
    static void addRecord(const std::string& id, int stamina, int maximum) {
        // `auto` makes a copy of the map, so the record has to be handed back with the setter to
        // reach the run.
        auto map = d()->getGuardiansRegularMap();
        auto record = tovra::GuardianRegularModel::create();
        record->setGuardianId(id);
        record->setStamina(stamina);
        record->setMaxStamina(maximum);
        map[id] = record;
        d()->setGuardiansRegularMap(map);
    }
    // The ally's own id is the guardian id, and that is how the dialog finds the stamina record.
    // An ally added without a record would have no stamina to show.
    static void addGuardianAlly(const std::string& id, int stamina) {
        d()->addAlly(tovra::PlayerModel::createWithParams("guardian " + id, id, 0));
        addRecord(id, stamina, 5);
    }
    tovra::SelectGuardianDialog* open() {
        auto* dialog = push(tovra::SelectGuardianDialog::create());
        // The name and stamina helpers look their widgets up in this window, so they may be called
        // only after open() has returned a dialog.
        window = dialog ? dialog->getChildByTag(tovra::SelectGuardianDialog::TAG_WINDOW) : nullptr;
        return dialog;
    }
    // Null when the slot has no row, as for a place without an ally.
    StaminaPanel* staminaRow(int slot) const {
        return dynamic_cast<StaminaPanel*>(window->getChildByTag(tovra::SelectGuardianDialog::TAG_STAMINA[slot]));
    }
    std::string nameIn(int slot) const {
        auto* label = dynamic_cast<tovra::DefaultLabel*>(window->getChildByTag(tovra::SelectGuardianDialog::TAG_NAME[slot]));
        return label ? label->getString() : "<none>";
    }
    // Taps the slot and chooses that guardian in the list it opens.
    void choose(tovra::SelectGuardianDialog* dialog, int slot, const std::string& guardianId) {
        // The events for the two places are consecutive, so slot 0 asks for the left guardian and
        // slot 1 for the right one.
        ASSERT_TRUE(press(dialog, tovra::SelectGuardianDialog::EVENT_CHOOSE_LEFT + slot));
        frames(1);
        auto* list = dynamic_cast<tovra::GuardianListState*>(top());
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->getOnSelectCallback());
        // Makes the choice the way the list would, through the callback the dialog gave it. The
        // list is then popped here, since the callback is called from outside the list.
        list->getOnSelectCallback()(guardianId);
        StateManager::getInstance()->popState();
        frames(1);
    }
    void SetUp() override {
        RunChoicesTest::SetUp();
        editableConfig()->setAllyType(tovra::MasterTowerConfigModel::ALLY_TYPE_GUARDIAN);
        auto* users = tovra::UserDataManager::getInstance();
        // The user's data supplies the name "G8" that the dialog shows; the run's own record,
        // added below, supplies the stamina.
        ASSERT_TRUE(users->updateInfos(users->getUid(), testsupport::parseJson(R"({"user_guardian_infos": [
            {"operation": "update", "data": {"id": "i8", "guardian_id": "g8", "name": "G8", "stamina": 4}}]})")));
        addRecord("g8", 4, 4);
    }
    engine::Node* window = nullptr;
};

TEST_F(GuardianSwap, ARightSwapKeepsTheLeftGuardianAndShowsTheNewOne) {
    // Allies fill the first free place, so g1 stands on the left and g2 on the right.
    addGuardianAlly("g1", 3);
    addGuardianAlly("g2", 2);
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(nameIn(0), "guardian g1");
    EXPECT_EQ(staminaRow(0)->getStamina(), 3);
    EXPECT_EQ(staminaRow(1)->getStamina(), 2);
    choose(dialog, 1, "g8");
    EXPECT_EQ(d()->getAlly(tovra::ALLY_INDEX_LEFT)->getId(), "g1");
    EXPECT_EQ(d()->getAlly(tovra::ALLY_INDEX_RIGHT)->getId(), "g8");
    EXPECT_EQ(nameIn(0), "guardian g1");
    // The dialog redraws the swapped slot while it stays open: the name and both stamina values
    // must be those of g8, 4 of 4, and no longer the 2 of 5 that g2 had.
    EXPECT_EQ(nameIn(1), "G8");
    EXPECT_EQ(staminaRow(1)->getMaxStamina(), 4);
    EXPECT_EQ(staminaRow(1)->getStamina(), 4);
    EXPECT_NE(scene->getAvatar(1), nullptr);
    ASSERT_TRUE(press(dialog, tovra::SelectGuardianDialog::EVENT_CLOSE));
    seconds(1.f);
    EXPECT_NE(top(), dialog);
    EXPECT_EQ(answer.event, 0);
    expectLocksReturned();
}

TEST_F(GuardianSwap, TheNewGuardianIsDrawnWhereTheRunPutIt) {
    // Only a right ally: the chosen guardian takes the first free place, the left one.
    d()->addAlly(tovra::PlayerModel::createWithParams("placeholder", "gx", 0));
    // The placeholder holds the left place just long enough for g2 to land on the right, and is
    // then removed.
    addGuardianAlly("g2", 2);
    d()->removeAllyAt(tovra::ALLY_INDEX_LEFT);
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(window->getChildByTag(tovra::SelectGuardianDialog::TAG_PANEL[0]), nullptr);  // no ally, no widgets
    choose(dialog, 1, "g8");
    // The swap takes g2 out first and then adds g8, who lands in the free left place although the
    // right slot was tapped. The scene has to draw the figure where the run's data says, or data
    // and picture would disagree.
    EXPECT_EQ(d()->getAlly(tovra::ALLY_INDEX_LEFT)->getId(), "g8");
    EXPECT_FALSE(d()->isExistAlly(tovra::ALLY_INDEX_RIGHT));
    EXPECT_NE(scene->getAvatar(0), nullptr);
    EXPECT_EQ(scene->getAvatar(1), nullptr);
}

TEST_F(GuardianSwap, OutsideGuardianTowersTheStaminaRowsShowOneOfOne) {
    editableConfig()->setAllyType(tovra::MasterTowerConfigModel::ALLY_TYPE_AVATAR);
    // The record says 3 of 5, so reading 1 of 1 below shows that the dialog ignores records in
    // such a tower.
    addGuardianAlly("g1", 3);
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(staminaRow(0)->getStamina(), 1);
    EXPECT_EQ(staminaRow(0)->getMaxStamina(), 1);
    EXPECT_EQ(window->getChildByTag(tovra::SelectGuardianDialog::TAG_STAMINA[1]), nullptr);
}

TEST_F(RunChoicesTest, TheExploringStateLowersTheMusicUnderOtherScreensAndRestoresIt) {
    auto* music = tovra::BgmManager::getInstance();
    const auto play = [](int n) {
        for (int i = 0; i < n; ++i) {
            // Each step runs a frame and then moves the music on by the same time, so volume fades
            // advance together with the scene.
            frames(1);
            tovra::BGM::update(kFrame);
        }
    };
    // Gives -1 when nothing is playing, a value no volume check here would accept.
    const auto volume = [music] { return music->getPlayingSound() ? music->getPlayingSound()->getVolume() : -1.f; };
    ASSERT_NE(dynamic_cast<tovra::ExplorerState*>(top()), nullptr);
    // From silence: a track an earlier test left playing (at a lowered volume) is not restarted.
    music->resetForTesting();
    tovra::BGM::play("bgm_dungeon", true, 0.f);
    play(30);
    const float full = volume();
    // If the full volume already equalled the lowered one, the checks below would pass without any
    // change having happened.
    ASSERT_NE(full, tovra::ExplorerState::COVERED_VOLUME);
    StateManager::getInstance()->pushState(tovra::MessageDialog::create("m", tovra::GRAVITY_DEFAULT), nullptr);
    // 40 frames, about two thirds of a second, let the fade finish before the volume is read.
    play(40);
    EXPECT_NEAR(volume(), tovra::ExplorerState::COVERED_VOLUME, 1e-4);
    StateManager::getInstance()->popState();
    play(40);
    EXPECT_NEAR(volume(), full, 1e-4);
    music->resetForTesting();
}

TEST_F(RunChoicesTest, ATicketAtItsHoldLimitWarnsFirstAndNoLeavesIt) {
    // Ticket row 2: hold limit 1, tower 100 / 10000.
    auto* users = tovra::UserDataManager::getInstance();
    // One ticket held against a limit of one: the next one is over the limit.
    ASSERT_TRUE(users->updateInfos(users->getUid(), testsupport::parseJson(R"({"user_tickets": [
        {"operation": "update", "data": {"id": "t2", "ticket_id": 2, "quantity": 1}}]})")));
    roomAt(0, 0)->setType(tovra::ROOM_TYPE_ITEM);
    roomAt(0, 0)->setData(R"({"item_id": 5030002})");
    // An empty bag, so the warning can come from the ticket limit alone and not from a lack of
    // room.
    d()->setItems({});
    // The order matters: no leaves the ticket in its room, so the second pass finds it there
    // again. With yes first there would be nothing left to refuse.
    for (int answerToLimit : {1235, 1234}) {
        SCOPED_TRACE(answerToLimit);
        auto* treasure = push(tovra::FindTreasureState::create());
        seconds(0.2f);
        auto* limit = dynamic_cast<tovra::ItemGetDialog*>(top());
        ASSERT_NE(limit, nullptr);
        EXPECT_TRUE(limit->isOverLimit());
        // On yes the limit warning is followed by a second dialog of the same class, told apart by
        // isOverLimit(). On no the treasure state closes without it.
        ASSERT_TRUE(press(limit, answerToLimit));
        seconds(1.f);
        if (answerToLimit == 1235) {
            EXPECT_NE(top(), treasure);
            EXPECT_EQ(answer.event, tovra::FindTreasureState::EVENT_LEFT_SHUT);
            EXPECT_TRUE(d()->getItems().empty());
            continue;
        }
        auto* notice = dynamic_cast<tovra::ItemGetDialog*>(top());
        ASSERT_NE(notice, nullptr);
        EXPECT_FALSE(notice->isOverLimit());  // the ordinary notice: taken like any item
        ASSERT_TRUE(press(notice, tovra::ItemGetDialog::EVENT_TAP));
        seconds(1.f);
        EXPECT_EQ(answer.event, tovra::FindTreasureState::EVENT_OPENED);
        EXPECT_TRUE(carries(5030002));
    }
}

}  // namespace
}  // namespace dungeon_scene_test
