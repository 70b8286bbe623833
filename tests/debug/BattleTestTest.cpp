// The battle test: stepping through the monster master, the status revision, picks, the real
// battle screen run against the picks through the run's current room (and the room's own data
// back afterwards), and the battle-result list.
#include <string>
#include <vector>

#include "debug/BattlePlayTestState.h"
#include "debug/BattleResultTestState.h"
#include "debug/BattleTestScene.h"
#include "debug/BattleTestState.h"
#include "debug/TestMenuWindow.h"
#include "manager/BattleManager.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterType.h"
#include "model/FighterModel.h"
#include "screen/battle/BattleResultDialog.h"
#include "screen/items/TextMenuTable.h"
#include "tests/debug/DebugFixture.h"
#include "ui/DefaultLabel.h"
#include "ui/Window.h"

namespace debug_test {
namespace {

// Each test starts with a live run, a current room on a 3 x 1 floor and the battle test settled on
// top. The room matters because its data text is what carries the picks into the battle.
class BattleTestTest : public DebugFixture {
protected:
    // The monsters are installed before the scene is created, so that its list holds them. A
    // failed ASSERT here ends the set-up, and the test body is then not run.
    void SetUp() override {
        DebugFixture::SetUp();
        // Twelve monsters, so that the 10-steps land inside the list.
        std::string rows = "{";
        // Builds one JSON object for ids 3 to 12, whose closing brace is added at the install
        // call. The hp is 100 times the id, so monster 12 has 1200.
        for (int id = 3; id <= 12; ++id) {
            // The std::string in the middle makes the joins work: two plain literals cannot be
            // added.
            rows += (id > 3 ? "," : "") + std::string("\"") + std::to_string(id) + "\": {\"id\": " + std::to_string(id) +
                    ", \"hp\": " + std::to_string(100 * id) + ", \"attack\": 10, \"defense\": 10, \"speed\": 10, \"luck\": 1}";
        }
        mastertest::installSampleWith(tovra::MASTER_MONSTER, rows + "}");
        ASSERT_EQ(startRun(tovra::TOWER_TYPE_PLAYER, "1", 1, 3), 0);
        openFloor(3, 1, 0, 0);
        push(tovra::BattleTestScene::createScene());
        settle();
        test = top<tovra::BattleTestState>();
        ASSERT_NE(test, nullptr);
    }
    std::string label(int tag) const {
        auto* l = dynamic_cast<tovra::DefaultLabel*>(test->getChildByTag(tag));
        return l != nullptr ? l->getString() : "<none>";
    }
    // at() throws when the index has left the list, so a wrong index fails the test instead of
    // reading past the end.
    int shownId() const { return test->getMonsterIds().at(static_cast<size_t>(test->getIndex())); }

