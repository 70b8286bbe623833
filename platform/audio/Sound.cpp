/*
 * Creates sounds from a bank or a file path, registers them in the shared kit state and simulates
 * playback by counting time. Both factories settle failure, load count and length up front, and
 * playback works from those stored values. countDownLoading() has to bring a sound to ready before
 * play() takes effect; advance() then moves it towards its end. Calls that change playback leave
 * entries in the testing recorder.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/AudioTesting.h"
#include "platform/audio/Bank.h"
#include "platform/audio/KitState.h"

namespace audio {

namespace {
constexpr double kDefaultBankSoundSeconds = 0.5;
// Absorbs the rounding error of adding up many frame times, so a sound ends on the frame that
// reaches its length.
constexpr double kTolerance = 1e-6;
}  // namespace

Sound::Sound(std::string name, bool stream, bool failed, int loadUpdates, double lengthSec)
    : id_(detail::state().nextId++),
      name_(std::move(name)),
      stream_(stream),
      failed_(failed),
      loadUpdates_(loadUpdates),
      length_(lengthSec) {
    detail::state().sounds[id_] = this;
}

Sound* Sound::fromBank(Bank* bank, const std::string& name) {
    const detail::KitState& s = detail::state();
    bool failed = bank == nullptr || bank->isFailed();
    int loadUpdates = 0;
    double length = kDefaultBankSoundSeconds;
    double listedLength = 0.0;
    if (!failed) {
        // A script wins over the bank's own listing; a name found in neither gives a failed sound.
        if (const testing::SoundScript* script = detail::findScript(s.scriptedBankSounds, name)) {
            failed = script->failed;
            loadUpdates = script->loadUpdates;
            if (script->lengthSec >= 0) length = script->lengthSec;
        } else if (bank->listedSound(name, listedLength)) {
            length = listedLength;
        } else {
            failed = true;
        }
    }
    auto* sound = new Sound(name, false, failed, loadUpdates, length);
    testing::Recorder::record("fromBank", sound->id_, name, failed ? 0.0 : 1.0);
    return sound;
}

Sound* Sound::openStream(const std::string& path, PathType type) {
    const detail::KitState& s = detail::state();
    bool failed = false;
    int loadUpdates = 0;
    // A negative length means no end of its own: advance() then only adds up elapsed time.
    double length = -1.0;
    if (const testing::SoundScript* script = detail::findScript(s.scriptedStreams, path)) {
        failed = script->failed;
        loadUpdates = script->loadUpdates;
        length = script->lengthSec;
    } else {
        failed = detail::resolve(path, type).empty();
    }
    auto* sound = new Sound(path, true, failed, loadUpdates, length);
    testing::Recorder::record("openStream", sound->id_, path, failed ? 0.0 : 1.0);
    return sound;
}

void Sound::setVolume(float volume) {
    volume_ = volume;
    testing::Recorder::record("setVolume", id_, name_, volume);
}

void Sound::setLoopCount(int count) {
    loopCount_ = count;
    loopsLeft_ = count;
    testing::Recorder::record("setLoopCount", id_, name_, count);
}

void Sound::setLoop(int32_t startFrame, int32_t endFrame) {
    if (endFrame < 1) return;
    loopStart_ = startFrame;
    loopEnd_ = endFrame;
    testing::Recorder::record("setLoop", id_, name_, endFrame);
}

void Sound::setPaused(bool paused) { paused_ = paused; }

void Sound::play() {
    testing::Recorder::record("play", id_, name_, volume_);
    // The request is recorded even when the sound isn't ready, but it is not kept for later.
    if (!isReady()) return;
    playing_ = true;
    elapsed_ = 0.0;
    loopsLeft_ = loopCount_;
}

void Sound::stop() {
    testing::Recorder::record("stop", id_, name_, 0.0);
    playing_ = false;
}

void Sound::destroy() {
    testing::Recorder::record("destroy", id_, name_, 0.0);
    // Leave the shared map before the delete, or it would keep a dangling pointer.
    detail::state().sounds.erase(id_);
    delete this;
}

bool Sound::isMixerPaused() const { return detail::state().suspended; }

void Sound::countDownLoading() {
    if (!failed_ && loadUpdates_ > 0) --loadUpdates_;
}

void Sound::advance(double dt) {
    if (!playing_ || paused_ || dt <= 0) return;
    elapsed_ += dt;
    if (length_ < 0) return;
    // With length 0.5, one loop left and dt 1.2, the first pass leaves 0.7 elapsed and no loops;
    // the second finishes and records 0.7.
    while (playing_ && elapsed_ >= length_ - kTolerance) {
        // A zero length must end here even when looping, since subtracting it would make no
        // progress.
        if (loopsLeft_ == 0 || length_ <= 0) {
            playing_ = false;
            testing::Recorder::record("finish", id_, name_, elapsed_);
            break;
        }
        // A count of -1 is never lowered, which keeps the loop endless.
        if (loopsLeft_ > 0) --loopsLeft_;
        elapsed_ -= length_;
    }
}

}  // namespace audio
