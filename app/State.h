// State: the base of every screen and dialog. A scene shows one stack of states (StateManager);
// the top one is current and the only one whose per-frame step runs. A state is driven by one
// pending (event, value) pair: buttons write it, the state's update() reads it with popEvent()
// and acts on it, and when the state is popped its last pending pair goes to the callback of
// the state that opened it.
//
// Easily missed:
//   - While AnimIn or AnimOut runs the screen is locked (no input reaches anything) and
//     popEvent() yields (0, 0) without consuming the pending pair.
//   - AnimOut clears the animating flag BEFORE its completion runs, so a completion that pops
//     the state hands the opener the real pending pair; the unlock runs after the completion,
//     even when the completion removed the state (the action runner keeps it alive for that
//     step).
//   - A state removed while an animation runs (popped or replaced from outside, or closed by
//     an exit that began during its entrance) gives back the locks of the animations that the
//     removal stopped, so the screen does not stay locked.
//   - An animation started before the state is on stage (AnimIn in init, as most screens do)
//     takes its lock when the state enters: its actions wait for the stage anyway, and a state
//     made and never shown locks nothing. Its waiting actions keep it alive, though (the
//     engine's action runner holds a node while its actions run, on stage or not): whoever
//     makes a state and then does not show it lets go of it with discardUnshown().
//   - While AnimOut runs no unlock anywhere gives input back (LayerBase's input hold): a tap
//     cannot reach a global button, or the state below, over a state on its way out.
//   - The state's own touch listeners claim every remaining first-finger touch, so states lower
//     in the stack never receive input. Second fingers are refused everywhere.
#pragma once

#include <functional>
#include <string>

#include "app/LayerBase.h"
#include "platform/engine/Types.h"

namespace engine {
class LayerColor;
class Node;
class Touch;
}  // namespace engine

class State : public LayerBase {
public:
    // A pair handed from a closing state to its opener. (0, 0) means no event.
    struct StateEvent {
        int event = 0;
        int value = 0;
        bool operator==(const StateEvent&) const = default;
    };
    using Callback = std::function<void(StateEvent)>;

    // Flick codes, written into the state's own pending event.
    static constexpr int FLICK_LEFT = 6543;
    static constexpr int FLICK_RIGHT = 6544;
    static constexpr int FLICK_DOWN = 6545;
    static constexpr int FLICK_UP = 6546;
    // A movement must exceed this (design units) to count as a flick.
    static constexpr float FLICK_DISTANCE = 40.f;

    ~State() override;

    // initView(true).
    bool init() override;

    virtual bool getFlick() const { return flick; }
    virtual void setFlick(bool enabled) { flick = enabled; }
    // Runs LayerBase::init(); with a background, adds a fully transparent black full-screen
    // colour layer (the dimmer AnimIn fades in). Turns flick detection off.
    virtual bool initView(bool withBackground);
    // The same as initView; dialogs call this one.
    virtual bool initDialog(bool withBackground);
    // Called when the state above this one was popped and this one is current again.
    virtual void onResume() {}
    // Called when `coveringState` is pushed over this one.
    virtual void onPause(State* coveringState) { (void)coveringState; }
    // The class name with its namespace, e.g. "tovra::YesNoDialog".
    virtual std::string getName() const;

    void setEvent(int event, int value);
    // The pending pair, left pending.
    StateEvent getEvent() const;
    void clearEvent();
    // The pending pair, cleared; (0, 0) and left pending while an animation runs.
    StateEvent popEvent();
    bool isAnimating() const { return animating; }

    // Empty here; screens override it (usually a switch over popEvent()).
    void update(float dt) override;

    // Standard entrance: the background fades in and the window grows in; then `done`.
    void AnimIn(std::function<void()> done);
    // Standard exit: the window shrinks out and the background fades out; then `done`, run as
    // this state's close (StateManager::runClosing): a popState() in it pops this state and a
    // setState() replaces it, each waiting while another state pushed meanwhile covers it.
    void AnimOut(std::function<void()> done);

    // For a state made and not set or pushed: stops the actions and timers of the state and of
    // its children, which would keep it alive, so it goes with its last reference (which may
    // be this call's). Does nothing to a state that has a parent.
    void discardUnshown();

    // Replaces this state's listeners by one listener that swallows touches or not, then
    // switches input on unless the current state is locked.
    void ResetSwallowTouch(bool swallow);

    void onEnter() override;
    void onExit() override;

    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnded(engine::Touch& touch);

    // The opener's callback (set by StateManager on set or push).
    const Callback& getCallback() const { return callback; }
    void setCallback(Callback cb) { callback = std::move(cb); }

    // The node the in/out animations scale (a dialog's window); none by default.
    engine::Node* getWindow() const { return window; }
    void setWindow(engine::Node* node) { window = node; }
    // The full-screen dimmer made by initView(true)/initDialog(true), or null.
    engine::LayerColor* getBackground() const { return background; }

protected:
    State() = default;

    engine::Node* window = nullptr;            // held by the engine's child reference
    engine::LayerColor* background = nullptr;  // held by the engine's child reference

private:
    // Adds one listener that routes this state's touch handlers, swallowing or not.
    void addTouchListener(bool swallow);
    void applyInputSwitch();
    // The screen lock of AnimIn/AnimOut, counted so that a state leaving the stage in the
    // middle of an animation can give back the locks its stopped animations still hold.
    void takeAnimationLock();
    void releaseAnimationLock();
    void runCompletion(const std::function<void()>& done);
    void releaseCutOffAnimationLocks();
    void releaseExitHold();

    bool flick = false;
    Callback callback;
    bool animating = false;
    int event = 0;
    int value = 0;
    bool flickTracking = false;
    engine::Vec2 touchStart;
    int animationLocks = 0;      // locks taken by AnimIn/AnimOut, not yet released
    int locksAwaitingStage = 0;  // of those, the ones asked for off stage, taken on entering
    int completionsRunning = 0;  // > 0 while an animation's completion runs
    int exitHolds = 0;           // input holds of this state's running exits (LayerBase)
    int exitsCompleting = 0;     // > 0 while an exit's completion runs
};
