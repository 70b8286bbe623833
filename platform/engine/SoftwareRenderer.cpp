/*
 * Draws the queued nodes into an image on the CPU. renderRunningScene() installs a target on the
 * director's renderer, which hands each node drawing to drawNode(). The node's kind decides how it
 * becomes calls of fill(), each with a rectangle in local units and a shader that gives the colour
 * at a local point. fill() maps pixels back to local space, applies the scissor and the stencils,
 * and then either writes the top stencil or blends into the image. The stencil levels form a
 * stack, so each beginStencil() needs its beginClipped() and endClip() in that order.
 */
#include "platform/engine/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/GlyphCache.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/files/Files.h"

namespace engine {

using Colour = SoftwareRenderer::Colour;

namespace {

// byte / 255 for every byte, the same floats the division gives, without a division per use.
struct ByteScale {
    float of[256];
    ByteScale() {
        for (int i = 0; i < 256; ++i) of[i] = float(i) / 255.f;
    }
};
const ByteScale kByte;

Colour fromRgba(const Rgba& c) { return {kByte.of[c.r], kByte.of[c.g], kByte.of[c.b], kByte.of[c.a]}; }

// The node's displayed colour and opacity as a multiplier.
Colour tintOf(const Node& node) {
    const Rgb& c = node.getDisplayedColor();
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, node.getDisplayedOpacity() / 255.f};
}

Colour times(const Colour& a, const Colour& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct Factor {
    float r, g, b, a;
};

// Gives one side's multiplier for each channel from the source s and the target d. blendPixel()
// uses r, g and b of the result, since alpha follows its own rule there.
Factor factor(BlendFactor f, const Colour& s, const Colour& d) {
    switch (f) {
        case BlendFactor::Zero: return {0.f, 0.f, 0.f, 0.f};
        case BlendFactor::One: return {1.f, 1.f, 1.f, 1.f};
        case BlendFactor::SrcColor: return {s.r, s.g, s.b, s.a};
        case BlendFactor::OneMinusSrcColor: return {1.f - s.r, 1.f - s.g, 1.f - s.b, 1.f - s.a};
        case BlendFactor::SrcAlpha: return {s.a, s.a, s.a, s.a};
        case BlendFactor::OneMinusSrcAlpha: return {1.f - s.a, 1.f - s.a, 1.f - s.a, 1.f - s.a};
        case BlendFactor::DstColor: return {d.r, d.g, d.b, d.a};
        case BlendFactor::OneMinusDstColor: return {1.f - d.r, 1.f - d.g, 1.f - d.b, 1.f - d.a};
    }
    return {1.f, 1.f, 1.f, 1.f};
}

// Rounds half away from zero, as lround does for these non-negative values.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Blends in which a source of alpha 0 leaves the target as it is (normal and additive).
bool zeroAlphaKeepsTarget(const BlendFunc& b) {
    // With source alpha 0 the source factor is 0 and the target factor is 1, so the sum is the
    // target itself.
    return b.src == BlendFactor::SrcAlpha && (b.dst == BlendFactor::OneMinusSrcAlpha || b.dst == BlendFactor::One);
}

// Piecewise map of one axis of a nine-slice: [0, size] onto [0, texLength] with the ends
// (first, last) kept at their size (shrunk in proportion when they do not fit).
float sliceAxis(float u, float size, float texLength, float first, float last) {
    // With size 100, texture length 30 and ends of 10, u = 5 maps to 5, u = 95 to 25, and u = 50
    // to 10 + 40 / 80 * 10 = 15.
    float a = first;
    float b = last;
    // The shrunken ends fill the whole size, so the middle disappears. With size 10 and two ends
    // of 10, k is 0.5: u = 2 reads texture position 4, and u = 8 reads 26 of 30. The divisions by
    // k rely on a size above zero, which holds because fill() skips empty areas before it calls a
    // shader.
    if (a + b > size && a + b > 0.f) {
        const float k = size / (a + b);
        a *= k;
        b *= k;
        if (u < a) return u / k;
        return texLength - (size - u) / k;
    }
    if (u < a) return u;
    if (u > size - b) return texLength - (size - u);
    const float middle = size - a - b;
    const float texMiddle = texLength - first - last;
    return first + (middle > 0.f ? (u - a) / middle * texMiddle : 0.f);
}

}  // namespace

namespace {

// What sampling one texture rect needs, worked out once per drawing rather than per pixel.
class Sampler {
public:
    // Keeps a raw pointer into the texture's pixels, so the texture must outlive the sampler. A
    // texture without an image gives its fill colour at every point.
    Sampler(const Texture& texture, const Rect& bounds) {
        const Image* image = texture.image();
        if (!image) {
            m_fill = fromRgba(texture.fillColor());
            return;
        }
        m_pixels = image->pixels().data();
        m_stride = static_cast<size_t>(image->width());
        // These are inclusive texel limits, cut to the image: a rect from 2.5 to 6 covers columns
        // 2 to 5. at() clamps to them, so smoothing at the rect's edge repeats the edge texel
        // instead of mixing in a neighbouring picture of the same texture.
        m_x0 = std::max(0, static_cast<int>(std::floor(bounds.minX())));
        m_y0 = std::max(0, static_cast<int>(std::floor(bounds.minY())));
        m_x1 = std::min(image->width() - 1, static_cast<int>(std::ceil(bounds.maxX())) - 1);
        m_y1 = std::min(image->height() - 1, static_cast<int>(std::ceil(bounds.maxY())) - 1);
        m_empty = m_x1 < m_x0 || m_y1 < m_y0;
        m_smooth = texture.isSmooth();
    }

