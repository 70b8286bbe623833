// LayerColor (also named ColorLayer): a layer filled with one colour. Its opacity comes from
// the Rgba alpha; its default size is the visible size. Drawn as one filled quad.
#pragma once

#include "platform/engine/Layer.h"

namespace engine {

class Renderer;

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Rgba& colour);
    static LayerColor* create(const Rgba& colour, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Rgba& colour);
    virtual bool initWithColor(const Rgba& colour, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    LayerColor();
};

using ColorLayer = LayerColor;

}  // namespace engine
