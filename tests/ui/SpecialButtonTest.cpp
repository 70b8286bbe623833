// The special buttons, the status panels and the appeal panels: what they post and show.
#include <gtest/gtest.h>

#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "master/MasterBoxButtonModel.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Engine.h"
#include "tests/ui/PanelFixture.h"
#include "ui/AppealDiffPanel.h"
#include "ui/AppealGridPanel.h"
#include "ui/AppealPanel.h"
#include "ui/CureButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeShadowLabel.h"
#include "ui/EquipmentButton.h"
#include "ui/FrameBox.h"
#include "ui/GachaButton.h"
#include "ui/GuardianStatsPanel.h"
#include "ui/LinearLayoutPanel.h"
#include "ui/SocialLoginButton.h"
#include "ui/StatusPanel.h"
#include "tests/support/Taps.h"

namespace panel_test {
namespace {

using engine::Vec2;
using tovra::EquipmentButton;
using tovra::UserItemModel;

// Touches the buttons at screen points and reads what they post from one of two places: the pair
// pending in the state, or the global mailbox of EventManager. Because a pair stays pending until
// it is cleared or popped, the slot test clears it between steps that would otherwise see an old
// one. The panels are not touched; their tests set models or values and then look through the
// child nodes by tag, type and label text. The login test pushes a state of its own, since it has
// to count how often a post is read.
class SpecialButtonTest : public PanelFixture {
protected:
    // The texts set here are what the slot and diff tests later compare with, such as "Empty" and
    // "Same", so a change here has to be made there too.
    void SetUp() override {
        PanelFixture::SetUp();
        png("image/ui/btn_weapon_l.png", 190, 140);
        png("image/ui/btn_weapon_c.png", 190, 140);
        png("image/ui/icon_drink.png", 80, 80);
        texts["txt_empty_equip_button"] = "Empty";
        texts["txt_unlock"] = "Unlock";
        texts["txt_same"] = "Same";
    }
    // The id matters to the slot test: "4711" comes back as the number 4711 in a long-press event,
    // and "empty" with master 0 makes the item that clears the slot.
    static std::shared_ptr<UserItemModel> owned(const std::string& id, int master, int level = 1) {
        return UserItemModel::create(id, master, level, true, "0", false);
    }
    // The texts of a diff row in order, skipping the pictures.
    static std::vector<std::string> rowTexts(AppealDiffPanel* panel) {
        std::vector<std::string> out;
        // Looks exactly two levels down: rows that are layout panels, then the labels in them.
        // Texts of several rows run together into one list, and no row at all gives an empty list.
        for (engine::Node* child : panel->getContent()->getChildren())
            if (auto* row = dynamic_cast<tovra::LinearLayoutPanel*>(child))
                for (engine::Node* item : row->getChildren())
                    if (auto* label = dynamic_cast<engine::Label*>(item)) out.push_back(label->getString());
        return out;
    }
    // Counts direct children only, with tags from `from` up to but not including `to`; each
    // comparison adds 0 or 1.
    static int countTagged(engine::Node* node, int from, int to) {
        int n = 0;
        for (engine::Node* child : node->getChildren()) n += child->getTag() >= from && child->getTag() < to;
        return n;
    }
};

TEST_F(SpecialButtonTest, EquipmentSlotPostsUnlockAndLongPressOnItsItem) {
    EquipmentButton* slot = EquipmentButton::create(1, nullptr, 77, 5, 0, 0);
    ASSERT_NE(slot, nullptr);
    place(slot, Vec2(320, 480));
    slot->setLock(2, 500);
    down(Vec2(320, 480));
    up(Vec2(320, 480));
    // While the lock can be bought, a tap posts 1008 and not the 77 the slot was created with. The
    // value is 3 for a lock set with 2.
    EXPECT_EQ(root->getEvent().event, 1008);
    EXPECT_EQ(root->getEvent().value, 3);
    EXPECT_GE(root->updates, 1) << "the state runs its update at once";
    EXPECT_EQ(lastSound(), "se_click@0.30");

    // Without this the 1008 from the first tap would still be pending and the check for 0 below
    // would fail.
    root->clearEvent();
    slot->setLock(2, -1);  // not purchasable: only the lock, no taps
    down(Vec2(320, 480));
    up(Vec2(320, 480));
    EXPECT_EQ(root->getEvent().event, 0);

    slot->setItem(owned("4711", 1000002, 2), true);
    // Setting an item takes the lock away by itself; no separate unlock call is made.
    EXPECT_EQ(slot->getContent()->getChildByTag(EquipmentButton::LOCK_TAG), nullptr);
    EXPECT_NE(slot->getContent()->getChildByTag(EquipmentButton::ITEM_TAG), nullptr);
    EXPECT_TRUE(slot->getContent()->getChildByTag(EquipmentButton::SKILL_TAG)->isVisible());
    auto* level = dynamic_cast<tovra::DefaultLabel*>(slot->getContent()->getChildByTag(EquipmentButton::LEVEL_TAG));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "LV.2");
    EXPECT_EQ(countTagged(slot->getContent(), 30, 40), 3);  // attack, coin and speed rows
    down(Vec2(320, 480));
    hold(0.6f);
    // Read while the finger is still down: the long press posts during the hold, with the item's
    // id as its value. The pair is then cleared so that a post from the release would show.
    EXPECT_EQ(root->getEvent().event, 1014);
    EXPECT_EQ(root->getEvent().value, 4711);
    root->clearEvent();
    up(Vec2(320, 480));
    EXPECT_EQ(root->getEvent().event, 0) << "the release after a long press is no tap";

