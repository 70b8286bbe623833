// The notice board on a real player-data store, settings file and master rows: the board kind
// of each tower type, its texts, the coin barrel's state on entering, the power-stone twinkle,
// the unread marks, the lifted parts above a dimming layer and the coin pay-out.
#include <gtest/gtest.h>

#include "app/RandomManager.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Sprite.h"
#include "store/UserDefaultKeys.h"
#include "tests/support/JsonHelpers.h"
#include "tests/view/home/HomeViewFixture.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/ScreenButton.h"
#include "view/CoinBarrel.h"
#include "view/CoinCrowd.h"
#include "view/NoticeBoard.h"
#include "view/TwinkleEffect.h"

namespace home_view_test {
namespace {

using tovra::NoticeBoard;

class NoticeBoardTest : public HomeViewFixture {
protected:
    // The base set-up comes first because the pictures are written into the package folder it
    // prepares.
    void SetUp() override {
        HomeViewFixture::SetUp();
        png("image/home/common/board_base.png", 600, 700);
        png("image/ui/icon_coin.png", 40, 40);
        // The size matters: the expected height of the twinkle is worked out from these 120
        // pixels.
        png("image/ui/icon_power.png", 100, 120);
        png("image/home/common/board_list.png", 80, 80);
        png("image/home/common/coin_barrel_middle.png", 120, 160);
        png("image/ui/coin.png", 540, 90);
        png("image/ui/coin_sack.png", 70, 70);
        png("image/ui/shadow.png", 100, 30);
    }

    // Takes a board kind, not a tower type; the two number ranges differ, so kind 2 is the central
    // board while tower type 2 is another tower. The check is EXPECT because ASSERT cannot be used
    // in a function that returns a value. Boards from earlier calls stay in the scene unless a
    // test removes them.
    NoticeBoard* board(int type, tovra::HomeScene* scene = nullptr) {
        NoticeBoard* b = NoticeBoard::create(type, scene);
        EXPECT_NE(b, nullptr);
        place(b, {0, 0});
        return b;
    }

