// GlyphCache: glyph coverage bitmaps rendered with FreeType, for captures in exact text mode
// only (sizes always come from TextMetrics). A font file that does not load, or lacks a glyph,
// falls back to the installed M+ 1 face (Latin and Japanese; Debian's fonts-mplus), else to
// DejaVu Sans; without any, no glyph is drawn. Main thread only; faces and
// glyphs live in memory until the process ends (a crash loses nothing).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    // Offset of the bitmap's top-left from the pen position on the baseline (y up), pixels.
    int left = 0;
    int top = 0;
    float advance = 0.f;  // the face's own advance, pixels
    std::vector<uint8_t> coverage;  // width × height, rows from the top
};

class GlyphCache {
public:
    static GlyphCache& instance();
    // The glyph of `codePoint` at `pixelSize` in the font at `fontPath` ("" = the fallback
    // face), or null when no face can draw it.
    const GlyphBitmap* glyph(const std::string& fontPath, char32_t codePoint, int pixelSize);

    static const char* fallbackFacePath();

private:
    GlyphCache();
    ~GlyphCache();
    void* face(const std::string& path);

    void* m_library = nullptr;
    std::map<std::string, void*> m_faces;
    std::map<std::tuple<std::string, char32_t, int>, GlyphBitmap> m_glyphs;
};

}  // namespace engine
