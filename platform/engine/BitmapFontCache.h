// BitmapFontCache: the metrics of bitmap fonts (".fnt" files, text form) by path. A file that
// resolves through Files is parsed once: "common lineHeight=" and "char id= xadvance=" lines
// (other lines, and bad ones, are skipped; characters the file does not list measure 0).
// Otherwise a declared metric applies, or the default (line height 64, advance 40 for every
// character but the zero-width ones), warned once per path. purge() forgets parsed files (after
// a ".fnt" file was replaced). Main thread only; memory only, so a crash loses nothing.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace engine {

struct BitmapFontMetrics {
    float lineHeight = 64.f;
    // Used for every character when the font lists none (declared or default metrics).
    float defaultAdvance = 40.f;
    bool fromFile = false;
    std::unordered_map<char32_t, float> advances;

    float advance(char32_t codePoint) const;
};

class BitmapFontCache {
public:
    static const BitmapFontMetrics& get(const std::string& path);
    static void purge();
    static void declare(const std::string& path, float lineHeight, float advance);
};

namespace testing {
void declareBitmapFont(const std::string& path, float lineHeight, float advance);
}  // namespace testing

}  // namespace engine
