/*
 * Sends the typed code for the coupon set by setCouponId, which must be called before yes can send
 * anything useful. The base dialog checks the input and yields the code; the answer then either
 * gives the buttons back or swaps the dialog for a success message.
 */
#include "screen/home/CouponCodeInputDialog.h"

#include "Classes/Util/StringUtil.h"
#include "Classes/Util/TemplateModel.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterCouponModel.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"
#include "ui/MessageDialog.h"

namespace tovra {

CouponCodeInputDialog* CouponCodeInputDialog::create() { return engine::twoPhaseCreate(new CouponCodeInputDialog()); }

bool CouponCodeInputDialog::init() {
    // The field accepts one character more than may be sent, so a code that is too long can be
    // noticed and not silently cut.
    if (!initCodeInput(MasterGameTextModel::get("txt_input_coupon_message"), MAX_CODE_BYTES, FIELD_MAX_LENGTH)) {
        return false;
    }
    AnimIn({});
    return true;
}

void CouponCodeInputDialog::yes() {
    const std::string code = takeCodeToSend();
    // Empty means there is nothing to send, so no request starts.
    if (code.empty()) return;
    std::weak_ptr<bool> alive = aliveToken();
    engine::RefPtr<CouponCodeInputDialog> keep(this);
    UserDataManager::getInstance()->registerCouponCodeAsync(couponId_, code, [this, alive, keep](int status) {
        // keep holds a reference during the request; an expired token drops the answer before any
        // member is used.
        if (alive.expired()) return;
        if (status != 0) {
            // The request layer has shown the error; the code stays for correction.
            restoreButtons();
            return;
        }
        if (yesButton != nullptr) yesButton->animOut();
        if (noButton != nullptr) noButton->animOut();
        AnimOut([this] {
            auto coupon = MasterCouponModel::create(couponId_);
            auto text = TemplateModel::create(MasterGameTextModel::get("txt_completed_coupon"));
            // A coupon missing from the master data leaves the name empty.
            text->assign("#1#", StringUtil::truncate(coupon ? coupon->getName() : "", NAME_WIDTH, ".."));
            if (MessageDialog* done = MessageDialog::create(text->toString(), true, GRAVITY_DEFAULT)) {
                StateManager::getInstance()->setState(done, getCallback());
            } else {
                // Without a message to show, the dialog still has to leave the stack.
                StateManager::getInstance()->popState();
            }
        });
    });
}

}  // namespace tovra
