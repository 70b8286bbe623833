// TextMetrics: the one deterministic text model, so layout never depends on installed fonts.
// Advance of a code point at font size s:
//   0      C0/C1 controls, U+200B-U+200F, U+2060, U+FEFF, U+0300-U+036F, U+FE00-U+FE0F, and
//          any code point of the "no glyph" set (empty by default; tests fill it);
//   s      East Asian wide and fullwidth ranges (U+1100-115F, U+2E80-U+A4CF, U+AC00-U+D7A3,
//          U+F900-U+FAFF, U+FE30-U+FE4F, U+FF00-U+FF60, U+FFE0-U+FFE6, U+20000 and above);
//   0.5·s  everything else.
// Line height 1.25·s. A font size of 0 or less measures nothing.
//
// Layout (layoutText): "\n" breaks the line. With a wrap width w, a line breaks at the last
// space when the next character would overflow (a space that overflows ends the line and is
// dropped); with no space, or with wrap-anywhere, it breaks before the overflowing character;
// a wide character is always breakable (a line may end before or after one). A character wider than w alone on its line
// stays there. Line width = the sum of its advances.
//
// useFontFiles(true) lets captures draw labels with real glyphs (FreeType); sizes and line
// breaks still come from this model, so no test depends on a font file: each line is drawn
// with the face's own advances, placed in the model's line box by the label's alignment. Main thread only.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Types.h"

namespace engine {

struct TextLayout {
    struct Glyph {
        char32_t codePoint;
        float x;
        float advance;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0.f;
    };
    std::vector<Line> lines;
    float lineHeight = 0.f;
    // The longest line.
    float textWidth() const;
    float textHeight() const { return lineHeight * float(lines.size()); }
};

class TextMetrics {
public:
    static TextMetrics& instance();

    float advance(char32_t codePoint, float fontSize) const;
    static float lineHeight(float fontSize) { return fontSize > 0.f ? 1.25f * fontSize : 0.f; }
    static bool isZeroWidth(char32_t codePoint);
    static bool isWide(char32_t codePoint);

    // Code points that measure 0 (a font without those glyphs).
    void setNoGlyph(std::set<char32_t> codePoints) { m_noGlyph = std::move(codePoints); }
    const std::set<char32_t>& noGlyph() const { return m_noGlyph; }
    void useFontFiles(bool on) { m_useFontFiles = on; }
    bool usesFontFiles() const { return m_useFontFiles; }

    // UTF-8 helpers: bad bytes decode as U+FFFD one byte at a time.
    static std::u32string decodeUtf8(std::string_view text);
    static std::string encodeUtf8(std::u32string_view text);
    static size_t codePointCount(std::string_view text) { return decodeUtf8(text).size(); }

private:
    TextMetrics() = default;

    std::set<char32_t> m_noGlyph;
    bool m_useFontFiles = false;
};

// Lays `text` out by `advance` (see the rules above). wrapWidth 0 = no wrapping.
TextLayout layoutText(const std::u32string& text, const std::function<float(char32_t)>& advance, float lineHeight,
                      float wrapWidth, bool wrapAnywhere);

}  // namespace engine
