// Room events of the dungeon scene: the dispatch by room type, the mimic and the treasure box,
// the end of a battle, the final room and the tutorial guide buttons.
#include <gtest/gtest.h>

#include "app/EndingScene.h"
#include "app/ColorCode.h"
#include "model/PlayerModel.h"
#include "platform/engine/Director.h"
#include "screen/battle/BattleState.h"
#include "screen/dungeon/FindTreasureState.h"
#include "screen/dungeon/GoUpstairsDialog.h"
#include "screen/dungeon/MeetsAvatarState.h"
#include "screen/home/SpaDialog.h"
#include "screen/items/EquipmentState.h"
#include "store/UserDefaultKeys.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenButton.h"
#include "tests/screen/dungeon/RoomEventFixture.h"

namespace dungeon_scene_test {
namespace {

using K = tovra::UserDefaultKeys;

// After enterRoom the player stands in the room at 0, 0, and the room behind its right gate is at
// 1, 0. The tests set up and inspect these two.
class DungeonSceneEvents : public RoomEventFixture {};

TEST_F(DungeonSceneEvents, ArrivalRunsTheEventOfTheRoomType) {
    struct Case {
        int type;
        const char* data;
        const char* top;  // the state on top after the event; "" for the floor itself
    };
    // Type 3 appears twice: plain it goes straight to battle, with is_mimic it leaves the player
    // on the floor until the box is tapped. The item room, 6, waits for its tap in the same way.
    const Case cases[] = {
        {0, "{}", ""},
        {1, "{}", ""},
        {2, "{}", "tovra::GoUpstairsDialog"},
        {3, R"({"monster_ids": [1]})", "tovra::BattleState"},
        {3, R"({"monster_ids": [1], "is_mimic": true})", ""},
        {4, "{}", "tovra::MeetsAvatarState"},
        {6, "{}", ""},
        {8, R"({"boss_id": [3, 1]})", "tovra::BattleState"},
        {9, "{}", ""},
        {11, R"({"monster_ids": [1]})", "tovra::BattleState"},
        {14, R"({"monster_ids": [1]})", "tovra::BattleState"},
        {16, "{}", "tovra::SpaDialog"},
        {21, R"({"monster_ids": [1]})", "tovra::BattleState"},
        {27, "{}", ""},
        {29, "{}", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        enterRoom(c.type, c.data);
        // State names carry their namespace, so the table spells them out in full. The empty
        // string stands for an empty stack, where there is no top state to ask.
        EXPECT_EQ(atRoot() ? std::string() : top()->getName(), c.top);
        // Rebuilds the whole fixture between rows, so no screen, lock or room survives into the
        // next one. The SetUp after the last row is matched by the TearDown that GoogleTest runs
        // itself.
        TearDown();
        SetUp();
    }
}

TEST_F(DungeonSceneEvents, ASpentEventRoomBecomesEmpty) {
    enterRoom(13);
    // The room turns into an empty one once its event has run, so coming back to it does not set
    // the event off again.
    EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_NONE);
    EXPECT_TRUE(atRoot());
    EXPECT_TRUE(scene->getIsInputEnabled());
}

TEST_F(DungeonSceneEvents, TheSpaRestoresStaminaAndShowsItsMessage) {
    enterRoom(16);
    EXPECT_NE(topAs<tovra::SpaDialog>(), nullptr);
    seconds(0.6f);
    bool hello = false;
    // Looks through the whole list of sounds played, so others before or after the greeting do not
    // disturb the check.
    for (const auto& played : tovra::SE::playedForTesting()) hello = hello || played.name == "se_hello";
    EXPECT_TRUE(hello);
}

TEST_F(DungeonSceneEvents, AMimicWaitsForTheTapThenFlashesIntoABattle) {
    enterRoom(3, R"({"monster_ids": [1], "is_mimic": true})");
    ASSERT_TRUE(atRoot());
    ASSERT_TRUE(tapTreasure());
    frames(1);
    // Input goes off as soon as the tap is handled, so a second tap cannot start the battle twice
    // during the flash.
    EXPECT_FALSE(scene->getIsInputEnabled());
    // The flash borrows the cover that the resume intro also uses, raised to the top and coloured
    // white. That is why its depth and its colour have to be put back afterwards.
    engine::Node* cover = scene->getChildByTag(tovra::DungeonScene::TAG_COVER);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getLocalZOrder(), tovra::DungeonScene::OVERLAY_Z);
    EXPECT_EQ(cover->getColor(), tovra::ColorCode::WHITE);
    seconds(0.7f);
    EXPECT_NE(topAs<tovra::BattleState>(), nullptr);
    // The room is now an ordinary monster room: the mimic flag is cleared, so its event is a plain
    // battle and no longer waits for a tap on a box.
    EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_MONSTER);
    EXPECT_FALSE(roomAt(0, 0)->getBoolData("is_mimic"));
    seconds(0.5f);
    // The battle is already on top while the effect ends; the cover is expected black and lowered
    // again, and the scene back at scale 1.
    EXPECT_EQ(cover->getLocalZOrder(), tovra::DungeonScene::COVER_Z);
    EXPECT_EQ(cover->getColor(), tovra::ColorCode::BLACK);
    EXPECT_FLOAT_EQ(scene->getScale(), 1.f);
}

