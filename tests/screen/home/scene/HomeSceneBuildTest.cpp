// The home scene's construction per creator: types, owners, root states, boards, tags and
// placement of the field, the wallet, and the camera's zooms.
#include <gtest/gtest.h>

#include "app/ScreenManager.h"
#include "model/DecorationModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "ui/CommonButton.h"
#include "ui/MoneyPanel.h"
#include "view/FieldScrollNode.h"
#include "view/NoticeBoard.h"
#include "view/Tower.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"

namespace home_scene_test {
namespace {

using tovra::HomeMainState;
using tovra::HomeScene;
using tovra::NoticeBoard;

// Builds home scenes through their creators, runs them for a frame and compares the resulting
// nodes, flags and coordinates with fixed numbers. Most tests go the same way: setTower sets the
// player's own tower where its height matters, a creator makes the scene, run() puts it on screen
// and returns the home layer, and root() gives the state at the bottom of its stack. Because the
// creators read stored player data and settings, those must be set before the scene is made. Tests
// of movement then step frames until the action has ended.
class HomeSceneBuildTest : public HomeSceneFixture {
protected:
    // Static, so the captureless lambdas in the case tables can call it without a test object. The
    // id becomes the player's id inside the owner model; the id of the visited tower is a separate
    // argument of the creator.
    static std::shared_ptr<tovra::TowerOwnerModel> owner(const std::string& id, int maxHeight) {
        return tovra::TowerOwnerModel::create(maxHeight, tovra::PlayerModel::createWithParams("Bo", id, 0), 0, 0, 0, 0);
    }
};

// Runs one table of expectations over the creators. Two columns do double duty: addButton is also
// the expected isMyTower(), and visiting also decides whether the root state has a bookmark
// button. A new kind of tower needs a row with both meanings in mind.
TEST_F(HomeSceneBuildTest, EachCreatorBuildsItsKind) {
    setTower(23, 1000);
    struct Case {
        const char* name;
        // The creator is held as a function and called inside the loop, so a scene is made only
        // when its turn to run comes.
        std::function<engine::Scene*()> make;
        tovra::TowerType type;
        // The scene's owner id and the root state's user id come from different arguments. The
        // visit row passes "1299" as the tower id and "p7" as the player id, so swapping the two
        // would fail. The own tower has owner "u1" but an empty root user id.
        std::string ownerId;
        std::string rootUserId;
        bool visiting;
        int eventId;
        int board;
        bool addButton;
    };
    const std::vector<Case> cases = {
        {"own", [] { return HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON); }, tovra::TOWER_TYPE_PLAYER, "u1", "",
         false, 0, NoticeBoard::BOARD_TYPE_OWN, true},
        {"visit",
         [] {
             return HomeScene::createOtherTowerScene("1299", HomeScene::MOVE_TYPE_DUNGEON, owner("p7", 12), {},
                                                     HomeScene::MOVE_EVENT_NONE);
         },
         tovra::TOWER_TYPE_PLAYER, "1299", "p7", true, 0, NoticeBoard::BOARD_TYPE_OTHER, false},
        {"underground", [] { return HomeScene::createUndergroundScene(HomeScene::MOVE_TYPE_DUNGEON); },
         tovra::TOWER_TYPE_UNDERGROUND, "", "", false, 0, NoticeBoard::BOARD_TYPE_UNDERGROUND, false},
        {"central", [] { return HomeScene::createCentralTowerScene(HomeScene::MOVE_TYPE_DUNGEON); },
         tovra::TOWER_TYPE_CENTRAL, "", "", false, 0, NoticeBoard::BOARD_TYPE_CENTRAL, false},
        {"event",
         [] { return HomeScene::createEventTowerScene(2, HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); },
         tovra::TOWER_TYPE_EVENT, "", "", false, 2, NoticeBoard::BOARD_TYPE_EVENT, false},
        {"duel", [] { return HomeScene::createDuelTowerScene(HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); },
         tovra::TOWER_TYPE_DUEL, "", "", false, 0, NoticeBoard::BOARD_TYPE_DUEL, false},
        {"golden",
         [] {
             return HomeScene::createBonusTowerScene(tovra::TOWER_TYPE_GOLDEN, HomeScene::MOVE_TYPE_DUNGEON,
                                                     HomeScene::MOVE_EVENT_NONE);
         },
         tovra::TOWER_TYPE_GOLDEN, "", "", false, 0, NoticeBoard::BOARD_TYPE_GOLDEN, false},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, as the checks below are shared by all rows.
        SCOPED_TRACE(c.name);
        HomeScene* home = run(c.make());
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->getType(), c.type);
        EXPECT_EQ(home->getOwnerId(), c.ownerId);
        EXPECT_EQ(home->getEventTowerId(), c.eventId);
        EXPECT_EQ(home->isMyTower(), c.addButton);
        HomeMainState* state = root();
        // A fatal check, because the lines after it dereference the state; the same holds for the
        // notice board further down.
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->getType(), c.type);
        EXPECT_EQ(state->getUserId(), c.rootUserId);
        EXPECT_EQ(state->isVisiting(), c.visiting);
        EXPECT_EQ(state->getEventId(), c.eventId);
        EXPECT_EQ(state->getAddBookmarkButton() != nullptr, c.visiting);
        ASSERT_NE(home->getNoticeBoard(), nullptr);
        EXPECT_EQ(home->getNoticeBoard()->getBoardType(), c.board);
        engine::Node* field = home->getFieldNode();
        EXPECT_EQ(field->getChildByTag(HomeScene::TAG_ADD_FLOOR) != nullptr, c.addButton);
        // These props are expected for every kind in the table, including the invitation avatar
        // and button, which are children of the field even where no invitation is going on.
        for (int tag : {int(HomeScene::TAG_TOWER), int(HomeScene::TAG_SHOP), int(HomeScene::TAG_WARPZONE),
                        int(HomeScene::TAG_BALLOON), int(HomeScene::TAG_FRONT_CLOUDS), int(HomeScene::TAG_BACK_CLOUDS),
                        int(HomeScene::TAG_INVITATION_AVATAR), int(HomeScene::TAG_INVITATION_BUTTON)}) {
            EXPECT_NE(field->getChildByTag(tag), nullptr) << tag;
        }
        // The central tower is the exception among the kinds: it has the pointing finger, and it
        // lacks the fog and the shop's base that the others have.
        const bool central = c.type == tovra::TOWER_TYPE_CENTRAL;
        EXPECT_EQ(field->getChildByTag(HomeScene::TAG_NAVI_FINGER) != nullptr, central);
        EXPECT_EQ(field->getChildByTag(HomeScene::TAG_FOG) != nullptr, !central);
        EXPECT_EQ(field->getChildByTag(HomeScene::TAG_SHOP_BASE) != nullptr, !central);
        for (int tag : {int(HomeScene::TAG_MENU_BUTTON), int(HomeScene::TAG_EVENT_BUTTON), int(HomeScene::TAG_BLACK_COVER)}) {
            EXPECT_NE(home->getChildByTag(tag), nullptr) << tag;
        }
        // The UI layer's order of 9000 keeps it below the title picture, which the sign-in test
        // expects at 10001.
        EXPECT_EQ(home->getChildByTag(HomeScene::TAG_UI)->getLocalZOrder(), 9000);
        // The black cover exists from the start but hidden, so its presence alone does not mean
        // the screen is dark.
        EXPECT_FALSE(home->getChildByTag(HomeScene::TAG_BLACK_COVER)->isVisible());
        // No title picture unless the player arrived from the sign-in.
        EXPECT_EQ(home->getChildByTag(HomeScene::TAG_TITLE_PICTURE), nullptr);
    }
}

