/*
 * Simulates audio playback against the director's frame clock, with everything held in one
 * KitState. After init, each update takes the frame time elapsed, advances the sounds and then
 * logs their volumes. The detail helpers resolve a path to an existing file and match a path to a
 * declaration.
 */
#include "platform/audio/Kit.h"

#include <vector>

#include "platform/audio/Bank.h"
#include "platform/audio/KitState.h"
#include "platform/audio/Sound.h"
#include "platform/engine/Director.h"
#include "platform/files/Files.h"

namespace audio {

namespace detail {

KitState& state() {
    static KitState s;
    return s;
}

std::string resolve(const std::string& path, PathType type) {
    if (path.empty()) return "";
    engine::Files& files = engine::Files::instance();
    if (type == PathType::Package) {
        std::string root = files.packageRoot();
        // Package paths must be relative; a leading slash resolves to nothing.
        if (root.empty() || path.front() == '/') return "";
        if (root.back() != '/') root += '/';
        const std::string full = root + path;
        return files.isFileExist(full) ? full : "";
    }
    const std::string full = path.front() == '/' ? path : files.fullPath(path);
    return !full.empty() && files.isFileExist(full) ? full : "";
}

const testing::SoundScript* findScript(const std::map<std::string, testing::SoundScript>& scripts,
                                       const std::string& path) {
    if (auto it = scripts.find(path); it != scripts.end()) return &it->second;
    // Without an exact match, the first fitting key in map order wins, not the longest: for
    // "preload/sound/a.ogg", the key "a.ogg" is taken before "sound/a.ogg".
    for (const auto& [key, script] : scripts) {
        // The strict size comparison guarantees a character before the ending, and requiring a
        // slash there keeps "home.ogg" from matching "bgm_home.ogg".
        if (path.size() > key.size() && path.compare(path.size() - key.size(), key.size(), key) == 0 &&
            path[path.size() - key.size() - 1] == '/')
            return &script;
    }
    return nullptr;
}

}  // namespace detail

namespace {

// Frame time from now on counts from the director's present clock (0 without a director).
void resyncClock() {
    detail::KitState& s = detail::state();
    engine::Director* director = engine::Director::existing();
    s.clockOwner = director;
    s.lastFrameTime = director ? director->frameTime() : 0.0;
}

// The frame time passed since the last look at the clock. A director that replaced the one seen
// last started its clock at 0, so all of its time is new.
double takeFrameTime() {
    detail::KitState& s = detail::state();
    engine::Director* director = engine::Director::existing();
    // The stored clock is left alone here, so if the same director is back later, the time between
    // is counted then.
    if (!director) return 0.0;
    const double now = director->frameTime();
    double since = s.lastFrameTime;
    // If the last time seen was 12.0 and a new director reads 0.5, the step is 0.5. A clock that
    // went backwards is treated the same way.
    if (director != s.clockOwner || now < since) since = 0.0;
    s.clockOwner = director;
    s.lastFrameTime = now;
    return now > since ? now - since : 0.0;
}

}  // namespace

void Kit::init(const Config& /*config*/) {
    detail::KitState& s = detail::state();
    // A repeated call leaves a suspended kit suspended and does not resync the clock.
    if (s.initialized) return;
    s.initialized = true;
    s.suspended = false;
    resyncClock();
    testing::Recorder::record("init", 0, "", 0.0);
}

bool Kit::isInitialized() { return detail::state().initialized; }

void Kit::shutdown() {
    detail::KitState& s = detail::state();
    // Copies: destroy() edits the registries.
    std::vector<Sound*> sounds;
    for (auto& [id, sound] : s.sounds) sounds.push_back(sound);
    for (Sound* sound : sounds) sound->destroy();
    std::vector<Bank*> banks(s.banks.begin(), s.banks.end());
    for (Bank* bank : banks) bank->destroy();
    // Sounds and banks are destroyed even when the kit was not started, but the entry is written
    // only if it was.
    if (s.initialized) testing::Recorder::record("shutdown", 0, "", 0.0);
    s.initialized = false;
    s.suspended = false;
}

void Kit::update() {
    detail::KitState& s = detail::state();
    // Returning before takeFrameTime leaves lastFrameTime old; without the resync in resume, the
    // whole pause would arrive as one step.
    if (!s.initialized || s.suspended) return;
    ++s.updates;
    const double dt = takeFrameTime();
    // The copy keeps both loops valid if the registry changes meanwhile, but the sounds themselves
    // must survive until the second loop ends.
    std::vector<Sound*> sounds;
    for (auto& [id, sound] : s.sounds) sounds.push_back(sound);
    for (Sound* sound : sounds) {
        sound->countDownLoading();
        sound->advance(dt);
    }
    // A separate pass, so volumes are logged after every sound has advanced, and one that has
    // stopped playing gets no entry.
    for (Sound* sound : sounds) {
        if (sound->isPlaying()) testing::Recorder::record("volume", sound->id(), sound->name(), sound->getVolume());
    }
}

void Kit::suspend() {
    detail::KitState& s = detail::state();
    if (!s.initialized || s.suspended) return;
    s.suspended = true;
    testing::Recorder::record("suspend", 0, "", 0.0);
}

void Kit::resume() {
    detail::KitState& s = detail::state();
    if (!s.initialized || !s.suspended) return;
    s.suspended = false;
    resyncClock();  // the time spent suspended does not count
    testing::Recorder::record("resume", 0, "", 0.0);
}

bool Kit::isSuspended() { return detail::state().suspended; }

bool Kit::isInterrupted() { return detail::state().interrupted; }

}  // namespace audio
