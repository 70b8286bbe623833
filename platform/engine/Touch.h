// Touch: one finger. Ids are kept per finger (0 is the first). Locations are world units
// (y up); the "InView" forms have y down: view.y = visibleHeight - world.y.
#pragma once

#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"

namespace engine {

class Touch : public RefCounted {
public:
    Touch(int id, const Vec2& worldStart, float visibleHeight);

    int id() const { return m_id; }
    int getId() const { return m_id; }
    Vec2 location() const { return m_location; }
    Vec2 previousLocation() const { return m_previous; }
    Vec2 startLocation() const { return m_start; }
    Vec2 delta() const { return m_location - m_previous; }
    Vec2 locationInView() const { return toView(m_location); }
    Vec2 previousLocationInView() const { return toView(m_previous); }
    Vec2 startLocationInView() const { return toView(m_start); }

    // Moves the finger: the present location becomes the previous one.
    void moveTo(const Vec2& world);

private:
    Vec2 toView(const Vec2& world) const { return {world.x, m_visibleHeight - world.y}; }

    int m_id;
    Vec2 m_start;
    Vec2 m_previous;
    Vec2 m_location;
    float m_visibleHeight;
};

}  // namespace engine