TEST_F(HomeSceneBuildTest, TitlePictureOnlyAfterSignIn) {
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_LOGIN));
    ASSERT_NE(home, nullptr);
    engine::Node* title = home->getChildByTag(HomeScene::TAG_TITLE_PICTURE);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getLocalZOrder(), 10001);
    // Even for a sign-in, the creator leaves the event popup marked as already shown. The popup
    // opens only if the flag is set back to false before the scene enters, as HomeStoryTest does
    // in place of the title screen.
    EXPECT_TRUE(home->getAlreadyShownEventPopup());
    EXPECT_EQ(run(HomeScene::createScene(HomeScene::MOVE_TYPE_PRIOR_NOTICE))->getChildByTag(HomeScene::TAG_TITLE_PICTURE),
              nullptr);
}

// A duel tower that records the scene's asks for fresh clouds.
class CloudProbe : public HomeScene {
public:
    // Makes the scene by hand, since the HomeScene creators would build a plain HomeScene and not
    // this subclass. Returns null when init fails, which run() passes on as null.
    static engine::Scene* scene(MoveEventType moveEvent, std::vector<bool>* asks) {
        // init runs once the constructor has finished, so a call to resetClouds made from it
        // reaches the override below. A virtual call from the base constructor would not.
        CloudProbe* layer = engine::twoPhaseCreate(new CloudProbe(asks), [&](CloudProbe* p) {
            return p->init(tovra::TOWER_TYPE_DUEL, "", MOVE_TYPE_DUNGEON, nullptr, {}, moveEvent, 0);
        });
        if (!layer) return nullptr;
        engine::Scene* wrapper = engine::Scene::create();
        // The layer goes through the ScreenManager because run() looks up the home layer as the
        // StateManager's scene, not as a child of the wrapper.
        wrapper->addChild(tovra::ScreenManager::getInstance()->createLayer(layer));
        return wrapper;
    }
    // Records the flag and does not call the base method, so the request is counted but makes no
    // clouds.
    void resetClouds(bool spread) override { asks_->push_back(spread); }

private:
    explicit CloudProbe(std::vector<bool>* asks) : asks_(asks) {}
    // Borrowed from the test, which owns the vector and reads it after the scene has run.
    std::vector<bool>* asks_;
};

