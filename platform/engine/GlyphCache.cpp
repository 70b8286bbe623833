/*
 * Renders glyphs with FreeType on first request and keeps both the opened faces and the results,
 * failures included. A request tries the stored glyphs, then the named face, then the fallback
 * face, and copies the coverage out, because FreeType reuses a face's glyph slot for the next
 * load.
 */
#include "platform/engine/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <sys/stat.h>

namespace engine {

GlyphCache& GlyphCache::instance() {
    static GlyphCache cache;
    return cache;
}

const char* GlyphCache::fallbackFacePath() {
    // Searched once per process; the first candidate that exists wins.
    static const std::string path = [] {
        struct stat st {};
        for (const char* candidate : {"/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
            if (::stat(candidate, &st) == 0) return std::string(candidate);
        return std::string();
    }();
    return path.c_str();
}

GlyphCache::GlyphCache() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) m_library = library;
}

GlyphCache::~GlyphCache() {
    // Faces must go before the library, which destroys any face still open when it is closed.
    for (auto& [path, f] : m_faces)
        if (f) FT_Done_Face(static_cast<FT_Face>(f));
    if (m_library) FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

void* GlyphCache::face(const std::string& path) {
    auto it = m_faces.find(path);
    if (it != m_faces.end()) return it->second;
    FT_Face f = nullptr;
    if (!m_library || FT_New_Face(static_cast<FT_Library>(m_library), path.c_str(), 0, &f) != 0) f = nullptr;
    // A failed load is stored as null, so the file is not tried again.
    m_faces[path] = f;
    return f;
}

const GlyphBitmap* GlyphCache::glyph(const std::string& fontPath, char32_t codePoint, int pixelSize) {
    if (pixelSize <= 0 || pixelSize > 1024) return nullptr;
    const auto key = std::make_tuple(fontPath, codePoint, pixelSize);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return &it->second;
    auto* f = static_cast<FT_Face>(fontPath.empty() ? nullptr : face(fontPath));
    // Index 0 means the face lacks the character. If the fallback does not load either, the first
    // face stays in use.
    if (!f || FT_Get_Char_Index(f, codePoint) == 0) {
        auto* fallback = static_cast<FT_Face>(face(fallbackFacePath()));
        if (fallback) f = fallback;
    }
    GlyphBitmap out;
    // Set for every render, because one face serves all pixel sizes.
    if (f && FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
        FT_Load_Char(f, codePoint, FT_LOAD_RENDER) == 0) {
        const FT_Bitmap& bm = f->glyph->bitmap;
        out.width = static_cast<int>(bm.width);
        out.height = static_cast<int>(bm.rows);
        out.left = f->glyph->bitmap_left;
        out.top = f->glyph->bitmap_top;
        // The advance is in 64ths of a pixel: 640 means 10 pixels.
        out.advance = float(f->glyph->advance.x) / 64.f;
        out.coverage.resize(static_cast<size_t>(out.width) * out.height);
        // Source rows are pitch bytes apart, which may exceed the width; the copy packs them
        // tightly.
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.coverage[static_cast<size_t>(y) * out.width + x] = bm.buffer[y * bm.pitch + x];
    }
    // A glyph that failed to render is stored as an empty bitmap. The pointer stays valid, since
    // map entries do not move and none is erased.
    return &(m_glyphs[key] = std::move(out));
}

}  // namespace engine
