/*
 * Keeps one pending event in a shared instance; both setters end in the same overwrite.
 */
#include "app/EventManager.h"

namespace tovra {

EventManager* EventManager::getInstance() {
    static EventManager instance;
    return &instance;
}

void EventManager::setEvent(GlobalEvent::Event event, int value) {
    slot_.event = event;
    slot_.value = value;
}

void EventManager::setEvent(int event, int value) {
    // The enum is based on int, so codes without an enumerator survive the cast.
    setEvent(static_cast<GlobalEvent::Event>(event), value);
}

EventManager::Slot EventManager::getEvent() const {
    return slot_;
}

void EventManager::clear() {
    slot_ = Slot{};
}

}  // namespace tovra