    // Only height, player and guest count matter to the board tests, so the other numbers are
    // zero. A null player is valid and gives an owner without a name.
    static std::shared_ptr<tovra::TowerOwnerModel> owner(std::shared_ptr<tovra::PlayerModel> player, int maxHeight,
                                                         int guests) {
        return tovra::TowerOwnerModel::create(maxHeight, std::move(player), 0, guests, 0, 0);
    }
};

TEST_F(NoticeBoardTest, TowerTypesMapToBoardKinds) {
    auto* scene = TestHomeScene::make(0, nullptr);
    struct Case {
        tovra::TowerType tower;
        int board;
        bool keepsScene;
    };
    // The bare 4 is the fallback case: it becomes the own-tower board, and unlike the real own
    // tower it drops the scene it was given.
    for (const Case& c : {Case{tovra::TOWER_TYPE_PLAYER, 0, true}, Case{tovra::TOWER_TYPE_UNDERGROUND, 6, true},
                          Case{tovra::TOWER_TYPE_CENTRAL, 2, true}, Case{tovra::TowerType(4), 0, false},
                          Case{tovra::TOWER_TYPE_EVENT, 4, true}, Case{tovra::TOWER_TYPE_DUEL, 8, true},
                          Case{tovra::TOWER_TYPE_GOLDEN, 5, true}}) {
        // The argument's type picks the overload: a TowerType is mapped to a board kind, while the
        // plain int passed by the board helper already is one. Casting here would change what is
        // tested.
        NoticeBoard* b = NoticeBoard::create(c.tower, scene);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getBoardType(), c.board) << c.tower;
        EXPECT_EQ(b->getHomeScene(), c.keepsScene ? scene : nullptr) << c.tower;
        // Only the own-tower board has a barrel and a power-stone button.
        EXPECT_EQ(b->getCoinBarrel() != nullptr, c.board == 0) << c.tower;
        EXPECT_EQ(b->getPowerStoneButton() != nullptr, c.board == 0) << c.tower;
    }
    // A room board: no list button, no barrel, texts set from outside.
    NoticeBoard* room = board(NoticeBoard::BOARD_TYPE_ROOM);
    EXPECT_EQ(room->getListButton(), nullptr);
    room->setDataForRoom("Ann", "Hello");
    EXPECT_EQ(room->getSenderLabel()->getString(), "Ann");
    EXPECT_EQ(room->getMessageLabel()->getString(), "Hello");
    // Operations on parts the room board lacks do nothing.
    room->takeCoins(0, 0, nullptr);
    // No expectation follows these calls; coming back from them is the check. The takeCoins call
    // before them also has a null callback.
    room->awakeCoinBarrel();
    room->showPowerStoneUnreadIcon();
    room->setEnableTap(true);
}

// Six floors meet the condition of step 2, so its message is used: the boss marker becomes "Boss
// at 6" and the add marker "Build floors 7-9".
TEST_F(NoticeBoardTest, OwnTowerShowsTheStoryWithItsPlaceholdersFilled) {
    setTower(6, 1000);
    NoticeBoard* b = board(NoticeBoard::BOARD_TYPE_OWN);
    EXPECT_EQ(b->getMessageLabel()->getString(), "Boss at 6, then Build floors 7-9");
    EXPECT_EQ(b->getSenderLabel()->getString(), "from the tower");
    EXPECT_EQ(b->getNoteLabel()->getString(), "");
    // The list is unlocked at this step: its button and the note show.
    EXPECT_TRUE(b->getListButton()->isVisible());

    // Three floors fall short of the 6 that step 2 asks for, so the refreshed board goes back to
    // the message of step 1.
    setTower(3, 1000);
    b->refreshNoticeBoard();
    EXPECT_EQ(b->getMessageLabel()->getString(), "Height 3.\nBuild floors 4-6");
    // The locked state is checked on a newly built board; the first one was built while the list
    // and barrel were unlocked.
    NoticeBoard* early = board(NoticeBoard::BOARD_TYPE_OWN);
    EXPECT_FALSE(early->getListButton()->isVisible());
    EXPECT_FALSE(early->getCoinBarrel()->isVisible());
}

TEST_F(NoticeBoardTest, BarrelStateOnEnteringFollowsTheCollectedCoins) {
    // Unread to begin with, so that the coin counts decide the state and not the flag.
    user()->setCoinBarrelReadFlag(false);
    struct Case {
        int max, coins, state;
    };
    // The barrel is full above nine tenths of the maximum, not at it: 900 of 1000 is normal, 901
    // is full. No coins at all means open. A maximum of -1 must not go through that comparison,
    // since 5 is more than nine tenths of -1 and would come out as full.
    for (const Case& c : {Case{1000, 900, CoinBarrel::STATE_NORMAL}, Case{1000, 901, CoinBarrel::STATE_FULL},
                          Case{1000, 0, CoinBarrel::STATE_OPEN}, Case{-1, 5, CoinBarrel::STATE_NORMAL}}) {
        // Six floors keep the barrel unlocked in each case. Both values go in before the board is
        // built, because the board settles the barrel's state as it is made.
        setTower(6, c.max);
        setVisitorCoins(c.coins);
        NoticeBoard* b = board(NoticeBoard::BOARD_TYPE_OWN);
        EXPECT_TRUE(b->getCoinBarrel()->isVisible());
        EXPECT_EQ(b->getCoinBarrel()->getState(), c.state) << c.max << " " << c.coins;
        // Taps are off until the notice board screen turns them on.
        EXPECT_FALSE(b->getCoinBarrel()->getOperable());
    }
    // A summary already read keeps the barrel open (a summary with coins marks it unread).
    setVisitorCoins(950);
    // Must follow setVisitorCoins, which would set the flag back to unread. The maximum is still
    // -1 from the last case, so an unread barrel would be normal here and STATE_OPEN can come only
    // from the flag.
    user()->setCoinBarrelReadFlag(true);
    EXPECT_EQ(board(NoticeBoard::BOARD_TYPE_OWN)->getCoinBarrel()->getState(), CoinBarrel::STATE_OPEN);
}

TEST_F(NoticeBoardTest, PowerStoneButtonTwinklesOnlyWhileTheFirstShowKeyIsTrue) {
    setTower(6, 1000);
    // With invitations off the button is hidden, no twinkle is made, and asking for the unread
    // icon leaves it hidden.
    setInvitations(false);
    NoticeBoard* off = board(NoticeBoard::BOARD_TYPE_OWN);
    EXPECT_FALSE(off->getPowerStoneButton()->isVisible());
    EXPECT_EQ(off->getTwinkle(), nullptr);
    off->showPowerStoneUnreadIcon();
    EXPECT_FALSE(off->getPowerStoneUnreadIcon()->isVisible());

    // A second board is built instead of refreshing the first, so the twinkle is seen being made
    // at creation. The first-show key has not been written yet, so its default counts as true.
    setInvitations(true);
    NoticeBoard* b = board(NoticeBoard::BOARD_TYPE_OWN);
    ASSERT_TRUE(b->getPowerStoneButton()->isVisible());
    ASSERT_NE(b->getTwinkle(), nullptr);
    EXPECT_TRUE(b->getTwinkle()->isPlaying());
    // Centred on the button's scaled picture (100 x 120 at 0.65).
    EXPECT_FLOAT_EQ(b->getTwinkle()->getPositionX(), 550.f);
    // The button's bottom edge is at 777 and its picture is 120 * 0.65 = 78 high, so the centre is
    // 39 above it, at 816.
    EXPECT_FLOAT_EQ(b->getTwinkle()->getPositionY(), 777.f + 120 * 0.65f * 0.5f);
    b->refreshNoticeBoard();
    EXPECT_EQ(b->getChildren().size(), b->getChildren().size());
    int twinkles = 0;
    // Counts by type among the children, because getTwinkle returns one pointer and would not
    // reveal a second effect added by the refresh.
    for (engine::Node* child : b->getChildren()) twinkles += dynamic_cast<TwinkleEffect*>(child) != nullptr;
    EXPECT_EQ(twinkles, 1);
    b->showPowerStoneUnreadIcon();
    EXPECT_TRUE(b->getPowerStoneUnreadIcon()->isVisible());
    b->hidePowerStoneUnreadIcon();
    EXPECT_FALSE(b->getPowerStoneUnreadIcon()->isVisible());

    // Once the invitation has been seen, a board made afterwards gets no twinkle; the one this
    // board made stays, playing, through later refreshes.
    TwinkleEffect* made = b->getTwinkle();
    // Writes the setting directly, in place of the player opening the invitation.
    tovra::UserDefaultManager::getInstance()->setBoolForKey(
        tovra::UserDefaultKeys::KEY_NOTICEBOARD_IS_POWER_STONE_FIEST_SHOW, false);
    b->refreshNoticeBoard();
    // Comparing the pointer first shows that the refresh kept the same effect, before its parent
    // and its playing state are read.
    ASSERT_EQ(b->getTwinkle(), made);
    EXPECT_EQ(made->getParent(), b);
    EXPECT_TRUE(made->isPlaying());
    EXPECT_EQ(board(NoticeBoard::BOARD_TYPE_OWN)->getTwinkle(), nullptr);
}

// Goes through the kinds 0 to 8 on an emptied settings store, where a missing key counts as
// unread.
TEST_F(NoticeBoardTest, UnreadMarksDefaultToUnreadAndAreStoredPerKind) {
    for (int type = 0; type <= 8; ++type) {
        NoticeBoard* b = board(type);
        EXPECT_TRUE(b->isUnRead()) << type;
        // False here is not a request to hide: while the board is unread the mark stays fully
        // opaque.
        b->showUpdateMark(false);
        EXPECT_EQ(b->getUpdateMark()->getOpacity(), 255) << type;
    }
    NoticeBoard* central = board(NoticeBoard::BOARD_TYPE_CENTRAL);
    central->checkUnRead(false);
    // Read with a default of true, so a false answer proves that the value was really stored. The
    // later check uses the opposite default for the same reason.
    EXPECT_FALSE(tovra::UserDefaultManager::getInstance()->getBoolForKey("noticeboard_2", true));
    // Each kind has its own key, ending in its number, so reading the central board (2) leaves the
    // golden one (5) unread.
    EXPECT_TRUE(board(NoticeBoard::BOARD_TYPE_GOLDEN)->isUnRead());
    central->showUpdateMark(false);
    // The mark fades out over time once the board is read, so the opacity is checked after the
    // fade has had time to end.
    seconds(0.25f);
    EXPECT_EQ(central->getUpdateMark()->getOpacity(), 0);
    // True makes the board unread again: the mark is back at once, with no wait, and the stored
    // key changes with it.
    central->showUpdateMark(true);
    EXPECT_EQ(central->getUpdateMark()->getOpacity(), 255);
    EXPECT_TRUE(tovra::UserDefaultManager::getInstance()->getBoolForKey("noticeboard_2", false));
    // The board hands out the fade as an action; the caller has to run it on the mark.
    central->getUpdateMark()->runAction(central->actionForHideUpdateMark());
    seconds(0.25f);
    EXPECT_EQ(central->getUpdateMark()->getOpacity(), 0);
}

TEST_F(NoticeBoardTest, VisitedTowerShowsItsOwnerAdmissionAndGuests) {
    // A height of 12 floors leads to block 3 for the admission, and the 31 guests go to the value
    // label that other boards use for floors.
    auto* named = TestHomeScene::make(0, owner(tovra::PlayerModel::createWithParams("Bo", "p7", 0), 12, 31));
    NoticeBoard* b = board(NoticeBoard::BOARD_TYPE_OTHER, named);
    EXPECT_EQ(b->getTitleLabel()->getString(), "Bo's tower");
    EXPECT_EQ(b->getFloorValueLabel()->getString(), "31");
    EXPECT_EQ(b->getListButton(), nullptr);

    // An owner without a player still has a height and guests, so only the name is replaced by the
    // anonymous text.
    auto* anonymous = TestHomeScene::make(0, owner(nullptr, 12, 2));
    NoticeBoard* a = board(NoticeBoard::BOARD_TYPE_OTHER, anonymous);
    EXPECT_EQ(a->getTitleLabel()->getString(), "Someone's tower");
    // Block 3 of a player's tower costs 40 coins; the coin icon sits just left of the number.
    EXPECT_EQ(a->getAdmissionValueLabel()->getString(), "40");
    // Compared with the label's measured width, not a fixed number, because the width depends on
    // the font and the digits.
    EXPECT_FLOAT_EQ(a->getCoinIcon()->getPositionX(), -a->getAdmissionValueLabel()->getContentSize().width / 2);
    EXPECT_TRUE(a->getCoinIcon()->isVisible());

    // No owner at all: empty title, admission 0, nothing else.
    NoticeBoard* none = board(NoticeBoard::BOARD_TYPE_OTHER, TestHomeScene::make(0, nullptr));
    EXPECT_EQ(none->getTitleLabel()->getString(), "");
    EXPECT_EQ(none->getAdmissionValueLabel()->getString(), "0");
    EXPECT_EQ(none->getFloorValueLabel()->getString(), "");
}

TEST_F(NoticeBoardTest, SpecialTowersShowTheirHeightsAndTickets) {
    setTower(6, 1000);
    NoticeBoard* central = board(NoticeBoard::BOARD_TYPE_CENTRAL);
    EXPECT_EQ(central->getTitleLabel()->getString(), "Central tower");
    // Comes from the available height of the tower's story step, not from the player's own six
    // floors. These towers' steps have a condition of 0, so they hold from the start.
    EXPECT_EQ(central->getFloorValueLabel()->getString(), "21F");
    // Floor 21 of the central tower lies in block 6.
    EXPECT_EQ(central->getAdmissionValueLabel()->getString(), "1250");

    NoticeBoard* golden = board(NoticeBoard::BOARD_TYPE_GOLDEN);
    // A ticket text takes the place of the coin price, so the coin icon has to go as well.
    EXPECT_EQ(golden->getAdmissionValueLabel()->getString(), "1 ticket");
    EXPECT_FALSE(golden->getCoinIcon()->isVisible());
    EXPECT_EQ(golden->getFloorValueLabel()->getString(), "12F");

    NoticeBoard* underground = board(NoticeBoard::BOARD_TYPE_UNDERGROUND);
    // The underground board shows the level of its step, 2, and not the height of 5 in the same
    // row; there is no F after it.
    EXPECT_EQ(underground->getFloorValueLabel()->getString(), "2");

    NoticeBoard* battle = board(NoticeBoard::BOARD_TYPE_BATTLE);
    EXPECT_EQ(battle->getMessageLabel()->getString(), "Battle!");
    EXPECT_EQ(battle->getFloorValueLabel()->getString(), "30F");
    EXPECT_EQ(board(NoticeBoard::BOARD_TYPE_DUEL)->getMessageLabel()->getString(), "Duel!");
}

TEST_F(NoticeBoardTest, EventTowerListButtonAndScheduleFollowTheEventRow) {
    // The board gets the event's id through the scene, so a scene is needed even for this one
    // number.
    NoticeBoard* ranked = board(NoticeBoard::BOARD_TYPE_EVENT, TestHomeScene::make(1, nullptr));
    EXPECT_EQ(ranked->getTitleLabel()->getString(), "Winter Tower");
    EXPECT_NE(ranked->getListButton(), nullptr);
    EXPECT_EQ(ranked->getAdmissionValueLabel()->getString(), "1 ticket");
    EXPECT_TRUE(ranked->getFloorValueLabel()->isVisible());
    // Checked for being filled in, not for an exact date, so the test does not depend on how the
    // schedule is formatted.
    EXPECT_FALSE(ranked->getFloorValueLabel()->getString().empty());

    // This row has no end time, so caption and value are both hidden, and no ranking, so the list
    // button is not made at all.
    NoticeBoard* open = board(NoticeBoard::BOARD_TYPE_EVENT, TestHomeScene::make(2, nullptr));
    EXPECT_EQ(open->getListButton(), nullptr);
    EXPECT_FALSE(open->getFloorCaptionLabel()->isVisible());
    EXPECT_FALSE(open->getFloorValueLabel()->isVisible());

    // An id without an event row and a missing scene must end the same way: an empty board and no
    // crash. The casts give both entries one type, which the list in the loop needs.
    for (tovra::HomeScene* scene : {static_cast<tovra::HomeScene*>(TestHomeScene::make(99, nullptr)),
                                    static_cast<tovra::HomeScene*>(nullptr)}) {
        NoticeBoard* missing = board(NoticeBoard::BOARD_TYPE_EVENT, scene);
        EXPECT_EQ(missing->getListButton(), nullptr);
        EXPECT_EQ(missing->getTitleLabel()->getString(), "");
        EXPECT_FALSE(missing->getFloorValueLabel()->isVisible());
    }
}

// The barrel's pictures stand on its origin, the bottom edge of its hit rectangle: a tap aimed
// at the barrel as a node (the touch helpers, the host's tour) still reaches it.
TEST_F(NoticeBoardTest, ATapAimedAtTheBarrelReachesIt) {
    user()->setCoinBarrelReadFlag(false);
    setTower(6, 1000);
    setVisitorCoins(500);
    NoticeBoard* b = board(NoticeBoard::BOARD_TYPE_OWN);
    // A new board has its taps off; without this call the barrel would not answer.
    b->setEnableTap(true);
    CoinBarrel* barrel = b->getCoinBarrel();
    ASSERT_EQ(barrel->getState(), CoinBarrel::STATE_NORMAL);
    // Aims at the node itself, with no offset, which is the point on the lower edge that has to
    // count as inside.
    EXPECT_EQ(engine::testing::tapNode(barrel).claimedBy, barrel);
    EXPECT_EQ(root->popEvent(), (State::StateEvent{CoinBarrel::TAP_EVENT, 0}));
}

TEST_F(NoticeBoardTest, LiftedPartsAnswerAboveTheDimmingLayer) {
    user()->setCoinBarrelReadFlag(false);
    setTower(6, 1000);
    setVisitorCoins(500);
    NoticeBoard* b = board(NoticeBoard::BOARD_TYPE_OWN);
    // The dimming of the notice board screen: a swallowing full-screen tap catcher over the board.
    auto* dim = tovra::ScreenButton::create(0, tovra::ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, 900, 0);
    root->addChild(dim, 10);
    CoinBarrel* barrel = b->getCoinBarrel();
    // The barrel's position is in the board's space, so it is converted through the board; 40 up
    // is well inside the picture.
    const engine::Vec2 onBarrel = world(b, barrel->getPosition() + engine::Vec2(0, 40));

    down(onBarrel);
    up(onBarrel);
    // With taps off the press goes to the catcher, which lies above the board at z 10, and it
    // reports its own event, 900.
    EXPECT_EQ(root->popEvent().event, 900);

    b->setEnableTap(true);
    // The global order outranks the local z of 10, so the barrel and the list button rise above
    // the catcher without moving in the node tree.
    EXPECT_FLOAT_EQ(barrel->getGlobalZOrder(), 100.f);
    EXPECT_FLOAT_EQ(b->getListButton()->getGlobalZOrder(), 100.f);
    down(onBarrel);
    up(onBarrel);
    // The same point as before, now answered by the barrel: the lift changes who gets the touch,
    // not only what is drawn on top.
    EXPECT_EQ(root->popEvent(), (State::StateEvent{CoinBarrel::TAP_EVENT, 0}));

    // Turning taps off must also undo the lift, or the parts would go on standing above later
    // layers.
    b->setEnableTap(false);
    EXPECT_FLOAT_EQ(barrel->getGlobalZOrder(), 0.f);
    EXPECT_FALSE(barrel->getOperable());
}

TEST_F(NoticeBoardTest, TakeCoinsOpensTheBarrelAndReportsOnceTheLastCoinArrives) {
    user()->setCoinBarrelReadFlag(false);
    setTower(6, 1000);
    setVisitorCoins(25);
    NoticeBoard* b = board(NoticeBoard::BOARD_TYPE_OWN);
    ASSERT_EQ(b->getCoinBarrel()->getState(), CoinBarrel::STATE_NORMAL);
    int done = 0;
    b->takeCoins(300, 900, [&] { ++done; });
    // The barrel opens within the call itself, before any time has passed; the coins come later.
    EXPECT_EQ(b->getCoinBarrel()->getState(), CoinBarrel::STATE_OPEN);
    EXPECT_EQ(soundNames().front(), "se_treasure");
    seconds(0.25f);
    tovra::CoinCrowd* crowd = nullptr;
    // The crowd is looked up among the board's children, since the board gives no direct access to
    // it here.
    for (engine::Node* child : b->getChildren())
        if (auto* c = dynamic_cast<tovra::CoinCrowd*>(child)) crowd = c;
    ASSERT_NE(crowd, nullptr);
    EXPECT_EQ(crowd->getCreated(), 8);
    EXPECT_EQ(crowd->getLocalZOrder(), 5);
    EXPECT_EQ(crowd->getPosition(), engine::Vec2(100, 200));
    // Long enough for the last coin to arrive. By then the callback has run exactly once and the
    // crowd has taken itself off the board.
    seconds(3.f);
    EXPECT_EQ(done, 1);
    for (engine::Node* child : b->getChildren()) EXPECT_EQ(dynamic_cast<tovra::CoinCrowd*>(child), nullptr);

    // Without a visitor summary nothing is paid, and the caller still hears back.
    user()->reset();
    // The reset has removed the visitor summary and the user id with it, so the id is set again
    // before the board is used.
    user()->setUid("u1");
    int empty = 0;
    b->takeCoins(300, 900, [&] { ++empty; });
    // The callback need not run inside the call, so some time passes before it is counted. It
    // holds a reference to a local counter and has to run before the test ends.
    seconds(0.3f);
    EXPECT_EQ(empty, 1);
}

}  // namespace
}  // namespace home_view_test
