// The souvenir photo over a run started against the loopback server: the star reward by share
// state and campaign, the camera loop (a real PNG per capture, named by date, deleted once its
// share screen closes, the reward used up by a rewarded share), a failed capture, and where
// fallen party members lie in the central and the event layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterPhotoshootModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/Sprite.h"
#include "platform/files/Files.h"
#include "screen/battle/PhotoShootDialog.h"
#include "screen/social/ShareState.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"
#include "store/SharedJson.h"
#include "tests/support/Taps.h"
#include "tests/support/TempDir.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/MoneyPanel.h"
#include "view/Avatar.h"

namespace dungeon_scene_test {
namespace {

using tovra::PhotoShootDialog;

// Builds the photo dialog for the central tower and for an event row, and checks its reward, its
// captures and the placing of its figures. The reward tests set the share flag and the campaign
// first and create the dialog afterwards. The capture tests push the dialog, wait until its
// buttons are there, press the camera and look at the state stack to see whether a share screen
// has come on top. The campaign and the share flag outlast a single dialog, so SetUp and TearDown
// both reset them.
class PhotoShootTest : public DungeonSceneFixture {
protected:
    void SetUp() override {
        DungeonSceneFixture::SetUp();
        ASSERT_EQ(startRun(tovra::TOWER_TYPE_CENTRAL, "0", 1, 3), 0);
        d()->setIsSocialShared(false);
        campaign(1);
        // No battle party: every member counts as fallen.
        tovra::BattleManager::getInstance()->clear();
        // Three empty places, one for each figure the dialog can show.
        tovra::BattleManager::getInstance()->resetAllies({nullptr, nullptr, nullptr});
        // The text is reduced to its placeholder, so the label test can look for the multiplier
        // without depending on the real wording.
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_GAME_TEXT),
                                  R"({"txt_star_supply_campaign": {"id": "txt_star_supply_campaign", "text_ja": "x#1#",
                                      "text_en": "x#1#", "text_fr": "x#1#"}})");
    }
    void TearDown() override {
        // The campaign sits in the shared UserDataManager; left at 3 it would triple the reward in
        // whatever test runs next.
        campaign(1);
        d()->setIsSocialShared(false);
        DungeonSceneFixture::TearDown();
    }
    // The star supply campaign's multiplier, running now.
    static void campaign(int multiplier) {
        const std::string block = R"({"star_supply": {"multiplier": )" + std::to_string(multiplier) +
                                  R"(, "start_time": "0", "end_time": "2000000000"}})";
        tovra::UserDataManager::getInstance()->updateGameEnvironment(
            tovra::adoptJson(json_loads(block.c_str(), 0, nullptr)));
    }
    static State* top() { return StateManager::getInstance()->getCurrent(); }
    PhotoShootDialog* open(PhotoShootDialog* dialog) {
        StateManager::getInstance()->pushState(dialog, nullptr);
        // The camera button becomes visible only after the photo has developed, so the dialog is
        // handed back once that time has passed.
        seconds(2.f);
        return dialog;
    }
    static tovra::ShareState* capture(PhotoShootDialog* dialog) {
        EXPECT_TRUE(test_support::tap(dialog, PhotoShootDialog::EVENT_CAMERA));
        // The share screen may need a few frames to arrive. If it is not on top after ten, the
        // cast below gives null and the caller's assertion reports it.
        for (int i = 0; i < 10 && !dynamic_cast<tovra::ShareState*>(top()); ++i) frames(1);
        return dynamic_cast<tovra::ShareState*>(top());
    }
    // Closes the share screen. Without a reward its close button is pressed once the screen has
    // come in (during the entrance the screen is locked and its blocker takes every touch). A
    // rewarded close, (101, 1), follows the social SDK's answer to a share, which no button
    // gives here: that pair is posted as the close would post it.
    static void closeShare(tovra::ShareState* share, int value) {
        seconds(1.f);  // its entrance done
        if (value == 0) {
            ASSERT_TRUE(test_support::tap(share, tovra::ShareState::EVENT_CLOSE));
            seconds(1.f);
            return;
        }
        // The event is set before the pop, so that the state already carries its value when it
        // leaves the stack.
        share->setEvent(tovra::ShareState::EVENT_CLOSE, value);  // the rewarded close of a share's answer
        StateManager::getInstance()->popState();
        frames(1);
    }
};