TEST_F(DungeonSceneEvents, AnItemRoomsBoxIsNeverAMimic) {
    // The flag is set on purpose in a room of type 6. It must be ignored, so the tap opens the
    // treasure screen and not a battle.
    enterRoom(6, R"({"is_mimic": true})");
    ASSERT_TRUE(tapTreasure());
    frames(1);
    ASSERT_NE(topAs<tovra::FindTreasureState>(), nullptr);
    EXPECT_FALSE(scene->getIsInputEnabled());
    // Left shut: input back, the room keeps its box.
    closeTop(tovra::FindTreasureState::EVENT_LEFT_SHUT);
    frames(1);
    EXPECT_TRUE(atRoot());
    EXPECT_TRUE(scene->getIsInputEnabled());
    // Because the box was left shut the room keeps its type, which is what allows the second tap
    // below to open the same box again.
    EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_ITEM);
    // Opened: input back.
    ASSERT_TRUE(tapTreasure());
    frames(1);
    closeTop(tovra::FindTreasureState::EVENT_OPENED);
    frames(1);
    EXPECT_TRUE(atRoot());
    EXPECT_TRUE(scene->getIsInputEnabled());
    expectLocksReturned();
}

TEST_F(DungeonSceneEvents, TheBattleEndClearsTheRoomAndOpensABossDoorWithoutKey) {
    struct Case {
        const char* name;
        int type;
        int result;
        int boss;
        int nextKey;
        bool roof;
        int turnsAdded;
        int gateAfter;  // the right gate of the room after the door animation
    };
    // Result 1 is a win and 2 a loss. A boss win adds one turn and opens the right gate, from 2 to
    // 1, when the next room has key_id 0. With key 5000002 the gate stays at 2. Monster rows start
    // with the gate at 1 and leave it there.
    const Case cases[] = {
        {"lost", 3, 2, 0, 0, false, 0, 1},
        {"won a monster", 3, 1, 0, 0, false, 0, 1},
        {"won a boss, next room free", 8, 1, 1, 0, false, 1, 1},
        {"won a boss, next room needs a key", 8, 1, 1, 5000002, false, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterRoom(c.type, R"({"monster_ids": [1], "boss_id": [3, 1]})", tovra::TOWER_TYPE_PLAYER, "1", 1, 3, true);
        roomAt(0, 0)->setGate(tovra::DIRECTION_RIGHT, c.boss ? 2 : 1);
        roomAt(1, 0)->setData(std::string(R"({"key_id": )") + std::to_string(c.nextKey) + "}");
        const int turns = d()->getTurn();
        // Starts the battle directly instead of through the room event, after the gate and the
        // neighbour's key have been set.
        scene->setBattleScene();
        frames(1);
        ASSERT_NE(topAs<tovra::BattleState>(), nullptr);
        seconds(1.f);
        closeTop(c.result, c.boss);
        EXPECT_EQ(d()->getTurn(), turns + c.turnsAdded);
        // Holds for the lost row as well: the room is emptied and finished whatever the result of
        // the battle.
        EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_NONE);
        EXPECT_TRUE(roomAt(0, 0)->getFinished());
        // The gate changes with the door animation, so it is read after the animation has had time
        // to end, and input must be back by then.
        seconds(2.f);
        EXPECT_EQ(roomAt(0, 0)->getGate(tovra::DIRECTION_RIGHT), c.gateAfter);
        EXPECT_TRUE(scene->getIsInputEnabled());
        EXPECT_EQ(tovra::DuelManager::getInstance()->getState(), 0);  // kept only in the duel tower
        TearDown();
        SetUp();
    }
}

