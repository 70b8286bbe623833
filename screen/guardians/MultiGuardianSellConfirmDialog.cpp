/*
 * Asks the player to confirm releasing several guardians, then sends the request. init gathers the
 * guardians still owned and their totals, update passes a yes to onYes, which asks once more if a
 * rare one is among them, and send starts the asynchronous sale. The flags sending and closing
 * guard this path: while either is set, button events are dropped. A successful sale closes the
 * dialog with EVENT_RELEASED, a failed one brings the buttons back.
 */
#include "screen/guardians/MultiGuardianSellConfirmDialog.h"

#include <algorithm>

#include "app/StateManager.h"
#include "manager/GuardiansRegularManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/GuardianInfoModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/GuardianHorizontalListCell.h"
#include "screen/guardians/GuardianHorizontalListTable.h"
#include "screen/guardians/GuardianListCell.h"
#include "screen/guardians/GuardianSellDialog.h"
#include "screen/items/MultiSellConfirmFrame.h"
#include "ui/CircleButton.h"
#include "ui/FastScrollView.h"
#include "ui/MoneyPanel.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

MultiGuardianSellConfirmDialog* MultiGuardianSellConfirmDialog::create(const std::vector<std::string>& ids) {
    return engine::twoPhaseCreate(new MultiGuardianSellConfirmDialog(),
                                  [&](MultiGuardianSellConfirmDialog* d) { return d->init(ids); });
}

// Builds guardianIds and guardians in step, so both list the same guardians in the same order.
// With ids a, b and c, where b is gone and a and c sell for 100 and 300, the ids kept are a and c
// and sellingCoins is 400. The coin total is both shown and sent with the sale; the points are
// shown here but not sent.
bool MultiGuardianSellConfirmDialog::init(std::vector<std::string> ids) {
    if (!State::init()) return false;
    sellingCoins = 0;
    gachaPoints = 0;
    guardianIds.clear();
    guardians.clear();
    UserDataManager* users = UserDataManager::getInstance();
    for (const std::string& id : ids) {
        auto guardian = users->getGuardianInfo(id);
        if (!guardian) continue;  // released or gone meanwhile: neither counted nor sent
        sellingCoins += users->getGuardianSellingCoins(id);
        gachaPoints += GuardianListCell::releasePoints(*guardian);
        guardianIds.push_back(id);
        guardians.push_back(std::move(guardian));
    }

    MultiSellConfirmFrame::Parts frame;
    // The result is checked after the strip is created, before any of the frame's parts are used.
    const bool built = MultiSellConfirmFrame::build(this, MasterGameTextModel::get("txt_multi_guardian_sell_confirm"),
                                                    EVENT_YES, EVENT_NO, sellingCoins, gachaPoints, frame);
    coinPanel = frame.coins;
    pointPanel = frame.points;
    noButton = frame.no;
    yesButton = frame.yes;
    scrollView = frame.stripView;
    strip = GuardianHorizontalListTable::create(GuardianHorizontalListTable::LIST_TYPE_RELEASE);
    if (!built || !strip) return false;
    strip->setPosition(engine::Vec2(0.f, 0.f));
    strip->setScroll(scrollView);
    strip->setClippingArea(ScrollViewClip::sceneRect(scrollView));
    strip->prepare();
    scrollView->getScrollLayer()->addChild(strip);
    strip->setData(guardians);
    // The strip scrolls sideways: its width is one cell per guardian kept, and its height a single
    // cell.
    scrollView->setScrollSize(engine::Size(GuardianHorizontalListCell::WIDTH * float(guardians.size()),
                                           GuardianHorizontalListCell::HEIGHT));
    scrollView->scrollToTop();
    AnimIn(nullptr);
    return true;
}

void MultiGuardianSellConfirmDialog::update(float dt) {
    (void)dt;
    // Popped before the flags are tested, so a press during the sale or the closing animation is
    // discarded and can't fire afterwards.
    const StateEvent pending = popEvent();
    if (sending || closing) return;
    switch (pending.event) {
    case EVENT_NO: close(false); break;
    case EVENT_YES: onYes(); break;
    default: break;  // the strip's taps and long presses do nothing here
    }
}

void MultiGuardianSellConfirmDialog::onYes() {
    const bool rare = std::any_of(guardians.begin(), guardians.end(),
                                  [](const auto& g) { return GuardianSellDialog::isRare(g->getRarity()); });
    if (!rare) {
        send();
        return;
    }
    // The second question may be answered when this dialog no longer exists, so the callback holds
    // it weakly.
    engine::Weak<MultiGuardianSellConfirmDialog> self(this);
    MultiSellConfirmFrame::confirmRare("txt_warning_guardian_rare_contains", [self] {
        if (self) self->send();
    });
}

// Reached directly from onYes or later from the rare warning, which is why the flags are tested
// again here and not just in update.
void MultiGuardianSellConfirmDialog::send() {
    if (sending || closing) return;
    if (guardianIds.empty()) {
        close(false);  // nothing the player still owns is left to release
        return;
    }
    // Set before the request starts, so that the reply, whenever it comes, is what clears it.
    sending = true;
    yesButton->animOut();
    noButton->animOut();
    engine::Weak<MultiGuardianSellConfirmDialog> self(this);
    UserDataManager::getInstance()->sellGuardianAsync(guardianIds, sellingCoins, [self](int status) {
        // Runs before the dialog is looked up, so the guardian manager is brought in line with the
        // user data even if the dialog is gone, and after a failed sale too.
        GuardiansRegularManager::getInstance()->sync(UserDataManager::getInstance()->getGuardiansInfo(false));
        MultiGuardianSellConfirmDialog* dialog = self.get();
        if (!dialog) return;
        // Cleared on success and failure alike; after a failure the player can press yes again
        // with the same ids and total.
        dialog->sending = false;
        if (status == 0) {
            dialog->close(true);
            return;
        }
        dialog->yesButton->animIn();
        dialog->noButton->animIn();
    });
}

// Runs once, as closing is never reset. After a sale the buttons have already been animated out by
// send, so this is done here just for the other case.
void MultiGuardianSellConfirmDialog::close(bool released) {
    if (closing) return;
    closing = true;
    if (!released) {
        yesButton->animOut();
        noButton->animOut();
    }
    AnimOut([this, released] {
        // The event is set before popState, while this dialog is still on the state stack.
        if (released) setEvent(EVENT_RELEASED, 0);
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