// Comparing whole vectors checks the number of requests as well as their flag. A plain arrival and
// a grown tower must ask exactly once, with spread true; after a cleared duel there must be no
// request in the first frame.
TEST_F(HomeSceneBuildTest, CloudsSpreadUnlessTheFireworksBringThem) {
    for (auto [moveEvent, expected] : {std::pair{HomeScene::MOVE_EVENT_NONE, std::vector<bool>{true}},
                                       std::pair{HomeScene::MOVE_EVENT_TOWER_GROWN, std::vector<bool>{true}},
                                       std::pair{HomeScene::MOVE_EVENT_DUEL_CLEARED, std::vector<bool>{}}}) {
        std::vector<bool> asks;
        ASSERT_NE(run(CloudProbe::scene(moveEvent, &asks)), nullptr);
        EXPECT_EQ(asks, expected) << moveEvent;
    }
}

TEST_F(HomeSceneBuildTest, BlocksFollowTheTowerHeight) {
    setTower(23, 1000);
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    // A block stands for three floors and only full blocks count: 23 / 3 gives 7, and the two
    // floors left over add nothing. The height still reports all 23.
    EXPECT_EQ(home->getTower()->getBlockCount(), 7);
    EXPECT_EQ(home->getTowerHeight(), 23);
    // With the grown-tower event the last block is left for the arrival to build.
    home = run(HomeScene::createOtherTowerScene("5", HomeScene::MOVE_TYPE_DUNGEON, owner("p7", 23), {},
                                                HomeScene::MOVE_EVENT_TOWER_GROWN));
    // One fewer than the 7 blocks that the same 23 floors gave above.
    EXPECT_EQ(home->getTower()->getBlockCount(), 6);
    // The visit's own figure stands on the tower.
    EXPECT_NE(home->getTowerAvatar(), nullptr);
}

// Passes three decorations to a tower of 12 floors, which has 4 blocks, and expects a single
// decorated one. Index 40 would mean block 39, so it also checks that an index past the end is
// skipped.
TEST_F(HomeSceneBuildTest, VisitDecorationsGoOneBlockBelowTheirFloorIndex) {
    // Preset 3 draws this picture, so the file has to exist before the scene is built.
    png("image/decoration/w3_s.png", 200, 75);
    // Floor index 2 decorates block 1; a floor without a preset, and one beyond the tower, change nothing.
    const std::vector<std::shared_ptr<tovra::DecorationModel>> decorations{
        tovra::DecorationModel::createMock(2, 3), tovra::DecorationModel::createEmpty(3),
        tovra::DecorationModel::createMock(40, 3)};
    HomeScene* home = run(HomeScene::createOtherTowerScene("p7", HomeScene::MOVE_TYPE_DUNGEON, owner("p7", 12),
                                                           decorations, HomeScene::MOVE_EVENT_NONE));
    tovra::Tower* tower = home->getTower();
    ASSERT_EQ(tower->getBlockCount(), 4);
    for (int block = 0; block < 4; ++block) {
        const bool decorated = tower->getBlock(block)->getChildByTag(tovra::Tower::DECORATION_TAG) != nullptr;
        EXPECT_EQ(decorated, block == 1) << block;
    }
    // The scene keeps the whole list, including the two entries that decorated nothing.
    EXPECT_EQ(home->getOtherTowerDecorations().size(), 3u);
}

