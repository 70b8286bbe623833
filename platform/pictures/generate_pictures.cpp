// tovra_pictures MANIFEST OUTDIR: writes every entry of the picture manifest under OUTDIR/files, by
// its relative name: flat placeholder pictures (a fill colour per folder, a 2 px frame and the file's
// base name in small capitals), nine-slice frames whose border bands run straight so they slice
// cleanly, bitmap digit fonts (".fnt" text and its glyph sheet) and copied files. Then writes
// OUTDIR/pictures.list, one "name width height" line per picture. A file whose bytes would not
// change is left alone, so its time stamp stays; a file under OUTDIR/files that is no longer in
// the manifest is removed, with the folders it leaves empty, so the set is the manifest's.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pictures/PictureManifest.h"

namespace fs = std::filesystem;
using platform::pictures::PictureEntry;
using platform::pictures::PictureManifest;

namespace {

struct Rgba {
    uint8_t r, g, b, a;
};

// Our own 5 x 7 capitals, digits and a few signs, one row a byte (bit 4 = left column).
struct Glyph {
    char c;
    uint8_t rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'C', {14, 17, 16, 16, 16, 17, 14}},
    {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
    {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
    {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}},
    {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},     {'0', {14, 17, 19, 21, 25, 17, 14}},
    {'1', {4, 12, 4, 4, 4, 4, 14}},      {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},   {'6', {6, 8, 16, 30, 17, 17, 14}},
    {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'_', {0, 0, 0, 0, 0, 0, 31}},       {'-', {0, 0, 0, 31, 0, 0, 0}},       {'.', {0, 0, 0, 0, 0, 12, 12}},
    {',', {0, 0, 0, 0, 12, 4, 8}},       {'+', {0, 4, 4, 31, 4, 4, 0}},       {'/', {1, 1, 2, 4, 8, 16, 16}},
    {'%', {24, 25, 2, 4, 8, 19, 3}},     {'x', {0, 0, 17, 10, 4, 10, 17}},    {':', {0, 12, 12, 0, 12, 12, 0}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
};

const Glyph* glyphOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

class Canvas {
public:
    Canvas(int w, int h, Rgba fill) : w_(w), h_(h), px_(size_t(w) * size_t(h), fill) {}
    void set(int x, int y, Rgba c) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[size_t(y) * size_t(w_) + size_t(x)] = c;
    }
    void rect(int x0, int y0, int x1, int y1, Rgba c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) set(x, y, c);
    }
    void frame(int x0, int y0, int x1, int y1, int t, Rgba c) {
        rect(x0, y0, x1, y0 + t, c);
        rect(x0, y1 - t, x1, y1, c);
        rect(x0, y0, x0 + t, y1, c);
        rect(x1 - t, y0, x1, y1, c);
    }
    // Text of 5 x 7 glyphs at `scale`, one pixel of space between glyphs.
    void text(int x, int y, const std::string& s, int scale, Rgba c) {
        for (char ch : s) {
            if (const Glyph* g = glyphOf(ch)) {
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col)
                        if (g->rows[row] & (16 >> col)) rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, c);
            }
            x += 6 * scale;
        }
    }
    int width() const { return w_; }
    int height() const { return h_; }
    bool writePng(const fs::path& path, std::string& error) const;

private:
    int w_, h_;
    std::vector<Rgba> px_;
};

