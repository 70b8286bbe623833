// Private to the audio kit stand-in: the process-wide state its classes share (live sounds and
// banks, the script, the recorder, the clock). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioTesting.h"
#include "platform/audio/Kit.h"

namespace audio {

class Bank;
class Sound;

namespace detail {

struct KitState {
    bool initialized = false;
    bool suspended = false;
    bool interrupted = false;
    const void* clockOwner = nullptr;  // the director whose clock was read last
    double lastFrameTime = 0.0;
    uint64_t updates = 0;
    int nextId = 1;
    std::map<int, Sound*> sounds;  // by id, so updates walk them in creation order
    std::set<Bank*> banks;
    std::map<std::string, bool> scriptedBanks;  // path -> failed
    std::map<std::string, testing::SoundScript> scriptedBankSounds;
    std::map<std::string, testing::SoundScript> scriptedStreams;
    std::vector<testing::Entry> entries;
};

KitState& state();

// The file a path names, or "" when there is none.
std::string resolve(const std::string& path, PathType type);
// The script declared under `path` (exactly, or as its ending after a "/"), or null.
const testing::SoundScript* findScript(const std::map<std::string, testing::SoundScript>& scripts,
                                       const std::string& path);

}  // namespace detail
}  // namespace audio