TEST_F(PhotoShootTest, TheStarRewardByShareStateAndCampaign) {
    struct Case {
        const char* name;
        bool shared;
        int campaign, multiplier, reward;
        bool counter, label;
    };
    // The reward is 2 stars times the multiplier: 2 * 1 = 2 without a campaign and 2 * 3 = 6 with
    // one of 3. A run already shared gets 0 for both, even though its campaign is also 3. The
    // campaign label shows only for a multiplier above 1 in these cases.
    const Case cases[] = {
        {"already shared", true, 3, 0, 0, false, false},
        {"no campaign", false, 1, 1, 2, true, false},
        {"a campaign of 3", false, 3, 3, 6, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d()->setIsSocialShared(c.shared);
        campaign(c.campaign);
        // Created anew for every case, after the flag and the campaign are set, and never pushed:
        // the values are expected to be right straight after creation.
        PhotoShootDialog* dialog = PhotoShootDialog::createForCentral(1);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getMultiplier(), c.multiplier);
        EXPECT_EQ(dialog->getStarReward(), c.reward);
        EXPECT_EQ(dialog->getStarCounter()->isVisible(), c.counter);
        EXPECT_EQ(dialog->getCampaignLabel()->isVisible(), c.label);
        if (c.label) {
            // The placeholder text "x#1#" must have had its marker replaced by the 3.
            EXPECT_NE(dialog->getCampaignLabel()->getMainLabel()->getString().find("3"), std::string::npos);
        }
    }
}

TEST_F(PhotoShootTest, EachCaptureIsAPngSharedThenDeletedAndARewardedShareUsesTheRewardUp) {
    campaign(3);
    auto& files = engine::Files::instance();
    const std::string writable = files.writablePath();
    testsupport::TempDir dir("photo");
    // Captures go to a temporary folder, and the old path is put back at the end because Files is
    // shared by the whole process.
    files.setWritablePath(dir.path());
    PhotoShootDialog* dialog = open(PhotoShootDialog::createForCentral(1));
    ASSERT_TRUE(dialog->getCameraButton()->isVisible()) << "the buttons come once the photo has developed";
    // Four digits for the year, then five groups of two, all joined by underscores. The leading
    // wildcard accepts any folder.
    const std::regex name(R"(.*/qm_ps_\d{4}_\d\d_\d\d_\d\d_\d\d_\d\d\.png$)");
    struct Round {
        int shareValue;
        int rewardOffered;
    };
    // The order matters. The first round is offered 2 * 3 = 6 stars and closes with the reward,
    // which uses it up; the second is therefore offered 0 and closes by its button. Both go
    // through the same dialog, so the photo has to be ready for another capture after each share.
    for (const Round& r : {Round{1, 6}, Round{0, 0}}) {
        SCOPED_TRACE(r.rewardOffered);
        tovra::ShareState* share = capture(dialog);
        ASSERT_NE(share, nullptr);
        const std::string path = share->getImagePath();
        EXPECT_TRUE(std::regex_match(path, name)) << path;
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(share->getStarReward(), r.rewardOffered);
        EXPECT_FLOAT_EQ(dialog->getRoot()->getPositionY(), 480.f) << "the photo is back in place";
        closeShare(share, r.shareValue);
        // closeShare lets at least one frame pass after the close, so the dialog has had the time
        // to delete the picture.
        EXPECT_FALSE(std::filesystem::exists(path)) << "deleted once its share closed";
    }
    EXPECT_EQ(dialog->getStarReward(), 0);
    EXPECT_FALSE(dialog->getStarCounter()->isVisible());
    EXPECT_FALSE(dialog->getCampaignLabel()->isVisible());
    files.setWritablePath(writable);
}

TEST_F(PhotoShootTest, AFailedCaptureBringsThePhotoBackAndOpensNoShare) {
    PhotoShootDialog* dialog = open(PhotoShootDialog::createForCentral(1));
    auto& files = engine::Files::instance();
    const std::string writable = files.writablePath();
    testsupport::TempDir dir("photo");
    // Neither of the two folders is created, so the file cannot be opened and the capture fails on
    // a real write error.
    files.setWritablePath((std::filesystem::path(dir.path()) / "missing" / "deeper").string());
    ASSERT_TRUE(test_support::tap(dialog, PhotoShootDialog::EVENT_CAMERA));
    frames(3);
    files.setWritablePath(writable);
    // The dialog itself is on top again, so no share screen was pushed.
    EXPECT_EQ(top(), dialog);
    EXPECT_FLOAT_EQ(dialog->getRoot()->getPositionY(), 480.f);
    EXPECT_TRUE(dialog->getCameraButton()->isVisible());
    EXPECT_TRUE(dialog->getStarCounter()->isVisible());
    // A lock left over from the capture would keep the dialog from taking any further touch.
    EXPECT_EQ(dialog->getLockCount(), 0);
}