    // Every appeal row and the level caption go with the item.
    slot->setItem(owned("empty", 0), true);
    // The range is wider than the 30 to 39 counted above, so leftovers tagged 40 to 49 would show
    // up as well.
    EXPECT_EQ(countTagged(slot->getContent(), 30, 50), 0);
    EXPECT_EQ(slot->getContent()->getChildByTag(EquipmentButton::LEVEL_TAG), nullptr);
    auto* empty = dynamic_cast<tovra::DefaultLabel*>(slot->getContent()->getChildByTag(EquipmentButton::EMPTY_TAG));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getString(), "Empty");
    // With the same empty item, the second argument alone decides whether the "Empty" caption is
    // there.
    slot->setItem(owned("empty", 0), false);
    EXPECT_EQ(slot->getContent()->getChildByTag(EquipmentButton::EMPTY_TAG), nullptr);

    // Kind 5 is refused with null, while 1 and 4 are accepted in this test.
    EXPECT_EQ(EquipmentButton::create(5, nullptr, 1, 0, 0, 0), nullptr);
    // This overload takes texts where the first took numbers, and the item is given at creation,
    // so the rows exist without a call to setItem.
    EquipmentButton* accessory = EquipmentButton::create(4, owned("9", 4000001), "3", 0, "", 0);
    auto* firstRow = accessory->getContent()->getChildByTag(EquipmentButton::APPEAL_ICON_TAG);
    ASSERT_NE(firstRow, nullptr);
    EXPECT_FLOAT_EQ(firstRow->getPositionY(), -50.f);
}

TEST_F(SpecialButtonTest, CureButtonAlwaysPostsTheGlobalPotionEvent) {
    CureButton* cure = CureButton::create();
    ASSERT_NE(cure, nullptr);
    place(cure, Vec2(320, 480));
    // Switched off on purpose: the tap below must still reach the global mailbox, with value 0,
    // and leave the state's own pair empty.
    cure->setGlobal(false);
    cure->setShine(true);
    step(0.5f);
    down(Vec2(320, 480));
    up(Vec2(320, 480));
    EXPECT_EQ(int(tovra::EventManager::getInstance()->getEvent().event), 5);
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().value, 0);
    EXPECT_EQ(root->getEvent().event, 0);
    // One tap plays two sounds.
    EXPECT_EQ(soundCount(), 2u);
    step(0.2f);
    // The size after the tap has settled is 0.6, not 1.
    EXPECT_FLOAT_EQ(cure->getScale(), 0.6f);
    EXPECT_GE(cure->numberOfRunningActions(), 1u) << "the blinking starts again";
}

// A screen that reads its event every frame and starts a login for each login press it reads,
// as the friend and ranking screens do.
class LoginScreen : public State {
public:
    static LoginScreen* create() {
        auto* state = new LoginScreen();
        // A state whose initView fails is deleted here and null is returned, so releaseLater is
        // only reached by one that was set up.
        if (!state->initView(false)) {
            delete state;
            return nullptr;
        }
        state->releaseLater();
        return state;
    }
    void update(float) override {
        // Popping takes the pair out of the state, so one post counts as one login however many
        // frames follow. Any other event read here is dropped.
        if (popEvent().event == kLogin) ++logins;
    }
    static constexpr int kLogin = 3;
    int logins = 0;
};

TEST_F(SpecialButtonTest, TheLoginButtonAsksOnceAPressAlreadyAtTheFingersDown) {
    // An interval of 0 runs this on every frame, so the pushed screen gets its update during
    // step() and can read its events.
    layer->schedule([](float dt) { StateManager::getInstance()->update(dt); }, 0.f, "step");
    LoginScreen* screen = LoginScreen::create();
    StateManager::getInstance()->pushState(screen, nullptr);
    SocialLoginButton* login = SocialLoginButton::create(LoginScreen::kLogin);
    ASSERT_NE(login, nullptr);
    login->setPosition(320.f, 480.f);
    screen->addChild(login);
    step(0.1f);

    // A tap: the screen reads the press-down's post in the frame before the release, and the
    // release asks nothing more (a second login would bring a second failure notice).
    ASSERT_TRUE(test_support::tap(screen, LoginScreen::kLogin));
    step(0.5f);
    EXPECT_EQ(screen->logins, 1);

    // The finger goes down and slides off: the press has asked already.
    const engine::Vec2 at = login->getParent()->convertToWorldSpace(login->getPosition());
    engine::testing::touchDown(0, at);
    // Gives the screen frames to read the post of the press before the finger leaves.
    step(0.1f);
    engine::testing::touchMove(0, at + engine::Vec2(0.f, 400.f));
    engine::testing::touchUp(0, at + engine::Vec2(0.f, 400.f));
    step(0.5f);
    // The count runs on from the tap: one login there and one here, none from the release outside
    // the button.
    EXPECT_EQ(screen->logins, 2);
}

