// TouchListener: one-finger-at-a-time touch callbacks with claim and swallow semantics.
//   - onBegan returns true to claim the touch. Listeners get began in order (the node drawn
//     last first) until one that claims also swallows.
//   - onMoved, onEnded and onCancelled go only to the listeners that claimed that touch, in
//     the same order, stopping after a swallowing one. A refused began gets nothing more for
//     that touch.
//   - Unset callbacks: a missing onBegan refuses.
#pragma once

#include <functional>

#include "platform/engine/EventListener.h"

namespace engine {

class Touch;

class TouchListener : public EventListener {
public:
    static TouchListener* create();

    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;

    void setSwallow(bool swallow) { m_swallow = swallow; }
    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallow() const { return m_swallow; }

protected:
    TouchListener() = default;

private:
    bool m_swallow = false;
};

}  // namespace engine
