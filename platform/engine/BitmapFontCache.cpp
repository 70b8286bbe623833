/*
 * Answers a font path with metrics from the first source that has them: an already parsed file, a
 * file read now, a declared entry, then shared defaults. Parsing goes line by line into a table of
 * character widths, which advance() consults only for metrics that came from a file. Parsed and
 * declared entries sit in separate maps, so purging one leaves the other.
 */
#include "platform/engine/BitmapFontCache.h"

#include <cstdlib>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/engine/TextMetrics.h"
#include "platform/files/Files.h"

namespace engine {

namespace {

struct Store {
    std::map<std::string, BitmapFontMetrics> parsed;
    std::map<std::string, BitmapFontMetrics> declared;
    std::set<std::string> warned;
};

Store& store() {
    static Store s;
    return s;
}

// The integer value of `key=` in a line of "word key=value ..." pairs.
bool field(const std::string& line, const char* key, long& value) {
    // The leading space stops a key from matching the tail of a longer one. In "char id=65
    // xadvance=20" the needle " id=" is found at index 4, and strtol reads 65 from index 8 up to
    // the space.
    const std::string needle = std::string(" ") + key + "=";
    const size_t at = line.find(needle);
    if (at == std::string::npos) return false;
    const char* start = line.c_str() + at + needle.size();
    char* end = nullptr;
    value = std::strtol(start, &end, 10);
    // strtol leaves end at start when no digits follow, so a key without a number counts as
    // absent.
    return end != start;
}

BitmapFontMetrics parse(const std::string& text) {
    BitmapFontMetrics m;
    m.fromFile = true;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // getline splits at the line feed only, so files with Windows line ends keep a carriage
        // return to strip.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        long v = 0;
        long id = 0;
        if (line.rfind("common ", 0) == 0) {
            if (field(line, "lineHeight", v) && v > 0) m.lineHeight = float(v);
        } else if (line.rfind("char ", 0) == 0) {
            if (field(line, "id", id) && id >= 0 && id <= 0x10FFFF && field(line, "xadvance", v) && v >= 0)
                m.advances[static_cast<char32_t>(id)] = float(v);
        }
    }
    return m;
}

}  // namespace

float BitmapFontMetrics::advance(char32_t c) const {
    if (TextMetrics::isZeroWidth(c)) return 0.f;
    if (!fromFile) return defaultAdvance;
    auto it = advances.find(c);
    return it == advances.end() ? 0.f : it->second;
}

const BitmapFontMetrics& BitmapFontCache::get(const std::string& path) {
    Store& s = store();
    if (auto it = s.parsed.find(path); it != s.parsed.end()) return it->second;
    const std::string full = Files::instance().fullPath(path);
    if (!full.empty()) {
        if (auto data = Files::instance().getData(full)) {
            // References into a std::map survive later insertions, so the result stays valid until
            // purge() clears the parsed entries.
            return s.parsed[path] = parse(std::string(data->begin(), data->end()));
        }
    }
    // Declared metrics are not copied into the parsed map, so a later call tries the file again
    // and prefers it once it can be read.
    if (auto it = s.declared.find(path); it != s.declared.end()) return it->second;
    if (s.warned.insert(path).second)
        platform::log(platform::Priority::Warn, "engine", "bitmap font %s not found; default metrics", path.c_str());
    static const BitmapFontMetrics fallback;
    return fallback;
}

void BitmapFontCache::purge() { store().parsed.clear(); }

void BitmapFontCache::declare(const std::string& path, float lineHeight, float advance) {
    BitmapFontMetrics m;
    m.lineHeight = lineHeight;
    m.defaultAdvance = advance;
    store().declared[path] = m;
}

namespace testing {
void declareBitmapFont(const std::string& path, float lineHeight, float advance) {
    BitmapFontCache::declare(path, lineHeight, advance);
}
}  // namespace testing

}  // namespace engine
