/*
 * Warns that the item box is over capacity and sells further capacity until the items fit or the
 * player declines. yes looks up the next step and pushes the purchase dialog, whose closing event
 * decides whether this dialog declines, refreshes itself or closes as expanded. Two capacities are
 * in use: getMaxItemCount(2) selects the step to sell, while getMaxItemCount(1) is the one shown
 * and compared with the owned items.
 */
#include "screen/shop/ConfirmItemBoxMaxDialog.h"

#include "Classes/Util/TemplateModel.h"
#include "app/StateManager.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterUserQuotaPurchaseModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/UserQuotaBuyDialog.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"

namespace tovra {

ConfirmItemBoxMaxDialog* ConfirmItemBoxMaxDialog::create() { return engine::twoPhaseCreate(new ConfirmItemBoxMaxDialog()); }

// Looked up afresh on each call, since a purchase moves the capacity and with it the step on
// offer.
std::shared_ptr<MasterUserQuotaPurchaseModel> ConfirmItemBoxMaxDialog::offeredStep() {
    return MasterUserQuotaPurchaseModel::selectByQuotaTypeAndLimit(QUOTA_TYPE,
                                                                  UserDataManager::getInstance()->getMaxItemCount(2));
}

std::string ConfirmItemBoxMaxDialog::countText() const {
    UserDataManager* user = UserDataManager::getInstance();
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_total_own_item"));
    text->assign("#own#", std::to_string(user->getItemCount()));
    text->assign("#max#", std::to_string(user->getMaxItemCount(1)));
    return text->toString();
}

bool ConfirmItemBoxMaxDialog::init() {
    if (!YesNoDialog::init(true, MasterGameTextModel::get("txt_itembox_over_dlg"), true, GRAVITY_DEFAULT)) return false;
    engine::Node* window = dialog != nullptr ? dialog->getWindow() : nullptr;
    DefaultLabel* count = DefaultLabel::create(countText(), 28.f);
    if (window == nullptr || count == nullptr) return false;
    count->setAlignment(engine::TextHAlignment::Right);
    count->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    count->setPosition(280.f, -100.f);
    window->addChild(count, 0, TAG_COUNT);
    // Done before the window comes in, so yes is already disabled when there is no step to sell.
    refreshYes();
    AnimIn(nullptr);
    return true;
}

void ConfirmItemBoxMaxDialog::onEnter() {
    YesNoDialog::onEnter();
    State* current = StateManager::getInstance()->getCurrent();
    TrackingManager::getInstance()->trackState(current != nullptr ? current->getName() : std::string(), getName());
}

void ConfirmItemBoxMaxDialog::refreshYes() {
    if (yesButton != nullptr) yesButton->setEnabled(offeredStep() != nullptr);
}

void ConfirmItemBoxMaxDialog::updateItemInfo() {
    engine::Node* window = dialog != nullptr ? dialog->getWindow() : nullptr;
    if (window == nullptr) return;
    // The label is found by its tag; if it is not there, the text is simply not updated.
    if (auto* count = dynamic_cast<engine::Label*>(window->getChildByTag(TAG_COUNT))) count->setString(countText());
}

void ConfirmItemBoxMaxDialog::yes() {
    if (closing) return;
    const auto offered = offeredStep();
    if (offered == nullptr) {  // the last step is bought: nothing to sell
        refreshYes();
        return;
    }
    // Looks one step ahead, from the capacity this purchase would reach: at 50 with a unit of 5,
    // the lookup uses 55. The purchase dialog is told just whether such a step exists.
    const auto next = MasterUserQuotaPurchaseModel::selectByQuotaTypeAndLimit(
        QUOTA_TYPE, UserDataManager::getInstance()->getMaxItemCount(2) + offered->getUnit());
    UserQuotaBuyDialog* buy = UserQuotaBuyDialog::create(offered, next != nullptr);
    if (buy == nullptr) return;
    // A strong reference keeps this dialog alive until the purchase dialog's callback has run.
    engine::RefPtr<ConfirmItemBoxMaxDialog> self(this);
    StateManager::getInstance()->pushState(buy, [self](StateEvent closed) {
        // Declining the purchase declines this dialog as well, so the player need not answer no
        // twice.
        if (closed.event == UserQuotaBuyDialog::EVENT_NOT_BOUGHT) {
            self->no();
        } else if (closed.event == UserQuotaBuyDialog::EVENT_BOUGHT) {
            UserDataManager* user = UserDataManager::getInstance();
            // One step may not be enough. With 58 items, a capacity raised from 50 to 55 keeps the
            // dialog open with new numbers, while one raised to 60 closes it. A count equal to the
            // capacity fits.
            if (user->getItemCount() > user->getMaxItemCount(1)) {
                self->updateItemInfo();
                self->refreshYes();
            } else {
                self->close(EVENT_EXPANDED);
            }
        }
    });
}

void ConfirmItemBoxMaxDialog::no() { close(EVENT_DECLINED); }

void ConfirmItemBoxMaxDialog::close(int event) {
    // Shared by no and the purchase callback; the first call fixes the event, and later ones are
    // ignored.
    if (closing) return;
    closing = true;
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
    AnimOut([this, event] {
        setEvent(event, 0);
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