TEST_F(HomeSceneBuildTest, FarTowerPiecesByBlocks) {
    // The far tower does not gain a piece for every block: 30 floors are 10 blocks but give 6
    // pieces, while 12 floors are 4 blocks and give 4. With the top added, the child counts are 7
    // and 5.
    for (auto [floors, pieces] : {std::pair{30, 6}, std::pair{12, 4}}) {
        setTower(floors, 1000);
        HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
        engine::Node* far = fieldChildAtZ(home, 15);
        ASSERT_NE(far, nullptr);
        // The pieces and the top drawn last.
        EXPECT_EQ(int(far->getChildrenCount()), pieces + 1) << floors;
    }
}

TEST_F(HomeSceneBuildTest, DirectionAndPlacementByOwnerAndKind) {
    struct Case {
        const char* name;
        std::function<engine::Scene*()> make;
        int direction;
        // For a visit the positions come from the id. With "1234", the mountain is at -400 - (1234
        // mod 1200) = -434 and the grass at -400 - (1234 mod 1000) = -634. The far tower is at
        // direction x (200 + 1234 mod 200) = 234. "1299" faces -1, so its far tower is at -(200 +
        // 99) = -299. The other kinds use fixed positions, where the far tower's sign need not
        // follow the direction.
        float mountainX, grassX, farX;
    };
    auto visit = [](const char* id) {
        // Captures only the pointer, which stays valid until the case runs because the ids are
        // string literals.
        return [id] {
            return HomeScene::createOtherTowerScene(id, HomeScene::MOVE_TYPE_DUNGEON, owner("p7", 9), {},
                                                    HomeScene::MOVE_EVENT_NONE);
        };
    };
    // Mountain 1000 wide: modulus 1200; grassland 900: modulus 1000.
    const std::vector<Case> cases = {
        {"1234", visit("1234"), 1, -400.f - 34.f, -400.f - 234.f, 234.f},
        {"1299", visit("1299"), -1, -400.f - 99.f, -400.f - 299.f, -299.f},
        {"empty", visit(""), 1, -400.f, -400.f, 200.f},
        // 64-bit id: k mod 100 = 9, k mod 1200 = 9, k mod 1000 = 9, k mod 200 = 9.
        {"large", visit("98765432100009"), 1, -400.f - 9.f, -400.f - 9.f, 209.f},
        {"underground", [] { return HomeScene::createUndergroundScene(HomeScene::MOVE_TYPE_DUNGEON); }, -1, -400.f,
         -800.f, -300.f},
        {"duel", [] { return HomeScene::createDuelTowerScene(HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); },
         1, -800.f, -400.f, 300.f},
        {"bonus 101",
         [] {
             return HomeScene::createBonusTowerScene(tovra::TowerType(101), HomeScene::MOVE_TYPE_DUNGEON,
                                                     HomeScene::MOVE_EVENT_NONE);
         },
         1, -400.f, -800.f, -300.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomeScene* home = run(c.make());
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->getDirection(), c.direction);
        // These props have no tags, so they are found by draw order: 20 for the mountain, 30 for
        // the grass and 15 for the far tower. Changing an order in the scene breaks the lookup,
        // which then returns null.
        EXPECT_FLOAT_EQ(fieldChildAtZ(home, 20)->getPositionX(), c.mountainX);
        EXPECT_FLOAT_EQ(fieldChildAtZ(home, 30)->getPositionX(), c.grassX);
        EXPECT_FLOAT_EQ(fieldChildAtZ(home, 15)->getPositionX(), c.farX);
    }
    // The central tower ends facing +1 whatever the id.
    EXPECT_EQ(run(HomeScene::createCentralTowerScene(HomeScene::MOVE_TYPE_DUNGEON))->getDirection(), 1);
    // The bonus tower 101 gets the bonus root.
    EXPECT_EQ(root()->getType(), tovra::TOWER_TYPE_CENTRAL);
    run(HomeScene::createBonusTowerScene(tovra::TowerType(101), HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE));
    EXPECT_EQ(root()->getType(), tovra::TowerType(101));
}

