// PictureManifest: the list of every picture, font and shader file the packages carry
// (pictures.txt beside this file), read and expanded into one entry per file. The text form, one
// entry a line ('#' starts a comment):
//   NAME WIDTH HEIGHT [slice=L,T,R,B]    a picture; slice= gives a nine-slice frame's border
//   NAME font LINEHEIGHT ADVANCE CHARS   a bitmap font: NAME (".fnt") and its glyph sheet
//   NAME copy SOURCE                     a file copied as it is (the stand-in fonts, the shader
//                                        sources); load() reads a relative SOURCE beside the
//                                        manifest
//   ids SET TOKEN...                     an id set, used by names holding conversions
// A line whose name holds printf conversions (%d, %02d, %07d, %s) ends with "@SET" (or "@SET,SET2",
// one set per conversion): it stands for one file per combination of the sets' tokens. Any thread (no
// shared state).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform::pictures {

struct PictureEntry {
    enum class Kind { Picture, Font, Copy };
    Kind kind = Kind::Picture;
    std::string name;   // relative asset path, e.g. "image/ui/btn_close.png"
    int width = 0;      // Picture: size; Font: line height and advance
    int height = 0;
    int slice[4] = {0, 0, 0, 0};  // left, top, right, bottom border of a sliced frame
    bool sliced = false;
    std::string chars;   // Font: the characters of the glyph sheet
    std::string source;  // Copy: the file copied
    int line = 0;        // line in the manifest
};

class PictureManifest {
public:
    // Parses and expands; false with the first fault (line number and why) in `error`.
    bool parse(const std::string& text, std::string* error);
    bool load(const std::string& path, std::string* error);

    // Every file, expanded, in manifest order (a later line of the same name replaces it).
    const std::vector<PictureEntry>& entries() const { return m_entries; }
    const std::map<std::string, std::vector<std::string>>& idSets() const { return m_ids; }
    // The entry of a name, or null.
    const PictureEntry* find(const std::string& name) const;

    // The sheet a bitmap font's glyphs are drawn on: "fonts/num_front.fnt" -> "fonts/num_front.png".
    static std::string fontSheetName(const std::string& fntName);

private:
    std::vector<PictureEntry> m_entries;
    std::map<std::string, size_t> m_index;
    std::map<std::string, std::vector<std::string>> m_ids;
};

}  // namespace platform::pictures
