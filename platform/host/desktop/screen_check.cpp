// tovra_screen_check: after CI's host runs, the screens no run showed. It reads the logs of the
// host runs named on the command line, takes the union of the states they showed on top, and
// lists each screen of the tree's catalog that none showed and that no line of the reasons' list
// excuses by its name (see ScreenCatalog). Exit status 0 when there is none, 1 when there are,
// 2 on a bad command line or list.
//
//   tovra_screen_check SOURCE_DIR REASONS_FILE LOG...
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/desktop/ScreenCatalog.h"

using platform::host::ScreenCatalog;

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SOURCE_DIR REASONS_FILE LOG...\n", argv[0]);
        return 2;
    }
    std::vector<ScreenCatalog::Why> whys;
    std::string error;
    if (!ScreenCatalog::readWhys(argv[2], whys, error)) {
        std::fprintf(stderr, "screen check: %s\n", error.c_str());
        return 2;
    }
    const std::vector<ScreenCatalog::Screen> all = ScreenCatalog::scan(argv[1]);
    if (all.empty()) {
        std::fprintf(stderr, "screen check: no screens under %s\n", argv[1]);
        return 2;
    }
    std::set<std::string> shown;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "screen check: cannot read %s\n", argv[i]);
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        const std::set<std::string> here = ScreenCatalog::onTop(text.str());
        shown.insert(here.begin(), here.end());
    }
    size_t ofTree = 0;
    for (const ScreenCatalog::Screen& s : all) ofTree += shown.count(s.name);
    const std::vector<std::string> missing = ScreenCatalog::unshown(all, shown, whys);
    std::printf("screen check: %zu screens, %zu shown on top by %d host runs, %zu neither shown nor excused\n",
                all.size(), ofTree, argc - 3, missing.size());
    for (const std::string& line : missing) std::printf("  %s\n", line.c_str());
    return missing.empty() ? 0 : 1;
}