// The offsets are remainders by twice the strip's width minus 800, and a remainder by zero is
// undefined in C++. Strips this narrow must therefore get offset 0 and stand at -400. The negative
// id also checks that remainders are brought into the non-negative range.
TEST_F(HomeSceneBuildTest, NarrowStripsPlaceWithoutDividingByZero) {
    // 2 x 400 - 800 = 0 and 2 x 300 - 800 < 0: both offsets are 0.
    writeFieldImages(400, 300);
    HomeScene* home = run(HomeScene::createOtherTowerScene("-1234", HomeScene::MOVE_TYPE_DUNGEON, owner("p7", 9), {},
                                                           HomeScene::MOVE_EVENT_NONE));
    EXPECT_FLOAT_EQ(fieldChildAtZ(home, 20)->getPositionX(), -400.f);
    EXPECT_FLOAT_EQ(fieldChildAtZ(home, 30)->getPositionX(), -400.f);
    // -1234 mod 100 = 66 (non-negative): direction -1; -1234 mod 200 = 166.
    EXPECT_EQ(home->getDirection(), -1);
    // Direction -1 times (200 + 166).
    EXPECT_FLOAT_EQ(fieldChildAtZ(home, 15)->getPositionX(), -366.f);
}

TEST_F(HomeSceneBuildTest, CoinsAtTheMaximumShowTheHelpButton) {
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    tovra::MoneyPanel* panel = home->getCoinPanel();
    CommonButton* help = home->getWalletHelpButton();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(help, nullptr);
    // One below the maximum is the last value without the warning; reaching it exactly, as in the
    // next step, already shows the help button and changes the panel's colour.
    home->setCoin(499, 500);
    EXPECT_FALSE(help->isVisible());
    const engine::Rgb plain = panel->getColorCode();
    home->setCoin(500, 500);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FLOAT_EQ(help->getPositionX(), panel->getContentSize().width + 44.f);
    EXPECT_NE(panel->getColorCode(), plain);
    frames(30);
    // Dropping below the maximum must undo both signs, the button and the colour.
    home->setCoin(499, 500);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(panel->getColorCode(), plain);
    // While another screen counts the coins, the scene leaves them alone.
    home->setCoinEnabled(false);
    home->setCoin(10, 500);
    // Still the 499 from before: the 10 was ignored, not stored for later.
    EXPECT_EQ(home->getShownCoins(), 499);
}

// The first row meets every condition and shows the icon. The others each change one value of it,
// and that alone must hide the icon.
TEST_F(HomeSceneBuildTest, MenuUpdateIconConditions) {
    mastertest::installShared("shared_setting", R"({"invite_limit_count": {"id": "invite_limit_count", "value": 5}})");
    installStory(R"("unlock_invitation": {"id": "unlock_invitation", "tower_type": 1, "target_scenario_id": 2})");
    struct Case {
        const char* name;
        bool invitations;
        int floors;  // 6 or more unlocks the invitation step
        bool firstWindow;
        int limit;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"first invitation window", true, 6, true, 5, true},
        {"invitations switched off", false, 6, true, 5, false},
        {"invitation step not reached", true, 3, true, 5, false},
        {"window seen, nothing new", true, 6, false, 5, false},
        {"invitations at their limit", true, 6, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setInvitations(c.invitations);
        setTower(c.floors, 1000);
        tovra::UserDefaultManager::getInstance()->setBoolForKey(tovra::UserDefaultKeys::IS_FIRST_SHOW_INVITATION_WINDOW,
                                                                c.firstWindow);
        // Installed again for each row and before the scene is made, since the limit differs
        // between rows and the icon is checked right after the first frame.
        mastertest::installShared("shared_setting", R"({"invite_limit_count": {"id": "invite_limit_count", "value": )" +
                                                        std::to_string(c.limit) + "}}");
        HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
        ASSERT_NE(home->getMenuUpdateIcon(), nullptr);
        EXPECT_EQ(home->getMenuUpdateIcon()->isVisible(), c.shown);
    }
}

