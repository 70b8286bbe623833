/*
 * Finds, by plain text search, the classes under a source tree that lead back to the state base,
 * and sets them against the screens a tour opens and those host logs showed on top. scan gathers
 * the base lists of all headers before it follows them, since a base may be read after a class
 * that derives from it. Its screens and the reasons from readWhys go into both unreached and
 * unshown; onTop supplies the names that unshown looks for. Class names are matched without their
 * namespaces, so the parsers here drop the scope. Calls share no changing state.
 */
#include "platform/host/desktop/ScreenCatalog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace platform::host {

namespace {

constexpr const char* kStateBase = "State";

// The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The header's text without its line comments (a class named in a comment is no class).
std::string code(const fs::path& path) {
    // A header that cannot be opened gives empty text, and so no classes.
    std::ifstream in(path);
    std::string out;
    std::string line;
    while (std::getline(in, line)) {
        const size_t comment = line.find("//");
        // The newline stays, so that words on neighbouring lines do not run together once a
        // comment between them is cut.
        out += (comment == std::string::npos ? line : line.substr(0, comment)) + "\n";
    }
    return out;
}

// "public tovra::Base<int>" -> "Base".
std::string baseName(std::string base) {
    // Template arguments go first, so that the search for the last "::" below cannot land inside
    // them: "ns::Base<ns::T>" gives "Base", not "T>".
    base = TourList::trim(base.substr(0, base.find('<')));
    for (const char* word : {"public ", "protected ", "private ", "virtual "}) {
        const std::string w = word;
        while (base.rfind(w, 0) == 0) base = TourList::trim(base.substr(w.size()));
    }
    const size_t scope = base.rfind("::");
    return scope == std::string::npos ? base : base.substr(scope + 2);
}

// Every "class Name [final] : bases {" of the text: the name and its bases' names.
void classes(const std::string& text, const std::string& header, std::map<std::string, std::vector<std::string>>& bases,
             std::map<std::string, std::string>& headers) {
    size_t at = 0;
    while ((at = text.find("class", at)) != std::string::npos) {
        const size_t start = at;
        at += 5;
        // "class" has to stand as a whole word: "subclass" and "classes" are passed over. An "enum
        // class E : int" does get through and is recorded with the base "int", which leads to no
        // state.
        if ((start > 0 && identChar(text[start - 1])) || at >= text.size() || identChar(text[at])) continue;
        size_t p = text.find_first_not_of(" \t\n", at);
        if (p == std::string::npos) break;
        size_t end = p;
        while (end < text.size() && identChar(text[end])) ++end;
        const std::string name = text.substr(p, end - p);
        if (name.empty()) continue;
        p = text.find_first_not_of(" \t\n", end);
        if (p != std::string::npos && text.compare(p, 5, "final") == 0 && p + 5 < text.size() && !identChar(text[p + 5]))
            p = text.find_first_not_of(" \t\n", p + 5);
        // Forward declarations, classes without bases and template parameters stop here, as does a
        // qualified name, whose "::" is no start of a base list. The search then goes on just
        // after the word "class".
        if (p == std::string::npos || text[p] != ':' || (p + 1 < text.size() && text[p + 1] == ':')) continue;
        // The bases, up to the body (commas inside template arguments do not split).
        std::vector<std::string> found;
        std::string current;
        int depth = 0;
        // For "public A<X, Y>, public B {" the first comma is met at depth 1 and stays in the
        // text, the second at depth 0 splits: the bases are "A" and "B".
        for (++p; p < text.size() && text[p] != '{' && text[p] != ';'; ++p) {
            const char c = text[p];
            if (c == '<') ++depth;
            if (c == '>') --depth;
            if (c == ',' && depth == 0) {
                found.push_back(baseName(current));
                current.clear();
            } else {
                // Line breaks and tabs become spaces because baseName looks for "public " and the
                // like with a space after the word.
                current += c == '\n' || c == '\t' ? ' ' : c;
            }
        }
        // No comma follows the last base, so it is added after the loop.
        found.push_back(baseName(current));
        // Classes of the same name from different namespaces or headers share one entry: their
        // bases add up, and the header read first is kept.
        auto& known = bases[name];
        known.insert(known.end(), found.begin(), found.end());
        headers.emplace(name, header);
        at = p;
    }
}

bool derivesFromState(const std::string& name, const std::map<std::string, std::vector<std::string>>& bases,
                      std::set<std::string>& seen) {
    // `seen` belongs to one search from one class. A name met again answers false, which ends
    // cycles and loses nothing: had its first visit found the state base, the search would already
    // be over.
    if (!seen.insert(name).second) return false;
    const auto it = bases.find(name);
    if (it == bases.end()) return false;
    for (const std::string& base : it->second)
        if (base == kStateBase || derivesFromState(base, bases, seen)) return true;
    return false;
}

}  // namespace

