/*
 * Offers a choice between leaving the tower and going on to the next floor. init sets up the two
 * buttons and the message; left hands over to the dungeon scene's escape, while right posts the
 * go-upstairs event and pops. Both answers share the closing flag and buttonsOut.
 */
#include "screen/dungeon/MagicCircleEscapeDialog.h"

#include "app/EventManager.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTowerConfigModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonScene.h"
#include "ui/CircleButton.h"
#include "ui/Dialog.h"

namespace tovra {

MagicCircleEscapeDialog* MagicCircleEscapeDialog::create(const std::string& text,
                                                         std::shared_ptr<MasterTowerConfigModel> config) {
    return engine::twoPhaseCreate(new MagicCircleEscapeDialog(),
                                  [&](MagicCircleEscapeDialog* s) { return s->init(text, config); });
}

bool MagicCircleEscapeDialog::init(const std::string& t, std::shared_ptr<MasterTowerConfigModel> c) {
    text = t;
    config = std::move(c);
    // Picks the arrow of the keep-going button: ARROW_BACK for a tower that leads down, ARROW
    // otherwise. A null config counts as leading up.
    const bool down = config && config->getIsDown();
    if (!initTwoButton(false, CircleButton::ESCAPE, MasterGameTextModel::get("txt_exit"), true, 0,
                       down ? CircleButton::ARROW_BACK : CircleButton::ARROW, MasterGameTextModel::get("txt_keep_going"),
                       true, 0, 320, 510)) {
        return false;
    }
    SE::play("se_open", 0.2f);
    Dialog* message = Dialog::create(false);
    if (!message) return false;
    message->addText(text);
    message->setPosition(engine::Vec2(320.f, 550.f));
    addChild(message, 0, TAG_MESSAGE);
    // The message is registered as the window before AnimIn, which takes no node and so relies on
    // it.
    setWindow(message);
    AnimIn(nullptr);
    return true;
}

void MagicCircleEscapeDialog::buttonsOut() {
    // Covers all three button slots and skips the null ones, so it does not depend on which layout
    // was set up.
    for (CircleButton* button : {leftButton, rightButton, centerButton})
        if (button) button->animOut();
}

// The state is not popped here, so it remains on the stack while the escape plays; closing keeps a
// repeated tap from starting the escape again.
void MagicCircleEscapeDialog::left() {
    if (closing) return;
    closing = true;
    buttonsOut();
    AnimOut([this] {
        // Hidden and locked until the run ends under it.
        setVisible(false);
        DungeonScene::escapeToEnd();
    });
}

// This dialog sets up a left and a right button, so the centre action has nothing to do.
void MagicCircleEscapeDialog::center() {}

void MagicCircleEscapeDialog::right() {
    if (closing) return;
    closing = true;
    buttonsOut();
    // The event is posted while this state is still on the stack and the pop follows; both wait
    // for the out-animation, so the climb is not requested while the dialog is still leaving.
    AnimOut([] {
        EventManager::getInstance()->setEvent(GO_UPSTAIRS_EVENT, 0);
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
