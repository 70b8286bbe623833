/*
 * Defines the concrete actions and the factory functions that hand them out. Simple actions read
 * the node's state in start() and write to it in update(); composites hold other actions and drive
 * them through updateTime() in seconds, never through step(), so a member's own elapsed time stays
 * at zero. start() has to come before any update, because it sets the target, captures start
 * values and resets progress, which is also how the repeats reuse one body. A member may stop the
 * composite that is running it, so Sequence, Parallel and the repeats test m_stopped after
 * updating one.
 */
#include "platform/engine/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/Node.h"

namespace engine::act {

namespace {

constexpr double kEps = Action::kTimeEpsilon;

template <class T>
T* pooled(T* action) {
    // Puts off the release of the creating reference, so a raw pointer can be returned; composites
    // and the runner take references of their own.
    action->releaseLater();
    return action;
}

// Rounds before clamping. An overshooting easing can ask for 280 or -10, which become 255 and 0
// instead of wrapping in the cast.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// --- Moves, scale, rotation -------------------------------------------------------------------

// Relative move: each update adds delta × (t − t_prev), so concurrent moves add up.
class MoveBy : public TimedAction {
public:
    MoveBy(float d, const Vec2& delta) : TimedAction(d), m_delta(delta) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_previous = 0.f;
    }
    void update(float t) override {
        if (!m_target) return;
        // With a delta of 100, updates at 0.25 and then 0.75 add 25 and 50. A smaller t than
        // before takes distance back, which lets a Sequence undo the move with time 0.
        m_target->setPosition(m_target->getPosition() + m_delta * (t - m_previous));
        m_previous = t;
    }
    Action* clone() const override { return pooled(new MoveBy(m_duration, m_delta)); }
    Action* reverse() const override { return pooled(new MoveBy(m_duration, -m_delta)); }

protected:
    Vec2 m_delta;
    float m_previous = 0.f;
};

class MoveTo : public MoveBy {
public:
    MoveTo(float d, const Vec2& position) : MoveBy(d, Vec2::Zero), m_end(position) {}
    void start(Node* target) override {
        MoveBy::start(target);
        // Measured now, not at construction, so the move begins wherever earlier actions left the
        // node; the target must not be null. The delta is then fixed, so another move running
        // alongside shifts the end point.
        m_delta = m_end - target->getPosition();
    }
    Action* clone() const override { return pooled(new MoveTo(m_duration, m_end)); }
    // Overrides MoveBy, whose reverse would use m_delta, which is zero until start().
    Action* reverse() const override { return nullptr; }

private:
    Vec2 m_end;
};

// Hops while travelling by a delta; relative like MoveBy (each update adds the change of the
// offset since the previous one).
class JumpBy : public TimedAction {
public:
    JumpBy(float d, const Vec2& delta, float height, int jumps, bool absolute)
        : TimedAction(d), m_delta(delta), m_height(height), m_jumps(std::max(jumps, 0)), m_absolute(absolute) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_previous = Vec2::Zero;
        // In absolute mode m_delta holds the destination, and the distance to it is known only
        // here. That is why clone() passes on m_delta and not m_travel.
        m_travel = m_absolute ? m_delta - target->getPosition() : m_delta;
    }
    void update(float t) override {
        if (!m_target) return;
        const Vec2 at = offset(t);
        m_target->setPosition(m_target->getPosition() + (at - m_previous));
        m_previous = at;
    }
    Action* clone() const override { return pooled(new JumpBy(m_duration, m_delta, m_height, m_jumps, m_absolute)); }
    Action* reverse() const override {
        return m_absolute ? nullptr : pooled(new JumpBy(m_duration, -m_delta, m_height, m_jumps, false));
    }

private:
    Vec2 offset(float t) const {
        const float hops = t * float(m_jumps);
        // The end of every hop lands exactly (frac of a whole number is 0).
        const float f = (t >= 1.f) ? 0.f : hops - std::floor(hops);
        // 4f(1 - f) is 0 at both ends of a hop and 1 in the middle. For a height of 50 and two
        // jumps, t = 0.25 gives f = 0.5 and a lift of 50, and t = 0.5 gives f = 0 and no lift.
        // With no jumps f stays 0 and the path is straight.
        return m_travel * t + Vec2(0.f, m_height * 4.f * f * (1.f - f));
    }

    Vec2 m_delta;
    float m_height;
    int m_jumps;
    bool m_absolute;
    Vec2 m_travel;
    Vec2 m_previous;
};

