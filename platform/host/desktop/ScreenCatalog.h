// ScreenCatalog: the screens the core defines (every class that derives, directly or through
// others, from the state base `State`), read from the headers of the source tree, and which of
// them the tour's list does not reach, each with its reason from a second list:
//
//   key | why
//
// where the key is a class name: each screen has a reason of its own. The one folder that may
// stand for its screens is the developer menu's (kDeveloperFolder, "debug/"), which no player's
// button opens; a class's own line wins over it. Blank lines and lines starting with "#" are
// skipped. The tour prints the screens it does not reach, so that a screen a player can open by
// taps and the list misses shows up by name.
//
// Beside the tour's list, CI takes the states every host run showed on top (their logs'
// "states:" lines) and asks for each screen that none showed: a reason that says a run shows it
// ("needs a run: ...") is then false, and a screen with no reason of its own is a gap. Any
// thread (plain data and files).
#pragma once

#include <set>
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
    // The one folder a line may give a reason for as a whole.
    static constexpr const char* kDeveloperFolder = "debug/";
    // How a reason says that a host run (not the tour) shows the screen.
    static constexpr const char* kShownByARun = "needs a run";

    // The state classes (without namespaces) a host log shows on top, from its lines
    // "[frame N] states: Scene: ns::Class covering D".
    static std::set<std::string> onTop(const std::string& log);
    // Each screen of `all` that is not in `shown` and has no reason to be missing there, as
    // "Class (header): what is wrong", in the order of `all`: one without a reason of its own
    // (the developer folder's aside), and one whose reason says a run shows it.
    static std::vector<std::string> unshown(const std::vector<Screen>& all, const std::set<std::string>& shown,
                                            const std::vector<Why>& whys);
    // How many of unreached()'s lines give no reason.
    static size_t withoutReason(const std::vector<std::string>& lines);
};

}  // namespace platform::host
