/*
 * Shows one picture as three stacked sprites: the main one, a highlight and a slightly larger
 * glow, the last two blended additively. Texture, anchor and visibility changes go to all three so
 * that they stay matched, while setColor and setActive tint the main sprite alone. The glow is
 * faded in and out by actions that run on the glow sprite itself.
 */
#include "ui/ExpandedSprite.h"

#include "app/ColorCode.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TwoPhaseCreate.h"

ExpandedSprite* ExpandedSprite::create(const std::string& path) {
    return engine::twoPhaseCreate(new ExpandedSprite(), [&](ExpandedSprite* s) { return s->init(path); });
}

bool ExpandedSprite::init(const std::string& path) {
    if (!ViewBase::init()) {
        return false;
    }
    main = engine::Sprite::create(path);
    highlight = engine::Sprite::create(path);
    glow = engine::Sprite::create(path);
    if (main == nullptr || highlight == nullptr || glow == nullptr) {
        return false;
    }
    highlight->setColor(engine::Rgb(255, 200, 0));
    highlight->setOpacity(0);
    highlight->setVisible(false);
    highlight->setBlendFunc(engine::BlendFunc::Additive);
    glow->setScale(1.1f);
    glow->setOpacity(55);
    // Black adds nothing under additive blending, so the glow stays unseen until it is given a
    // colour, even if setVisible(true) turns it on.
    glow->setColor(engine::Rgb::Black);
    glow->setVisible(false);
    glow->setBlendFunc(engine::BlendFunc::Additive);
    addChild(main, 0, MAIN_TAG);
    addChild(highlight, 0, HIGHLIGHT_TAG);
    addChild(glow, 0, GLOW_TAG);
    return true;
}

// Gives null for a tag other than the three.
engine::Sprite* ExpandedSprite::getSprite(int tag) const {
    switch (tag) {
        case MAIN_TAG: return main;
        case HIGHLIGHT_TAG: return highlight;
        case GLOW_TAG: return glow;
        default: return nullptr;
    }
}

// The box of the main sprite in this node's coordinates; the glow, scaled to 1.1, reaches beyond
// it.
engine::Rect ExpandedSprite::getMainTextureBoundingBox() const { return main->getBoundingBox(); }

void ExpandedSprite::setColor(const engine::Rgb& colour) { main->setColor(colour); }

// Shares the main sprite's colour with setColor: whichever is called last wins, so a custom tint
// is lost here.
void ExpandedSprite::setActive(bool flag) {
    active = flag;
    main->setColor(flag ? tovra::ColorCode::WHITE : tovra::ColorCode::DISABLE);
}

void ExpandedSprite::showGlow(engine::Sprite* sprite, const engine::Rgb& colour, float duration, uint8_t opacity) {
    // Without this, a fade-out still running would go on to hide the sprite and turn it black
    // after the new glow had started. The fade-in begins at opacity 0 on each call.
    sprite->stopAllActions();
    sprite->setColor(colour);
    sprite->setOpacity(0);
    sprite->setVisible(true);
    sprite->runAction(engine::act::fadeTo(duration, opacity));
}

void ExpandedSprite::hideGlow(engine::Sprite* sprite, float duration) {
    sprite->stopAllActions();
    // The order matters: the sprite is hidden after the fade, and only then are colour and opacity
    // reset, so the change to black is not seen. After the reset, a later setVisible(true) brings
    // back no old glow.
    sprite->runAction(engine::act::sequence({engine::act::fadeTo(duration, 0), engine::act::hide(),
                                             engine::act::call([sprite] {
                                                 sprite->setColor(engine::Rgb::Black);
                                                 sprite->setOpacity(0);
                                             })}));
}

void ExpandedSprite::setAdditionalColor(const engine::Rgb& colour, float duration, uint8_t opacity) {
    showGlow(glow, colour, duration, opacity);
}

void ExpandedSprite::hideAdditionalColor(float duration) { hideGlow(glow, duration); }

void ExpandedSprite::setFlippedY(bool flipped) {
    main->setFlippedY(flipped);
    highlight->setFlippedY(flipped);
}

// Switches the three sprites and leaves the node's own flag alone. Showing also turns on the
// highlight, which stays unseen at the opacity of 0 that init gave it.
void ExpandedSprite::setVisible(bool visible) {
    main->setVisible(visible);
    highlight->setVisible(visible);
    glow->setVisible(visible);
}

void ExpandedSprite::setAnchorPoint(const engine::Vec2& anchor) {
    main->setAnchorPoint(anchor);
    highlight->setAnchorPoint(anchor);
    glow->setAnchorPoint(anchor);
}

void ExpandedSprite::setTexture(const std::string& path) {
    main->setTexture(path);
    highlight->setTexture(path);
    glow->setTexture(path);
}

void ExpandedSprite::setAntiAlias(bool smooth) {
    for (engine::Sprite* s : {main, highlight, glow}) {
        // A sprite without a texture is skipped.
        if (engine::Texture* texture = s->getTexture()) {
            texture->setSmooth(smooth);
        }
    }
}
