/*
 * Builds sprites from a path, a texture or a frame and hands them to the renderer's queue. The
 * init paths that load a picture meet in initWithTexture, which stores the texture and then calls
 * setTextureRect, so rect and content size change together. Later texture and frame changes go
 * through setTextureRect too, except when the texture pointer passed is null. draw looks at the
 * content size alone, so a sprite without a texture is still queued once it has a size.
 */
#include "platform/engine/Sprite.h"

#include "platform/engine/Director.h"
#include "platform/engine/ImageFrame.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ShaderState.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

namespace {
Texture* loadTexture(const std::string& path) { return Director::instance()->textureCache()->load(path); }
}  // namespace

Sprite* Sprite::create() { return twoPhaseCreate(new Sprite()); }

Sprite* Sprite::create(const std::string& path) {
    return twoPhaseCreate(new Sprite(), [&](Sprite* s) {
        // Runs first because a failed load returns before initWithTexture would do it; the empty
        // sprite is then still an initialised node with a centred anchor.
        if (!s->init()) return false;
        s->initWithFile(path);  // a failure leaves the sprite empty
        return true;
    });
}

Sprite* Sprite::create(const std::string& path, const Rect& rect) {
    return twoPhaseCreate(new Sprite(), [&](Sprite* s) {
        if (!s->init()) return false;
        s->initWithFile(path, rect);
        return true;
    });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Vec2::Zero, texture->contentSize()));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return twoPhaseCreate(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithFrame(ImageFrame* frame) {
    return twoPhaseCreate(new Sprite(), [&](Sprite* s) { return s->initWithFrame(frame); });
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& path) {
    Texture* texture = loadTexture(path);
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::Zero, texture->contentSize()));
}

bool Sprite::initWithFile(const std::string& path, const Rect& rect) {
    Texture* texture = loadTexture(path);
    if (!texture) return false;
    return initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    // The qualified call runs this class's init, not a subclass override. A null texture is
    // refused before any state changes.
    if (!texture || !Sprite::init()) return false;
    m_texture = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithFrame(ImageFrame* frame) {
    if (!frame) return false;
    return initWithTexture(frame->texture(), frame->rect());
}

void Sprite::setTexture(const std::string& path) {
    Texture* texture = loadTexture(path);
    if (!texture) {
        m_texture.reset();
        // Without this the old size would remain, and an untextured sprite with a size draws as a
        // solid rectangle.
        setTextureRect(Rect::Zero);
        return;
    }
    setTexture(texture);
}

void Sprite::setTexture(Texture* texture) {
    // Null drops the texture but keeps rect and size: a 40 x 20 sprite stays 40 x 20 and is still
    // queued.
    m_texture = texture;
    if (texture) setTextureRect(Rect(Vec2::Zero, texture->contentSize()));
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    setContentSize(rect.size);
}

void Sprite::setFrame(ImageFrame* frame) {
    if (!frame) return;
    // Assigned directly, since setTexture would first size the sprite to the whole texture.
    m_texture = frame->texture();
    setTextureRect(frame->rect());
}

bool Sprite::isFrameDisplayed(const ImageFrame* frame) const {
    // The texture is compared by identity, so an equal picture in another Texture object does not
    // match.
    return frame && frame->texture() == m_texture.get() && frame->rect() == m_rect;
}

void Sprite::setShaderState(ShaderState* state) { m_shaderState = state; }

ShaderState* Sprite::getShaderState() const { return m_shaderState.get(); }

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint32_t) {
    const Size& size = getContentSize();
    if (size.width <= 0.f || size.height <= 0.f) return;
    renderer.queueDraw(this, transform, getGlobalZOrder());
}

}  // namespace engine