class ScaleTo : public TimedAction {
public:
    ScaleTo(float d, float sx, float sy, bool relative) : TimedAction(d), m_x(sx), m_y(sy), m_relative(relative) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_startX = target->getScaleX();
        m_startY = target->getScaleY();
        m_endX = m_relative ? m_startX * m_x : m_x;
        m_endY = m_relative ? m_startY * m_y : m_y;
    }
    void update(float t) override {
        if (!m_target) return;
        m_target->setScaleX(m_startX + (m_endX - m_startX) * t);
        m_target->setScaleY(m_startY + (m_endY - m_startY) * t);
    }
    Action* clone() const override { return pooled(new ScaleTo(m_duration, m_x, m_y, m_relative)); }
    Action* reverse() const override {
        // An absolute scale does not know where it came from, and a factor of 0 has no reciprocal.
        // Otherwise a factor of 2 is undone by 0.5.
        if (!m_relative || m_x == 0.f || m_y == 0.f) return nullptr;
        return pooled(new ScaleTo(m_duration, 1.f / m_x, 1.f / m_y, true));
    }

private:
    float m_x, m_y;
    bool m_relative;
    float m_startX = 1.f, m_startY = 1.f, m_endX = 1.f, m_endY = 1.f;
};

// Relative rotation, applied as deltas like the moves.
class RotateBy : public TimedAction {
public:
    RotateBy(float d, float degrees) : TimedAction(d), m_degrees(degrees) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_previous = 0.f;
    }
    void update(float t) override {
        if (!m_target) return;
        m_target->setRotation(m_target->getRotation() + m_degrees * (t - m_previous));
        m_previous = t;
    }
    Action* clone() const override { return pooled(new RotateBy(m_duration, m_degrees)); }
    Action* reverse() const override { return pooled(new RotateBy(m_duration, -m_degrees)); }

protected:
    float m_degrees;
    float m_previous = 0.f;
};

class RotateTo : public TimedAction {
public:
    RotateTo(float d, float degrees) : TimedAction(d), m_end(degrees) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_start = target->getRotation();
        // The shorter way: the difference normalised to (-180, 180].
        float diff = std::fmod(m_end - m_start, 360.f);
        // fmod keeps the sign and leaves a value between -360 and 360, so one correction is
        // enough. From 350 to 10 the difference is -340, which becomes 20, and the rotation ends
        // at 370 rather than 10. Exactly half a turn comes out as +180.
        if (diff > 180.f) diff -= 360.f;
        if (diff <= -180.f) diff += 360.f;
        m_diff = diff;
    }
    void update(float t) override {
        if (m_target) m_target->setRotation(m_start + m_diff * t);
    }
    Action* clone() const override { return pooled(new RotateTo(m_duration, m_end)); }

private:
    float m_end;
    float m_start = 0.f;
    float m_diff = 0.f;
};

// --- Colour and opacity -----------------------------------------------------------------------

class FadeTo : public TimedAction {
public:
    FadeTo(float d, uint8_t to) : TimedAction(d), m_to(to) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_from = target->getOpacity();
    }
    void update(float t) override {
        // Works from the opacity read at start and not from the current one, so rounding to whole
        // steps does not build up over the frames.
        if (m_target) m_target->setOpacity(toByte(m_from + (float(m_to) - float(m_from)) * t));
    }
    Action* clone() const override { return pooled(new FadeTo(m_duration, m_to)); }

private:
    uint8_t m_to;
    uint8_t m_from = 255;
};

class TintTo : public TimedAction {
public:
    TintTo(float d, const Rgb& to) : TimedAction(d), m_to(to) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_from = target->getColor();
    }
    void update(float t) override {
        if (!m_target) return;
        auto mix = [t](uint8_t a, uint8_t b) { return toByte(a + (float(b) - float(a)) * t); };
        m_target->setColor(Rgb(mix(m_from.r, m_to.r), mix(m_from.g, m_to.g), mix(m_from.b, m_to.b)));
    }
    Action* clone() const override { return pooled(new TintTo(m_duration, m_to)); }

private:
    Rgb m_to;
    Rgb m_from;
};

// --- Instant actions --------------------------------------------------------------------------

class ShowHide : public InstantAction {
public:
    explicit ShowHide(bool visible) : m_visible(visible) {}
    void update(float) override {
        if (m_target) m_target->setVisible(m_visible);
    }
    Action* clone() const override { return pooled(new ShowHide(m_visible)); }
    Action* reverse() const override { return pooled(new ShowHide(!m_visible)); }

private:
    bool m_visible;
};

