/*
 * Builds a friend row in two stages: init makes the parts that every row has, and one of the
 * setModel variants then binds a friend and adds the button of that kind. Each variant goes
 * through setModel, which clears the previous button container before a new one is added. The
 * button sits in that tagged container, where setDisabled finds it again. The enabled flag is
 * shared by both sides, so a row may be disabled before or after its button is built.
 */
#include "screen/social/FriendListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "asset/ImageCacheModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterInvitationRewardModel.h"
#include "model/FriendModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/ScreenButton.h"
#include "ui/SystemFontLabel.h"
#include "ui/ToggleButton.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {

// Pictures are scaled to this width whatever their own size: one 102 wide gets scale 0.5.
constexpr float kPictureWidth = 51.f;
constexpr engine::Rgba kDim(0, 0, 0, 100);

// The red button greys out once tapped; the invitation button takes its whole row with it.
class RedButton : public CommonButton {
public:
    static RedButton* create(const std::string& texture, int event, int value) {
        return engine::twoPhaseCreate(new RedButton(), [&](RedButton* b) { return b->init(texture, event, value, true); });
    }
    // The base class handles the release first, while the button is still active; only then is it
    // switched off.
    void onPress(bool down) override {
        CommonButton::onPress(down);
        if (!down) setActive(false);
    }
};

class InviteButton : public MessageButton {
public:
    static InviteButton* create(const std::string& text, int event, int value, FriendListCell* row) {
        return engine::twoPhaseCreate(new InviteButton(), [&](InviteButton* b) {
            // The row is stored before init runs, so it is in place before the button can receive
            // a press.
            b->row = row;
            return b->init(text, event, value, engine::Size(120.f, 50.f), true);
        });
    }
    // On release the whole row is disabled, and setDisabled in turn reaches back to this button
    // and switches it off.
    void onPress(bool down) override {
        MessageButton::onPress(down);
        if (!down && row != nullptr) row->setDisabled(true);
    }

private:
    FriendListCell* row = nullptr;  // the parent's parent, alive while this button is
};

}  // namespace

FriendListCell* FriendListCell::create(const engine::Rect& clip, Type type) {
    return engine::twoPhaseCreate(new FriendListCell(), [&](FriendListCell* c) { return c->init(clip, type); });
}

// The separator line is optional, but a missing picture, name, dim layer or blocker makes init
// fail. The other methods rely on this and use those four without a null check.
bool FriendListCell::init(const engine::Rect& clip, Type type) {
    (void)type;
    if (!ViewBase::init()) return false;
    clippingArea = clip;
    if (engine::Sprite* line = WindowFactory::createLine(0)) addChild(line, 9);
    picture = engine::Sprite::create(AssetPathLookup::getAssetPath(THUMBNAIL));
    nameLabel = SystemFontLabel::create("name", 25.f);
    // The layer is 608 by 92 and is placed at (2, 2), which leaves a margin of 2 on each side of
    // the 612 by 96 row.
    dimLayer = engine::LayerColor::create(kDim, 608.f, 92.f);
    blocker = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, engine::Rect(0.f, 0.f, WIDTH, HEIGHT), EVENT_DISABLED,
                                   -1);
    if (picture == nullptr || nameLabel == nullptr || dimLayer == nullptr || blocker == nullptr) return false;
    picture->setTag(TAG_PICTURE);
    if (picture->getContentSize().width > 0.f) picture->setScale(kPictureWidth / picture->getContentSize().width);
    picture->setPosition(engine::Vec2(45.f, 48.f));
    addChild(picture);
    nameLabel->setTag(TAG_NAME);
    nameLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    nameLabel->setPosition(engine::Vec2(83.f, 48.f));
    nameLabel->setColor(ColorCode::TEXT);
    nameLabel->setDimensions(320.f, 28.f);
    addChild(nameLabel);
    setContentSize(engine::Size(WIDTH, HEIGHT));
    dimLayer->setPosition(engine::Vec2(2.f, 2.f));
    dimLayer->setTag(TAG_DIM);
    dimLayer->setVisible(false);
    addChild(dimLayer, 7);
    blocker->setIsColliderFromParentPos(true);
    blocker->setColliderAnchorPoint(engine::Vec2(0.f, 0.f));
    // The blocker does not swallow the touch, so other listeners can still receive it.
    blocker->setSwallow(false);
    blocker->setTag(TAG_BLOCKER);
    blocker->setVisible(false);
    addChild(blocker, 8);
    return true;
}

