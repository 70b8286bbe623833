// LayerBase: the base of every scene layer, state, dialog and scroll view.
//
// Screen lock: a counted lock. While a layer holds a lock its full-screen blocker is enabled and
// the engine's event dispatcher is switched off. The dispatcher is ONE switch for the whole
// engine, so the effect is global although the count is per layer: whoever locks a layer must
// unlock the same layer. Surplus unlocks never drive the count below 0; each one switches input
// back on.
//
// Input hold: while a state's exit runs (State::AnimOut) input is held off for every layer. An
// unlock meanwhile (another state's animation ending, a dialog closing) does not switch input
// on; the switch-on waits for the last hold to go, and a lock taken in between cancels it.
// Otherwise a tap would reach a global button (the home's gem "+") over a state on its way out.
//
// Operable switch: as for ViewBase (see app/OperableWalk.h); hiding the layer also switches it
// and its subtree off.
#pragma once

#include "app/OperableNode.h"
#include "platform/engine/Layer.h"

namespace tovra {
class ScreenButton;
}

class LayerBase : public OperableNode<engine::Layer> {
public:
    // Z-order of the blocker: above everything a screen adds.
    static constexpr int BLOCKER_Z_ORDER = 2147483647 - 100;

    // Creates the blocker (disabled, no debug outline) above all children, then runs the engine
    // layer's own initialisation and returns its result.
    bool init() override;

    // true takes one lock, false releases one.
    void lockScreen(bool lock);
    bool isLock() const { return lockCount > 0; }
    int getLockCount() const { return lockCount; }
    // Unlocks that found no lock held (each released someone else's lock or nothing), counted
    // since the layer was made, so that tests can show no flow gives back a lock it did not take.
    int getSurplusUnlockCount() const { return surplusUnlocks; }

    // Switches the (global) event dispatcher for `node` and, with it, every node. Switching on
    // waits while input is held.
    void recursiveLock(engine::Node* node, bool enabled);

    // One hold more or less (see above); the last release carries out a waiting switch-on.
    static void holdInput();
    static void releaseInput();
    static int getInputHolds() { return inputHolds; }


    // Called by the application when the app leaves and re-enters the foreground; scenes
    // override them.
    virtual void onBackground() {}
    virtual void onForeground() {}

    // The full-screen touch blocker (null before init).
    tovra::ScreenButton* getBlocker() const { return blocker; }

protected:
    LayerBase() = default;

private:
    static int inputHolds;
    static bool switchOnWaiting;  // an unlock came while input was held

    int lockCount = 0;
    int surplusUnlocks = 0;
    tovra::ScreenButton* blocker = nullptr;  // held by the engine's child reference
};