    // Borrowed, not freed here. It is set last in SetUp and stays null when another state is on
    // top.
    tovra::BattleTestState* test = nullptr;
};

// The rows build on each other, as index and revision carry over. A 10-step that passes an end
// stops at the far end instead of counting on round: back 10 from index 0 gives 14, where counting
// round would give 5.
TEST_F(BattleTestTest, SteppersWalkTheMonstersAndTheRevisionStaysAtLeastZero) {
    // The sample's two monsters, the ten rows above and the sample's three dungeon figures (the
    // shop keeper, the porter and the buyer).
    ASSERT_EQ(test->getMonsterIds().size(), 15u);
    // 2 + 10 + 3 monsters give the indices 0 to 14.
    const int last = 14;
    struct Step {
        int event, value, index, revision;
    };
    const Step steps[] = {
        {2, 10, last, 0},  // back 10 from the first: the last
        {1, 10, 0, 0},     // on 10 from the last: the first
        {1, 1, 1, 0},      {1, 10, 11, 0}, {1, 3, last, 0}, {1, 1, 0, 0}, {2, 1, last, 0}, {2, 13, 1, 0},
        {3, 1, 1, 1},      {3, 10, 1, 11}, {4, 1, 1, 10}, {4, 10, 1, 0},
        {3, 3, 1, 3},      {4, 10, 1, 0},  // 3 - 10 gives 0
        {4, 1, 1, 0},
    };
    for (const Step& s : steps) {
        // step() splits the amount into presses, largest first: with buttons of 10 and 1, back 13
        // from index 14 goes to 4, 3, 2 and 1.
        step(test, s.event, s.value);
        EXPECT_EQ(test->getIndex(), s.index) << s.event << "," << s.value;
        EXPECT_EQ(test->getStatusRevision(), s.revision) << s.event << "," << s.value;
    }
    post(test, 77, 1);  // no button posts 77: an unknown pair changes nothing
    EXPECT_EQ(test->getIndex(), 1);
    EXPECT_EQ(test->getStatusRevision(), 0);
    EXPECT_EQ(label(tovra::BattleTestState::TAG_ID), "id:0000002");
    // This hp is from the sample's own row for id 2; the rows added in SetUp begin at id 3.
    EXPECT_EQ(label(tovra::BattleTestState::TAG_HP), "hp:300");
    EXPECT_EQ(label(tovra::BattleTestState::TAG_REVISION), "Status Revision:0");
    step(test, 3, 4);
    EXPECT_EQ(label(tovra::BattleTestState::TAG_REVISION), "Status Revision:4");
    EXPECT_EQ(test->getMonster()->getId(), 2);
}

TEST_F(BattleTestTest, PicksGoIntoTheRoomForTheBattleAndTheRoomGetsItsTextBack) {
    auto room = d()->getCurrentRoom();
    // The uneven spaces are on purpose: parsing this text and writing it out again would lose
    // them, so the check after the battle shows that the original string itself was kept.
    const std::string saved = R"({"drop_coins": [5], "monster_ids": [9],   "script_id": 4})";
    room->setData(saved);
    step(test, 1, 2);  // monster 3
    step(test, 3, 7);
    // The same monster may be picked more than once, and each pick takes along the revision shown
    // at that moment, here 7.
    for (int i = 0; i < 3; ++i) send(test, tovra::BattleTestState::EVENT_ADD);
    EXPECT_EQ(test->getPickedIds(), (std::vector<int>{3, 3, 3}));

    send(test, tovra::BattleTestState::EVENT_PLAY);
    auto* battle = top<tovra::BattlePlayTestState>();
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(test->isVisible());
    // The picks are merged into the room's data: monster_ids is replaced, drop_coins and script_id
    // stay, and the three revision lists are added with one entry for each pick.
    EXPECT_EQ(room->getData(),
              R"({"drop_coins":[5],"monster_ids":[3,3,3],"script_id":4,"status_revision":[7,7,7],)"
              R"("coins_revision":[0,0,0],"exp_revision":[0,0,0]})");
    EXPECT_EQ(tovra::BattleManager::getInstance()->getEnemyCount(), 3);
    // The enemies 200 apart round the holder, the second in front.
    engine::Node* holder = battle->getEventNode();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 3u);
    // The x is (i - 1) * 200 for the enemy tagged i.
    const float xs[] = {-200, 0, 200};
    for (int i = 0; i < 3; ++i) {
        engine::Node* enemy = holder->getChildByTag(i);
        ASSERT_NE(enemy, nullptr);
        EXPECT_FLOAT_EQ(enemy->getPositionX(), xs[i]);
        EXPECT_EQ(enemy->getLocalZOrder(), i == 1 ? 1 : 0);
    }
    // Raises the enemy with this tag to 1 and sets the others to 0, so the former front enemy
    // drops back as well. A tag that no enemy has therefore leaves all three at 0.
    battle->marshalEnemyOrder(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(holder->getChildByTag(i)->getLocalZOrder(), i == 2 ? 1 : 0);
    battle->marshalEnemyOrder(9);  // no enemy carries it
    for (int i = 0; i < 3; ++i) EXPECT_EQ(holder->getChildByTag(i)->getLocalZOrder(), 0);
    EXPECT_EQ(battle->getAttackerNode(0), battle->getAttackerNode(2));
    // No dungeon scene stands behind this battle, so what the battle screen does here has to cope
    // with null.
    EXPECT_EQ(battle->getDungeonScene(), nullptr);

    // Closing puts the room's text back and clears the picks with their revisions, so the next
    // battle starts from an empty list.
    send(battle, tovra::BattlePlayTestState::EVENT_CLOSE);
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), test);
    EXPECT_TRUE(test->isVisible());
    EXPECT_EQ(room->getData(), saved) << "character for character";
    EXPECT_TRUE(test->getPickedIds().empty());
    EXPECT_TRUE(test->getPickedRevisions().empty());
    EXPECT_EQ(test->getStatusRevision(), 7) << "the revision and the index survive the battle";
    EXPECT_EQ(shownId(), 3);
}