    // Inlined into fill's loop, as blendPixel is.
    [[gnu::always_inline]] Colour operator()(float x, float y) const {
        if (!m_pixels) return m_fill;
        // Without this test at() would call std::clamp with its limits reversed, which is
        // undefined.
        if (m_empty) return {};
        if (!m_smooth) return at(floorOf(x), floorOf(y));
        // Texel centres lie at half positions, so the shift makes the whole part name the first
        // texel and the fraction the weight of the next. At x = 3.75 this gives 3.25: texel 3
        // weighs 0.75 and texel 4 weighs 0.25.
        const float fx = x - 0.5f;
        const float fy = y - 0.5f;
        const int ix = floorOf(fx);
        const int iy = floorOf(fy);
        const float tx = fx - float(ix);
        const float ty = fy - float(iy);
        // On a texel centre (a picture drawn 1:1 at a whole position) the mix is that texel.
        if (tx == 0.f && ty == 0.f) return at(ix, iy);
        // On a texel column (or row) only two texels weigh: the same sums without the zero terms.
        if (tx == 0.f) {
            const Colour c0 = at(ix, iy), c1 = at(ix, iy + 1);
            return {c0.r * (1 - ty) + c1.r * ty, c0.g * (1 - ty) + c1.g * ty, c0.b * (1 - ty) + c1.b * ty,
                    c0.a * (1 - ty) + c1.a * ty};
        }
        if (ty == 0.f) {
            const Colour c0 = at(ix, iy), c1 = at(ix + 1, iy);
            return {c0.r * (1 - tx) + c1.r * tx, c0.g * (1 - tx) + c1.g * tx, c0.b * (1 - tx) + c1.b * tx,
                    c0.a * (1 - tx) + c1.a * tx};
        }
        const Colour c00 = at(ix, iy), c10 = at(ix + 1, iy), c01 = at(ix, iy + 1), c11 = at(ix + 1, iy + 1);
        // Mixes along x within each of the two rows, then along y between the rows.
        auto mix = [&](float a, float b, float c, float d) {
            return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
        };
        return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
                mix(c00.a, c10.a, c01.a, c11.a)};
    }

private:
    // std::floor for coordinates well inside the int range, without a library call per pixel.
    static int floorOf(float v) {
        // The cast cuts towards zero, which is one too high for negative fractions: -0.25 becomes
        // 0, and the comparison brings it down to -1.
        const int i = static_cast<int>(v);
        return float(i) > v ? i - 1 : i;
    }
    [[gnu::always_inline]] Colour at(int px, int py) const {
        // The offset is counted in texels and then multiplied by the four bytes of each.
        const uint8_t* p = m_pixels + (static_cast<size_t>(std::clamp(py, m_y0, m_y1)) * m_stride +
                                       static_cast<size_t>(std::clamp(px, m_x0, m_x1))) * 4;
        return Colour{kByte.of[p[0]], kByte.of[p[1]], kByte.of[p[2]], kByte.of[p[3]]};
    }

