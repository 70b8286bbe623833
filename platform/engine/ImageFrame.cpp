/*
 * Builds frames that tie a texture to a rectangle of it; without a rectangle the texture's whole
 * content size is used, and a null texture gives null.
 */
#include "platform/engine/ImageFrame.h"

#include "platform/engine/Texture.h"

namespace engine {

ImageFrame* ImageFrame::create(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    auto* frame = new ImageFrame();
    frame->m_texture = texture;
    frame->m_rect = rect;
    frame->releaseLater();
    return frame;
}

ImageFrame* ImageFrame::create(Texture* texture) {
    if (!texture) return nullptr;
    return create(texture, Rect(Vec2::Zero, texture->contentSize()));
}

}  // namespace engine
