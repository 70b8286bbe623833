/*
 * Sets up a nine-slice node from an image and queues it as one draw command. The slicing is left
 * to the draw target, which works from the texture rect, the centre and the content size.
 */
#include "platform/engine/SlicedSprite.h"

#include "platform/engine/Director.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

SlicedSprite* SlicedSprite::create(const std::string& path) { return create(path, Rect::Zero, Rect::Zero); }

SlicedSprite* SlicedSprite::create(const std::string& path, const Rect& textureRect, const Rect& centreRect) {
    return twoPhaseCreate(new SlicedSprite(), [&](SlicedSprite* s) {
        if (!s->init()) return false;
        s->initWithFile(path, textureRect, centreRect);  // a failure leaves it empty
        return true;
    });
}

bool SlicedSprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool SlicedSprite::initWithFile(const std::string& path, const Rect& textureRect, const Rect& centreRect) {
    Texture* texture = Director::instance()->textureCache()->load(path);
    // Leaves before any member changes, so a failed load keeps the earlier picture.
    if (!texture) return false;
    m_texture = texture;
    // A texture rect of zero size selects the whole texture.
    m_rect = textureRect.size == Size::Zero ? Rect(Vec2::Zero, texture->contentSize()) : textureRect;
    m_centre = centreRect;
    // A preferred size set earlier wins over the size of the new picture.
    if (!m_hasPreferred) setContentSize(m_rect.size);
    return true;
}

void SlicedSprite::setPreferredSize(const Size& size) {
    m_preferred = size;
    m_hasPreferred = true;
    setContentSize(size);
}

Rect SlicedSprite::getCentreRect() const {
    // Only the size decides, not the position. A 30 by 60 texture rect then gives a centre at (10,
    // 20), 10 wide and 20 high.
    if (m_centre.size == Size::Zero) {
        const float w = m_rect.size.width / 3.f;
        const float h = m_rect.size.height / 3.f;
        return Rect(w, h, w, h);
    }
    return m_centre;
}

void SlicedSprite::draw(Renderer& renderer, const AffineTransform& transform, uint32_t) {
    const Size& size = getContentSize();
    if (!m_texture || size.width <= 0.f || size.height <= 0.f) return;
    renderer.queueDraw(this, transform, getGlobalZOrder());
}

}  // namespace engine
