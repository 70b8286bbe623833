/*
 * Builds a bank from a text file of sound names or from a test's declaration, and keeps it
 * registered in KitState until destroy().
 */
#include "platform/audio/Bank.h"

#include <sstream>

#include "platform/audio/AudioTesting.h"
#include "platform/audio/KitState.h"
#include "platform/files/Files.h"

namespace audio {

Bank* Bank::load(const std::string& path, PathType type) {
    detail::KitState& s = detail::state();
    const std::string file = detail::resolve(path, type);
    bool failed = file.empty();
    // A declaration overrides the file check both ways: it can fail a bank whose file exists or
    // pass one without a file.
    if (auto it = s.scriptedBanks.find(path); it != s.scriptedBanks.end()) failed = it->second;
    auto* bank = new Bank(path, failed);
    if (!file.empty() && !failed) {
        std::istringstream lines(engine::Files::instance().getString(file));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string name;
            double seconds = 0.5;
            if (!(fields >> name) || name[0] == '#') continue;
            // "tap 0.8" lasts 0.8 s; "tap", "tap x" and "tap -1" all last 0.5 s. A failed parse
            // can overwrite the default, hence the second assignment.
            if (!(fields >> seconds) || seconds < 0) seconds = 0.5;
            bank->listed_[name] = seconds;
        }
    }
    s.banks.insert(bank);
    testing::Recorder::record("bank.load", 0, path, failed ? 0.0 : 1.0);
    return bank;
}

bool Bank::listedSound(const std::string& name, double& lengthSec) const {
    auto it = listed_.find(name);
    if (it == listed_.end()) return false;
    lengthSec = it->second;
    return true;
}

// The path is logged before the delete, and the pointer is invalid afterwards.
void Bank::destroy() {
    detail::state().banks.erase(this);
    testing::Recorder::record("bank.destroy", 0, path_, 0.0);
    delete this;
}

}  // namespace audio