class RemoveNode : public InstantAction {
public:
    void update(float) override {
        // Asks for cleanup, which stops the node's actions; the composite holding this one may
        // therefore be stopped by the time the call returns.
        if (m_target) m_target->removeFromParent(true);
    }
    Action* clone() const override { return pooled(new RemoveNode()); }
};

class Place : public InstantAction {
public:
    explicit Place(const Vec2& p) : m_position(p) {}
    void update(float) override {
        if (m_target) m_target->setPosition(m_position);
    }
    Action* clone() const override { return pooled(new Place(m_position)); }

private:
    Vec2 m_position;
};

class Call : public InstantAction {
public:
    explicit Call(std::function<void()> fn) : m_fn(std::move(fn)) {}
    void update(float) override {
        if (m_fn) m_fn();
    }
    Action* clone() const override { return pooled(new Call(m_fn)); }
    Action* reverse() const override { return pooled(new Call(m_fn)); }

private:
    std::function<void()> m_fn;
};

// --- Composites -------------------------------------------------------------------------------

class Delay : public TimedAction {
public:
    explicit Delay(float d) : TimedAction(d) {}
    void update(float) override {}
    Action* clone() const override { return pooled(new Delay(m_duration)); }
    Action* reverse() const override { return clone(); }
};

std::vector<RefPtr<Action>> upToFirstNull(const std::vector<Action*>& list) {
    std::vector<RefPtr<Action>> members;
    for (Action* a : list) {
        // The first null ends the list: a, null, b yields a alone. A factory that returned null
        // therefore cuts off everything after it.
        if (!a) break;
        members.emplace_back(a);
    }
    return members;
}

std::vector<RefPtr<Action>> clones(const std::vector<RefPtr<Action>>& members) {
    std::vector<RefPtr<Action>> out;
    for (const auto& m : members) out.emplace_back(m->clone());
    return out;
}

float sumDurations(const std::vector<RefPtr<Action>>& members) {
    double total = 0.0;
    for (const auto& m : members) total += m->duration();
    return static_cast<float>(total);
}

// One clock over the members in turn. `m_current` is the last member started; members
// before it have completed.
class Sequence : public TimedAction {
public:
    // The base is initialised first, so the durations are summed before the list is moved away.
    // Durations of 0.5, 0 and 1 give start times 0, 0.5 and 0.5 and a total of 1.5.
    explicit Sequence(std::vector<RefPtr<Action>> members)
        : TimedAction(sumDurations(members)), m_members(std::move(members)) {
        double at = 0.0;
        for (const auto& m : m_members) {
            m_starts.push_back(at);
            at += m->duration();
        }
        m_completed.assign(m_members.size(), false);
    }

    void start(Node* target) override {
        TimedAction::start(target);
        // No member starts yet. Each starts when the clock reaches it, so it captures the state
        // its predecessor left behind.
        m_current = -1;
        std::fill(m_completed.begin(), m_completed.end(), false);
    }

    void stop() override {
        TimedAction::stop();
        // Earlier members are finished and later ones have not started, so the current one alone
        // may need stopping.
        if (m_current >= 0 && !m_completed[m_current]) m_members[m_current]->stop();
    }

    void update(float t) override { updateTime(static_cast<double>(t) * m_duration); }

    void updateTime(double T) override {
        const int n = static_cast<int>(m_members.size());
        if (n == 0) return;
        // k becomes the member that T falls in. With members of 0.5, 0 and 1 seconds, T = 0.6
        // gives k = 2, so the first two are completed below and the third gets 0.1. The last
        // member is never passed and receives whatever time lies beyond the end.
        int k = 0;
        while (k < n - 1 && T >= end(k) - kEps) ++k;

        if (k < m_current) rewindTo(k);

        // A long frame can skip whole members. Each is started, brought to its end and marked
        // before the next one starts, so none is left out and later ones see its result.
        for (int i = std::max(m_current, 0); i < k; ++i) {
            if (i > m_current) startMember(i);
            if (!m_completed[i]) {
                m_members[i]->updateTime(m_members[i]->duration());
                // Marked after the call, so a stop() arriving from inside the member is still
                // passed on to it.
                m_completed[i] = true;
            }
            if (m_stopped) {
                runTrailingInstants(i + 1);
                return;
            }
        }
        if (k > m_current) startMember(k);
        const double local = T - m_starts[k];
        m_members[k]->updateTime(local);
        if (local >= m_members[k]->duration() - kEps) m_completed[k] = true;
        if (m_stopped) runTrailingInstants(k + 1);
    }

