// The global event mailbox: one slot of (code, value), through which buttons and views reach
// the scene that owns them (or one of its phases) rather than the current state. The polling
// scene reads it with getEvent() each frame and clears it once it acted.
// Easily missed: the slot holds ONE event; a second setEvent before the reader's frame
// overwrites the first, which is then lost. Main thread only; no lock.
#pragma once

#include "app/GlobalEvent.h"

namespace tovra {

class EventManager {
public:
    struct Slot {
        GlobalEvent::Event event = GlobalEvent::NONE;
        int value = 0;
        bool operator==(const Slot&) const = default;
    };

    // Created on first use, never destroyed.
    static EventManager* getInstance();

    // Overwrites the slot.
    void setEvent(GlobalEvent::Event event, int value);
    void setEvent(int event, int value);
    // The pending pair, left in the slot; (0, 0) when empty.
    Slot getEvent() const;
    // Empties the slot.
    void clear();

private:
    EventManager() = default;

    Slot slot_;
};

}  // namespace tovra
