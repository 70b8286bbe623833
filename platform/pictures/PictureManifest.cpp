/*
 * Reads the manifest text and expands it into a flat list of entries, one per output name. parse()
 * works in two passes: the first collects the id sets and keeps the other lines, the second checks
 * each kept line and multiplies it out over its sets. load() runs parse() on a file's contents and
 * then anchors relative copy sources to the manifest's folder. The entry list and the name index
 * grow together, the index holding positions in the list.
 */
#include "platform/pictures/PictureManifest.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform::pictures {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Accepts a whole decimal number from 0 to 1048576. Empty text is refused first because strtol
// would stop at its end and pass it as 0; a number too large for long is clamped by strtol and
// then fails the range check.
bool toInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < 0 || v > 1 << 20) return false;
    value = static_cast<int>(v);
    return true;
}

// The conversions of a name ("%d", "%02d", "%s"...), in order; false on any other '%'.
bool conversions(const std::string& name, std::vector<std::string>& out) {
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] != '%') continue;
        size_t j = i + 1;
        while (j < name.size() && name[j] >= '0' && name[j] <= '9') ++j;
        // A '%' at the end of the name or a doubled "%%" fails here too, so every '%' in an
        // accepted name starts a conversion. format() relies on that when it searches for the next
        // '%'.
        if (j >= name.size() || (name[j] != 'd' && name[j] != 's')) return false;
        out.push_back(name.substr(i, j - i + 1));
        i = j;
    }
    return true;
}

// One name with its conversions replaced by `tokens`.
std::string format(const std::string& name, const std::vector<std::string>& specs, const std::vector<std::string>& tokens) {
    std::string out;
    size_t at = 0;
    for (size_t k = 0; k < specs.size(); ++k) {
        const size_t p = name.find('%', at);
        out += name.substr(at, p - at);
        char buf[64];
        // conversions() lets only digits stand between '%' and 'd', so the spec taken from the
        // manifest consumes exactly one int.
        if (specs[k].back() == 'd') std::snprintf(buf, sizeof buf, specs[k].c_str(), std::atoi(tokens[k].c_str()));
        else std::snprintf(buf, sizeof buf, "%s", tokens[k].c_str());
        out += buf;
        at = p + specs[k].size();
    }
    return out + name.substr(at);
}

}  // namespace

std::string PictureManifest::fontSheetName(const std::string& fntName) {
    const size_t dot = fntName.rfind('.');
    return (dot == std::string::npos ? fntName : fntName.substr(0, dot)) + ".png";
}

// The pointer refers into m_entries, so the next parse() or load() invalidates it.
const PictureEntry* PictureManifest::find(const std::string& name) const {
    auto it = m_index.find(name);
    return it == m_index.end() ? nullptr : &m_entries[it->second];
}

// An unreadable file leaves the earlier contents in place, while a parse fault has already cleared
// them.
bool PictureManifest::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parse(text.str(), error)) return false;
    // A copy's relative source lies beside the manifest (the sources kept in the tree).
    const size_t slash = path.rfind('/');
    // The slash is kept so that the source can simply be appended: "a/b.txt" gives "a/". A path
    // without a slash gives an empty prefix, and sources then stay relative to the working
    // directory.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (PictureEntry& e : m_entries)
        if (e.kind == PictureEntry::Kind::Copy && !e.source.empty() && e.source.front() != '/') e.source = folder + e.source;
    return true;
}