    const uint8_t* m_pixels = nullptr;
    size_t m_stride = 0;
    int m_x0 = 0, m_y0 = 0, m_x1 = -1, m_y1 = -1;
    bool m_empty = true;
    bool m_smooth = true;
    Colour m_fill;
};

}  // namespace

// Sets up a sampler for a single point; drawings with many points build one Sampler and reuse it.
Colour sampleTexture(const Texture& texture, float x, float y, const Rect& bounds) {
    return Sampler(texture, bounds)(x, y);
}

// The image starts opaque black, with its sides rounded to whole pixels: 100.4 units at scale 2
// give 201. The visible height stays in world units, for turning y over in fill().
SoftwareRenderer::SoftwareRenderer(const Size& visible, float scale)
    : m_image(static_cast<int>(std::lround(visible.width * scale)), static_cast<int>(std::lround(visible.height * scale)),
              Rgba(0, 0, 0, 255)),
      m_scale(scale > 0.f ? scale : 1.f),
      m_visibleHeight(visible.height) {}

Image SoftwareRenderer::renderRunningScene(float scale) {
    Director* director = Director::instance();
    SoftwareRenderer target(director->visibleSize(), scale);
    Renderer* renderer = director->renderer();
    renderer->setDrawTarget(&target);
    director->renderNow();
    // The target is a local object, so the renderer must let go of it before this function
    // returns.
    renderer->setDrawTarget(nullptr);
    return target.takeImage();
}

// Opens a new level on the stack with one alpha byte for each image pixel, all 0, so pixels that
// no stencil drawing touches keep no coverage.
void SoftwareRenderer::beginStencil() {
    StencilLevel level;
    level.alpha.assign(static_cast<size_t>(m_image.width()) * m_image.height(), 0);
    m_stencils.push_back(std::move(level));
}

void SoftwareRenderer::beginClipped(float alphaThreshold, bool inverted) {
    if (m_stencils.empty()) return;
    // From here fill() reads this level as a clip instead of writing to it, until endClip()
    // removes it.
    m_stencils.back().writing = false;
    m_stencils.back().threshold = alphaThreshold;
    m_stencils.back().inverted = inverted;
}

void SoftwareRenderer::endClip() {
    if (!m_stencils.empty()) m_stencils.pop_back();
}

// A pixel must pass each level that is not being written. fill() sets skipTop while the top level
// is being written, so the stencil's own shapes are still cut by the clips around it.
bool SoftwareRenderer::passesClips(size_t index, bool skipTop) const {
    const size_t n = m_stencils.size() - (skipTop && !m_stencils.empty() ? 1 : 0);
    for (size_t i = 0; i < n; ++i) {
        const StencilLevel& level = m_stencils[i];
        if (level.writing) continue;
        const uint8_t a = level.alpha[index];
        // A threshold of 1 or more lets through any coverage above 0. Below that the alpha must be
        // strictly higher: 0.5 gives 127.5, so 128 passes and 127 does not. Inversion is applied
        // to that result afterwards.
        bool pass = level.threshold >= 1.f ? a > 0 : float(a) > level.threshold * 255.f;
        if (level.inverted) pass = !pass;
        if (!pass) return false;
    }
    return true;
}

