#include "platform/engine/TextMetrics.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kFitSlack = 1e-3f;
}  // namespace

float TextLayout::textWidth() const {
    float w = 0.f;
    for (const Line& line : lines) w = std::max(w, line.width);
    return w;
}

TextMetrics& TextMetrics::instance() {
    static TextMetrics metrics;
    return metrics;
}

bool TextMetrics::isZeroWidth(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF ||
           (c >= 0x0300 && c <= 0x036F) || (c >= 0xFE00 && c <= 0xFE0F);
}

bool TextMetrics::isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

float TextMetrics::advance(char32_t c, float size) const {
    if (size <= 0.f || isZeroWidth(c) || m_noGlyph.count(c)) return 0.f;
    return isWide(c) ? size : 0.5f * size;
}

std::u32string TextMetrics::decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

std::string TextMetrics::encodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {

// Builds lines of one hard line (no "\n" inside), breaking at the wrap width.
class LineBreaker {
public:
    LineBreaker(TextLayout& out, float wrapWidth, bool anywhere) : m_out(out), m_wrap(wrapWidth), m_anywhere(anywhere) {}

    void add(char32_t c, float a) {
        if (m_wrap > 0.f) {
            while (!m_glyphs.empty() && m_x + a > m_wrap + kFitSlack) {
                if (c == U' ' && !m_anywhere) {
                    // An overflowing space ends the line and is dropped.
                    flush(m_glyphs.size(), m_glyphs.size());
                    return;
                }
                breakLine(c);
            }
        }
        m_glyphs.push_back({c, m_x, a});
        m_x += a;
    }

    void finish() { flush(m_glyphs.size(), m_glyphs.size()); }

private:
    void breakLine(char32_t incoming) {
        // Next to a wide character the line can end right before the incoming one.
        const bool wideEdge = TextMetrics::isWide(incoming) || TextMetrics::isWide(m_glyphs.back().codePoint);
        if (!m_anywhere && !wideEdge) {
            // The last opportunity: after a space (which is dropped) or before a wide character.
            for (size_t i = m_glyphs.size(); i-- > 0;) {
                if (m_glyphs[i].codePoint == U' ') {
                    flush(i, i + 1);
                    return;
                }
                if (i > 0 && TextMetrics::isWide(m_glyphs[i].codePoint)) {
                    flush(i, i);
                    return;
                }
            }
        }
        flush(m_glyphs.size(), m_glyphs.size());
    }

    // Ends the line with the glyphs before `end`; the glyphs from `restStart` start the next.
    void flush(size_t end, size_t restStart) {
        TextLayout::Line line;
        line.glyphs.assign(m_glyphs.begin(), m_glyphs.begin() + static_cast<long>(end));
        for (const auto& g : line.glyphs) line.width += g.advance;
        m_out.lines.push_back(std::move(line));
        std::vector<TextLayout::Glyph> rest(m_glyphs.begin() + static_cast<long>(restStart), m_glyphs.end());
        m_glyphs.clear();
        m_x = 0.f;
        for (auto g : rest) {
            g.x = m_x;
            m_x += g.advance;
            m_glyphs.push_back(g);
        }
    }

    TextLayout& m_out;
    float m_wrap;
    bool m_anywhere;
    std::vector<TextLayout::Glyph> m_glyphs;
    float m_x = 0.f;
};

}  // namespace

TextLayout layoutText(const std::u32string& text, const std::function<float(char32_t)>& advance, float lineHeight,
                      float wrapWidth, bool wrapAnywhere) {
    TextLayout out;
    out.lineHeight = lineHeight;
    if (text.empty() || lineHeight <= 0.f) return out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(U'\n', start);
        LineBreaker breaker(out, wrapWidth, wrapAnywhere);
        const size_t stop = end == std::u32string::npos ? text.size() : end;
        for (size_t i = start; i < stop; ++i) breaker.add(text[i], advance(text[i]));
        breaker.finish();
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace engine