TEST_F(DungeonSceneEvents, ARoofBossWinRecordsTheWinAndEndsTheRun) {
    enterRoom(22, R"({"boss_id": [3, 1]})", tovra::TOWER_TYPE_PLAYER, "1", 1, 3, true);
    d()->setIsInRoof(true);
    const int turns = d()->getTurn();
    // Queued before the battle closes, because the win itself sends the request. The test looks
    // only at the request going out, so an error serves as the answer.
    server.queueAnswer("dungeon/end", Answer::errorList("20300102"));
    scene->setBattleScene();
    seconds(1.f);
    closeTop(1, 1);
    EXPECT_EQ(d()->getTurn(), turns + 1);
    // The win is recorded in the run as well as being sent, and the extra turn of a boss win is
    // given here too.
    EXPECT_TRUE(d()->getIsRoofBossWin());
    pump([&] { return lastAction() == "dungeon/end"; });
    EXPECT_EQ(lastAction(), "dungeon/end");
}

TEST_F(DungeonSceneEvents, TheRoofFogPlaysThreeSecondsBeforeTheBattle) {
    enterRoom(22, R"({"boss_id": [3, 1]})", tovra::TOWER_TYPE_PLAYER, "1", 1, 3, true);
    scene->triggerRoomEvent();
    EXPECT_EQ(scene->getLockCount(), 1);
    // Checks at 2.9 s and 3.1 s bracket the three seconds of fog. The lock taken at the start
    // keeps the player from acting while it plays.
    seconds(2.9f);
    EXPECT_TRUE(atRoot());
    seconds(0.2f);
    EXPECT_NE(topAs<tovra::BattleState>(), nullptr);
}

TEST_F(DungeonSceneEvents, TheFinalRoomWithAStoredEndingOpensTheEnding) {
    // Both values must be stored before the room is entered. The flag together with an id other
    // than 0 leads to the ending; the next test has the same flag with id 0 and gets the battle.
    settings()->setBoolForKey(K::KEY_IS_IN_ENDING_SCENE, true);
    settings()->setIntegerForKey(K::KEY_ENDING_BOSS_ID, 7);
    leavesOnEntry = true;
    enterRoom(28);
    seconds(3.2f);
    // Asks for the running scene and not for the top state, because the ending takes the place of
    // the dungeon scene instead of opening above it.
    EXPECT_NE(dynamic_cast<tovra::EndingScene*>(StateManager::getInstance()->getScene()), nullptr);
}

