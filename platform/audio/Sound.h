// audio::Sound: one sound of the kit, either created from a bank by name (a short effect) or
// opened as a stream on a file (music, long effects). States: failed (it never plays), loading
// (not ready yet), ready; once started it is playing until it finishes, is stopped or destroyed.
// Loop count -1 loops endlessly, 0 plays once, n plays n more times; the loop region (sample
// frames) is recorded but does not change the length. Owned by the caller until destroy();
// Kit::shutdown() destroys the sounds still alive. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/Kit.h"

namespace audio {

class Bank;

class Sound {
public:
    // Never null: a name missing from the bank, or a failed bank, gives a failed sound.
    static Sound* fromBank(Bank* bank, const std::string& name);
    // Never null: a file that cannot be read (and was not scripted) gives a failed sound.
    static Sound* openStream(const std::string& path, PathType type);

    void setVolume(float volume);
    float getVolume() const { return volume_; }
    void setLoopCount(int count);
    int getLoopCount() const { return loopCount_; }
    // Applied only when endFrame is at least 1.
    void setLoop(int32_t startFrame, int32_t endFrame);
    int32_t getLoopStart() const { return loopStart_; }
    int32_t getLoopEnd() const { return loopEnd_; }
    void setPaused(bool paused);

    // Starts (or restarts) a ready sound; a failed or loading one does not start.
    void play();
    void stop();
    // Stops and frees the sound; the pointer is invalid afterwards.
    void destroy();

    bool isFailed() const { return failed_; }
    bool isReady() const { return !failed_ && loadUpdates_ <= 0; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isMixerPaused() const;

    // For tests and the recorder: a process-unique id, the bank name or stream path, the kind.
    int id() const { return id_; }
    const std::string& name() const { return name_; }
    bool isStream() const { return stream_; }
    // Seconds played since the last start.
    double elapsed() const { return elapsed_; }

private:
    Sound(std::string name, bool stream, bool failed, int loadUpdates, double lengthSec);
    ~Sound() = default;
    friend class Kit;

    // Frame time passes: loading counts down on updates, playing sounds run towards their end.
    void countDownLoading();
    void advance(double dt);

    int id_;
    std::string name_;
    bool stream_;
    bool failed_;
    int loadUpdates_;
    double length_;  // seconds; < 0: until stopped
    float volume_ = 1.f;
    int loopCount_ = 0;
    int loopsLeft_ = 0;
    int32_t loopStart_ = 0;
    int32_t loopEnd_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    double elapsed_ = 0.0;
};

}  // namespace audio