    Action* clone() const override { return pooled(new Sequence(clones(m_members))); }
    Action* reverse() const override {
        std::vector<RefPtr<Action>> reversed;
        for (auto it = m_members.rbegin(); it != m_members.rend(); ++it) {
            Action* r = (*it)->reverse();
            // One member without a reverse, such as a fade or a node removal, leaves the whole
            // sequence without one.
            if (!r) return nullptr;
            reversed.emplace_back(r);
        }
        return pooled(new Sequence(std::move(reversed)));
    }

private:
    double end(int i) const { return m_starts[i] + m_members[i]->duration(); }

    void startMember(int i) {
        m_members[i]->start(m_target);
        m_current = i;
    }

    // Only easings move the clock backwards: undo the later members' progress.
    void rewindTo(int k) {
        // Runs from the last started member down, the opposite of the order in which they acted.
        // Time 0 makes a relative move take back what it added. Members after k count as not
        // started, so they start afresh when the clock returns, and an instant one acts again.
        for (int i = m_current; i > k; --i) {
            m_members[i]->updateTime(0.0);
            m_completed[i] = false;
        }
        m_completed[k] = false;
        m_current = k;
    }

    // Stopped during this step: the zero-duration members that follow still run now.
    void runTrailingInstants(int from) {
        const int n = static_cast<int>(m_members.size());
        // Ends at the first member with a duration. If a sequence of move, hide, call, delay, show
        // is stopped during the move, then hide and call still run, but delay and show do not.
        for (int i = from; i < n && m_members[i]->duration() <= 0.f; ++i) {
            startMember(i);
            m_members[i]->updateTime(0.0);
            m_completed[i] = true;
        }
    }

    std::vector<RefPtr<Action>> m_members;
    std::vector<double> m_starts;
    std::vector<bool> m_completed;
    int m_current = -1;
};

// All members at once; the longest sets the duration.
class Parallel : public TimedAction {
public:
    explicit Parallel(std::vector<RefPtr<Action>> members) : TimedAction(0.f), m_members(std::move(members)) {
        float longest = 0.f;
        for (const auto& m : m_members) longest = std::max(longest, m->duration());
        m_duration = longest;
        m_completed.assign(m_members.size(), false);
    }

    void start(Node* target) override {
        TimedAction::start(target);
        std::fill(m_completed.begin(), m_completed.end(), false);
        for (auto& m : m_members) m->start(target);
    }

    void stop() override {
        TimedAction::stop();
        for (size_t i = 0; i < m_members.size(); ++i)
            if (!m_completed[i]) m_members[i]->stop();
    }

    void update(float t) override { updateTime(static_cast<double>(t) * m_duration); }

    void updateTime(double T) override {
        for (size_t i = 0; i < m_members.size(); ++i) {
            Action* m = m_members[i].get();
            const double d = m->duration();
            // Shorter members are clamped at their end; the longest follows T (overshoot too).
            const double local = (d >= m_duration) ? T : std::min(T, d);
            const bool reached = local >= d - kEps;
            if (m_completed[i] && reached) continue;
            m->updateTime(local);
            // May turn false again: with members of 1 and 2 seconds, an easing that moves T from
            // 1.5 back to 0.8 reopens the shorter one and updates it at 0.8.
            m_completed[i] = reached;
            // Members later in the list get no update in this step, so their order matters when
            // one of them stops the action.
            if (m_stopped) return;
        }
    }

    Action* clone() const override { return pooled(new Parallel(clones(m_members))); }
    Action* reverse() const override {
        std::vector<RefPtr<Action>> reversed;
        for (const auto& m : m_members) {
            Action* r = m->reverse();
            if (!r) return nullptr;
            reversed.emplace_back(r);
        }
        return pooled(new Parallel(std::move(reversed)));
    }

private:
    std::vector<RefPtr<Action>> m_members;
    std::vector<bool> m_completed;
};

class Repeat : public TimedAction {
public:
    Repeat(Action* inner, unsigned times)
        : TimedAction(inner->duration() * static_cast<float>(times)), m_inner(inner), m_times(times) {}

    void start(Node* target) override {
        TimedAction::start(target);
        m_loop = 0;
        // With zero times the body is never started, and the checks of m_loop against m_times keep
        // it from being updated or stopped.
        if (m_times > 0) m_inner->start(target);
    }
    void stop() override {
        TimedAction::stop();
        if (m_loop < m_times) m_inner->stop();
    }
    void update(float t) override { updateTime(static_cast<double>(t) * m_duration); }

