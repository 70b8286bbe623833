/*
 * Works out which part of a sprite shows from percentage, midpoint and change rate, and queues the
 * node for drawing. The part is computed afresh on each request, so the setters can come in any
 * order, while the content size is copied from the sprite once, at initialisation.
 */
#include "platform/engine/ProgressBar.h"

#include <algorithm>

#include "platform/engine/Renderer.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

ProgressBar* ProgressBar::create(Sprite* sprite) {
    return twoPhaseCreate(new ProgressBar(), [&](ProgressBar* p) { return p->initWithSprite(sprite); });
}

bool ProgressBar::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool ProgressBar::initWithSprite(Sprite* sprite) {
    if (!sprite || !ProgressBar::init()) return false;
    m_sprite = sprite;
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressBar::setPercentage(float percentage) { m_percentage = std::clamp(percentage, 0.f, 100.f); }

Rect ProgressBar::shownRect() const {
    const Size size = m_sprite ? m_sprite->getContentSize() : Size::Zero;
    const float p = m_percentage / 100.f;
    // The hidden remainder is split by the midpoint. With p 0.5, rate 0.5, midpoint 0.5 and length
    // 200, the fraction is 0.75, so 150 shows, starting at 25.
    auto axis = [p](float mid, float rate, float length, float& start, float& extent) {
        const float fraction = std::clamp(rate * p + (1.f - rate), 0.f, 1.f);
        const float m = std::clamp(mid, 0.f, 1.f);
        start = m * (1.f - fraction) * length;
        extent = fraction * length;
    };
    float x = 0.f, w = 0.f, y = 0.f, h = 0.f;
    axis(m_midpoint.x, m_rate.x, size.width, x, w);
    axis(m_midpoint.y, m_rate.y, size.height, y, h);
    return Rect(x, y, w, h);
}

void ProgressBar::draw(Renderer& renderer, const AffineTransform& transform, uint32_t) {
    // At zero nothing is queued, even with both rates 0, where shownRect() would give the whole
    // sprite.
    if (!m_sprite || m_percentage <= 0.f) return;
    renderer.queueDraw(this, transform, getGlobalZOrder());
}

}  // namespace engine
