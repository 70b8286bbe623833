// tovra::CoinCounterLift: keeps the run's coin counter visible above a screen opened over the
// dungeon scene. lift moves the counter from wherever it stands (the scene's header, or a
// lower screen that lifted it before) into the screen, at the same place on screen; giveBack
// returns it to where it was taken from. Screens that lift it in turn give it back in the
// opposite order, so it always stands above the top screen and ends in the header again.
// A screen that leaves without giving it back (cut off by a scene change) only loses the
// counter with itself; the scene keeps its own reference. Main thread only.
#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/RefCounted.h"
#include "ui/MoneyPanel.h"


namespace tovra {


class CoinCounterLift {
public:
    // The counter's z-order inside the lifting screen.
    static constexpr int LIFTED_Z = 1000;

    // Moves the running dungeon scene's coin counter into `screen`; nothing without a scene.
    void lift(engine::Node* screen);
    // Back where lift took it from; nothing when not lifted.
    void giveBack();
    bool isLifted() const { return counter.get() != nullptr; }

private:
    engine::RefPtr<MoneyPanel> counter;
    engine::Weak<engine::Node> from;
    engine::Vec2 position;
    int zOrder = 0;
    int tag = 0;
};

}  // namespace tovra