// A null friend gives an empty name and the placeholder picture, and no download is started. The
// other variants call this before they add their own parts, since the loop at the end would remove
// them.
void FriendListCell::setModel(const std::shared_ptr<FriendModel>& friendModel) {
    model = friendModel;
    nameLabel->setString(friendModel != nullptr ? friendModel->getName() : std::string());
    // The placeholder goes in at once, so the previous friend's picture is gone while the new one
    // loads.
    picture->setTexture(AssetPathLookup::getAssetPath(THUMBNAIL));
    // The loader is created on first use and kept for later friends.
    if (loader == nullptr) {
        loader = AsyncSpriteHandler::create();
        if (loader != nullptr) addChild(loader);
    }
    pictureUrl = friendModel != nullptr ? friendModel->getThumbnailPathWithSuffix() : std::string();
    if (loader != nullptr && !pictureUrl.empty()) {
        // The callback keeps its own copy of the address, because pictureUrl may have changed by
        // the time the file arrives.
        const std::string asked = pictureUrl;
        loader->getAsyncWithFileFullPath(asked, ImageCacheModel::WEEK, [this, asked](const std::string& local) {
            // A row that moved on to another friend keeps its own picture.
            if (model == nullptr || model->getThumbnailPathWithSuffix() != asked || asked != pictureUrl) return;
            // An empty path or a file that does not load as a texture leaves the placeholder in
            // place.
            if (local.empty() || engine::Director::instance()->textureCache()->load(local) == nullptr) return;
            picture->setTexture(local);
            // The scale is worked out again because the new picture may differ in size from the
            // placeholder: 204 wide gives 0.25.
            if (picture->getContentSize().width > 0.f) {
                picture->setScale(kPictureWidth / picture->getContentSize().width);
            }
        });
    }
    // A rebound row keeps nothing of the kind it showed before.
    for (int tag : {TAG_CONTAINER, TAG_POWER_ICON, TAG_REWARD_NUMBER}) {
        if (engine::Node* old = getChildByTag(tag)) old->removeFromParent();
    }
}

// Gathering the button under one tagged node lets setModel drop it with a single removal. The
// result is null if the node cannot be created, and the callers check for that.
engine::Node* FriendListCell::addContainer() {
    ViewBase* container = ViewBase::create();
    if (container == nullptr) return nullptr;
    container->setTag(TAG_CONTAINER);
    addChild(container, 10);
    return container;
}

void FriendListCell::addRewardMark() {
    // The name starts at x 83. At its usual width of 320 it would reach 403, close to the icon
    // centred at 415; at 260 it ends at 343.
    nameLabel->setDimensions(260.f, 35.f);
    engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_power.png"));
    DefaultLabel* number =
        DefaultLabel::create("+" + std::to_string(MasterInvitationRewardModel::REWARD_POWER_STONE_NUM), 25.f);
    // The mark is added as a whole or not at all: if either part is missing, neither is shown.
    if (icon == nullptr || number == nullptr) return;
    icon->setTag(TAG_POWER_ICON);
    icon->setPosition(engine::Vec2(415.f, 53.f));
    icon->setScale(0.5f);
    addChild(icon);
    number->setTag(TAG_REWARD_NUMBER);
    number->setScale(0.8f);
    number->setPosition(engine::Vec2(415.f - 2.f, 53.f - 25.f));
    addChild(number);
}

