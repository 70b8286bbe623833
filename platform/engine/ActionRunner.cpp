/*
 * Keeps a list of actions for each node and advances them frame by frame. addAction() creates a
 * node's entry with its first action, and the entry is deleted along with its last one. m_targets
 * gives the stepping order and m_index finds the same entry by node, so both must change together.
 * Stepping works from a snapshot and looks every action up again, since subclass code may add or
 * remove actions meanwhile.
 */
#include "platform/engine/ActionRunner.h"

#include <algorithm>

#include "platform/engine/Action.h"
#include "platform/engine/MainThreadCheck.h"
#include "platform/engine/Node.h"

namespace engine {

struct ActionRunner::TargetEntry {
    RefPtr<Node> target;                  // held while it has actions, on stage or not
    std::vector<RefPtr<Action>> actions;  // in order of running
    bool paused = false;
};

ActionRunner::ActionRunner() = default;

ActionRunner::~ActionRunner() { removeAllActions(); }

ActionRunner::TargetEntry* ActionRunner::find(const Node* target) const {
    const auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : it->second;
}

void ActionRunner::addAction(Action* action, Node* target, bool paused) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (!action || !target) return;
    TargetEntry* entry = find(target);
    if (!entry) {
        entry = new TargetEntry;
        entry->target = target;
        // Only a new entry takes the paused argument; a node that already has actions keeps its
        // current state.
        entry->paused = paused;
        m_targets.push_back(entry);
        m_index.emplace(target, entry);
    }
    for (const auto& a : entry->actions)
        if (a.get() == action) return;  // already running
    entry->actions.emplace_back(action);
    action->setOriginalTarget(target);
    // Comes last because start() runs subclass code that may remove the action again and free the
    // entry.
    action->start(target);
}

void ActionRunner::eraseEntryIfEmpty(TargetEntry* entry) {
    if (!entry->actions.empty()) return;
    // The key is read from the entry, so the index goes first, while the entry still holds its
    // target.
    m_index.erase(entry->target.get());
    auto it = std::find(m_targets.begin(), m_targets.end(), entry);
    if (it != m_targets.end()) m_targets.erase(it);
    delete entry;  // may release the target; callers hold their own reference where needed
}

void ActionRunner::removeAction(Action* action) {
    if (!action) return;
    auto removeFrom = [&](TargetEntry* entry) {
        auto it = std::find_if(entry->actions.begin(), entry->actions.end(),
                               [&](const RefPtr<Action>& a) { return a.get() == action; });
        if (it == entry->actions.end()) return false;
        // The list may hold the last reference, and stop() is called after the erase.
        RefPtr<Action> keep = *it;
        entry->actions.erase(it);
        keep->stop();
        eraseEntryIfEmpty(entry);
        return true;
    };
    // A running action's own target first; then every target.
    if (TargetEntry* entry = find(action->originalTarget()); entry && removeFrom(entry)) return;
    // Reached when the action is registered under a node other than its original target. The
    // return matters: removeFrom() may erase from m_targets, which invalidates this loop's
    // iterator.
    for (auto* entry : m_targets)
        if (removeFrom(entry)) return;
}

void ActionRunner::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    std::vector<RefPtr<Action>> stopped;
    // Emptying the entry and erasing it before any stop() means that code run by stop() no longer
    // finds these actions.
    stopped.swap(entry->actions);
    const RefPtr<Node> keep = entry->target;  // alive while its actions stop
    eraseEntryIfEmpty(entry);
    for (auto& a : stopped) a->stop();
}

void ActionRunner::removeActionByTag(int tag, Node* target) {
    if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

Action* ActionRunner::getActionByTag(int tag, const Node* target) const {
    if (TargetEntry* entry = find(target))
        for (const auto& a : entry->actions)
            if (a->tag() == tag) return a.get();
    return nullptr;
}

size_t ActionRunner::numberOfRunningActionsInTarget(const Node* target) const {
    TargetEntry* entry = find(target);
    return entry ? entry->actions.size() : 0;
}

void ActionRunner::pauseTarget(Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = true;
}

void ActionRunner::resumeTarget(Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = false;
}

bool ActionRunner::isTargetPaused(const Node* target) const {
    TargetEntry* entry = find(target);
    return entry && entry->paused;
}

void ActionRunner::removeAllActions() {
    while (!m_targets.empty()) removeAllActionsFromTarget(m_targets.front()->target.get());
}

void ActionRunner::step(float dt) {
    ENGINE_ASSERT_MAIN_THREAD();
    // The snapshot keeps every stepped action and target alive for the whole step.
    struct Item {
        RefPtr<Node> target;
        RefPtr<Action> action;
    };
    std::vector<Item> snapshot;
    for (auto* entry : m_targets) {
        if (entry->paused) continue;
        for (const auto& a : entry->actions) snapshot.push_back({entry->target, a});
    }
    // Looks the entry up by node each time rather than keeping a pointer to it, as an earlier
    // action in the step may have deleted it.
    auto isRegistered = [&](const Item& item) {
        TargetEntry* entry = find(item.target.get());
        if (!entry || entry->paused) return false;
        return std::any_of(entry->actions.begin(), entry->actions.end(),
                           [&](const RefPtr<Action>& a) { return a == item.action; });
    };
    for (const Item& item : snapshot) {
        if (!isRegistered(item)) continue;  // stopped (or paused) earlier in this step
        item.action->step(dt);
        // Checked again because the action's own step may have removed it, as when it takes its
        // node off stage with cleanup.
        if (item.action->isDone() && isRegistered(item)) removeAction(item.action.get());
    }
}

}  // namespace engine
