// SlicedSprite: a nine-slice picture. The centre rect (in texture-rect coordinates, rows from
// the top; a zero rect means the middle third) stretches, the four corners keep their size and
// the edges stretch along one axis. Content size = the preferred size once set, else the
// texture rect size; corners shrink in proportion only when the size is smaller than them.
// Anchor (0.5, 0.5). Colour and opacity are the node's (its nine parts are drawn by it). A
// missing image gives an empty sliced sprite from create (initWithFile fails, one warning).
#pragma once

#include <string>

#include "platform/engine/Node.h"

namespace engine {

class Texture;

class SlicedSprite : public Node {
public:
    static SlicedSprite* create(const std::string& path);
    static SlicedSprite* create(const std::string& path, const Rect& textureRect, const Rect& centreRect);

    bool init() override;
    virtual bool initWithFile(const std::string& path, const Rect& textureRect, const Rect& centreRect);

    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferred; }
    // Stored only (the slices are not separate nodes here).
    void setSlicesLocalZZero(bool flag) { m_slicesZZero = flag; }
    bool getSlicesLocalZZero() const { return m_slicesZZero; }

    Texture* getTexture() const { return m_texture.get(); }
    const Rect& getTextureRect() const { return m_rect; }
    // The effective centre (the middle third for a zero rect).
    Rect getCentreRect() const;

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    SlicedSprite() = default;

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    Rect m_centre;
    Size m_preferred;
    bool m_hasPreferred = false;
    bool m_slicesZZero = false;
};

}  // namespace engine