    void updateTime(double T) override {
        const double d = m_inner->duration();
        if (d <= 0.0) {
            // A zero-duration body runs all its loops the moment it is reached.
            while (m_loop < m_times) {
                // start() has already started the first loop. Later loops need a start of their
                // own, or an instant body would not act again.
                if (m_loop > 0) m_inner->start(m_target);
                m_inner->updateTime(0.0);
                ++m_loop;
                if (m_stopped) return;
            }
            return;
        }
        // Finishes every loop that T has passed. With a body of 0.5, three times and T = 1.2,
        // loops 0 and 1 end here and loop 2 gets 0.2 below.
        while (m_loop < m_times && T >= (m_loop + 1) * d - kEps) {
            m_inner->updateTime(d);
            if (m_stopped) return;
            ++m_loop;
            if (m_loop < m_times) m_inner->start(m_target);
        }
        // T can lie just below the loop's start through the tolerance, or further below under an
        // easing. The body then waits at 0; finished loops are not undone.
        if (m_loop < m_times) m_inner->updateTime(std::max(0.0, T - m_loop * d));
    }

    Action* clone() const override { return pooled(new Repeat(m_inner->clone(), m_times)); }
    Action* reverse() const override {
        Action* r = m_inner->reverse();
        return r ? pooled(new Repeat(r, m_times)) : nullptr;
    }

private:
    RefPtr<Action> m_inner;
    unsigned m_times;
    unsigned m_loop = 0;
};

// Restarts its body with the leftover time; never completes. Memory stays flat: the one body
// is restarted in place.
class RepeatForever : public TimedAction {
public:
    // Bounds the work of one step with a very short body and a long frame.
    static constexpr int kMaxLoopsPerStep = 100;

    // Reports one pass of the body as its duration, and that is the time a composite reserves for
    // it. The composites here go by duration() and never ask a member's isDone().
    explicit RepeatForever(Action* inner) : TimedAction(inner->duration()), m_inner(inner) {}

    void start(Node* target) override {
        TimedAction::start(target);
        m_bodyElapsed = 0.0;
        m_lastTime = 0.0;
        m_inner->start(target);
    }
    void stop() override {
        TimedAction::stop();
        m_inner->stop();
    }
    bool isDone() const override { return false; }
    void update(float) override {}

    void step(float dt) override {
        m_elapsed += dt;
        advance(dt);
    }
    // Nested under a composite: advance by the time passed since the last call.
    void updateTime(double T) override {
        // A clock moving backwards advances nothing, but m_lastTime follows it: for T = 1, 0.8, 1
        // the body gets 1, 0 and 0.2.
        advance(std::max(0.0, T - m_lastTime));
        m_lastTime = T;
    }

    Action* clone() const override { return pooled(new RepeatForever(m_inner->clone())); }
    Action* reverse() const override {
        Action* r = m_inner->reverse();
        return r ? pooled(new RepeatForever(r)) : nullptr;
    }

private:
    void advance(double dt) {
        const double d = m_inner->duration();
        m_bodyElapsed += dt;
        // A body without a duration acts once per call, however much time has passed, and is then
        // made ready for the next call. The loop below needs a positive d to use up the time.
        if (d <= 0.0) {
            m_inner->updateTime(0.0);
            if (m_stopped) return;
            m_inner->start(m_target);
            return;
        }
        int loops = 0;
        while (m_bodyElapsed >= d - kEps) {
            m_inner->updateTime(d);
            // Comes before the restart, so a stopped body is not started again.
            if (m_stopped) return;
            m_bodyElapsed = std::max(0.0, m_bodyElapsed - d);
            m_inner->start(m_target);
            if (++loops == kMaxLoopsPerStep) {
                // Drops the whole passes that remain but keeps the position within one: a body of
                // 0.5 with 3.2 left goes on at 0.2.
                m_bodyElapsed = std::fmod(m_bodyElapsed, d);
                break;
            }
        }
        if (m_bodyElapsed > 0.0) m_inner->updateTime(m_bodyElapsed);
    }

    RefPtr<Action> m_inner;
    double m_bodyElapsed = 0.0;
    double m_lastTime = 0.0;
};

// Runs its body on another node.
class OnTarget : public TimedAction {
public:
    OnTarget(Node* node, Action* inner) : TimedAction(inner->duration()), m_node(node), m_inner(inner) {}

