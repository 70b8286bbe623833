/*
 * Asks for a code, sends it and moves on to the result. init adds the caption and the player's own
 * code to the window that initCodeInput prepares; update handles the copy tap, and yes starts the
 * request whose answer either replaces this dialog or gives the buttons back.
 */
#include "screen/social/TowerCodeInputDialog.h"

#include "app/ColorCode.h"
#include "app/StateManager.h"
#include "bridge/device/BridgeAndroid.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/TowerCodeSuccessDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/MessageButton.h"

namespace tovra {

TowerCodeInputDialog* TowerCodeInputDialog::create(InputType type) {
    return engine::twoPhaseCreate(new TowerCodeInputDialog(), [&](TowerCodeInputDialog* d) { return d->init(type); });
}

bool TowerCodeInputDialog::init(InputType type) {
    inputType_ = type;
    std::string question;
    std::string caption;
    // Another type would leave both texts empty, and yes would ignore the tap.
    if (type == INPUT_TYPE_REGISTER) {
        question = MasterGameTextModel::get("txt_tower_code_dialog");
        caption = MasterGameTextModel::get("txt_tower_code_copy");
    }
    // Has to come first: the code below measures the dialog window and adds children to it.
    if (!initCodeInput(question, MAX_CODE_BYTES, FIELD_MAX_LENGTH)) return false;
    const float width = dialog->getContentSize().width;
    if (DefaultLabel* label = DefaultLabel::create(caption, 22.f)) {
        label->setColor(ColorCode::GRAY_TEXT);
        label->setPosition(width * 0.5f, -380.f);
        label->setTag(TAG_CAPTION);
        dialog->addChild(label, 10);
    }
    if (MessageButton* own = MessageButton::create(UserDataManager::getInstance()->getTowerCode(), EVENT_COPY,
                                                   engine::Size(220, 80))) {
        own->setPosition(width * 0.5f, -450.f);
        own->setTag(TAG_OWN_CODE);
        dialog->addChild(own, 10);
    }
    AnimIn({});
    return true;
}

void TowerCodeInputDialog::update(float dt) {
    YesNoDialog::update(dt);
    // The code is read again at the tap rather than taken from the button's text.
    if (takePending(*this, EVENT_COPY)) {
        BridgeAndroid::getInstance()->copyToPasteBoard(UserDataManager::getInstance()->getTowerCode());
    }
}

void TowerCodeInputDialog::yes() {
    if (inputType_ != INPUT_TYPE_REGISTER) return;
    const std::string code = takeCodeToSend();
    // An empty result means there is nothing to send now, so no request is started.
    if (code.empty()) return;
    // The answer arrives later. The callback holds a reference through keep, and it checks the
    // alive token before it touches any member, so an answer that comes after the token has
    // expired does nothing.
    std::weak_ptr<bool> alive = aliveToken();
    engine::RefPtr<TowerCodeInputDialog> keep(this);
    UserDataManager::getInstance()->registerTowerCodeAsync(
        code, [this, alive, keep](int status, std::shared_ptr<PlayerModel> owner) {
            if (alive.expired()) return;
            // Status 0 without an owner counts as a failure as well, since the next dialog needs a
            // player to show.
            if (status == 0 && owner) {
                // The switch waits for the closing animation. If the success dialog cannot be
                // created, this state is popped instead, so the player is not left on a dialog
                // that has already animated out.
                AnimOut([this, owner] {
                    TowerCodeSuccessDialog* success = TowerCodeSuccessDialog::create(owner);
                    if (success != nullptr) {
                        StateManager::getInstance()->setState(success, getCallback());
                    } else {
                        StateManager::getInstance()->popState();
                    }
                });
                return;
            }
            // The request layer has shown the error; the code stays for correction.
            restoreButtons();
        });
}

}  // namespace tovra
