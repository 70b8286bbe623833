// SoftwareRenderer: draws the render list into an RGBA8 picture of the visible size × scale,
// cleared to opaque black, for captures only. It receives each node drawing in draw order:
//   colour layers and untextured sprites: filled quads;
//   sprites: affine textured quads, nearest or bilinear per texture, with flips; declared
//     images (and files that fail to decode) as their fill colour;
//   sliced sprites: nine quads (corners unstretched); progress bars: the shown part;
//   labels: the text model's glyph boxes, or FreeType glyphs with TextMetrics::useFontFiles;
// with the displayed colour multiplied in, the displayed opacity, the blend function on
// straight alpha (the picture's own alpha accumulates as "over"), the renderer's scissor rect, and clip nodes through an 8-bit stencil per
// level (alpha threshold and inversion; nested clips all apply). The 3D rotations draw by the
// orthographic projection of the node transform. Shaders are ignored. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/BlendFunc.h"
#include "platform/engine/Image.h"
#include "platform/engine/Renderer.h"

namespace engine {

class Label;
class LayerColor;
class ProgressBar;
class SlicedSprite;
class Sprite;
class Texture;

class SoftwareRenderer : public DrawTarget {
public:
    // Straight colour, components 0..1.
    struct Colour {
        float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
    };
    using Shader = std::function<Colour(float u, float v)>;

    // A picture of `visible` design units at `scale` pixels per unit.
    SoftwareRenderer(const Size& visible, float scale);

    // Visits the running scene and draws it (the director's renderer draws through this).
    static Image renderRunningScene(float scale = 1.f);

    const Image& image() const { return m_image; }
    Image takeImage() { return std::move(m_image); }

    void drawNode(const Node& node, const AffineTransform& worldTransform, const Renderer& renderer) override;
    void beginStencil() override;
    void beginClipped(float alphaThreshold, bool inverted) override;
    void endClip() override;

    // Fills the local rect `area` of a node at `worldTransform` with the shader's colours.
    void fillQuad(const AffineTransform& worldTransform, const Rect& area, const Renderer& renderer,
                  const BlendFunc& blend, const Shader& shader);

private:
    struct StencilLevel {
        std::vector<uint8_t> alpha;
        float threshold = 1.f;
        bool inverted = false;
        bool writing = true;
    };

    // fillQuad's loop with the shader called directly (every drawing of this renderer).
    template <class ShaderFn>
    void fill(const AffineTransform& worldTransform, const Rect& area, const Renderer& renderer, const BlendFunc& blend,
              const ShaderFn& shader);
    void drawSprite(const Sprite& sprite, const AffineTransform& t, const Renderer& r);
    void drawSliced(const SlicedSprite& sliced, const AffineTransform& t, const Renderer& r);
    void drawBar(const ProgressBar& bar, const AffineTransform& t, const Renderer& r);
    void drawLabel(const Label& label, const AffineTransform& t, const Renderer& r);
    bool passesClips(size_t index, bool skipTop) const;
    void blendPixel(size_t index, const Colour& src, const BlendFunc& blend);

    Image m_image;
    float m_scale;
    float m_visibleHeight;
    std::vector<StencilLevel> m_stencils;
    std::vector<float> m_columns;  // fill's per-column products, reused
};

// Samples a texture at texture-pixel coordinates (x right, y down), clamped to `bounds`
// (the texture rect), nearest or bilinear as the texture says.
SoftwareRenderer::Colour sampleTexture(const Texture& texture, float x, float y, const Rect& bounds);

}  // namespace engine