TEST_F(SpecialButtonTest, GachaCaptionsStackWhicheverComesFirst) {
    auto row = tovra::MasterBoxButtonModel::create(0);
    // The captions are set in both orders, and each must end at its own height, 115 and 85, so
    // neither place may depend on which caption came first.
    for (int order = 0; order < 2; ++order) {
        auto* gacha = tovra::GachaButton::create(row, 10, 0, false);
        ASSERT_NE(gacha, nullptr);
        if (order == 0) {
            gacha->setDiscountText("-10%");
            gacha->setAssuranceText("SR!");
        } else {
            gacha->setAssuranceText("SR!");
            gacha->setDiscountText("-10%");
        }
        EXPECT_FLOAT_EQ(gacha->getDiscountCaption()->getPositionY(), 115.f);
        EXPECT_FLOAT_EQ(gacha->getAssuranceCaption()->getPositionY(), 85.f);
        // A count of 0 hides the caption but keeps its node, which can still be fetched.
        gacha->setDrawCount(0);
        EXPECT_FALSE(gacha->getDrawCountCaption()->isVisible());
    }
}

TEST_F(SpecialButtonTest, AppealDiffSignsAndPercent) {
    auto player = tovra::PlayerModel::createWithParams("Ann", "u1", 2);
    auto plain = owned("1", 1000001);
    player->setRightHand(plain);
    // Run after the item is put in the hand and before any comparison, so the player's values
    // include the worn item.
    player->updateStatus();
    AppealDiffPanel* diff = AppealDiffPanel::create();
    diff->setModel(owned("2", 1000002), plain, player);
    // The separators are labels of their own, hence the ", " entries. The last value starts with
    // the true minus sign U+2212, not a hyphen, and a comparison with "-2" would fail.
    EXPECT_EQ(rowTexts(diff), (std::vector<std::string>{"+5", ", ", "+10%", ", ", "\u22122"}));

    // A different item with the same master and level has no difference to show, so the row holds
    // a single "Same" instead of zeros.
    diff->setModel(owned("3", 1000001), plain, player);
    EXPECT_EQ(rowTexts(diff), std::vector<std::string>{"Same"});
    diff->setModel(owned("4", 4000001), plain, player);  // another kind: nothing
    EXPECT_TRUE(rowTexts(diff).empty());
    // rowTexts sees only labels; this also proves that no picture or empty row is left from the
    // model before.
    EXPECT_EQ(diff->getContent()->getChildrenCount(), 0u);

    AppealPanel* appeal = AppealPanel::create(20);
    appeal->setModel(owned("5", 1000002), plain, player);
    EXPECT_EQ(appeal->getHeight(), 60);  // two rows of 30; the diff row adds nothing
}

TEST_F(SpecialButtonTest, StatusAndRecordPanels) {
    auto* status = tovra::StatusPanel::create();
    status->setQuestionAll();
    // Set after the question marks, so it replaces only the first of the six values.
    status->setHp(120);
    EXPECT_EQ(status->getValueLabel(0)->getString(), "120");
    for (int i = 1; i < 6; ++i) EXPECT_EQ(status->getValueLabel(i)->getString(), "???");
    status->setColorAt(5, tovra::ColorCode::STATUS_PLUS);
    EXPECT_EQ(status->getValueLabel(5)->getColor(), tovra::ColorCode::STATUS_PLUS);

    // The rate is wins out of all matches in percent: 3 of 4 gives 75, and 1 of 3 gives 33.3,
    // shown as 33. With no matches the total is 0 and the rate must read "0".
    for (auto [wins, losses, rate] : {std::tuple{3, 1, "75"}, {0, 0, "0"}, {1, 2, "33"}}) {
        auto* record = tovra::GuardianStatsPanel::create(wins, losses);
        EXPECT_EQ(record->getValueLabel(0)->getString(), std::to_string(wins + losses));
        EXPECT_EQ(record->getValueLabel(1)->getString(), std::to_string(wins));
        EXPECT_EQ(record->getValueLabel(2)->getString(), rate);
    }

    AppealGridPanel* grid = AppealGridPanel::create(owned("6", 4000001));
    ASSERT_NE(grid, nullptr);
    // Relies on the frame being the grid's first child; anything added before it would make the
    // cast give null.
    auto* frame = dynamic_cast<FrameBox*>(grid->getChildren()[0]);
    ASSERT_NE(frame, nullptr);
    // The frame is placed by its centre, so half of 70 below zero puts its top edge at 0.
    EXPECT_FLOAT_EQ(frame->getPositionY(), -35.f);  // one value: 70 high
}

}  // namespace
}  // namespace panel_test
