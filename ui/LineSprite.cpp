/*
 * Makes plain coloured rectangles from sprites created without a picture, with the size carried by
 * the texture rectangle; createAt builds on create, passes its null on, and then sets anchor and
 * position.
 */
#include "ui/LineSprite.h"

#include "platform/engine/Sprite.h"

engine::Sprite* LineSprite::create(const engine::Size& size, const engine::Rgb& colour) {
    engine::Sprite* line = engine::Sprite::create();
    if (line == nullptr) return nullptr;
    line->setTextureRect(engine::Rect(0.f, 0.f, size.width, size.height));
    line->setColor(colour);
    return line;
}

engine::Sprite* LineSprite::createAt(const engine::Size& size, const engine::Rgb& colour, const engine::Vec2& at) {
    engine::Sprite* line = create(size, colour);
    if (line == nullptr) return nullptr;
    line->setAnchorPoint(engine::Vec2(0.f, 0.f));
    line->setPosition(at);
    return line;
}
