/*
 * Sells one accessory slot from a coin payment panel. init prices the panel for the slot count,
 * update turns the panel's events into eventYes or eventNo, and the purchase answer also ends in
 * eventNo. sending_ blocks input while the purchase is under way, and closing_ lets the closing
 * sequence run once.
 */
#include "screen/items/UnlockAccessoryDialog.h"

#include <string>

#include "app/ColorCode.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterPriceModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/Window.h"

namespace tovra {

UnlockAccessoryDialog* UnlockAccessoryDialog::create(int slotCount) {
    return engine::twoPhaseCreate(new UnlockAccessoryDialog(),
                                  [&](UnlockAccessoryDialog* d) { return d->init(slotCount); });
}

// The price key is numbered one below the slot count: 3 slots reads "accessory_unlock_2", and the
// range 2 to 6 gives keys 1 to 5.
int UnlockAccessoryDialog::getPrice(int slotCount) {
    if (slotCount < 2 || slotCount > 6) return 0;
    return MasterPriceModel::get("accessory_unlock_" + std::to_string(slotCount - 1));
}

bool UnlockAccessoryDialog::init(int slotCount) {
    if (!initDialog(true)) return false;
    slotCount_ = slotCount;
    panel_ = PayingCoinsDialogPanel::create(engine::Size(612.f, 300.f), "");
    DefaultLabel* caption = DefaultLabel::create(MasterGameTextModel::get("txt_unlock_slot"), 30.f);
    if (panel_ == nullptr || caption == nullptr) return false;
    caption->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    caption->setPosition(engine::Vec2(16.f, 260.f));
    caption->setColor(ColorCode::TEXT);
    panel_->getWindow()->addChild(caption);
    panel_->setPrice(getPrice(slotCount));
    panel_->setPosition(engine::Vec2(320.f, 455.f));
    addChild(panel_);
    setWindow(panel_->getWindow());
    AnimIn(nullptr);
    return true;
}

void UnlockAccessoryDialog::onResume() { State::onResume(); }

void UnlockAccessoryDialog::update(float dt) {
    State::update(dt);
    // Popped before the sending_ test, so an event that arrives during the purchase is dropped
    // rather than acted on later.
    const StateEvent pending = popEvent();
    if (sending_) return;  // the answer closes the dialog
    switch (pending.event) {
    case PayingCoinsDialogPanel::NO_EVENT: eventNo(); break;
    case PayingCoinsDialogPanel::PAY_EVENT: eventYes(); break;
    default: break;
    }
}

void UnlockAccessoryDialog::eventYes() {
    if (sending_ || closing_) return;
    panel_->update(0.f);  // the wallet and the price as of now
    UserDataManager* users = UserDataManager::getInstance();
    // Checked after the refresh above, because coins or gems may have changed since the panel was
    // last updated.
    if (!panel_->getCanPay() || users->getTotalGems() < panel_->getPayingGems()) return;
    sending_ = true;
    setOperable(false);
    // Held weakly, as the answer may arrive after the dialog is gone; it is then ignored.
    engine::Weak<UnlockAccessoryDialog> self(this);
    users->unlockAccessoryAsync(slotCount_, panel_->getPayingCoins(), panel_->getPayingGems(), [self](int) {
        if (UnlockAccessoryDialog* dialog = self.get()) dialog->eventNo();
    });
}

// Tests closing_ but not sending_, because the purchase answer closes the dialog through here
// while sending_ is still set.
void UnlockAccessoryDialog::eventNo() {
    if (closing_) return;
    closing_ = true;
    panel_->animOut();
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
