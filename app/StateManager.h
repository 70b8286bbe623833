// StateManager: the process-wide driver of the state stack of the current scene layer
// (SceneBase). A state opens a child with pushState, replaces itself with setState, and a
// child closes with popState, which resumes the state below and then hands the child's last
// pending event to the callback given when the child was pushed.
//
// Order of each operation (callers rely on it):
//   push: child's callback set; covered state appended to the stack; child added to the scene
//         at 100 x (depth + 1) (its onEnter runs while the covered state is still current);
//         covered state's onPause(child); child becomes current.
//   set:  current removed with cleanup (its callback is NOT called); new state's callback set;
//         new state added at 100 x depth; it becomes current. The replaced state stays alive
//         until setState returns.
//   pop:  the state below taken from the stack; the child's event taken with popEvent() if it
//         has a callback ((0, 0) while it still animates); child removed with cleanup; the
//         state below gets onResume() and becomes current; then the callback runs.
//         On a stack with no covered state, pop does nothing.
//   a state's own close (runClosing, the completion of State::AnimOut): a pop inside it closes
//         that state, and a set inside it replaces that state. When another state was pushed
//         over it in the meantime (a notice, a dialog opened by a timer or an answer), that pop
//         or set waits: the state stays, covered and inert, until the states above it are
//         popped; then it is popped or replaced at once, without an onResume, before the
//         callback of the state that covered it runs. A waiting set keeps its new state alive
//         until then and places it at the z the set would have given it there (100 x depth,
//         unless a z was given). One close per state: a further pop or set asked while it
//         waits is ignored. A pop or set of a state that has already left acts on the top, as
//         a plain one does. The waiting closes belong to the scene of the waiting state: they
//         stay while the manager drives another scene, and the scene's init drops only its own.
// update() is skipped while a push or set is in progress. The manager follows whichever scene
// was created or entered last. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/SceneBase.h"
#include "app/State.h"
#include "platform/engine/RefCounted.h"

class StateManager {
public:
    // What happened to the stack, for observers (the desktop host prints these).
    enum class Change { Init, Push, Set, Pop };
    // Called after each change has completed: the change, the state that is current now, and
    // the depth now.
    using Listener = std::function<void(Change change, State* current, int depth)>;

    static StateManager* getInstance();

    // Makes `scene` the driven layer and `rootState` its only state, at z-order `z`.
    void init(SceneBase* scene, State* rootState, int z);
    // The current state's per-frame step, unless a push or set is in progress.
    void update(float dt);
    State* getCurrent() const;
    // The number of covered states.
    int getDepth() const;

    void setState(State* state, State::Callback callback);
    void setState(State* state, int z, State::Callback callback);
    void pushState(State* state, State::Callback callback);
    void pushState(State* state, int z, State::Callback callback);
    void popState();
    // Runs `close` as `state`'s own closing step: a popState() inside it closes `state`, and a
    // setState() inside it replaces `state`, also when `state` is no longer on top (see the
    // order above). Timers and answers that close a state use it too.
    void runClosing(State* state, const std::function<void()>& close);
    // A close that ends no exit animation (a timer, a server's answer, the answer of a dialog
    // the state opened): pops `state` as its own close, now when it is on top, once it is on
    // top again when covered. A state that has already left the stack (popped, or in a scene
    // the manager no longer drives) pops nothing.
    void closeState(State* state);
    // Whether `state` waits under another state for its pop (or its replacement).
    bool isWaitingToPop(const State* state) const;
    // Whether `state` is on the driven scene's stack: current, or covered by the current state.
    bool isOnStack(const State* state) const;

    void beginSkipUpdate() { skipUpdate = true; }
    void endSkipUpdate() { skipUpdate = false; }
    bool isSkipUpdate() const { return skipUpdate; }
    // current = next, if they differ.
    void updateCurrentState();

    // The driven scene layer, or null (also once it has been destroyed).
    SceneBase* getScene() const;
    // Re-targets the manager (SceneBase::onEnter).
    void setScene(SceneBase* scene);

    // One observer; an empty function removes it.
    void setListener(Listener listener) { listener_ = std::move(listener); }
    static const char* changeName(Change change);

    int getZStep() const { return zStep; }

private:
    using WaitingClose = SceneBase::WaitingClose;

    StateManager() = default;
    void notify(Change change);
    void setState(State* state, std::optional<int> z, State::Callback callback);
    // The set of the current state, with no regard to a closing state.
    void replaceCurrent(State* state, int z, State::Callback callback);
    // The pop of the current state, and the close of each waiting state that comes on top.
    void popCurrent();
    // The state whose closing step runs while another state covers it, or null.
    State* coveredClosing() const;
    // Takes `state`'s waiting close, if it has one.
    std::optional<WaitingClose> takeWaiting(const State* state);

    int zStep = 100;
    bool skipUpdate = false;
    // Not owned; observed so that a destroyed scene is never touched.
    engine::Weak<SceneBase> scene;
    Listener listener_;
    State* closing_ = nullptr;  // the state whose closing step runs, if any
};