// The frame and the photo of both layouts are asset pictures, found where the assets lie: the
// central frame, and the event row's frame and photo (the sample's first row).
TEST_F(PhotoShootTest, TheFrameAndThePhotoAreTheAssetsPictures) {
    PhotoShootDialog* central = PhotoShootDialog::createForCentral(1);
    ASSERT_NE(central, nullptr);
    EXPECT_EQ(central->getFrame()->getContentSize(), engine::Size(120.f, 120.f)) << "photoframe.png";
    EXPECT_EQ(central->getEnemyPhotoSprite()->getContentSize(), engine::Size(640.f, 960.f)) << "photo_1.png";
    // The lookup goes by tower and floor, here tower 0 and floor 10.
    auto row = tovra::MasterPhotoshootModel::get(0, 10);
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->getFrame().empty());
    PhotoShootDialog* event = PhotoShootDialog::createForEvent(1, row);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->getFrame()->getContentSize(), engine::Size(640.f, 960.f)) << row->getFrame();
    // A row may come without an enemy photo; its size is checked only when one is named.
    if (!row->getEnemyPhoto().empty()) {
        EXPECT_GT(event->getEnemyPhotoSprite()->getContentSize().width, 0.f) << row->getEnemyPhoto();
    }
}

TEST_F(PhotoShootTest, FallenMembersLieWhereTheLayoutSays) {
    // No battle: every member counts as fallen.
    d()->addAlly(tovra::PlayerModel::createWithParams("Left", "u-1", 3));
    // The order of adding decides the place: "Left" becomes figure 1 and "Right" figure 2, with
    // the player as figure 0.
    d()->addAlly(tovra::PlayerModel::createWithParams("Right", "u-2", 3));
    PhotoShootDialog* central = PhotoShootDialog::createForCentral(1);
    ASSERT_NE(central, nullptr);
    const float w = central->getEnemyPhotoSprite()->getContentSize().width;
    struct Pose {
        int index;
        float x, y, rotation, labelY;
    };
    // Positions are relative to the middle of the photo. At a width of 640 the player lies at x
    // 320 and the others at 200 and 440. The left one is turned the other way, and the player's
    // name stands 30 higher than the other two.
    for (const Pose& p : {Pose{0, w * 0.5f, 43.f, 90.f, 173.f}, Pose{1, w * 0.5f - 120.f, 43.f, -90.f, 143.f},
                          Pose{2, w * 0.5f + 120.f, 43.f, 90.f, 143.f}}) {
        SCOPED_TRACE(p.index);
        tovra::Avatar* figure = central->getFigure(p.index);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->getPosition(), engine::Vec2(p.x, p.y));
        EXPECT_FLOAT_EQ(figure->getRotation(), p.rotation);
        EXPECT_FLOAT_EQ(central->getNameLabel(p.index)->getPositionY(), p.labelY);
    }
    EXPECT_EQ(central->getAlly1Name(), "Left");
    EXPECT_EQ(central->getAlly2Name(), "Right");

    // Only placements 1 and 3 are given, so the middle index has to stay empty. The win and lose
    // positions differ, so a mix-up of the two would show.
    mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_PHOTOSHOOT), R"({
        "1": {"id": "1", "tower_id": 9, "floor": 3, "enemy_photo_pos": "0,0", "avatar1_win_pos": "10,200",
              "avatar1_lose_pos": "20,180", "avatar1_scale": 80, "avatar3_win_pos": "300,210",
              "avatar3_lose_pos": "310,190", "avatar3_scale": 60}})");
    auto row = tovra::MasterPhotoshootModel::get(9, 3);
    ASSERT_NE(row, nullptr);
    PhotoShootDialog* event = PhotoShootDialog::createForEvent(1, row);
    ASSERT_NE(event, nullptr);
    ASSERT_NE(event->getFigure(0), nullptr);
    // From "20,180" comes 20 + 277 = 297 and 180 - 157 = 23. The win position "10,200" would have
    // given 287 and 43.
    EXPECT_EQ(event->getFigure(0)->getPosition(), engine::Vec2(297.f, 23.f)) << "the lose position, x + 277, y - 157";
    // The row holds the scale in percent, so 80 becomes 0.8.
    EXPECT_FLOAT_EQ(event->getFigure(0)->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(event->getNameLabel(0)->getPositionY(), 153.f);
    EXPECT_EQ(event->getFigure(1), nullptr) << "placement 1 undefined";
    ASSERT_NE(event->getFigure(2), nullptr);
    // From "310,190" comes 310 + 277 = 587 and 190 - 157 = 33. The third placement keeps index 2
    // and does not move up into the gap.
    EXPECT_EQ(event->getFigure(2)->getPosition(), engine::Vec2(587.f, 33.f));
    // "Left" is in the party, but without a placement its name is left empty too, while "Right"
    // keeps its own.
    EXPECT_EQ(event->getAlly1Name(), "");
    EXPECT_EQ(event->getAlly2Name(), "Right");
    // Without a row there is no layout, and the answer is null instead of a dialog.
    EXPECT_EQ(PhotoShootDialog::createForEvent(1, nullptr), nullptr);
}

}  // namespace
}  // namespace dungeon_scene_test