    void start(Node* target) override {
        TimedAction::start(target);
        // Only the body sees the other node. m_target stays the node this action was started on,
        // and the runner files and pauses it there.
        m_inner->start(m_node.get());
    }
    void stop() override {
        TimedAction::stop();
        m_inner->stop();
    }
    void update(float t) override { m_inner->updateTime(static_cast<double>(t) * m_duration); }
    void updateTime(double T) override {
        m_inner->updateTime(T);
    }
    Action* clone() const override { return pooled(new OnTarget(m_node.get(), m_inner->clone())); }

private:
    // Held by reference count, so the node lives at least as long as this action.
    RefPtr<Node> m_node;
    RefPtr<Action> m_inner;
};

// Maps the body's fraction through an easing curve.
class Ease : public TimedAction {
public:
    Ease(EaseKind kind, Action* inner, float param)
        : TimedAction(inner->duration()), m_kind(kind), m_inner(inner), m_param(param) {}

    void start(Node* target) override {
        TimedAction::start(target);
        m_inner->start(target);
    }
    void stop() override {
        TimedAction::stop();
        m_inner->stop();
    }
    void update(float t) override {
        // The body gets seconds, not a fraction, so composites can be eased too. With a duration
        // of 2, a curve value of 1.1 becomes 2.2 seconds, and a move inside it gets t = 1.1.
        m_inner->updateTime(static_cast<double>(easeValue(m_kind, t, m_param)) * m_duration);
    }
    Action* clone() const override { return pooled(new Ease(m_kind, m_inner->clone(), m_param)); }

private:
    EaseKind m_kind;
    RefPtr<Action> m_inner;
    float m_param;
};

}  // namespace

Action* moveBy(float d, const Vec2& delta) { return pooled(new MoveBy(d, delta)); }
Action* moveTo(float d, const Vec2& position) { return pooled(new MoveTo(d, position)); }
Action* jumpBy(float d, const Vec2& delta, float height, int jumps) {
    return pooled(new JumpBy(d, delta, height, jumps, false));
}
Action* jumpTo(float d, const Vec2& position, float height, int jumps) {
    return pooled(new JumpBy(d, position, height, jumps, true));
}
Action* scaleTo(float d, float s) { return pooled(new ScaleTo(d, s, s, false)); }
Action* scaleTo(float d, float sx, float sy) { return pooled(new ScaleTo(d, sx, sy, false)); }
Action* scaleBy(float d, float sx, float sy) { return pooled(new ScaleTo(d, sx, sy, true)); }
Action* rotateTo(float d, float degrees) { return pooled(new RotateTo(d, degrees)); }
Action* rotateBy(float d, float degrees) { return pooled(new RotateBy(d, degrees)); }

Action* fadeTo(float d, uint8_t opacity) { return pooled(new FadeTo(d, opacity)); }
Action* fadeIn(float d) { return fadeTo(d, 255); }
Action* fadeOut(float d) { return fadeTo(d, 0); }
Action* tintTo(float d, const Rgb& colour) { return pooled(new TintTo(d, colour)); }

Action* show() { return pooled(new ShowHide(true)); }
Action* hide() { return pooled(new ShowHide(false)); }
Action* removeNode() { return pooled(new RemoveNode()); }
Action* setPosition(const Vec2& position) { return pooled(new Place(position)); }
Action* call(std::function<void()> fn) { return pooled(new Call(std::move(fn))); }

Action* delay(float d) { return pooled(new Delay(d)); }
Action* sequence(std::initializer_list<Action*> actions) { return sequence(std::vector<Action*>(actions)); }
Action* parallel(std::initializer_list<Action*> actions) { return parallel(std::vector<Action*>(actions)); }
Action* sequence(const std::vector<Action*>& actions) { return pooled(new Sequence(upToFirstNull(actions))); }
Action* parallel(const std::vector<Action*>& actions) { return pooled(new Parallel(upToFirstNull(actions))); }
// The constructors read the body's duration at once, so a null body has to be turned away here.
Action* repeat(Action* action, unsigned times) { return action ? pooled(new Repeat(action, times)) : nullptr; }
Action* repeatForever(Action* action) { return action ? pooled(new RepeatForever(action)) : nullptr; }
Action* onTarget(Node* node, Action* action) { return action ? pooled(new OnTarget(node, action)) : nullptr; }

Action* ease(EaseKind kind, Action* action) { return ease(kind, action, defaultEaseParam(kind)); }
Action* ease(EaseKind kind, Action* action, float param) {
    return action ? pooled(new Ease(kind, action, param)) : nullptr;
}

}  // namespace engine::act
