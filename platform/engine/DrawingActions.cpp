// The action kinds that drive drawing nodes: progress bars, Bézier paths and frame animations.
#include <cmath>

#include "platform/engine/Actions.h"
#include "platform/engine/FrameSequence.h"
#include "platform/engine/ImageFrame.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/Sprite.h"

namespace engine::act {

namespace {

// Hands the new object's own reference to the release pool, so a factory's result lives until the
// pool is drained unless somebody retains it first.
template <class T>
T* pooled(T* action) {
    action->releaseLater();
    return action;
}

// Serves both progressTo and progressFromTo; m_fromCurrent decides whether the start value is read
// from the bar or given.
class ProgressFromTo : public TimedAction {
public:
    ProgressFromTo(float d, bool fromCurrent, float from, float to)
        : TimedAction(d), m_fromCurrent(fromCurrent), m_from(from), m_to(to) {}
    void start(Node* target) override {
        TimedAction::start(target);
        // A target that is no ProgressBar leaves this null, and update then does nothing.
        m_bar = dynamic_cast<ProgressBar*>(target);
        // Read at start, not at construction: a bar standing at 40 then, sent to 100, shows 70 at
        // t = 0.5.
        m_start = m_fromCurrent && m_bar ? m_bar->getPercentage() : m_from;
    }
    void update(float t) override {
        if (m_bar) m_bar->setPercentage(m_start + (m_to - m_start) * t);
    }
    Action* clone() const override { return pooled(new ProgressFromTo(m_duration, m_fromCurrent, m_from, m_to)); }
    Action* reverse() const override {
        // Null when the start comes from the bar, since there is no fixed value to go back to;
        // callers must allow for it.
        return m_fromCurrent ? nullptr : pooled(new ProgressFromTo(m_duration, false, m_to, m_from));
    }

private:
    bool m_fromCurrent;
    float m_from;
    float m_to;
    float m_start = 0.f;
    ProgressBar* m_bar = nullptr;
};

// Cubic Bézier whose first point is zero, so its u³ term drops out. At t = 0.5 the weights are
// 0.375, 0.375 and 0.125; at t = 1 only `end` remains.
Vec2 cubic(const Vec2& c1, const Vec2& c2, const Vec2& end, float t) {
    const float u = 1.f - t;
    return c1 * (3.f * u * u * t) + c2 * (3.f * u * t * t) + end * (t * t * t);
}

class BezierBy : public TimedAction {
public:
    BezierBy(float d, const Vec2& c1, const Vec2& c2, const Vec2& end, bool absolute)
        : TimedAction(d), m_c1(c1), m_c2(c2), m_end(end), m_absolute(absolute) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_previous = Vec2::Zero;
        // Absolute points become offsets from where the target stands now: from (100, 50), an end
        // of (300, 50) becomes (200, 0).
        const Vec2 origin = m_absolute ? target->getPosition() : Vec2::Zero;
        m_r1 = m_c1 - origin;
        m_r2 = m_c2 - origin;
        m_rEnd = m_end - origin;
    }
    void update(float t) override {
        if (!m_target) return;
        const Vec2 at = cubic(m_r1, m_r2, m_rEnd, t);
        // Adds only the step since the last update, so movement made by others meanwhile is kept.
        m_target->setPosition(m_target->getPosition() + (at - m_previous));
        m_previous = at;
    }
    Action* clone() const override { return pooled(new BezierBy(m_duration, m_c1, m_c2, m_end, m_absolute)); }
    Action* reverse() const override {
        if (m_absolute) return nullptr;
        // The same path walked back: controls measured from the end point.
        return pooled(new BezierBy(m_duration, m_c2 - m_end, m_c1 - m_end, -m_end, false));
    }

private:
    Vec2 m_c1, m_c2, m_end;
    bool m_absolute;
    Vec2 m_r1, m_r2, m_rEnd, m_previous;
};

class PlayFrames : public TimedAction {
public:
    explicit PlayFrames(FrameSequence* frames)
        : TimedAction(frames ? frames->duration() : 0.f), m_frames(frames) {}
    void start(Node* target) override {
        TimedAction::start(target);
        m_sprite = dynamic_cast<Sprite*>(target);
        m_original.reset();
        if (m_sprite && m_sprite->getTexture())
            m_original = ImageFrame::create(m_sprite->getTexture(), m_sprite->getTextureRect());
        // Matches no index, so the first update sets a frame.
        m_shown = -1;
    }
    void update(float t) override {
        if (!m_sprite || !m_frames || m_frames->frames().empty()) return;
        const auto& frames = m_frames->frames();
        const int n = static_cast<int>(frames.size());
        const float loops = float(m_frames->loops() == 0 ? 1 : m_frames->loops());
        int index = n - 1;
        // At t = 1 the loop fraction would wrap to 0 and show the first frame, so the end keeps
        // the last index.
        if (t < 1.f) {
            const float inLoop = t * loops - std::floor(t * loops);
            // Four frames, two loops, t = 0.625: 1.25 loops leave 0.25, giving index 1. The 1e-4
            // absorbs rounding just below a whole number, and min keeps it from reaching n.
            index = std::min(n - 1, static_cast<int>(std::floor(inLoop * float(n) + 1e-4f)));
        }
        if (index != m_shown) {
            m_sprite->setFrame(frames[index].get());
            m_shown = index;
        }
        if (t >= 1.f && m_frames->restoreOriginalFrame() && m_original) m_sprite->setFrame(m_original.get());
    }
    Action* clone() const override { return pooled(new PlayFrames(m_frames.get())); }

private:
    RefPtr<FrameSequence> m_frames;
    RefPtr<ImageFrame> m_original;
    Sprite* m_sprite = nullptr;
    int m_shown = -1;
};

}  // namespace

// The 0 has no effect: the start value comes from the bar.
Action* progressTo(float duration, float percentage) {
    return pooled(new ProgressFromTo(duration, true, 0.f, percentage));
}

Action* progressFromTo(float duration, float from, float to) {
    return pooled(new ProgressFromTo(duration, false, from, to));
}

Action* bezierBy(float duration, const Vec2& c1, const Vec2& c2, const Vec2& end) {
    return pooled(new BezierBy(duration, c1, c2, end, false));
}

Action* bezierTo(float duration, const Vec2& c1, const Vec2& c2, const Vec2& end) {
    return pooled(new BezierBy(duration, c1, c2, end, true));
}

Action* playFrames(FrameSequence* frames) { return pooled(new PlayFrames(frames)); }

}  // namespace engine::act