// Inlined into fill's loop: a call per pixel cost as much as the blend itself.
[[gnu::always_inline]] inline void SoftwareRenderer::blendPixel(size_t index, const Colour& s, const BlendFunc& blend) {
    uint8_t* p = &m_image.pixels()[index * 4];
    // The common cases, with the same bytes as the general formula below.
    if (s.a <= 0.f && zeroAlphaKeepsTarget(blend)) return;
    const bool normal = blend.src == BlendFactor::SrcAlpha && blend.dst == BlendFactor::OneMinusSrcAlpha;
    // An opaque source leaves nothing of the target, so the old pixel need not be read.
    if (s.a >= 1.f && normal) {
        p[0] = toByte(s.r);
        p[1] = toByte(s.g);
        p[2] = toByte(s.b);
        p[3] = 255;
        return;
    }
    const Colour d{kByte.of[p[0]], kByte.of[p[1]], kByte.of[p[2]], kByte.of[p[3]]};
    if (normal) {
        // The general formula's products and sums for these two factors, in the same order.
        const float keep = 1.f - s.a;
        p[0] = toByte(s.r * s.a + d.r * keep);
        p[1] = toByte(s.g * s.a + d.g * keep);
        p[2] = toByte(s.b * s.a + d.b * keep);
        p[3] = toByte(s.a + d.a * keep);
        return;
    }
    // For example, with factors SrcAlpha and One, a red of 1 at alpha 0.5 over a red of 0.25 gives
    // 0.5 + 0.25 = 0.75. Sums above 1 are cut off by toByte().
    const Factor fs = factor(blend.src, s, d);
    const Factor fd = factor(blend.dst, s, d);
    p[0] = toByte(s.r * fs.r + d.r * fd.r);
    p[1] = toByte(s.g * fs.g + d.g * fd.g);
    p[2] = toByte(s.b * fs.b + d.b * fd.b);
    // Coverage accumulates as "over", whatever the colour factors, so the picture stays opaque.
    p[3] = toByte(s.a + d.a * (1.f - s.a));
}

// Runs fill() with a ready-made Shader, while the drawings below hand fill() their own lambdas.
void SoftwareRenderer::fillQuad(const AffineTransform& world, const Rect& area, const Renderer& renderer,
                                const BlendFunc& blend, const Shader& shader) {
    fill(world, area, renderer, blend, shader);
}

