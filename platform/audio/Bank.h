// audio::Bank: a loaded sound bank, the source of short effects created by name. A bank is
// failed when its file is missing (unless a test declared it). Its sounds are the names of the
// bank file's lines ("name" or "name seconds") and the names a test declared for every bank;
// any other name gives a failed sound. Owned by the caller until destroy(); Kit::shutdown()
// destroys the banks still alive. Main thread only.
#pragma once

#include <map>
#include <string>

#include "platform/audio/Kit.h"

namespace audio {

class Bank {
public:
    // Never null: a bank that cannot be read reports isFailed().
    static Bank* load(const std::string& path, PathType type);

    bool isFailed() const { return failed_; }
    const std::string& path() const { return path_; }
    // Length in seconds of a sound of the bank's own file; false when the file does not list it.
    bool listedSound(const std::string& name, double& lengthSec) const;

    void destroy();

private:
    Bank(std::string path, bool failed) : path_(std::move(path)), failed_(failed) {}
    ~Bank() = default;
    friend class Kit;

    std::string path_;
    bool failed_;
    std::map<std::string, double> listed_;
};

}  // namespace audio
