#include "platform/engine/Touch.h"

namespace engine {

Touch::Touch(int id, const Vec2& worldStart, float visibleHeight)
    : m_id(id), m_start(worldStart), m_previous(worldStart), m_location(worldStart), m_visibleHeight(visibleHeight) {}

void Touch::moveTo(const Vec2& world) {
    m_previous = m_location;
    m_location = world;
}

}  // namespace engine