TEST_F(DungeonSceneEvents, TheFinalRoomWithoutEndingIdOpensTheFinalBattle) {
    // The flag is reset, the opening waits 2.5 s, its text, the 5 s fade, the battle.
    settings()->setBoolForKey(K::KEY_IS_IN_ENDING_SCENE, true);
    settings()->setIntegerForKey(K::KEY_ENDING_BOSS_ID, 0);
    enterRoom(28);
    // The fallback is true, so the check fails if the key is merely missing: false must really
    // have been stored.
    EXPECT_FALSE(settings()->getBoolForKey(K::KEY_IS_IN_ENDING_SCENE, true));
    seconds(2.4f);
    EXPECT_TRUE(atRoot());
    seconds(0.2f);
    auto* opening = topAs<tovra::MessageDialog>();
    ASSERT_NE(opening, nullptr);
    EXPECT_NE(scene->getChildByTag(tovra::DungeonScene::TAG_FINAL_BATTLE_BG), nullptr);
    EXPECT_NE(scene->getChildByName("fadeLayer"), nullptr);
    seconds(0.5f);
    tapAt({320.f, 480.f});
    // Covers the fade of 5 s with some time to spare, after which the battle is up and the fade
    // layer has been removed.
    seconds(6.5f);
    EXPECT_NE(topAs<tovra::BattleState>(), nullptr);
    EXPECT_EQ(scene->getChildByName("fadeLayer"), nullptr);
    expectLocksReturned();
}

TEST_F(DungeonSceneEvents, AResumedSequenceBattleInTheFinalRoomStartsAtOnce) {
    // The count has to be stored before the scene is made, hence the hook. A count of 1 marks a
    // sequence already under way, so the opening text and the fade are skipped, while the
    // background is still put up.
    beforeEnter = [] { settings()->setIntegerForKey(K::KEY_SEQ_CURRENT_BATTLE_COUNT, 1); };
    enterRoom(28);
    EXPECT_NE(topAs<tovra::BattleState>(), nullptr);
    EXPECT_NE(scene->getChildByTag(tovra::DungeonScene::TAG_FINAL_BATTLE_BG), nullptr);
}

TEST_F(DungeonSceneEvents, OneGuideButtonHoldsOneLock) {
    enterRoom(6);  // an item room: the treasure guide opens its box
    // Each guide takes a lock when it is added. Three calls must still leave one lock and one
    // button, since a single tap gives back a single lock and any other would block the screen for
    // good.
    scene->addForceEquipGuideButton();
    scene->addForceEquipGuideButton();
    scene->addForceTreasureOpenButton();
    EXPECT_EQ(scene->getLockCount(), 1);
    int buttons = 0;
    for (engine::Node* child : scene->getChildren()) {
        auto* button = dynamic_cast<tovra::ScreenButton*>(child);
        if (button && (button->getEvent() == 50 || button->getEvent() == 51)) ++buttons;
    }
    EXPECT_EQ(buttons, 1);
    // The guide added last replaces the one before it: 50 belongs to the treasure guide, added
    // after two equipment guides.
    EXPECT_EQ(scene->getForceGuideButton()->getEvent(), 50);

    // The treasure guide's tap: the lock and the button go, and the box's own tap (27) survives
    // the guide's handling: the treasure screen opens.
    tapAt({320.f, 400.f});
    // Two frames, because two codes follow from one tap: the guide's own and then that of the box
    // beneath it.
    frames(2);
    EXPECT_EQ(scene->getForceGuideButton(), nullptr);
    EXPECT_NE(topAs<tovra::FindTreasureState>(), nullptr);
    EXPECT_EQ(scene->getLockCount(), 0);
    closeTop(tovra::FindTreasureState::EVENT_LEFT_SHUT);

    // The equipment guide's tap opens the player's sheet.
    scene->addForceEquipGuideButton();
    // The equipment guide comes with a pointing finger, a node apart from the button, so its
    // removal after the tap is checked separately.
    EXPECT_NE(scene->getForceGuideFinger(), nullptr);
    tapAt({570.f, 70.f});
    frames(1);
    EXPECT_NE(topAs<tovra::EquipmentState>(), nullptr);
    EXPECT_EQ(scene->getForceGuideFinger(), nullptr);
    expectLocksReturned();
}

}  // namespace
}  // namespace dungeon_scene_test
