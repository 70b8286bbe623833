// Invitation reward badges, the advertisement and the guardian picker.
#include <gtest/gtest.h>

#include "app/ColorCode.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterInvitationRewardModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/Engine.h"
#include "tests/ui/PanelFixture.h"
#include "ui/ExpandedSprite.h"
#include "ui/InvitationRewardPanel.h"
#include "ui/InviteAdvertisementPanel.h"
#include "ui/MessageButton.h"
#include "ui/Number.h"
#include "ui/SelectAvatarNode.h"
#include "view/Avatar.h"

namespace panel_test {
namespace {

using engine::Vec2;
using tovra::InvitationRewardPanel;

class InvitationPanelTest : public PanelFixture {
protected:
    // Returns the first direct child, in child order, whose dynamic type is T or derives from it.
    // It does not descend into grandchildren. Null means no such child, and the tests rely on both
    // outcomes: a figure is present, or none was drawn.
    template <class T>
    static T* childOfType(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        return nullptr;
    }
};

TEST_F(InvitationPanelTest, GuardianBadgeTapsWithTheCharacterAndKeepsItsColours) {
    png("image/ui/btn_select.png", 300, 300);
    // Reward row 2 of the fixture's table carries no gems and guardian id "6". Character 6 is
    // "Saint", so both the figure's name and the tapped value below come from that one row.
    auto* guardian = InvitationRewardPanel::create(InvitationRewardPanel::GUARDIAN,
                                                   tovra::MasterInvitationRewardModel::create(2));
    ASSERT_NE(guardian, nullptr);
    place(guardian, Vec2(320, 480));
    guardian->setDisableColor();
    // Disabling tints the badge's background sprite, while the figure on top must stay white, so a
    // tint spreading to the children would fail here.
    EXPECT_EQ(guardian->getBackground()->getSprite(1)->getColor(), tovra::ColorCode::DISABLE);
    tovra::Avatar* figure = childOfType<tovra::Avatar>(guardian);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getColor(), engine::Rgb::White);
    EXPECT_EQ(figure->getModel()->getName(), "Saint");
    down(Vec2(320, 480));
    up(Vec2(320, 480));
    // The badge reports event 11, with the guardian id turned from the text "6" into the number 6
    // as its value.
    EXPECT_EQ(root->getEvent().event, 11);
    EXPECT_EQ(root->getEvent().value, 6);

    // A guardian id that is no number draws no figure.
    auto bad = tovra::MasterInvitationRewardModel::create(2);
    // The panel itself must still be created from an unreadable id. Only its Avatar child is left
    // out.
    bad->setGuardianId("six");
    auto* none = InvitationRewardPanel::create(InvitationRewardPanel::GUARDIAN, bad);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(childOfType<tovra::Avatar>(none), nullptr);

    auto* gems = InvitationRewardPanel::create(InvitationRewardPanel::GEMS, tovra::MasterInvitationRewardModel::create(1));
    EXPECT_EQ(gems->getNumber()->getFront()->getString(), "+1,500");

    ASSERT_NE(InviteAdvertisementPanel::create(), nullptr);  // the first guardian reward: "6"
}

TEST_F(InvitationPanelTest, PickerCardsAndSelection) {
    auto left = tovra::PlayerModel::createFromCharactorModel(tovra::MasterCharactorModel::create(5));
    auto* picker = tovra::SelectAvatarNode::create(left, nullptr);
    ASSERT_NE(picker, nullptr);
    place(picker, Vec2(320, 480));
    // Only the left player is given. The null on the right yields a disabled card with no more
    // children than a bare MessageButton of the card size.
    EXPECT_FALSE(picker->getButton(tovra::SelectAvatarNode::RIGHT)->getEnabled());
    EXPECT_EQ(picker->getButton(tovra::SelectAvatarNode::RIGHT)->getChildrenCount(),
              MessageButton::create("", 0, engine::Size(280, 310))->getChildrenCount())
        << "an empty card";
    EXPECT_NE(childOfType<tovra::Avatar>(picker->getButton(tovra::SelectAvatarNode::LEFT)), nullptr);

    picker->toggleAvatar(0);
    EXPECT_TRUE(picker->selected(0));
    EXPECT_EQ(picker->getButton(0)->getWindow()->getColor(), engine::Rgb::White);
    picker->toggleAvatar(0);
    EXPECT_FALSE(picker->selected(0));
    EXPECT_EQ(picker->getButton(0)->getWindow()->getColor(), engine::Rgb::Black);
    // Index 7 matches no card: selecting it must change nothing, and asking for it must answer
    // false.
    picker->selectAvatar(7, true);
    EXPECT_FALSE(picker->selected(7));
    EXPECT_FALSE(picker->processEvent({201, 0}));

    down(Vec2(320 - 150, 480));
    up(Vec2(320 - 150, 480));
    // The tap lands at x = 170, on the left half of the picker. One frame later the root state
    // must still hold event 201.
    engine::testing::stepFrames(1);
    EXPECT_EQ(root->getEvent().event, 201);
}

}  // namespace
}  // namespace panel_test
