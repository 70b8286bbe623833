/*
 * Shows a figure and a message, then waits for one tap. init groups both under a container that it
 * registers as the window before starting the opening animation, while the tap button is added to
 * the dialog itself; update turns its event into a single closing animation followed by a pop.
 */
#include "screen/social/TowerCodeSuccessDialog.h"

#include "Classes/Util/TemplateModel.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/Dialog.h"
#include "ui/ScreenButton.h"
#include "view/Avatar.h"

namespace tovra {

TowerCodeSuccessDialog* TowerCodeSuccessDialog::create(std::shared_ptr<PlayerModel> owner) {
    return engine::twoPhaseCreate(new TowerCodeSuccessDialog(),
                                  [&](TowerCodeSuccessDialog* d) { return d->init(owner); });
}

bool TowerCodeSuccessDialog::init(std::shared_ptr<PlayerModel> owner) {
    // Checked before anything is built, as the figure and the message both read the owner.
    if (!owner || !State::initDialog(true)) return false;
    engine::Node* container = engine::Node::create();
    if (container == nullptr) return false;
    container->setPosition(320.f, 455.f);
    container->setTag(TAG_CONTAINER);
    addChild(container);
    setWindow(container);
    if (Avatar* figure = Avatar::create()) {
        figure->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        figure->setModel(owner, true);
        figure->setPosition(0.f, 0.f);
        figure->setState(6, false);
        figure->setTag(TAG_FIGURE);
        // Order 1 puts the figure in front of the message, which is added with the default order.
        container->addChild(figure, 1);
    }
    if (Dialog* message = Dialog::create(true)) {
        message->setPosition(0.f, -185.f);
        message->setTag(TAG_MESSAGE);
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_tower_code_success"));
        // The text holds the marker #1# where the name belongs: "#1# joined" with the name Ann
        // would become "Ann joined".
        text->assign("#1#", owner->getName());
        message->addText(text->toString());
        container->addChild(message);
    }
    if (ScreenButton* tap = ScreenButton::create(0, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0)) {
        tap->setTag(TAG_TAP);
        addChild(tap, 99);
    }
    SE::play("se_open", 0.2f, 0);
    AnimIn({});
    return true;
}

void TowerCodeSuccessDialog::update(float) {
    // popEvent runs on each update, even while closing, so later taps are taken out and dropped.
    // The flag is set before AnimOut; without it a second tap would start another animation and
    // pop one state too many.
    if (popEvent().event != EVENT_CLOSE || closing_) return;
    closing_ = true;
    SE::play("se_close", 0.2f, 0);
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