// Works backwards from the pixels: it takes the bounding box of the transformed area, cuts it to
// the image and the scissor, and sends each pixel centre through the inverse transform. Testing
// the local point against the area makes rotated and skewed nodes come out right. The shader gets
// local coordinates and runs only for pixels that pass the clips.
template <class ShaderFn>
void SoftwareRenderer::fill(const AffineTransform& world, const Rect& area, const Renderer& renderer,
                            const BlendFunc& blend, const ShaderFn& shader) {
    if (area.size.width <= 0.f || area.size.height <= 0.f) return;
    // Local -> pixel: world, then y down and the capture scale.
    const AffineTransform toPixel{m_scale, 0.f, 0.f, -m_scale, 0.f, m_visibleHeight * m_scale};
    // The right-hand transform applies first. With visible height 100 and scale 2, world y 90
    // becomes pixel row 200 - 180 = 20.
    const AffineTransform m = toPixel * world;
    // A node scaled to nothing has a determinant near zero: it covers no area, and its transform
    // cannot be inverted.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) return;
    const AffineTransform inv = m.inverted();
    Rect bounds = m.applyRect(area);
    bounds = bounds.intersection(Rect(0.f, 0.f, float(m_image.width()), float(m_image.height())));
    if (renderer.scissorEnabled()) {
        const Rect s = renderer.scissorRect();
        // Turning y over makes the scissor's maxY its top edge: with height 100 and scale 1, a
        // scissor from y 10 to 40 starts at row 60 and is 30 rows high.
        const Rect sp(s.minX() * m_scale, (m_visibleHeight - s.maxY()) * m_scale, s.size.width * m_scale,
                      s.size.height * m_scale);
        if (!bounds.intersectsRect(sp)) return;
        bounds = bounds.intersection(sp);
    }
    // Rounding the edges gives a range of pixels whose centres lie between them, with the end left
    // out: edges at 2.4 and 5.6 give 2 and 6, so pixels 2 to 5, with centres 2.5 to 5.5.
    const int px0 = static_cast<int>(std::floor(bounds.minX() + 0.5f));
    const int px1 = static_cast<int>(std::floor(bounds.maxX() + 0.5f));
    const int py0 = static_cast<int>(std::floor(bounds.minY() + 0.5f));
    const int py1 = static_cast<int>(std::floor(bounds.maxY() + 0.5f));
    const bool writingStencil = !m_stencils.empty() && m_stencils.back().writing;
    const bool clipped = !m_stencils.empty();
    const size_t width = static_cast<size_t>(m_image.width());
    const int rowEnd = std::min(py1, m_image.height());
    const int columnStart = std::max(px0, 0);
    const int columnEnd = std::min(px1, m_image.width());
    if (columnEnd <= columnStart) return;
    // inv.apply per pixel, its column products worked out once: the same sums in the same order.
    m_columns.resize(2 * static_cast<size_t>(columnEnd - columnStart));
    // Each column takes two slots, its share of local x and then of local y. The buffer is a
    // member, so later fills can reuse its storage.
    for (int px = columnStart; px < columnEnd; ++px) {
        const float x = float(px) + 0.5f;
        m_columns[2 * size_t(px - columnStart)] = inv.a * x;
        m_columns[2 * size_t(px - columnStart) + 1] = inv.b * x;
    }
    for (int py = std::max(py0, 0); py < rowEnd; ++py) {
        const float y = float(py) + 0.5f;
        const float cy = inv.c * y;
        const float dy = inv.d * y;
        for (int px = columnStart; px < columnEnd; ++px) {
            const float* column = &m_columns[2 * size_t(px - columnStart)];
            const Vec2 local(column[0] + cy + inv.tx, column[1] + dy + inv.ty);
            // Drops the corners of the bounding box that lie outside a rotated area. The upper
            // edges are left out, so two areas sharing an edge in the same local space do not both
            // colour a centre that falls on it.
            if (local.x < area.minX() || local.x >= area.maxX() || local.y < area.minY() || local.y >= area.maxY())
                continue;
            const size_t index = static_cast<size_t>(py) * width + static_cast<size_t>(px);
            // Tested before the shader runs, so clipped pixels cost no sampling.
            if (clipped && !passesClips(index, writingStencil)) continue;
            const Colour c = shader(local.x, local.y);
            if (writingStencil) {
                uint8_t& s = m_stencils.back().alpha[index];
                // Overlapping stencil drawings keep the highest alpha, so their order does not
                // matter. The colour is dropped and the image stays as it is.
                s = std::max(s, toByte(c.a));
                continue;
            }
            blendPixel(index, c, blend);
        }
    }
}

void SoftwareRenderer::drawNode(const Node& node, const AffineTransform& t, const Renderer& r) {
    // The first type that matches decides the drawing, so a class derived from one of these is
    // drawn as its base. A node of no listed type draws nothing.
    if (auto* sprite = dynamic_cast<const Sprite*>(&node)) return drawSprite(*sprite, t, r);
    if (auto* sliced = dynamic_cast<const SlicedSprite*>(&node)) return drawSliced(*sliced, t, r);
    if (auto* bar = dynamic_cast<const ProgressBar*>(&node)) return drawBar(*bar, t, r);
    if (auto* label = dynamic_cast<const Label*>(&node)) return drawLabel(*label, t, r);
    if (dynamic_cast<const LayerColor*>(&node)) {
        const Colour tint = tintOf(node);
        const Size& s = node.getContentSize();
        fill(t, Rect(0.f, 0.f, s.width, s.height), r, BlendFunc::Normal, [tint](float, float) { return tint; });
    }
}