// After a fault the entries expanded before it remain in the list, so the contents count only when
// this returns true.
bool PictureManifest::parse(const std::string& text, std::string* error) {
    m_entries.clear();
    m_index.clear();
    m_ids.clear();
    // Picture lines wait here with their line numbers until all id sets are read, so a line may
    // use a set defined further down.
    std::vector<std::pair<int, std::vector<std::string>>> lines;
    {
        std::istringstream in(text);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            // Cuts from the first '#' wherever it stands, even inside a word.
            if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            auto w = words(line);
            if (w.empty()) continue;
            if (w[0] == "ids") {
                // At least one token is required, so no set is ever empty; the expansion below
                // reads the first token of each set without checking.
                if (w.size() < 3) {
                    if (error) *error = "line " + std::to_string(number) + ": an id set needs a name and ids";
                    return false;
                }
                // A second "ids" line with the same name adds its tokens to the set instead of
                // replacing it.
                auto& set = m_ids[w[1]];
                set.insert(set.end(), w.begin() + 2, w.end());
                continue;
            }
            lines.emplace_back(number, std::move(w));
        }
    }
    auto fail = [error](int line, const std::string& why) {
        if (error) *error = "line " + std::to_string(line) + ": " + why;
        return false;
    };
    for (auto& [number, w] : lines) {
        std::string name = w[0];
        std::vector<std::string> sets;
        if (w.size() > 1 && w.back().front() == '@') {
            std::string list = w.back().substr(1);
            // The set list is removed before the word counts below are checked, so those count
            // only the entry's own fields.
            w.pop_back();
            size_t start = 0;
            // The "<=" keeps an empty last part: "A,B" gives two names, and "A," gives "A" and an
            // empty name, which matches no set.
            while (start <= list.size()) {
                size_t comma = list.find(',', start);
                if (comma == std::string::npos) comma = list.size();
                sets.push_back(list.substr(start, comma - start));
                start = comma + 1;
            }
        }
        if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos)
            return fail(number, "bad name " + w[0]);
        // A template for the whole line: each file expanded from it copies these fields and
        // changes only the name.
        PictureEntry entry;
        entry.name = name;
        entry.line = number;
        if (w.size() >= 2 && w[1] == "copy") {
            if (w.size() != 3) return fail(number, "copy needs one source");
            entry.kind = PictureEntry::Kind::Copy;
            entry.source = w[2];
        } else if (w.size() >= 2 && w[1] == "font") {
            if (w.size() != 5 || !toInt(w[2], entry.width) || !toInt(w[3], entry.height) || entry.width == 0 ||
                entry.height == 0)
                return fail(number, "font needs a line height, an advance and its characters");
            entry.kind = PictureEntry::Kind::Font;
            entry.chars = w[4];
        } else {
            if (w.size() < 3 || w.size() > 4 || !toInt(w[1], entry.width) || !toInt(w[2], entry.height) ||
                entry.width == 0 || entry.height == 0)
                return fail(number, "a picture needs a width and a height");
            if (w.size() == 4) {
                int s[4];
                // Opposite borders must leave at least one pixel between them: with a width of 20,
                // left 10 and right 9 pass, while 10 and 10 are refused.
                if (std::sscanf(w[3].c_str(), "slice=%d,%d,%d,%d", &s[0], &s[1], &s[2], &s[3]) != 4 ||
                    s[0] < 0 || s[1] < 0 || s[2] < 0 || s[3] < 0 || s[0] + s[2] >= entry.width ||
                    s[1] + s[3] >= entry.height)
                    return fail(number, "bad slice " + w[3]);
                std::copy(s, s + 4, entry.slice);
                entry.sliced = true;
            }
        }
        std::vector<std::string> specs;
        if (!conversions(name, specs)) return fail(number, "bad conversion in " + name);
        // Conversions and sets are paired by position, and format() indexes the tokens by
        // conversion, so the counts must agree.
        if (specs.size() != sets.size())
            return fail(number, name + " has " + std::to_string(specs.size()) + " conversions and " +
                                    std::to_string(sets.size()) + " id sets");
        // Pointers into m_ids stay valid because the first pass has finished and nothing is added
        // to the map any more.
        std::vector<const std::vector<std::string>*> values;
        for (const auto& s : sets) {
            auto it = m_ids.find(s);
            if (it == m_ids.end()) return fail(number, "no id set " + s);
            values.push_back(&it->second);
        }
        // Every combination of the sets' tokens, the last set turning fastest.
        std::vector<size_t> pick(values.size(), 0);
        while (true) {
            std::vector<std::string> tokens;
            for (size_t k = 0; k < values.size(); ++k) tokens.push_back((*values[k])[pick[k]]);
            PictureEntry one = entry;
            one.name = format(name, specs, tokens);
            // A repeated name overwrites the earlier entry but keeps its place in the list, so the
            // positions in m_index stay right.
            if (auto it = m_index.find(one.name); it != m_index.end()) {
                m_entries[it->second] = one;
            } else {
                m_index[one.name] = m_entries.size();
                m_entries.push_back(one);
            }
            // Advances `pick` like an odometer. With sets of 2 and 3 tokens it runs 00, 01, 02,
            // 10, 11, 12; the next step wraps every digit, k reaches 0 and the loop ends. A name
            // without sets starts with k at 0 and so yields exactly one entry.
            size_t k = values.size();
            while (k > 0 && ++pick[k - 1] == values[k - 1]->size()) pick[--k] = 0;
            if (k == 0) break;
        }
    }
    return true;
}

}  // namespace platform::pictures