void FriendListCell::setModelWithGift(const std::shared_ptr<FriendModel>& friendModel, int index, bool comeback,
                                      bool ticked, bool hideTickBox, bool showReward) {
    if (comeback) {
        if (DefaultLabel* heading = DefaultLabel::create(MasterGameTextModel::get("txt_comeback_target"), 25.f)) {
            heading->setColor(ColorCode::YELLOW);
            heading->setAnchorPoint(engine::Vec2(0.f, 0.5f));
            heading->setPosition(engine::Vec2(20.f, 88.f));
            heading->setTag(TAG_COMEBACK);
            addChild(heading);
        }
        // The name and picture move down by 10, from 48 to 38, to make room for the heading at y
        // 88.
        nameLabel->setPositionY(38.f);
        picture->setPositionY(38.f);
        // The replacement is 112 high, which with the margin of 2 above and below fills the
        // comeback height of 116. If it cannot be created, the old layer stays in use.
        if (engine::LayerColor* tall = engine::LayerColor::create(kDim, 608.f, 112.f)) {
            // The visibility is read before the old layer is removed and then given to the new
            // one, so a row that is already disabled stays dimmed.
            const bool shown = dimLayer->isVisible();
            dimLayer->removeFromParent();
            dimLayer = tall;
            dimLayer->setPosition(engine::Vec2(2.f, 2.f));
            dimLayer->setTag(TAG_DIM);
            dimLayer->setVisible(shown);
            addChild(dimLayer, 7);
        }
    }
    setModel(friendModel);
    engine::Node* container = addContainer();
    // Ticking and unticking send different events, but both carry the row's index as their value.
    ToggleButton* toggle = ToggleButton::create(AssetPathLookup::getAssetPath("image/ui/btn_checkbox.png"),
                                                AssetPathLookup::getAssetPath("image/ui/icon_check.png"), EVENT_TICKED,
                                                EVENT_UNTICKED, index, index);
    if (container != nullptr && toggle != nullptr) {
        toggle->setPosition(engine::Vec2(550.f, 48.f));
        toggle->setToggle(ticked, false);
        toggle->setTag(TAG_BUTTON);
        toggle->setClippingArea(clippingArea);
        // A hidden tick box is still created and tagged, so setDisabled treats it like a visible
        // one.
        toggle->setVisible(!hideTickBox);
        // A button built after the row was disabled has to start switched off, so it takes the
        // stored flag.
        toggle->setEnabled(enabled);
        container->addChild(toggle);
    }
    if (showReward) addRewardMark();
}

void FriendListCell::setModelWithInvite(const std::shared_ptr<FriendModel>& friendModel, int value, bool showReward) {
    setModel(friendModel);
    nameLabel->setDimensions(260.f, 35.f);
    engine::Node* container = addContainer();
    InviteButton* button = InviteButton::create(MasterGameTextModel::get("txt_invitation"), EVENT_INVITE, value, this);
    if (container != nullptr && button != nullptr) {
        button->setFontSize(24);
        button->setClippingArea(clippingArea);
        button->setPosition(engine::Vec2(540.f, 48.f));
        button->setTag(TAG_BUTTON);
        button->setEnabled(enabled);
        container->addChild(button);
    }
    if (showReward) addRewardMark();
}

void FriendListCell::setModelWithRequest(const std::shared_ptr<FriendModel>& friendModel, int index) {
    // The blocker posts event -1 as well, with the value -1. The index passed here as the value
    // tells the two apart as long as it is not negative.
    setModelWithRedButton(friendModel, MasterGameTextModel::get("txt_request_button"), -1, index);
}

void FriendListCell::setModelWithRedButton(const std::shared_ptr<FriendModel>& friendModel, const std::string& text,
                                           int event, int value) {
    setModel(friendModel);
    engine::Node* container = addContainer();
    RedButton* button = RedButton::create(AssetPathLookup::getAssetPath("image/ui/btn_powerup.png"), event, value);
    // Without a container or a button the row still shows its picture and name.
    if (container == nullptr || button == nullptr) return;
    if (DefaultLabel* label = DefaultLabel::create(text, 24.f)) {
        label->setColor(ColorCode::ITEM_OPTION_BUTTON);
        const engine::Size size = button->getMainTextureSize();
        // The label is a child of the button, so half the texture size puts it in the middle: a
        // 100 by 60 texture gives (50, 30).
        label->setPosition(engine::Vec2(size.width / 2.f, size.height / 2.f));
        button->addChild(label);
    }
    button->setClippingArea(clippingArea);
    button->setPosition(engine::Vec2(528.f, 48.f));
    button->setTag(TAG_BUTTON);
    button->setEnabled(enabled);
    container->addChild(button);
}

void FriendListCell::setDisabled(bool disabled) {
    // The flag is stored even when there is no button yet, because the variants read it when they
    // create one. Passing false reverses all three effects: dimming, blocker and button state.
    enabled = !disabled;
    dimLayer->setVisible(disabled);
    blocker->setVisible(disabled);
    if (engine::Node* container = getChildByTag(TAG_CONTAINER)) {
        // The button is a child of the container, not of the row, hence the search in two steps. A
        // row bound with plain setModel has no container and is just dimmed and blocked.
        if (auto* button = dynamic_cast<Button*>(container->getChildByTag(TAG_BUTTON))) button->setEnabled(!disabled);
    }
}

}  // namespace tovra
