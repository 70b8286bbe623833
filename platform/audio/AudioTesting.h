// Test hooks of the audio kit stand-in (namespace audio::testing).
//
// Script: declares what the kit finds. A declared bank loads without a file; a declared bank
// sound exists in every bank; a declared stream opens without a file. Each may take some
// updates to load, last a given time, or fail. Undeclared: bank sounds come from the bank file
// only, streams open when their file exists and last until stopped. Declared keys match a
// path exactly or as its ending after a "/" ("sound/bgm_home.ogg" matches
// "preload/sound/bgm_home.ogg").
//
// Recorder: every call on the kit, its banks and sounds, in order, as (op, sound id, name or
// path, value); at each update one "volume" entry per playing sound, so tests can follow fades
// frame by frame. Ops: "init", "shutdown", "suspend", "resume", "bank.load", "bank.destroy",
// "fromBank", "openStream", "setVolume", "setLoopCount", "setLoop", "play", "stop", "finish",
// "destroy", "volume". Past 200,000 entries the older half is dropped. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audio::testing {

struct SoundScript {
    int loadUpdates = 0;       // updates until the sound is ready
    double lengthSec = -1.0;   // < 0: the default (0.5 s for bank sounds, until stopped for streams)
    bool failed = false;
};

class Script {
public:
    Script() = delete;
    static void bank(const std::string& path, bool failed = false);
    static void bankSound(const std::string& name, SoundScript script = {});
    static void stream(const std::string& path, SoundScript script = {});
    static void setInterrupted(bool interrupted);
    // Forgets every declaration and clears the interruption flag.
    static void reset();
};

struct Entry {
    std::string op;
    int id = 0;
    std::string name;
    double value = 0.0;
    uint64_t update = 0;  // the kit's update count when it was recorded
};

class Recorder {
public:
    Recorder() = delete;
    static std::vector<Entry> entries();
    static void clear();
    // Entries of one op, optionally only those whose name ends with `nameSuffix`.
    static std::vector<Entry> of(const std::string& op, const std::string& nameSuffix = "");
    // The volume recorded at each update for the sounds whose name ends with the suffix.
    static std::vector<double> volumes(const std::string& nameSuffix);
    static void record(const std::string& op, int id, const std::string& name, double value);
};

// Sounds and banks alive right now (not destroyed), for leak checks.
int liveSoundCount();
int liveBankCount();
// The kit's update count.
uint64_t updateCount();

}  // namespace audio::testing
