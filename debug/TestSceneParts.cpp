/*
 * Supplies the pieces test scenes are put together from, and the frame step for those with a
 * global close button. A scene adds its button and calls attachRoot, which sets up the state stack
 * and starts the updates. From then on closeOnGlobalEvent looks at the mailbox before it steps the
 * stack, so a close request is dealt with ahead of the root state.
 */
#include "debug/TestSceneParts.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/EventManager.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "ui/CommonButton.h"
#include "ui/MessageButton.h"
#include "view/Room.h"

namespace tovra {

namespace {
constexpr int kRoomArt = 1;
constexpr int kRoomZ = 0;  // added first, so beneath what follows at the same z
}  // namespace

engine::Scene* TestSceneParts::wrap(engine::Node* layer) {
    if (layer == nullptr) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    scene->addChild(ScreenManager::getInstance()->createLayer(layer));
    return scene;
}

Room* TestSceneParts::addRoomView(engine::Node* parent) {
    Room* room = Room::create(kRoomArt, false, false, false, false);
    if (room == nullptr || parent == nullptr) return nullptr;
    room->setPosition(engine::Vec2(-64, 220));
    parent->addChild(room, kRoomZ);
    return room;
}

bool TestSceneParts::attachRoot(SceneBase* scene, State* root) {
    if (scene == nullptr || root == nullptr) return false;
    // The stack gets its root before updates are scheduled, so the first frame step already has a
    // state to work on.
    StateManager::getInstance()->init(scene, root, 1);
    scene->scheduleUpdate();
    return true;
}

bool TestSceneParts::addTextButtons(engine::Node* parent, std::initializer_list<TextButton> buttons,
                                    const engine::Size& size, float y, bool global) {
    for (const TextButton& b : buttons) {
        MessageButton* button = MessageButton::create(b.label, b.event, size);
        // A failure part way leaves the buttons added so far on the parent, so a caller should
        // give up its own init on false. An empty list gives true.
        if (button == nullptr || parent == nullptr) return false;
        button->setGlobal(global);
        button->setPosition(engine::Vec2(b.x, y));
        parent->addChild(button);
    }
    return true;
}

CommonButton* TestSceneParts::addGlobalCloseButton(engine::Node* parent) {
    CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE_SCENE);
    if (close == nullptr || parent == nullptr) return nullptr;
    close->setPosition(engine::Vec2(576, 896));
    close->setGlobal(true);
    close->setTag(CLOSE_BUTTON_TAG);
    parent->addChild(close, CLOSE_BUTTON_Z);
    return close;
}

void TestSceneParts::closeOnGlobalEvent(float dt) {
    EventManager* mailbox = EventManager::getInstance();
    if (static_cast<int>(mailbox->getEvent().event) == EVENT_CLOSE_SCENE) {
        engine::Director::getInstance()->popScene();
        mailbox->clear();
    }
    // Runs in the same frame even after a close; as the mailbox has been cleared by then, the root
    // state does not receive event 57.
    StateManager::getInstance()->update(dt);
}

}  // namespace tovra
