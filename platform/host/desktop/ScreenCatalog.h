// ScreenCatalog: the screens the core defines (every class that derives, directly or through
// others, from the state base `State`), read from the headers of the source tree, and which of
// them the tour's list does not reach, each with its reason from a second list:
//
//   key | why
//
// where the key is a class name or a folder of the tree ending in "/" ("screen/battle/"); a
// class's own line wins over its folder's. Blank lines and lines starting with "#" are skipped.
// The tour prints the screens it does not reach, so that a screen a player can open by taps and
// the list misses shows up by name. Any thread (plain data and files).
#pragma once

#include <string>
#include <vector>

#include "platform/host/desktop/TourList.h"

namespace platform::host {

class ScreenCatalog {
public:
    struct Screen {
        std::string name;    // the class, without namespaces
        std::string header;  // where it is declared, relative to the tree
    };
    struct Why {
        std::string key;  // a class, or a folder ending in "/"
        std::string why;
        int line = 0;
    };

    // The state classes of the headers under `sourceDir`, by name; the trees of the platform
    // stand-ins, the tests, benchmarks, fuzzers and builds are not read.
    static std::vector<Screen> scan(const std::string& sourceDir);
    // The reasons' list; false with "file:line: reason" on the first bad line.
    static bool readWhys(const std::string& path, std::vector<Why>& whys, std::string& error);
    // Each screen no line of the tour's list names as its state, as "Class (header): why", in
    // the order of `all`; "no reason recorded" when no key fits.
    static std::vector<std::string> unreached(const std::vector<Screen>& all, const std::vector<TourScreen>& screens,
                                              const std::vector<Why>& whys);
    static constexpr const char* kNoReason = "no reason recorded";
    // How many of unreached()'s lines give no reason.
    static size_t withoutReason(const std::vector<std::string>& lines);
};

}  // namespace platform::host