// Covers both endings of the zoom-out: back to the height the player had dragged to, or back to
// the resting place at y = 480.
TEST_F(HomeSceneBuildTest, ZoomOutRunInReturnsToTheDraggedHeight) {
    setTower(60, 1000);
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    engine::Node* field = home->getFieldNode();
    ASSERT_TRUE(home->getFieldScrollNode()->canScroll());
    // Drag the field down (the view rises up the tower).
    down(engine::Vec2(320.f, 300.f));
    // Ten moves of 20 take the finger from y = 300 to 100, with a frame after each so the scroll
    // follows a drag and not one jump.
    for (int i = 1; i <= 10; ++i) {
        move(engine::Vec2(320.f, 300.f - 20.f * float(i)));
        frames(1);
    }
    up(engine::Vec2(320.f, 100.f));
    // Lets any movement left after the release die down, so that the height read next is the final
    // one.
    frames(120);
    const float dragged = field->getPositionY();
    // If the drag had left the field at 480, the restored and the resting position would be the
    // same and the test would prove nothing.
    ASSERT_NE(dragged, 480.f);
    // Must come before the zoom, which moves the field itself; afterwards the dragged height could
    // no longer be read from it.
    home->memorizeScrollPosition();
    home->runAction(home->getZoomInTowerAction(3, 0.3f));
    frames(30);
    EXPECT_FLOAT_EQ(field->getScale(), 2.f);
    bool done = false;
    home->zoomOutRunIn([&] { done = true; }, true);
    // The lock is taken at once, in the same call, and given back by the time the zoom has ended
    // and the callback has run.
    EXPECT_TRUE(home->isLock());
    frames(30);
    EXPECT_TRUE(done);
    EXPECT_FALSE(home->isLock());
    EXPECT_FLOAT_EQ(field->getScale(), 1.f);
    EXPECT_NEAR(field->getPositionY(), dragged, 1.f);
    // Without restoring, the field goes back to its resting place.
    home->zoomOutRunIn(nullptr, false);
    // The callback was null this time, which is allowed, and the field is already at scale 1, so
    // only its position has to change.
    frames(30);
    EXPECT_FLOAT_EQ(field->getPositionY(), 480.f);
}

TEST_F(HomeSceneBuildTest, CameraTargets) {
    setTower(9, 1000);
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    engine::Node* field = home->getFieldNode();
    // Block -1 is outside the tower: the camera aims at the tower's own y (-300).
    home->runAction(home->getZoomInAddFloorAction(1));
    frames(30);
    EXPECT_FLOAT_EQ(field->getScale(), 2.f);
    EXPECT_FLOAT_EQ(field->getPositionX(), 320.f);
    // Screen centre 480, minus scale 2 times the target's y of -300, minus an offset of 350, which
    // gives 730.
    EXPECT_FLOAT_EQ(field->getPositionY(), float(-2 * -300 + 480 - 350));
    // The same sum as text: x = 320 - 2 x 10 - 5 = 295 and y = 480 - 2 x 20 - 6 = 434. The scale
    // is printed with six decimals and the positions as whole numbers.
    EXPECT_EQ(HomeScene::convertZoomPosition(2.f, 10.f, 20.f, 5.f, 6.f), "scale:2.000000, x:295, y:434");
    // Starts from the earlier zoom and not from rest, so the board's scale and position must not
    // depend on where the camera was.
    home->runAction(home->getZoomInBoardAction());
    frames(30);
    EXPECT_FLOAT_EQ(field->getScale(), 4.5f);
    EXPECT_FLOAT_EQ(field->getPositionX(), 1368.f);
    EXPECT_FLOAT_EQ(field->getPositionY(), 2280.f);
}

TEST_F(HomeSceneBuildTest, MenuButtonsRunOutAndBackIn) {
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    engine::Node* menu = home->getChildByTag(HomeScene::TAG_MENU_BUTTON);
    engine::Node* event = home->getChildByTag(HomeScene::TAG_EVENT_BUTTON);
    // Starts the movement itself, whereas getRunInAction() only returns an action that the caller
    // has to run.
    home->runOutAction();
    frames(30);
    EXPECT_FALSE(home->getIsUIShown());
    // The menu button leaves downwards and the event button to the right, so each is checked on
    // the one axis it moves along. Running in must bring them back to exactly 80 and 580.
    EXPECT_FLOAT_EQ(menu->getPositionY(), -240.f);
    EXPECT_FLOAT_EQ(event->getPositionX(), 800.f);
    home->runAction(home->getRunInAction());
    frames(30);
    EXPECT_TRUE(home->getIsUIShown());
    EXPECT_FLOAT_EQ(menu->getPositionY(), 80.f);
    EXPECT_FLOAT_EQ(event->getPositionX(), 580.f);
}

}  // namespace
}  // namespace home_scene_test