void SoftwareRenderer::drawSprite(const Sprite& sprite, const AffineTransform& t, const Renderer& r) {
    const Colour tint = tintOf(sprite);
    // A fully transparent sprite (a fade at its start) changes no pixel.
    if (tint.a <= 0.f && zeroAlphaKeepsTarget(sprite.getBlendFunc())) return;
    const Size& size = sprite.getContentSize();
    const Rect area(0.f, 0.f, size.width, size.height);
    const Texture* texture = sprite.getTexture();
    if (!texture) {
        // Without a texture the sprite is a flat rectangle in its tint.
        fill(t, area, r, sprite.getBlendFunc(), [tint](float, float) { return tint; });
        return;
    }
    const Rect rect = sprite.getTextureRect();
    const bool fx = sprite.isFlippedX();
    const bool fy = sprite.isFlippedY();
    // Texels per local unit: a texture rect 64 wide on a sprite 32 wide gives 2, so the picture is
    // stretched or squeezed to the content size.
    const float kx = size.width > 0.f ? rect.size.width / size.width : 1.f;
    const float ky = size.height > 0.f ? rect.size.height / size.height : 1.f;
    const Sampler sample(*texture, rect);
    fill(t, area, r, sprite.getBlendFunc(), [&](float u, float v) {
        const float x = rect.minX() + (fx ? size.width - u : u) * kx;
        // Local v runs up while texture rows run down, so the unflipped case is the one that
        // subtracts. With height 10 and ky 1, v = 9.5 near the top reads 0.5 below the rect's
        // upper edge.
        const float y = rect.minY() + (fy ? v : size.height - v) * ky;
        return times(sample(x, y), tint);
    });
}

void SoftwareRenderer::drawSliced(const SlicedSprite& sliced, const AffineTransform& t, const Renderer& r) {
    const Texture* texture = sliced.getTexture();
    if (!texture) return;
    const Colour tint = tintOf(sliced);
    const Size& size = sliced.getContentSize();
    const Rect rect = sliced.getTextureRect();
    const Rect centre = sliced.getCentreRect();
    // The centre is relative to the texture rect, so what remains on each side is the border that
    // keeps its size. A rect 30 wide with a centre at 10, 10 wide, leaves 10 on the left and 10 on
    // the right.
    const float left = centre.minX();
    const float right = rect.size.width - centre.maxX();
    const float top = centre.minY();
    const float bottom = rect.size.height - centre.maxY();
    const Sampler sample(*texture, rect);
    fill(t, Rect(0.f, 0.f, size.width, size.height), r, BlendFunc::Normal, [&](float u, float v) {
        const float x = sliceAxis(u, size.width, rect.size.width, left, right);
        // v runs up from the bottom; texture rows run down from the top.
        const float yFromBottom = sliceAxis(v, size.height, rect.size.height, bottom, top);
        const float y = rect.size.height - yFromBottom;
        // x and y are still relative to the texture rect; adding its corner turns them into
        // positions in the whole texture.
        return times(sample(rect.minX() + x, rect.minY() + y), tint);
    });
}

void SoftwareRenderer::drawBar(const ProgressBar& bar, const AffineTransform& t, const Renderer& r) {
    const Sprite* sprite = bar.getSprite();
    if (!sprite) return;
    // The shown part is given in the local units of the bar's sprite, which is also how the shader
    // below reads it.
    const Rect shown = bar.shownRect();
    const Colour own = tintOf(bar);
    const Rgb& sc = sprite->getColor();
    // The bar's displayed colour and opacity are multiplied by the sprite's own, not by the
    // sprite's displayed ones.
    const Colour tint = times(own, Colour{sc.r / 255.f, sc.g / 255.f, sc.b / 255.f, sprite->getOpacity() / 255.f});
    const Texture* texture = sprite->getTexture();
    const Size& size = sprite->getContentSize();
    const Rect rect = sprite->getTextureRect();
    if (!texture) {
        fill(t, shown, r, sprite->getBlendFunc(), [&](float, float) { return tint; });
        return;
    }
    const Sampler sample(*texture, rect);
    // u and v keep their place in the full sprite, so a shorter bar cuts the picture off instead
    // of squeezing it. One local unit is one texel here.
    fill(t, shown, r, sprite->getBlendFunc(), [&](float u, float v) {
        return times(sample(rect.minX() + u, rect.minY() + (size.height - v)), tint);
    });
}