// Writes `text` unless the file already holds exactly it (so a rebuild keeps the dates).
bool writeText(const fs::path& path, const std::string& text) {
    std::ifstream old(path, std::ios::binary);
    if (old) {
        std::ostringstream had;
        had << old.rdbuf();
        if (had.str() == text) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

bool Canvas::writePng(const fs::path& path, std::string& error) const {
    // Encoded in memory first, so an unchanged file is not rewritten.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w_);
    image.height = static_cast<png_uint_32>(h_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t bytes = 0;
    if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, px_.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    std::vector<uint8_t> data(bytes);
    if (!png_image_write_to_memory(&image, data.data(), &bytes, 0, px_.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    data.resize(bytes);
    if (writeText(path, std::string(data.begin(), data.end()))) return true;
    error = "cannot write " + path.string();
    return false;
}


// A steady colour per folder and kind (the base name without its number: every "i%07d" item,
// every "home_cloud%02d" cloud alike): the two hashed into a hue, kept light enough for dark
// text.
Rgba folderColour(const std::string& name) {
    const size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash);
    std::string kind = name.substr(slash == std::string::npos ? 0 : slash + 1);
    kind.erase(kind.find('.') == std::string::npos ? kind.size() : kind.find('.'));
    while (!kind.empty() && (std::isdigit(static_cast<unsigned char>(kind.back())) || kind.back() == '_')) kind.pop_back();
    uint32_t h = 2166136261u;
    for (unsigned char c : folder + "/" + kind) h = (h ^ c) * 16777619u;
    const float hue = float(h % 360u);
    const float s = 0.45f, v = 0.85f;
    const float c = v * s;
    const float x = c * (1.f - std::abs(std::fmod(hue / 60.f, 2.f) - 1.f));
    float r = 0, g = 0, b = 0;
    if (hue < 60) r = c, g = x;
    else if (hue < 120) r = x, g = c;
    else if (hue < 180) g = c, b = x;
    else if (hue < 240) g = x, b = c;
    else if (hue < 300) r = x, b = c;
    else r = c, b = x;
    const float m = v - c;
    auto byte = [m](float f) { return static_cast<uint8_t>((f + m) * 255.f + 0.5f); };
    return {byte(r), byte(g), byte(b), 255};
}

std::string baseName(const std::string& name) {
    std::string base = name.substr(name.rfind('/') + 1);
    if (const size_t dot = base.rfind('.'); dot != std::string::npos) base.erase(dot);
    return base;
}

bool writePicture(const PictureEntry& e, const fs::path& path, std::string& error) {
    const Rgba fill = folderColour(e.name);
    const Rgba dark{static_cast<uint8_t>(fill.r / 3), static_cast<uint8_t>(fill.g / 3), static_cast<uint8_t>(fill.b / 3), 255};
    Canvas canvas(e.width, e.height, fill);
    if (e.sliced) {
        // Straight bands inside the border: corners, edges and centre each stay one pattern, so
        // any stretch of the edges and the centre looks the same. No text: it would stretch.
        const int l = e.slice[0], t = e.slice[1], r = e.slice[2], b = e.slice[3];
        const int band = std::max(1, std::min({l, t, r, b, 8}) / 3);
        // A frame drawn around other nodes (a bar's, a selection's) is hollow; a window or a
        // button is filled.
        const std::string base = baseName(e.name);
        if (base.find("_frame") != std::string::npos && base.find("_bg") == std::string::npos)
            canvas.rect(l, t, e.width - r, e.height - b, Rgba{0, 0, 0, 0});
        canvas.frame(0, 0, e.width, e.height, std::min(2, std::min(e.width, e.height) / 2), dark);
        canvas.frame(band + 2, band + 2, e.width - band - 2, e.height - band - 2, 1, dark);
        return canvas.writePng(path, error);
    }
    // A strip a screen stretches (a sky a few pixels wide) is one flat colour.
    if (std::min(e.width, e.height) < 8) return canvas.writePng(path, error);
    const int t = 2;
    canvas.frame(0, 0, e.width, e.height, t, dark);
    // The base name in as many lines as the width needs, as large as fits (1 or 2 px a dot).
    const std::string base = baseName(e.name);
    const int inner = e.width - 2 * t - 2;
    for (int scale : {2, 1}) {
        const int perLine = std::max(1, (inner + scale) / (6 * scale));
        const int lines = int((base.size() + size_t(perLine) - 1) / size_t(perLine));
        if (lines * 8 * scale > e.height - 2 * t - 2 && scale > 1) continue;
        if (perLine * 6 * scale > inner + scale && scale > 1) continue;
        // A picture too small for the whole name shows the lines that fit (a tiny mark none).
        const int fit = std::min(lines, (e.height - 2 * t - 1) / (8 * scale));
        const int top = std::max(t + 1, (e.height - fit * 8 * scale) / 2);
        for (int i = 0; i < fit; ++i) {
            const std::string part = base.substr(size_t(i * perLine), size_t(perLine));
            const int w = int(part.size()) * 6 * scale - scale;
            canvas.text((e.width - w) / 2, top + i * 8 * scale, part, scale, dark);
        }
        break;
    }
    return canvas.writePng(path, error);
}

// A text-form bitmap font: one cell per character in a row, every advance the same.
bool writeFont(const PictureEntry& e, const fs::path& dir, const fs::path& path, std::string& error) {
    const int lineHeight = e.width;
    const int advance = e.height;
    const int cells = int(e.chars.size());
    const bool back = e.name.find("back") != std::string::npos;
    Canvas sheet(advance * cells, lineHeight, Rgba{0, 0, 0, 0});
    const int scale = std::max(1, std::min(advance / 6, lineHeight / 9));
    const Rgba ink = back ? Rgba{40, 24, 8, 255} : Rgba{255, 236, 160, 255};
    for (int i = 0; i < cells; ++i) {
        const int x = i * advance + (advance - 5 * scale) / 2;
        const int y = (lineHeight - 7 * scale) / 2;
        if (back) {
            // The back layer is the outline drawn under the front: the glyph grown by a dot.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) sheet.text(x + dx * scale / 2, y + dy * scale / 2, std::string(1, e.chars[size_t(i)]), scale, ink);
        } else {
            sheet.text(x, y, std::string(1, e.chars[size_t(i)]), scale, ink);
        }
    }
    const std::string sheetName = PictureManifest::fontSheetName(e.name);
    if (!sheet.writePng(dir / sheetName, error)) return false;
    std::ostringstream fnt;
    fnt << "info face=\"" << baseName(e.name) << "\" size=" << lineHeight << " bold=0 italic=0 charset=\"\" unicode=1\n";
    fnt << "common lineHeight=" << lineHeight << " base=" << (lineHeight * 4 / 5) << " scaleW=" << sheet.width()
        << " scaleH=" << sheet.height() << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << sheetName.substr(sheetName.rfind('/') + 1) << "\"\n";
    fnt << "chars count=" << cells << "\n";
    for (int i = 0; i < cells; ++i) {
        fnt << "char id=" << int(static_cast<unsigned char>(e.chars[size_t(i)])) << " x=" << i * advance
            << " y=0 width=" << advance << " height=" << lineHeight << " xoffset=0 yoffset=0 xadvance=" << advance
            << " page=0 chnl=15\n";
    }
    if (!writeText(path, fnt.str())) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool copyFile(const PictureEntry& e, const fs::path& path, std::string& error) {
    std::ifstream in(e.source, std::ios::binary);
    if (!in) {
        error = "cannot read " + e.source + " (is its package installed? see scripts/deps.sh)";
        return false;
    }
    std::ostringstream data;
    data << in.rdbuf();
    if (!writeText(path, data.str())) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// Removes every file under `out` that is not in `kept` (relative names), then every folder left
// empty. Links are removed, never followed.
bool removeLeftovers(const fs::path& out, const std::set<std::string>& kept, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(out, ec))) return true;
    std::vector<fs::path> files, folders;
    for (auto it = fs::recursive_directory_iterator(out, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::file_status st = it->symlink_status(ec);
        if (ec) break;
        if (fs::is_directory(st)) {
            folders.push_back(it->path());
        } else if (!kept.count(it->path().lexically_relative(out).generic_string())) {
            files.push_back(it->path());
        }
    }
    if (ec) {
        error = "cannot list " + out.string() + ": " + ec.message();
        return false;
    }
    for (const fs::path& f : files) {
        if (!fs::remove(f, ec) || ec) {
            error = "cannot remove " + f.string();
            return false;
        }
        std::printf("removed %s (no longer in the manifest)\n", f.lexically_relative(out).generic_string().c_str());
    }
    // Deepest first, so a folder emptied by its children goes too.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        if (fs::is_empty(*it, ec) && !ec) fs::remove(*it, ec);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MANIFEST OUTDIR\n", argv[0]);
        return 2;
    }
    PictureManifest manifest;
    std::string error;
    if (!manifest.load(argv[1], &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const fs::path root = argv[2];
    const fs::path out = root / "files";
    std::ostringstream list;
    std::set<std::string> kept;
    for (const PictureEntry& e : manifest.entries()) {
        kept.insert(e.name);
        if (e.kind == PictureEntry::Kind::Font) kept.insert(PictureManifest::fontSheetName(e.name));
        const fs::path path = out / e.name;
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        bool ok = false;
        switch (e.kind) {
            case PictureEntry::Kind::Picture:
                ok = writePicture(e, path, error);
                list << e.name << ' ' << e.width << ' ' << e.height << '\n';
                break;
            case PictureEntry::Kind::Font: ok = writeFont(e, out, path, error); break;
            case PictureEntry::Kind::Copy: ok = copyFile(e, path, error); break;
        }
        if (!ok) {
            std::fprintf(stderr, "%s (manifest line %d): %s\n", e.name.c_str(), e.line, error.c_str());
            return 1;
        }
    }
    if (!removeLeftovers(out, kept, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!writeText(root / "pictures.list", list.str())) {
        std::fprintf(stderr, "cannot write %s\n", (root / "pictures.list").c_str());
        return 1;
    }
    std::printf("%zu files in %s\n", manifest.entries().size(), out.c_str());
    return 0;
}
