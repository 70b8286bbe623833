// Runs the actions of every node, once per frame, before the per-frame updates.
//
// The runner retains each target and each action while the action runs, on stage or not. A
// step walks a snapshot of the running actions (each retained for the step), so:
//   - actions added during the step first advance in the next step;
//   - an action stopped during the step, by itself or by another, is not stepped again;
//   - a target removed with cleanup inside its own action stays alive until the step returns.
// Targets off stage are paused: their actions keep their place but do not advance, and the
// target stays alive for them. So a node made and never shown with actions started on it (an
// entrance asked for in its init), or one removed without cleanup, is freed only once its
// actions are stopped (stopAllActions, or cleanup for it and its children).
//
// Index (ours): the entries are also kept by target address, so finding a target's actions
// costs the same with ten targets or tens of thousands (scenes full of effects). It is kept
// with the list on every change; main thread only, like the runner, and nothing outlives the
// process.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionRunner {
public:
    ActionRunner();
    ~ActionRunner();
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;

    // Registers and starts `action` on `target` (start runs here, nothing is applied).
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // Stops every action of every target.
    void removeAllActions();

    // Frame step 4a.
    void step(float dt);

private:
    struct TargetEntry;
    TargetEntry* find(const Node* target) const;
    void eraseEntryIfEmpty(TargetEntry* entry);

    std::vector<TargetEntry*> m_targets;  // in order of first action
    std::unordered_map<const Node*, TargetEntry*> m_index;  // the same entries by target
};

}  // namespace engine