void SoftwareRenderer::drawLabel(const Label& label, const AffineTransform& t, const Renderer& r) {
    const TextLayout& layout = label.layout();
    const Colour colour = times(fromRgba(label.getTextColor()), tintOf(label));
    const float lh = layout.lineHeight;
    // Chooses between two ways of drawing: glyph bitmaps when font files are in use, otherwise a
    // plain box for each glyph.
    const bool exact = TextMetrics::instance().usesFontFiles();
    std::string fontPath;
    if (exact && label.kind() == Label::Kind::TrueType) fontPath = Files::instance().fullPath(label.fontSpec().path);
    // Pixels per local unit, for the glyph size in exact mode.
    const float unit = std::sqrt(std::fabs(t.a * t.d - t.b * t.c)) * m_scale;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const Vec2 origin = label.lineOrigin(i);
        const TextLayout::Line& line = layout.lines[i];
        if (!exact) {
            // With advance 10 and line height 20, a box runs from 1 to 9 across and from 2 to 16
            // up, measured from the glyph's place on the line. Blank glyphs and those without an
            // advance get no box.
            for (const TextLayout::Glyph& g : line.glyphs) {
                if (g.advance <= 0.f || g.codePoint == U' ' || g.codePoint == 0x3000) continue;
                // The model's glyph box: most of the advance, from just above the line's bottom.
                const Rect box(origin.x + g.x + g.advance * 0.1f, origin.y + lh * 0.1f, g.advance * 0.8f, lh * 0.7f);
                fill(t, box, r, BlendFunc::Normal, [colour](float, float) { return colour; });
            }
            continue;
        }
        // The divisions by unit below need it above zero; a label flattened by its transform shows
        // nothing anyway.
        if (unit <= 0.f) continue;
        // Real glyphs go by the face's own advances (the model's are only for layout), the
        // line placed in the model's line box by the label's alignment.
        const int pixelSize = static_cast<int>(std::lround(lh / 1.25f * unit));
        // The bitmaps are gathered first because the alignment needs the width of the whole line
        // before the first glyph is placed. Advances are in pixels, so they are divided by unit to
        // get local units.
        std::vector<const GlyphBitmap*> glyphs;
        float width = 0.f;
        for (const TextLayout::Glyph& g : line.glyphs) {
            const GlyphBitmap* bm = g.advance > 0.f ? GlyphCache::instance().glyph(fontPath, g.codePoint, pixelSize) : nullptr;
            glyphs.push_back(bm);
            if (bm) width += bm->advance / unit;
        }
        float pen = origin.x;
        // Spreads the difference between the laid-out width and the width of the real glyphs: with
        // 100 and 90, a centred line starts 5 further right and a right-aligned one 10.
        if (label.getHorizontalAlignment() == TextHAlignment::Center) pen += (line.width - width) * 0.5f;
        else if (label.getHorizontalAlignment() == TextHAlignment::Right) pen += line.width - width;
        const float baseline = origin.y + lh * 0.22f;
        for (const GlyphBitmap* bm : glyphs) {
            if (!bm) continue;
            const float x = pen;
            // The pen moves before the empty bitmap is skipped, so a space still takes up its
            // room.
            pen += bm->advance / unit;
            if (bm->width == 0) continue;
            // The bitmap's top is measured up from the baseline. With top 12, height 15 and one
            // pixel per unit, the box starts 3 below the baseline and so holds the descender.
            const Rect box(x + float(bm->left) / unit, baseline + float(bm->top - bm->height) / unit,
                           float(bm->width) / unit, float(bm->height) / unit);
            fill(t, box, r, BlendFunc::Normal, [&](float u, float v) {
                // Turns the local point back into a bitmap pixel, with rows counted down from the
                // top of the box. The clamps catch rounding at the far edges, which could
                // otherwise step one pixel outside the coverage data.
                const int bx = std::clamp(static_cast<int>((u - box.minX()) * unit), 0, bm->width - 1);
                const int by = std::clamp(static_cast<int>((box.maxY() - v) * unit), 0, bm->height - 1);
                Colour c = colour;
                // Coverage scales the alpha alone, so glyph edges fade without changing the text's
                // colour.
                c.a *= bm->coverage[static_cast<size_t>(by) * bm->width + bx] / 255.f;
                return c;
            });
        }
    }
}

}  // namespace engine
