// Actions: timed changes of a node, stepped by the ActionRunner once per frame (before the
// per-frame updates). Action is the common base; the core derives its own actions from
// TimedAction (a duration, update(t) with t in [0, 1]) or InstantAction (acts once when
// reached).
//
// Clock rules:
//   - start(target) runs at once inside Node::runAction; nothing is applied there. The first
//     advance is the next action step, with that frame's dt.
//   - A timed action is complete once elapsed >= duration - 1 µs; then update(1) is its last
//     call. Duration 0 completes on its first step.
//   - update(t) may get t outside [0, 1] under overshooting easings.
//   - An instant action acts exactly once per start, when reached.
//   - stop() ends an action for good: the runner never steps it again. Composites still run
//     the zero-duration members right after the point where they were stopped, within that
//     same step (see Sequence in Actions.h), and start no timed member.
#pragma once

#include "platform/engine/RefCounted.h"

namespace engine {

class Node;

class Action : public RefCounted {
public:
    static constexpr int kInvalidTag = -1;
    // Time comparisons allow 1 µs.
    static constexpr double kTimeEpsilon = 1e-6;

    ~Action() override;

    virtual void start(Node* target);
    virtual void stop();
    // Applies the action at fraction t of its duration.
    virtual void update(float t) = 0;
    virtual bool isDone() const;
    // A fresh copy that has not started. May be null for actions that cannot be copied.
    virtual Action* clone() const = 0;
    // The reverse action, or null when there is none.
    virtual Action* reverse() const;
    virtual float duration() const { return m_duration; }

    // Runner drive: advances the action's own clock by dt and applies it.
    virtual void step(float dt);
    // Composite drive: applies the action at `localTime` seconds since its start. The default
    // maps the time to a fraction of the duration and calls update().
    virtual void updateTime(double localTime);

    Node* target() const { return m_target; }
    // The node runAction was called on (differs from target() inside onTarget).
    Node* originalTarget() const { return m_originalTarget; }
    void setOriginalTarget(Node* node) { m_originalTarget = node; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    bool isStopped() const { return m_stopped; }
    double elapsed() const { return m_elapsed; }

protected:
    explicit Action(float duration = 0.f);

    double m_elapsed = 0.0;
    float m_duration = 0.f;
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
    bool m_stopped = false;
};

// A change over a duration. Subclasses implement update(t) and usually start() (capture start
// values, then call TimedAction::start).
class TimedAction : public Action {
public:
    explicit TimedAction(float duration);
};

// Acts once when reached. Subclasses implement update(t); it is called exactly once per start.
class InstantAction : public Action {
public:
    InstantAction();

    void start(Node* target) override;
    bool isDone() const override { return m_fired; }
    void step(float dt) override;
    void updateTime(double localTime) override;

protected:
    bool m_fired = false;
};

// Non-aborting assertion: logs "Assert failed: <text>" and keeps going. Tests read the
// messages back through testing::assertLogEntries().
void assertLog(const char* text);

}  // namespace engine