std::vector<ScreenCatalog::Screen> ScreenCatalog::scan(const std::string& sourceDir) {
    static const std::set<std::string> skipped = {"platform", "tests", "bench", "fuzz", "build", "scripts", "Resources"};
    std::map<std::string, std::vector<std::string>> bases;
    std::map<std::string, std::string> headers;
    std::error_code ec;
    const fs::path root(sourceDir);
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string leaf = it->path().filename().string();
        // Folders are left out only directly under the root (depth 0); one named "tests" further
        // down is still read. Without disable_recursion_pending the iterator would go into the
        // folder all the same.
        if (it->is_directory(ec) && it.depth() == 0 && (skipped.count(leaf) || leaf.rfind("build", 0) == 0 || leaf[0] == '.')) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->path().extension() != ".h" || !it->is_regular_file(ec)) continue;
        // The generic form has "/" on every platform, which the folder keys, matched as prefixes
        // of this path, rely on.
        classes(code(it->path()), it->path().lexically_relative(root).generic_string(), bases, headers);
    }
    std::vector<Screen> out;
    // The map's order makes the result sorted by class name, whatever order the directories were
    // read in.
    for (const auto& [name, header] : headers) {
        std::set<std::string> seen;
        if (derivesFromState(name, bases, seen)) out.push_back({name, header});
    }
    return out;
}

bool ScreenCatalog::readWhys(const std::string& path, std::vector<Why>& whys, std::string& error) {
    whys.clear();
    return TourList::eachLine(
        path,
        [&whys](const std::string& t, int number, std::string& why) {
            const size_t bar = t.find('|');
            const std::string key = bar == std::string::npos ? "" : TourList::trim(t.substr(0, bar));
            const std::string reason = bar == std::string::npos ? "" : TourList::trim(t.substr(bar + 1));
            // A line without a bar arrives here with both parts empty. An accepted key is never
            // empty, so key.back() is valid below and in unreached.
            if (key.empty() || reason.empty() || reason.find('|') != std::string::npos) {
                why = "expected 'class or folder/ | why'";
                return false;
            }
            if (key.back() == '/' && key != kDeveloperFolder) {
                why = "a folder's line (" + key + "): each screen has a reason of its own (only " +
                      kDeveloperFolder + " stands for its screens)";
                return false;
            }
            whys.push_back({key, reason, number});
            return true;
        },
        error);
}

std::vector<std::string> ScreenCatalog::unreached(const std::vector<Screen>& all, const std::vector<TourScreen>& screens,
                                                  const std::vector<Why>& whys) {
    std::set<std::string> reached;
    for (const TourScreen& s : screens) reached.insert(s.state);
    std::vector<std::string> out;
    for (const Screen& screen : all) {
        if (reached.count(screen.name)) continue;
        const Why* best = nullptr;
        for (const Why& w : whys) {
            // A class's own line ends the search, even after a folder matched. Between folders the
            // longer key wins: "debug/net/" (10 characters) over "debug/" (6).
            if (w.key == screen.name) {
                best = &w;
                break;
            }
            // The deepest folder that holds the header.
            if (w.key.back() == '/' && screen.header.rfind(w.key, 0) == 0 &&
                (!best || (best->key.back() == '/' && w.key.size() > best->key.size())))
                best = &w;
        }
        out.push_back(screen.name + " (" + screen.header + "): " + (best ? best->why : std::string(kNoReason)));
    }
    return out;
}

std::set<std::string> ScreenCatalog::onTop(const std::string& log) {
    static const std::string kMark = "] states: ";
    std::set<std::string> out;
    size_t at = 0;
    while ((at = log.find(kMark, at)) != std::string::npos) {
        at += kMark.size();
        const size_t end = log.find('\n', at);
        const std::string line = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // "Scene: ns::Class covering D": the class stands after the scene's ": ".
        const size_t colon = line.find(": ");
        const size_t covering = line.rfind(" covering ");
        // Lines without a class between the two marks are passed over.
        if (colon == std::string::npos || covering == std::string::npos || covering <= colon + 2) continue;
        // In "Home: ns::A covering 2" the colon is at 4 and " covering " at 11, so 5 characters
        // from 6 on are taken: "ns::A", stored as "A".
        const std::string full = line.substr(colon + 2, covering - colon - 2);
        const size_t scope = full.rfind("::");
        out.insert(scope == std::string::npos ? full : full.substr(scope + 2));
    }
    return out;
}

std::vector<std::string> ScreenCatalog::unshown(const std::vector<Screen>& all, const std::set<std::string>& shown,
                                                const std::vector<Why>& whys) {
    const std::string developer = kDeveloperFolder;
    const std::string byRun = kShownByARun;
    std::vector<std::string> out;
    for (const Screen& screen : all) {
        if (shown.count(screen.name)) continue;
        // Only a line for the class itself is looked up, and before the folder is considered: a
        // developer screen whose own reason promises a run is reported too.
        const auto own = std::find_if(whys.begin(), whys.end(), [&screen](const Why& w) { return w.key == screen.name; });
        const std::string where = screen.name + " (" + screen.header + "): ";
        if (own != whys.end()) {
            // Any other reason of its own accounts for the screen, and nothing is reported.
            if (own->why.rfind(byRun, 0) == 0)
                out.push_back(where + "its reason says a run shows it (\"" + own->why + "\"), but no host run showed it");
        } else if (screen.header.rfind(developer, 0) != 0) {
            out.push_back(where + "no host run showed it, and no line of its own says why");
        }
    }
    return out;
}

size_t ScreenCatalog::withoutReason(const std::vector<std::string>& lines) {
    // The tail is built from the same constant that unreached ends its lines with, so the two must
    // keep the same ": " form. The size check below keeps the unsigned subtraction from wrapping
    // on a shorter line.
    const std::string tail = std::string(": ") + kNoReason;
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&tail](const std::string& line) {
        return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    }));
}

}  // namespace platform::host