// With no picks the shown monster takes their place, with the shown revision 0. Text that does not
// parse offers nothing to merge, so the battle's data holds just the four written keys.
TEST_F(BattleTestTest, PlayWithoutPicksBattlesTheShownMonsterAndTextThatIsNoJsonComesBack) {
    auto room = d()->getCurrentRoom();
    room->setData("not json");
    step(test, 1, 1);  // monster 2
    send(test, tovra::BattleTestState::EVENT_PLAY);
    ASSERT_NE(top<tovra::BattlePlayTestState>(), nullptr);
    EXPECT_EQ(room->getData(), R"({"monster_ids":[2],"status_revision":[0],"coins_revision":[0],"exp_revision":[0]})");
    EXPECT_EQ(tovra::BattleManager::getInstance()->getEnemyCount(), 1);
    send(StateManager::getInstance()->getCurrent(), tovra::BattlePlayTestState::EVENT_CLOSE);
    EXPECT_EQ(room->getData(), "not json");
}

// The room's type decides where the enemies come from: a boss room reads boss_id, so monster 2
// appears although index 3 shows monster 4.
TEST_F(BattleTestTest, ABossRoomShowsItsBossAndNotThePicks) {
    auto room = d()->getCurrentRoom();
    room->setType(tovra::ROOM_TYPE_BOSS);
    room->setData(R"({"boss_id": [2]})");
    step(test, 1, 3);  // monster 4 shown
    send(test, tovra::BattleTestState::EVENT_PLAY);
    ASSERT_NE(top<tovra::BattlePlayTestState>(), nullptr);
    auto* manager = tovra::BattleManager::getInstance();
    ASSERT_EQ(manager->getEnemyCount(), 1);
    EXPECT_EQ(manager->getEnemy(0)->getId(), 2);
}

TEST_F(BattleTestTest, WithoutARoomPlayDoesNothing) {
    // Without floor data there is no current room to carry the picks. Play must then open no
    // battle, and must not leave the shown monster behind as a pick.
    d()->setFloorData(nullptr);
    send(test, tovra::BattleTestState::EVENT_PLAY);
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), test);
    EXPECT_TRUE(test->getPickedIds().empty());
}

TEST_F(BattleTestTest, ResultListCutsMessagesTo18ColumnsOpensTheirDialogAndItsCloseLeavesTheScene) {
    mastertest::installSampleWith(tovra::MASTER_BATTLE_RESULT_TEXT,
                                  R"({"2": {"id": 2, "message_en": "Defeated by a very long monster name",
                                              "message_ja": "敗北しました。とても長い名前の敵"}})");
    // Pushed as a state onto the scene already open, not as a scene of its own. That is why
    // closing the list takes the battle test's scene away too.
    StateManager::getInstance()->pushState(tovra::BattleResultTestState::create(), nullptr);
    settle();
    auto* list = top<tovra::BattleResultTestState>();
    ASSERT_NE(list, nullptr);
    tovra::TextMenuTable* table = tovra::TestMenuWindow::findTable(dynamic_cast<tovra::Window*>(list->getWindow()));
    ASSERT_NE(table, nullptr);
    std::vector<std::string> views;
    for (const auto& row : table->getModel()) views.push_back(row->getView());
    ASSERT_EQ(views.size(), 3u);
    // The "2:" in front is not counted: nine characters of two columns each make the 18, and the
    // rest of the Japanese message is cut.
    EXPECT_EQ(views[1], "2:敗北しました。とて") << "nine full-width characters fill 18 columns";

    tovra::BattleResultTestState::openResult(2);
    frames(1);
    auto* dialog = top<tovra::BattleResultDialog>();
    ASSERT_NE(dialog, nullptr);
    // The dialog lies over the list and has to go first, so that the list is on top when its close
    // button is pressed.
    StateManager::getInstance()->popState();
    frames(1);
    // Read after the dialog is gone, so the difference of one is due to the list's close alone.
    const size_t depth = director()->sceneStackDepth();
    send(list, tovra::BattleResultTestState::EVENT_CLOSE);
    EXPECT_EQ(director()->sceneStackDepth(), depth - 1) << "the whole test scene goes";
}

}  // namespace
}  // namespace debug_test
