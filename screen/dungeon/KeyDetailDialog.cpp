/*
 * Shows which key a locked door needs, with the key's icon, until a tap. init builds the text
 * window, the tap catcher and the icon; update waits for the catcher's close event, then sends the
 * icon out, the window after it, and pops the state.
 */
#include "screen/dungeon/KeyDetailDialog.h"

#include "Classes/Util/TemplateModel.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"
#include "ui/Dialog.h"
#include "ui/ItemImage.h"

namespace tovra {

KeyDetailDialog* KeyDetailDialog::create(int keyItemId) {
    return engine::twoPhaseCreate(new KeyDetailDialog(), [&](KeyDetailDialog* d) { return d->init(keyItemId); });
}

bool KeyDetailDialog::init(int id) {
    if (!initDialog(true)) return false;
    keyItemId = id;
    auto item = MasterItemModel::create(id);
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_door_need"));
    // An id without an item puts an empty name into the text, so the window still opens.
    text->assign("#1#", item ? item->getName() : std::string());

    engine::Node* window = engine::Node::create();
    window->setPosition(engine::Vec2(320.f, 455.f));
    addChild(window);
    setWindow(window);
    if (Dialog* dialog = Dialog::create(true)) {
        dialog->addText(text->toString());
        // Relative to the window node at (320, 455), which puts the text at y = 455 - 147 = 308 on
        // the screen.
        dialog->setPosition(engine::Vec2(0.f, -147.f));
        window->addChild(dialog, 0, TAG_TEXT);
    }
    if (!tap_to_close::addCatcher(this)) return false;
    if (ItemImage* icon = ItemImage::create(id)) {
        icon->setPosition(engine::Vec2(320.f, 600.f));
        icon->setScale(0.f);
        // The icon is a child of the state, not of the window, so it has its own in and out
        // animations and update finds it by this tag.
        addChild(icon, 1, TAG_ICON);
        icon->animIn(8.f, false);
    }
    AnimIn(nullptr);
    return true;
}

void KeyDetailDialog::update(float dt) {
    (void)dt;
    // Once closing is set the test stops before popEvent, so further taps cannot start a second
    // close.
    if (closing || popEvent().event != tap_to_close::EVENT_CLOSE) return;
    closing = true;
    // Run as an action of this state, which makes capturing this sound: the action belongs to the
    // node it uses.
    auto windowOut = engine::act::call([this] {
        AnimOut([] { StateManager::getInstance()->popState(); });
    });
    // The icon leaves first, then the window.
    if (auto* icon = dynamic_cast<ItemImage*>(getChildByTag(TAG_ICON))) {
        icon->animOut();
        runAction(engine::act::sequence({engine::act::delay(ICON_OUT_SECONDS), windowOut}));
    } else {
        // Without an icon there is nothing to wait for, so the window leaves without the 0.2
        // second delay.
        runAction(windowOut);
    }
}

}  // namespace tovra
