// tovra::BgmManager: the music player behind tovra::BGM. It cross-fades from the playing track
// to a newly requested one, chains an intro that plays once into the loop queued after it (the
// loop starts fading in once the intro's remaining time is less than the loop's fade time), and
// ramps the volume for mute, volume changes and stops. Tracks are stream sounds of the audio
// kit. A fade or ramp of 0 seconds or less ends at its target at the next update.
// One instance, made on first use and never destroyed. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace audio {
class Sound;
}

namespace tovra {

class BgmManager {
public:
    // One track request.
    struct SoundQueue {
        std::string name;       // the resolved file path
        float fadeTime = 0.f;   // seconds of cross-fade into this track
        bool loop = false;
        float remaining = 0.f;  // non-looping: seconds until the next queued track may start
        float volume = 1.f;
        int32_t loopStart = 0;  // loop region in sample frames, applied when loopEnd >= 1
        int32_t loopEnd = 0;
    };

    static BgmManager* getInstance();

    // The file's base name: the part after the last "/", cut at its first "."; "" for "".
    static std::string getBgmFileName(const std::string& path);

    void play(const std::string& path);
    void play(const std::string& path, bool loop, float fadeTime);
    void play(const std::string& path, bool loop, float fadeTime, float remaining, int32_t loopStart,
              int32_t loopEnd, float volume);

    // Ramps both tracks to `target` over `duration`; ignored while a ramp runs; folded into a
    // running cross-fade (the incoming track's volume becomes the target).
    void changeVolume(float target, float duration);
    // Ramps to silence over `fadeTime`, then releases both tracks.
    void stop(float fadeTime);
    void update(float dt);
    // Ends a cross-fade: the incoming track becomes the playing one at its own volume.
    void transBgm();

    virtual std::string getCurrentSoundName();

    // Read-only views for tests and diagnostics.
    audio::Sound* getPlayingSound() const { return playingSound_; }
    audio::Sound* getIncomingSound() const { return incomingSound_; }
    bool isFading() const { return fading_; }
    bool isVolumeChanging() const { return volumeChanging_; }
    size_t getQueueSize() const { return queue_.size(); }

    // Releases both tracks and forgets every request and ramp at once (tests between cases).
    void resetForTesting();

protected:
    BgmManager() = default;
    virtual ~BgmManager() = default;

private:
    void releasePlaying();
    void releaseIncoming();
    void startNext();

    std::string currentSoundName_;
    std::vector<std::shared_ptr<SoundQueue>> queue_;
    std::shared_ptr<SoundQueue> playing_;
    audio::Sound* playingSound_ = nullptr;
    std::shared_ptr<SoundQueue> incoming_;
    audio::Sound* incomingSound_ = nullptr;
    bool fading_ = false;
    float fadeElapsed_ = 0.f;
    bool volumeChanging_ = false;
    float volumeElapsed_ = 0.f;
    float targetVolume_ = 0.f;
    float volumeDuration_ = 0.f;
    std::function<void()> onVolumeChanged_;
};

}  // namespace tovra
