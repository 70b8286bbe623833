/*
 * Builds a yes/no dialog around a two-part message and turns its answers into granted turns or a
 * refusal notice. init stores the offer number, looks up the text pair for it and animates the
 * window in. The closing flag is shared by both answers: once yes has run, neither answer does
 * anything more while the window animates out.
 */
#include "screen/dungeon/FreeTurnDialog.h"

#include "app/ColorCode.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "app/SE.h"
#include "ui/CircleButton.h"
#include "ui/Dialog.h"
#include "ui/MessageDialog.h"

namespace tovra {

FreeTurnDialog* FreeTurnDialog::create(int offer) {
    return engine::twoPhaseCreate(new FreeTurnDialog(), [&](FreeTurnDialog* s) { return s->init(offer); });
}

// Offers 3, 4 and up share the last pair. An offer of 0 or less returns two empty keys, which init
// shows as empty text without asking the text table.
std::pair<std::string, std::string> FreeTurnDialog::textKeys(int offer) {
    if (offer == 1) return {"txt_free_turn_one", "txt_free_turn_one_footer"};
    if (offer == 2) return {"txt_free_turn_two", "txt_free_turn_two_footer"};
    if (offer >= 3) return {"txt_free_turn_three", "txt_free_turn_three_footer"};
    return {};
}

bool FreeTurnDialog::init(int offer) {
    if (!initGem(0, true, true, 320, 510)) return false;
    count = offer;
    const auto [mainKey, footerKey] = textKeys(offer);
    Dialog* message = Dialog::create(false);
    if (!message) return false;
    message->addText(mainKey.empty() ? std::string() : MasterGameTextModel::get(mainKey));
    message->addText("\n" + (footerKey.empty() ? std::string() : MasterGameTextModel::get(footerKey)), ColorCode::RED);
    message->setPosition(engine::Vec2(320.f, 540.f));
    addChild(message, 0, TAG_MESSAGE);
    for (CircleButton* button : {yesButton, noButton})
        if (button) button->setPositionY(button->getPositionY() + BUTTON_RAISE);
    setWindow(message);
    SE::play("se_open", 0.2f);
    AnimIn(nullptr);
    return true;
}

void FreeTurnDialog::yes() {
    if (closing) return;
    // Set before the turns are added, because a second yes during the closing animation would
    // otherwise add another 10.
    closing = true;
    DungeonManager::getInstance()->plusTurn(FREE_TURNS);
    AnimOut([] { StateManager::getInstance()->popState(); });
}

void FreeTurnDialog::no() {
    if (closing) return;
    if (MessageDialog* cancel = MessageDialog::create(MasterGameTextModel::get("txt_free_turn_cancel"), true, GRAVITY_DEFAULT))
        StateManager::getInstance()->pushState(cancel, nullptr);
}

}  // namespace tovra
