/*
 * Shows one day's login bonus as a dialog with the day text, the reward's picture and, where one
 * can be found, its name. init builds the whole screen in one pass, and addName turns the reward
 * type and id into a name through master data. The dialog node has to exist before addName runs,
 * because the name label and the recipe icon become its children. After that, update waits for the
 * full-screen button's event and starts the closing animation, whose callback pops the state.
 */
#include "screen/home/TutorialLoginBonusDetailDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterLoginBonusItemModel.h"
#include "master/MasterRecipeModel.h"
#include "master/MasterTicketModel.h"
#include "model/GiftType.h"
#include "platform/base/Log.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/LoginBonusModelStruct.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/ExpandedSprite.h"
#include "ui/GiftImage.h"
#include "ui/ScreenButton.h"

namespace tovra {

namespace {
constexpr const char* kLogTag = "LoginBonusNotice";
constexpr float kNameY = -230.f;

// An id of zero or below, or one without a master item, gives an empty string, which addName
// treats as "no name".
std::string itemName(int itemId) {
    const auto item = itemId > 0 ? MasterItemModel::create(itemId) : nullptr;
    return item ? item->getName() : std::string();
}
}  // namespace

TutorialLoginBonusDetailDialog* TutorialLoginBonusDetailDialog::create(const std::shared_ptr<LoginBonusModelStruct>& day) {
    return engine::twoPhaseCreate(new TutorialLoginBonusDetailDialog(),
                                  [&](TutorialLoginBonusDetailDialog* d) { return d->init(day); });
}

bool TutorialLoginBonusDetailDialog::init(const std::shared_ptr<LoginBonusModelStruct>& day) {
    if (!initDialog(true)) return false;
    // Checked before the sound and the first child, so a missing day or item ends init silently.
    if (day == nullptr || day->item == nullptr) return false;
    SE::play("se_treasure", 0.5f);
    dialog_ = Dialog::create(false, engine::Size(612.f, 650.f));
    if (dialog_ == nullptr) return false;
    dialog_->setTag(DIALOG_TAG);
    dialog_->setPosition(320.f, 500.f);
    addChild(dialog_);

    const MasterLoginBonusItemModel& item = *day->item;
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_login_bonus_dialog"));
    // For receive days of 3, the placeholder "#1#" in the game text becomes 3.
    text->assign("#1#", item.getReceiveDays());
    if (DefaultLabel* label = DefaultLabel::create(text->toString(), 36.f)) {
        label->setPosition(0.f, 230.f);
        label->setAlignment(engine::TextHAlignment::Center);
        label->setColor(ColorCode::TEXT);
        dialog_->addChild(label);
        dayLabel_ = label;
    }
    gift_ = GiftImage::create(item.getRewardType(), item.getRewardId(), item.getAmount(), true, true);
    if (gift_ != nullptr) {
        gift_->setPosition(0.f, -50.f);
        dialog_->addChild(gift_);
    }
    addName(item.getRewardType(), item.getRewardId());

    ScreenButton* tap =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_TAP, 0);
    // The day label and the picture may be missing, but not this button: update closes only on its
    // event, so without it the dialog could not be dismissed.
    if (tap == nullptr) return false;
    tap->setName("tap");
    addChild(tap, 2);
    setWindow(dialog_);
    AnimIn(nullptr);
    return true;
}

// A recipe is named after the item it makes and a ticket after the item it refers to, so both need
// a second lookup; a miss at either stage leaves the name empty.
void TutorialLoginBonusDetailDialog::addName(int rewardType, int rewardId) {
    std::string name;
    switch (rewardType) {
        case GIFT_TYPE_RECIPE: {
            const auto recipe = MasterRecipeModel::create(rewardId);
            const auto product = recipe ? recipe->getMasterItemModel() : nullptr;
            name = product ? product->getName() : std::string();
            break;
        }
        case GIFT_TYPE_TICKET: {
            const auto ticket = MasterTicketModel::create(rewardId);
            name = ticket ? itemName(ticket->getItemId()) : std::string();
            break;
        }
        case GIFT_TYPE_ITEM:
            name = itemName(rewardId);
            break;
        default:
            return;  // the picture alone
    }
    if (name.empty()) {
        platform::log(platform::Priority::Warn, kLogTag, "no name for reward type %d id %d", rewardType, rewardId);
        return;
    }
    if (rewardType == GIFT_TYPE_RECIPE) {
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_recipe_of"));
        text->assign("#1#", name);
        nameLabel_ = DefaultLabel::create(text->toString(), 32.f);
        if (nameLabel_ == nullptr) return;
        nameLabel_->setPosition(0.f, kNameY);
        dialog_->addChild(nameLabel_);
        if (ExpandedSprite* icon = ExpandedSprite::create(AssetPathLookup::getAssetPath("image/ui/btn_recipe.png"))) {
            icon->setScale(0.4f);
            icon->setAnchorPoint(engine::Vec2(1.f, 0.5f));
            // The icon's anchor is the middle of its right edge, so it ends where the centred text
            // begins: a label 200 wide puts that edge at x = -100.
            icon->setPosition(-nameLabel_->getContentSize().width / 2.f, kNameY);
            dialog_->addChild(icon);
            recipeIcon_ = icon;
        }
        return;
    }
    DefaultLabel* label = DefaultLabel::create(name, 32.f);
    if (label == nullptr) return;
    label->setPosition(0.f, kNameY);
    // A width of 480 in the 612-wide dialog leaves 66 on each side.
    label->setDimensions(480.f, 0.f);
    label->setAlignment(engine::TextHAlignment::Center);
    label->setColor(ColorCode::TEXT);
    dialog_->addChild(label);
    nameLabel_ = label;
}

void TutorialLoginBonusDetailDialog::update(float dt) {
    State::update(dt);
    // The event is taken off before closing_ is tested, so taps during the closing animation are
    // consumed and dropped, and popState is not requested twice.
    if (popEvent().event != EVENT_TAP || closing_) return;
    closing_ = true;
    SE::play("se_spell2", 0.3f);
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
