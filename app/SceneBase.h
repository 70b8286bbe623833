// SceneBase: the game layer of every scene. Holds the scene's state stack (the current state,
// the next one and the covered ones, bottom first) and the closes its covered states wait
// for; StateManager drives it. Entering the stage makes this layer the one StateManager
// drives. The states are owned as engine children only; a waiting replacement is held by its
// waiting close and goes with the scene.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/LayerBase.h"
#include "app/State.h"
#include "platform/engine/RefCounted.h"

class SceneBase : public LayerBase {
public:
    static SceneBase* create(bool flag);

    using LayerBase::init;
    // LayerBase::init(); the flag is not used.
    virtual bool init(bool flag);

    // Re-targets StateManager at this layer, then enters.
    void onEnter() override;
    // Empty; each concrete scene's per-frame step calls StateManager::update itself.
    void update(float dt) override;

    // Asks the publisher-platform provider to re-verify the login. The home, dungeon and
    // decoration scenes call it when they come back to the foreground. The request goes to the
    // installed verifier: the provider's foreground check once the wrapper has made the
    // provider, nothing before.
    void verifyKivoAuthAsync();
    using AuthVerifier = std::function<void()>;
    static void setAuthVerifier(AuthVerifier verifier);

    State* getCurrentState() const { return current; }
    State* getNextState() const { return next; }
    const std::vector<State*>& getStack() const { return stack; }

protected:
    SceneBase() = default;

private:
    friend class StateManager;

    // A close asked for while the closing state was covered: its pop (no replacement) or its
    // replacement by `replacement` (at `z`, or 100 x depth).
    struct WaitingClose {
        engine::Weak<State> state;
        engine::RefPtr<State> replacement;
        State::Callback callback;
        std::optional<int> z;
    };

    State* current = nullptr;  // held by the engine's child reference
    State* next = nullptr;
    std::vector<State*> stack;
    // Closes asked for by this scene's covered states, in the order asked.
    std::vector<WaitingClose> waiting;
};
