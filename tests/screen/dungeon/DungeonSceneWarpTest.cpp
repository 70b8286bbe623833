// The dungeon scene's arrival on a new floor in its four forms (ordinary, balcony, roof, final
// floor) and the three NPC screens of a room: their texts, the encounter, and what closing
// gives back.
#include "app/BGM.h"
#include "app/BgmManager.h"
#include "model/EncounteredMonsterModel.h"
#include "model/PlayerModel.h"
#include "platform/audio/AudioTesting.h"
#include "platform/engine/EventDispatcher.h"
#include "screen/dungeon/DungeonBuyerState.h"
#include "screen/dungeon/DungeonPorterState.h"
#include "screen/dungeon/DungeonShopState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "store/UserSettingManager.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "view/Avatar.h"
#include "view/Room.h"
#include "tests/support/Taps.h"

namespace dungeon_scene_test {
namespace {

using tovra::DungeonScene;

// Puts the player on a new floor or in a character's room, fires the scene's event and samples the
// scene while it plays and after it ends. The dungeon data must be complete before eventWarp() or
// triggerRoomEvent(), because these act on the floor, flags and room they find there. An arrival
// keeps the event dispatcher off until it is over, so the tests look just before and just after
// that moment. The character tests build on the same set-up and add scripted music and an empty
// list of encounters. Tests that end with expectLocksReturned() also check that the input locks
// were given back.
class DungeonSceneWarp : public DungeonSceneFixture {
protected:
    void SetUp() override {
        DungeonSceneFixture::SetUp();
        ASSERT_EQ(startRun(tovra::TOWER_TYPE_CENTRAL, "0", 1, 9), 0);
        d()->setTurn(30);
    }
    bool dispatcherOn() const { return scene->getEventDispatcher()->isEnabled(); }
    // The bonus label of an ordinary arrival, if shown now.
    tovra::EdgeLabel* bonusLabel() const {
        // The label is found by its text. A hidden one is returned too, so null means that it is
        // not in the scene, and callers check isVisible() separately.
        for (engine::Node* child : scene->getChildren()) {
            auto* label = dynamic_cast<tovra::EdgeLabel*>(child);
            if (label && label->getMainLabel()->getString() == "txt_turn_bonus_arrival") return label;
        }
        return nullptr;
    }
    engine::Node* bossLabel() const {
        // Three conditions single the label out: the footer shares z-order 98 but has a tag, and
        // the bonus label is ruled out by its type.
        for (engine::Node* child : scene->getChildren())
            if (child->getLocalZOrder() == 98 && child->getTag() == -1 && !dynamic_cast<tovra::EdgeLabel*>(child))
                return child;
        return nullptr;
    }
    // Warps onto a fresh open floor of the block.
    void warpTo(int floorNum, int x, int y) {
        // The floor number and the floor with the player's place come first, since the warp builds
        // the arriving room from them.
        d()->setFloorNum(floorNum);
        openFloor(5, 5, x, y);
        scene->eventWarp();
    }
};

TEST_F(DungeonSceneWarp, AnOrdinaryArrivalClearsTheMailboxAndHoldsInputUntilItsEnd) {
    // The bonus has to be in the config before the warp, or the arrival's label would stay hidden.
    editableConfig()->setFloorBonusTurn(5);
    ASSERT_NE(enter(), nullptr);
    seconds(0.3f);
    // The climb itself goes through the run (floor 1 to 2 is local).
    int status = 99;
    // 99 marks a callback that has not come yet. The lambda writes to a local variable, so the
    // pump below must see the answer before the test goes on.
    d()->goUpstairsAsync([&](int s) { status = s; });
    pump([&] { return status != 99; });
    ASSERT_EQ(status, 0);
    // Set after the climb, so that the flag lands on the floor being entered and not on the one
    // left behind.
    d()->getFloorData()->setIsBossFloor(true);
    // Kept to show that the room shown until now becomes the previous room. It is only compared
    // later, never dereferenced, as the scene drops that room when the arrival ends.
    tovra::Room* old = scene->getCurrentRoom();
    tovra::EventManager::getInstance()->setEvent(31, 0);  // an inventory tap left in the mailbox: the warp clears it
    scene->eventWarp();
    EXPECT_EQ(mailbox().event, 0);
    EXPECT_FALSE(dispatcherOn());
    EXPECT_FALSE(scene->getIsInputEnabled());
    EXPECT_EQ(scene->getPreviousRoom(), old);
    tovra::Room* arriving = scene->getCurrentRoom();
    // The new room starts 800 units above its resting place and fully transparent, then moves and
    // fades into place.
    EXPECT_EQ(arriving->getPositionY(), DungeonScene::ROOM_Y + 800.f);
    EXPECT_EQ(arriving->getOpacity(), 0);
    ASSERT_NE(bonusLabel(), nullptr);
    EXPECT_TRUE(bonusLabel()->isVisible());
    ASSERT_NE(bossLabel(), nullptr);
    seconds(0.4f);
    EXPECT_NEAR(bossLabel()->getPositionY(), 540.f, 0.01f);
    EXPECT_FALSE(dispatcherOn());
    // 1.2 s after the warp the arrival is over: input is back, and the old room and both labels
    // are gone.
    seconds(0.8f);
    EXPECT_TRUE(dispatcherOn());
    EXPECT_TRUE(scene->getIsInputEnabled());
    EXPECT_NEAR(arriving->getPositionY(), DungeonScene::ROOM_Y, 0.01f);
    EXPECT_EQ(arriving->getOpacity(), 255);
    EXPECT_EQ(scene->getPreviousRoom(), nullptr);
    EXPECT_EQ(bonusLabel(), nullptr);
    EXPECT_EQ(bossLabel(), nullptr);
    EXPECT_EQ(scene->getShownFloorNum(), 2);
    EXPECT_TRUE(d()->getCurrentRoom()->getReached());
    expectLocksReturned();
}

TEST_F(DungeonSceneWarp, NoBonusLabelWithoutBonusOrWithFreeTurnsAndTheOffsetTurnsRoundCountingDown) {
    auto config = editableConfig();
    ASSERT_NE(enter(), nullptr);
    seconds(0.3f);
    struct Case {
        int bonus;
        bool freeTurns, down;
        float startY;
        bool shown;
    };
    // The first two rows hide the label for different reasons, no bonus at all and a bonus of 5
    // made pointless by free turns. The third counts down, so the room starts 800 units below its
    // place instead of above.
    for (const Case& c : {Case{0, false, false, DungeonScene::ROOM_Y + 800.f, false},
                          Case{5, true, false, DungeonScene::ROOM_Y + 800.f, false},
                          Case{5, false, true, DungeonScene::ROOM_Y - 800.f, true}}) {
        // The same config object is changed in place between warps, so each arrival has to read it
        // anew.
        config->setFloorBonusTurn(c.bonus);
        config->setIsFreeTurn(c.freeTurns);
        config->setIsDown(c.down);
        warpTo(d()->getFloorNum() + 1, 2, 2);
        EXPECT_EQ(scene->getCurrentRoom()->getPositionY(), c.startY) << c.bonus << c.freeTurns << c.down;
        // The label exists even where it must not be seen; only its visibility differs between the
        // cases.
        ASSERT_NE(bonusLabel(), nullptr);
        EXPECT_EQ(bonusLabel()->isVisible(), c.shown) << c.bonus << c.freeTurns;
        // Each arrival must finish before the next warp, or bonusLabel() could find the label of
        // the case before.
        seconds(1.5f);
        EXPECT_NEAR(scene->getCurrentRoom()->getPositionY(), DungeonScene::ROOM_Y, 0.01f);
        EXPECT_TRUE(dispatcherOn());
    }
    expectLocksReturned();
}

TEST_F(DungeonSceneWarp, BalconyAndRoofArriveInPlaceAndTheRoofRunsItsRoomEvent) {
    ASSERT_NE(enter(), nullptr);
    seconds(0.3f);
    d()->setIsInBalcony(true);
    warpTo(4, 2, 0);
    EXPECT_EQ(scene->getCurrentRoom()->getPositionY(), DungeonScene::ROOM_Y);  // no vertical move
    EXPECT_NE(scene->getBalconyOutside(), nullptr);
    seconds(2.8f);  // fade out 0.8, wait 0.5, fade in 0.8, wait 0.8
    // The phases add up to 0.8 + 0.5 + 0.8 + 0.8 = 2.9 s, so input is still off at 2.8 s and on
    // again at 3.0 s.
    EXPECT_FALSE(dispatcherOn());
    seconds(0.2f);
    EXPECT_TRUE(dispatcherOn());
    EXPECT_EQ(scene->getCurrentRoom()->getOpacity(), 255);

    // The balcony flag is cleared before the roof flag is set, so that only one special arrival
    // applies.
    d()->setIsInBalcony(false);
    d()->setIsInRoof(true);
    d()->setFloorNum(5);
    openFloor(3, 3, 1, 1);
    roomAt(1, 1)->setType(tovra::ROOM_TYPE_UNNAMED_13);  // a spent event shows the room event ran
    scene->eventWarp();
    // On the roof the room is opaque from the start; the node named "fadein" does the fading above
    // it.
    EXPECT_EQ(scene->getCurrentRoom()->getOpacity(), 255);
    EXPECT_NE(scene->getChildByName("fadein"), nullptr);
    EXPECT_NE(scene->getFogEffect(), nullptr);
    seconds(2.8f);
    // At 2.8 s the room still has its type, so its event waits for the end of the arrival and does
    // not run at the warp.
    EXPECT_EQ(roomAt(1, 1)->getType(), tovra::ROOM_TYPE_UNNAMED_13);
    seconds(0.2f);
    EXPECT_EQ(roomAt(1, 1)->getType(), tovra::ROOM_TYPE_NONE);
    EXPECT_EQ(scene->getChildByName("fadein")->getOpacity(), 0);  // stays, transparent
    EXPECT_TRUE(scene->getIsInputEnabled());
    expectLocksReturned();
}

TEST_F(DungeonSceneWarp, TheFinalFloorFadesItsBackgroundInAndTurnsTheBandsWhite) {
    ASSERT_NE(enter(), nullptr);
    seconds(0.3f);
    d()->setFloorNum(68);
    d()->setFloorData(tovra::FloorModel::createFinalFloor());
    // Row 6 is where the background has scale 1.0, which gives the steps below a known start.
    d()->setPosition(0, 6);
    // The floor's look only: its final boss room holds no battle here.
    for (const auto& room : d()->getFloorData()->getRooms()) room->setType(tovra::ROOM_TYPE_NONE);
    scene->eventWarp();
    engine::Node* background = scene->getChildByTag(DungeonScene::TAG_LAST_FLOOR_BG);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getOpacity(), 0);
    // The final floor still uses the ordinary 800 unit approach; the background's fade and the
    // white bands come on top of it.
    EXPECT_EQ(scene->getCurrentRoom()->getPositionY(), DungeonScene::ROOM_Y + 800.f);
    seconds(3.0f);
    EXPECT_EQ(background->getOpacity(), 255);
    EXPECT_EQ(scene->getChildByTag(DungeonScene::TAG_BAND_BOTTOM)->getColor(), engine::Rgb(255, 255, 255));
    EXPECT_EQ(scene->getChildByTag(DungeonScene::TAG_STRIP)->getColor(), engine::Rgb(255, 255, 255));
    EXPECT_FALSE(scene->getChildByTag(DungeonScene::TAG_BAND_TOP)->isVisible());
    EXPECT_NEAR(scene->getCurrentRoom()->getPositionY(), DungeonScene::ROOM_Y, 0.01f);
    EXPECT_TRUE(dispatcherOn());
    // Steps up the floor grow the background, never past 2.0; steps down never below 1.0.
    for (int i = 0; i < 6; ++i) {
        // Six steps lead from row 6 to row 0. At 0.2 a row the scale would come to 2.2 there, so
        // the expected 2.0 shows the upper limit at work.
        scene->move(tovra::DIRECTION_UP);
        // Each move gets time to finish before the next one is asked for.
        seconds(0.5f);
    }
    EXPECT_FLOAT_EQ(background->getScale(), 2.0f);
    // Eight steps down are two more than the six up, so the scale is pressed against its lower
    // limit as well.
    for (int i = 0; i < 8; ++i) {
        scene->move(tovra::DIRECTION_DOWN);
        seconds(0.5f);
    }
    EXPECT_FLOAT_EQ(background->getScale(), 1.0f);
    expectLocksReturned();
}

// --- NPC rooms ---------------------------------------------------------------------------------

class DungeonSceneNpc : public DungeonSceneWarp {
protected:
    void SetUp() override {
        DungeonSceneWarp::SetUp();
        // The two tracks the tests listen for are registered with the scripted audio before music
        // is switched on.
        for (const char* track : {"sound/bgm_central.ogg", "sound/bgm_shop.ogg"}) audio::testing::Script::stream(track);
        tovra::UserSettingManager::getInstance()->setBGM(true);
        // The player stands in the middle room, (1, 1), which each test then turns into the
        // character's room.
        openFloor(3, 3, 1, 1);
        d()->setEncounteredMonsters({});
    }
    void TearDown() override {
        // The music manager is reset while the scripted audio is still in place, and the base
        // class goes last, the reverse of SetUp.
        tovra::BgmManager::getInstance()->resetForTesting();
        audio::testing::Script::reset();
        DungeonSceneWarp::TearDown();
    }
    // Counts the entries instead of looking for one, so that a monster recorded twice is noticed.
    static int encounters(int monsterId) {
        int n = 0;
        for (const auto& met : d()->getEncounteredMonsters())
            if (met->getMonsterId() == monsterId) ++n;
        return n;
    }
    // The application's frame step, which advances the music.
    void stepMusic() {
        // The interval of 0 runs the step on every frame. It is scheduled on the scene, so this
        // must be called after enter().
        scene->schedule([](float dt) { tovra::BGM::update(dt); }, 0.f, "test music");
    }
    // Closes the character's visit: its dialogs first, then the visit itself.
    void closeTopState() {
        seconds(0.2f);
        auto* states = StateManager::getInstance();
        auto isVisit = [](State* s) {
            return dynamic_cast<tovra::DungeonShopState*>(s) || dynamic_cast<tovra::DungeonBuyerState*>(s) ||
                   dynamic_cast<tovra::DungeonPorterState*>(s);
        };
        // Pops whatever lies above the visit. The depth test protects the root state, and the
        // limit of five keeps a dialog that reopens itself from looping for ever.
        for (int i = 0; i < 5 && states->getDepth() > 0 && !isVisit(states->getCurrent()); ++i) states->popState();
        // Asked again because the loop can also end without reaching a visit, and then nothing
        // more may be popped.
        if (isVisit(states->getCurrent())) states->popState();
        frames(1);
    }
    static std::string music() { return tovra::BgmManager::getBgmFileName(tovra::BgmManager::getInstance()->getCurrentSoundName()); }
};

TEST_F(DungeonSceneNpc, ShopTextsComeFromTheRoomOrTheDefaults) {
    struct Case {
        const char* data;
        int group, next;
        const char* arrival;
        const char* leaving;
    };
    // The leaving text has its own rule: the room's text wins even without a next floor, the
    // default appears only with a next floor such as 3, and otherwise it is empty. Data that
    // cannot be parsed acts like a room with neither.
    const Case cases[] = {
        {R"({"current": {"group_id": 7}, "next": {"floor": 3}})", 7, 3, "txt_meet_dungeon_shop", "txt_leave_dungeon_shop"},
        {R"({"current": {"group_id": 2, "pre_game_text_id": "txt_a", "post_game_text_id": "txt_b"}})", 2, 0, "txt_a",
         "txt_b"},
        {R"({"current": {"group_id": 2}, "next": {"floor": 0}})", 2, 0, "txt_meet_dungeon_shop", ""},
        {R"(not json)", 0, 0, "txt_meet_dungeon_shop", ""},
    };
    bool first = true;
    for (const Case& c : cases) {
        roomAt(1, 1)->setType(tovra::ROOM_TYPE_DUNGEON_SHOP);
        roomAt(1, 1)->setData(c.data);
        // The visit before left the room finished; without this reset the later cases would record
        // no encounter, and the count of 4 at the end would fail.
        roomAt(1, 1)->setFinished(false);
        // The first case arrives by entering the scene, the others fire the room's event again in
        // the same scene.
        if (first) {
            ASSERT_NE(enter(), nullptr);
            first = false;
        } else {
            scene->triggerRoomEvent();
        }
        auto* shop = dynamic_cast<tovra::DungeonShopState*>(StateManager::getInstance()->getCurrent());
        ASSERT_NE(shop, nullptr) << c.data;
        EXPECT_EQ(shop->getGroupId(), c.group) << c.data;
        EXPECT_EQ(shop->getNextFloor(), c.next) << c.data;
        EXPECT_EQ(shop->getArrivalTextKey(), c.arrival) << c.data;
        EXPECT_EQ(shop->getLeavingTextKey(), c.leaving) << c.data;
        EXPECT_TRUE(roomAt(1, 1)->getFinished());
        closeTopState();
        seconds(0.5f);
    }
    EXPECT_EQ(encounters(113000), 4);  // each opened unfinished
}

TEST_F(DungeonSceneNpc, ClosingGivesBackFooterAlliesAndInputSavesAndOnlyTheShopRestartsTheMusic) {
    d()->addAlly(tovra::PlayerModel::createWithParams("ally", "a1", 0));
    roomAt(1, 1)->setType(tovra::ROOM_TYPE_DUNGEON_SHOP);
    // The id given in the room's data is the one recorded as met, in place of the shop's usual
    // 113000.
    roomAt(1, 1)->setData(R"({"current": {"assets_monster_id": 4321}})");
    ASSERT_NE(enter(), nullptr);
    stepMusic();
    seconds(0.5f);
    EXPECT_EQ(encounters(4321), 1);
    EXPECT_FALSE(scene->getIsInputEnabled());
    EXPECT_EQ(scene->getFooter()->getPosition(), engine::Vec2(0.f, -320.f));
    ASSERT_NE(scene->getAvatar(0), nullptr);
    EXPECT_NEAR(scene->getAvatar(0)->getPositionX(), 170.f, 0.01f);
    EXPECT_NEAR(scene->getAvatar(0)->getPositionY(), -400.f, 0.01f);
    // With another track playing, the return to bgm_central after closing shows a real restart and
    // not music that never changed.
    tovra::BGM::play("bgm_shop", true, 0.f);  // the shop's own music
    frames(2);
    EXPECT_EQ(music(), "bgm_shop");
    // The coins change only in memory during the visit, so finding 4242 in the stored defaults
    // afterwards proves that closing saved the run.
    d()->setCoins(4242);
    closeTopState();
    EXPECT_FALSE(scene->getIsInputEnabled());  // until the footer is back
    EXPECT_EQ(tovra::UserDefaultManager::getInstance()->getIntegerForKey(tovra::UserDefaultKeys::KEY_COINS, 0), 4242);
    seconds(0.7f);
    EXPECT_TRUE(scene->getIsInputEnabled());
    EXPECT_EQ(scene->getFooter()->getPosition(), engine::Vec2(0.f, 0.f));
    EXPECT_NEAR(scene->getAvatar(0)->getPositionY(), 96.f, 0.01f);
    EXPECT_EQ(music(), "bgm_central");

    // A second visit records no second encounter.
    tovra::EventManager::getInstance()->setEvent(42, 0);  // left in the mailbox: the room's event clears it
    // The room is still finished from the first visit, so the shop opens again but the count stays
    // at 1.
    scene->triggerRoomEvent();
    EXPECT_NE(dynamic_cast<tovra::DungeonShopState*>(StateManager::getInstance()->getCurrent()), nullptr);
    EXPECT_EQ(encounters(4321), 1);
    closeTopState();
    seconds(0.5f);

    // The buyer leaves the music as it is.
    roomAt(1, 1)->setType(tovra::ROOM_TYPE_BUYER);
    roomAt(1, 1)->setFinished(false);
    // Empty data makes the buyer fall back to the default greeting and to its own monster id,
    // 127000.
    roomAt(1, 1)->setData("{}");
    scene->triggerRoomEvent();
    auto* buyer = dynamic_cast<tovra::DungeonBuyerState*>(StateManager::getInstance()->getCurrent());
    ASSERT_NE(buyer, nullptr);
    EXPECT_EQ(buyer->getArrivalTextKey(), "txt_meet_dungeon_buyer");
    EXPECT_EQ(encounters(127000), 1);
    // The same track as in the shop's visit, so the different outcome after closing comes from the
    // kind of visit alone.
    tovra::BGM::play("bgm_shop", true, 0.f);
    frames(2);
    closeTopState();
    seconds(0.7f);
    EXPECT_EQ(music(), "bgm_shop");
    EXPECT_TRUE(scene->getIsInputEnabled());
    expectLocksReturned();
}

TEST_F(DungeonSceneNpc, ThePorterIsMetOnceAndGivesTheFloorBack) {
    // The porter's hello, above the visit, declined: the visit ends.
    auto porterAsks = [] {
        auto* states = StateManager::getInstance();
        // Depth 2 means the visit with its question on top; a dialog opened straight on the floor
        // would give 1.
        return dynamic_cast<tovra::ConfirmDialog*>(states->getCurrent()) != nullptr && states->getDepth() == 2;
    };
    auto closePorter = [] {
        seconds(0.2f);
        // The question is answered through its own button, not popped, so the visit has to end by
        // itself.
        EXPECT_TRUE(test_support::tap(StateManager::getInstance()->getCurrent(), tovra::YesNoDialog::EVENT_NO));
        seconds(0.8f);
    };
    roomAt(1, 1)->setType(tovra::ROOM_TYPE_PORTER);
    ASSERT_NE(enter(), nullptr);
    seconds(0.3f);
    EXPECT_TRUE(porterAsks());
    EXPECT_EQ(encounters(114000), 1);
    closePorter();
    seconds(0.5f);
    // The room is not reset, so the porter asks again while the encounter count stays at 1.
    scene->triggerRoomEvent();
    seconds(0.3f);
    EXPECT_TRUE(porterAsks());
    EXPECT_EQ(encounters(114000), 1);
    closePorter();
    seconds(0.5f);
    EXPECT_TRUE(scene->getIsInputEnabled());
    EXPECT_EQ(StateManager::getInstance()->getDepth(), 0);
    expectLocksReturned();
}

}  // namespace
}  // namespace dungeon_scene_test
