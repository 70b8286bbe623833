/*
 * Shows a room and turns button events into coin drops. init adds the room view, then the buttons,
 * and schedules the frame step last, so update runs with room already set. From then on a frame
 * takes the event in the shared mailbox, converts it to an amount with coinsFor and passes it to
 * the room.
 */
#include "debug/RoomTestScene.h"

#include "app/EventManager.h"
#include "app/RandomManager.h"
#include "debug/TestSceneParts.h"
#include "platform/engine/Layer.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/Room.h"

namespace tovra {

engine::Scene* RoomTestScene::createScene() { return TestSceneParts::wrap(create()); }

RoomTestScene* RoomTestScene::create() { return engine::twoPhaseCreate(new RoomTestScene()); }

bool RoomTestScene::init() {
    // The engine layer's plain initialisation: this scene has no state stack.
    if (!engine::Layer::init()) return false;
    room = TestSceneParts::addRoomView(this);
    if (room == nullptr) return false;
    if (!TestSceneParts::addTextButtons(this,
                                        {{"$10", EVENT_10, 80},
                                         {"$100", EVENT_100, 240},
                                         {"$1000", EVENT_1000, 400},
                                         {"10-200", EVENT_RANDOM, 560}},
                                        engine::Size(120, 80), 80, true))
        return false;
    scheduleUpdate();
    return true;
}

int RoomTestScene::coinsFor(int event) {
    switch (event) {
        case EVENT_10: return 10;
        case EVENT_100: return 100;
        case EVENT_1000: return 1000;
        case EVENT_RANDOM: return RandomManager::getInstance()->getInt(10, 200);
        default: return 0;
    }
}

void RoomTestScene::update(float dt) {
    (void)dt;
    EventManager* mailbox = EventManager::getInstance();
    const int coins = coinsFor(static_cast<int>(mailbox->getEvent().event));
    // Events without an amount give 0 and drop nothing.
    if (coins > 0) room->dropCoins(coins);
    // Emptied after the read: an event left in the mailbox would drop its coins again on the next
    // frame.
    mailbox->clear();
}

}  // namespace tovra
