// ImageFrame: a rectangle of a texture (rows counted from the top of the picture), the unit of
// sprite sheets and frame animations. Holds its texture. Main thread only.
#pragma once

#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"

namespace engine {

class Texture;

class ImageFrame : public RefCounted {
public:
    // Null without a texture.
    static ImageFrame* create(Texture* texture, const Rect& rect);
    // The whole texture.
    static ImageFrame* create(Texture* texture);

    Texture* texture() const { return m_texture.get(); }
    Texture* getTexture() const { return texture(); }
    const Rect& rect() const { return m_rect; }
    const Rect& getRect() const { return rect(); }

private:
    ImageFrame() = default;

    RefPtr<Texture> m_texture;
    Rect m_rect;
};

}  // namespace engine
