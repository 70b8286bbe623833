// Blend factors of a drawing: out = src × srcFactor + dst × dstFactor, per channel, on straight
// (not premultiplied) colours. The default is normal alpha blending.
#pragma once

namespace engine {

enum class BlendFactor { Zero, One, SrcColor, OneMinusSrcColor, SrcAlpha, OneMinusSrcAlpha, DstColor, OneMinusDstColor };

struct BlendFunc {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;

    static const BlendFunc Normal;
    static const BlendFunc Additive;
    static const BlendFunc Screen;
    static const BlendFunc Multiply;
};
inline constexpr BlendFunc BlendFunc::Normal{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::Additive{BlendFactor::SrcAlpha, BlendFactor::One};
inline constexpr BlendFunc BlendFunc::Screen{BlendFactor::OneMinusDstColor, BlendFactor::One};
inline constexpr BlendFunc BlendFunc::Multiply{BlendFactor::Zero, BlendFactor::SrcColor};

}  // namespace engine
