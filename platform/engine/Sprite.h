// Sprite: a picture (a texture, or a rectangle of one) or, untextured, a solid rectangle of the
// node colour sized by setTextureRect. Anchor (0.5, 0.5). Content size = the texture rect size
// (one design unit per texture pixel). Flips mirror the drawing only (content size and bounding
// box stay). Drawn with the displayed colour multiplied in, the displayed opacity and the blend
// function.
//
// Missing or bad images: initWithFile fails (so two-phase subclasses yield no object), while
// the convenience create(path) answers an empty sprite (no texture, content 0 x 0); the cache
// logs one warning naming the path.
#pragma once

#include <string>

#include "platform/engine/BlendFunc.h"
#include "platform/engine/Node.h"
#include "platform/engine/ShaderState.h"

namespace engine {

class ImageFrame;
class Texture;

class Sprite : public Node {
public:
    // Untextured.
    static Sprite* create();
    // An empty sprite when the image cannot be loaded.
    static Sprite* create(const std::string& path);
    static Sprite* create(const std::string& path, const Rect& rect);
    // Null without a texture.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithFrame(ImageFrame* frame);

    bool init() override;
    virtual bool initWithFile(const std::string& path);
    virtual bool initWithFile(const std::string& path, const Rect& rect);
    virtual bool initWithTexture(Texture* texture, const Rect& rect);
    virtual bool initWithFrame(ImageFrame* frame);

    // Keeps the sprite; content size = the new texture's size. A path that cannot be loaded
    // leaves the sprite empty.
    virtual void setTexture(const std::string& path);
    virtual void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture.get(); }
    // Content size = rect size, no scaling. Rows count from the top of the picture.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_rect; }
    virtual void setFrame(ImageFrame* frame);
    void setSpriteFrame(ImageFrame* frame) { setFrame(frame); }
    // True when the sprite shows that frame's texture and rect.
    bool isFrameDisplayed(const ImageFrame* frame) const;

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    // The program and uniforms the sprite is drawn with (retained; null: the plain sprite).
    // The software renderer draws the plain sprite either way.
    void setShaderState(ShaderState* state);
    ShaderState* getShaderState() const;

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    Sprite() = default;

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendFunc m_blend;
    RefPtr<ShaderState> m_shaderState;
};

}  // namespace engine
