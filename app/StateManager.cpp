#include "app/StateManager.h"

#include <algorithm>
#include <utility>

#include "app/SceneBase.h"

StateManager* StateManager::getInstance() {
    static StateManager* instance = new StateManager();
    return instance;
}

const char* StateManager::changeName(Change change) {
    switch (change) {
        case Change::Init: return "init";
        case Change::Push: return "push";
        case Change::Set: return "set";
        case Change::Pop: return "pop";
    }
    return "?";
}

SceneBase* StateManager::getScene() const { return scene.get(); }

void StateManager::setScene(SceneBase* s) { scene = s; }

void StateManager::notify(Change change) {
    if (!listener_) return;
    // A copy: the observer may replace itself.
    const Listener observer = listener_;
    observer(change, getCurrent(), getDepth());
}

void StateManager::init(SceneBase* s, State* rootState, int z) {
    scene = s;
    if (!s) return;
    s->stack.clear();
    s->waiting.clear();
    s->current = rootState;
    s->next = rootState;
    if (!rootState) return;
    s->addChild(rootState, z);
    s->current = rootState;
    // Installs the root's listeners now; the engine enters it again with the scene.
    rootState->onEnter();
    s->next = s->current;
    s->stack.clear();
    notify(Change::Init);
}

void StateManager::update(float dt) {
    if (skipUpdate) return;
    State* current = getCurrent();
    if (!current) return;
    // The step may pop or replace the state; it stays alive until the step returns.
    engine::RefPtr<State> keep(current);
    current->update(dt);
}

State* StateManager::getCurrent() const {
    SceneBase* s = scene.get();
    return s ? s->current : nullptr;
}

int StateManager::getDepth() const {
    SceneBase* s = scene.get();
    return s ? static_cast<int>(s->stack.size()) : 0;
}

void StateManager::setState(State* state, State::Callback callback) {
    setState(state, std::nullopt, std::move(callback));
}

void StateManager::setState(State* state, int z, State::Callback callback) {
    setState(state, std::optional<int>(z), std::move(callback));
}

void StateManager::setState(State* state, std::optional<int> z, State::Callback callback) {
    SceneBase* s = scene.get();
    if (!s || !state) return;
    if (State* covered = coveredClosing()) {
        // Covered while it closed: replacing the top would replace the state above it. It is
        // replaced once it is on top again.
        if (!isWaitingToPop(covered)) s->waiting.push_back({covered, state, std::move(callback), z});
        return;
    }
    replaceCurrent(state, z.value_or(zStep * getDepth()), std::move(callback));
}

void StateManager::replaceCurrent(State* state, int z, State::Callback callback) {
    SceneBase* s = scene.get();
    if (!s || !state) return;
    engine::RefPtr<SceneBase> keepScene(s);
    skipUpdate = true;
    // The replaced state must outlive this call: the new state's onEnter still asks it
    // whether the screen is locked.
    engine::RefPtr<State> replaced(s->current);
    if (s->current) s->current->removeFromParent(true);
    s->next = state;
    state->setCallback(std::move(callback));
    s->addChild(state, z);
    s->current = s->next;
    skipUpdate = false;
    notify(Change::Set);
}

void StateManager::pushState(State* state, State::Callback callback) {
    pushState(state, zStep * (getDepth() + 1), std::move(callback));
}

void StateManager::pushState(State* state, int z, State::Callback callback) {
    SceneBase* s = scene.get();
    if (!s || !state) return;
    engine::RefPtr<SceneBase> keepScene(s);
    skipUpdate = true;
    s->next = state;
    state->setCallback(std::move(callback));
    State* covered = s->current;
    if (covered) s->stack.push_back(covered);
    s->addChild(state, z);
    if (covered) covered->onPause(state);
    s->current = s->next;
    skipUpdate = false;
    notify(Change::Push);
}

State* StateManager::coveredClosing() const {
    SceneBase* s = scene.get();
    if (!s || closing_ == nullptr || closing_ == s->current) return nullptr;
    const auto& stack = s->stack;
    return std::find(stack.begin(), stack.end(), closing_) != stack.end() ? closing_ : nullptr;
}

void StateManager::popState() {
    SceneBase* s = scene.get();
    // The root is never popped; with no covered state there is nothing to return to.
    if (!s || s->stack.empty()) return;
    if (State* covered = coveredClosing()) {
        // Covered while it closed: popping the top would close the state above it. It leaves
        // once it is on top again (the root, at the bottom, never does).
        if (covered != s->stack.front() && !isWaitingToPop(covered)) s->waiting.push_back({covered, nullptr, {}, {}});
        return;
    }
    popCurrent();
}

void StateManager::popCurrent() {
    SceneBase* s = scene.get();
    if (!s || s->stack.empty()) return;
    engine::RefPtr<SceneBase> keepScene(s);
    s->next = s->stack.back();
    s->stack.pop_back();

    engine::RefPtr<State> closing(s->current);
    State::Callback callback = closing ? closing->getCallback() : State::Callback();
    State::StateEvent event;
    if (callback && closing) event = closing->popEvent();
    if (closing) closing->removeFromParent(true);

    // A state that closed while covered is not resumed: it leaves or is replaced now, as it
    // asked, before the callback of the state that covered it.
    std::optional<WaitingClose> waiting = takeWaiting(s->next);
    if (!waiting) s->next->onResume();
    s->current = s->next;
    notify(Change::Pop);
    if (waiting && waiting->replacement) {
        replaceCurrent(waiting->replacement.get(), waiting->z.value_or(zStep * getDepth()),
                       std::move(waiting->callback));
    } else if (waiting) {
        popCurrent();
    }
    if (callback) callback(event);
}

void StateManager::runClosing(State* state, const std::function<void()>& close) {
    if (!close) return;
    State* outer = closing_;
    closing_ = state;
    close();
    closing_ = outer;
}

void StateManager::closeState(State* state) {
    if (!isOnStack(state)) return;
    runClosing(state, [this] { popState(); });
}

bool StateManager::isOnStack(const State* state) const {
    SceneBase* s = scene.get();
    if (!s || !state) return false;
    const auto& stack = s->stack;
    return state == s->current || std::find(stack.begin(), stack.end(), state) != stack.end();
}

bool StateManager::isWaitingToPop(const State* state) const {
    SceneBase* s = scene.get();
    return s && state != nullptr && std::any_of(s->waiting.begin(), s->waiting.end(),
                                                [state](const WaitingClose& w) { return w.state.get() == state; });
}

std::optional<StateManager::WaitingClose> StateManager::takeWaiting(const State* state) {
    SceneBase* s = scene.get();
    if (!s) return std::nullopt;
    auto& waiting = s->waiting;
    // Gone states are dropped on the way, with the replacements they asked for.
    std::erase_if(waiting, [](const WaitingClose& w) { return w.state.expired(); });
    const auto found = std::find_if(waiting.begin(), waiting.end(),
                                    [state](const WaitingClose& w) { return w.state.get() == state; });
    if (found == waiting.end()) return std::nullopt;
    WaitingClose taken = std::move(*found);
    waiting.erase(found);
    return taken;
}

void StateManager::updateCurrentState() {
    SceneBase* s = scene.get();
    if (s && s->current != s->next) s->current = s->next;
}
