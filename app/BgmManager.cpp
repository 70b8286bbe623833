/*
 * Plays music as a state machine that update advances. A request waits in queue_ until startNext
 * opens it as the incoming stream; a cross-fade then raises it while the playing track sinks, and
 * transBgm makes it the playing one. Volume ramps act on the same two tracks, and startNext waits
 * for a running fade or ramp to end. play and stop also take a small update step themselves, so
 * their effect can begin before the next frame.
 */
#include "app/BgmManager.h"

#include <algorithm>

#include "app/SeManager.h"
#include "platform/audio/Sound.h"
#include "platform/dispatch/Once.h"

namespace tovra {

namespace {

constexpr float kSettleStep = 0.01f;  // the small step play and stop take at once

// Progress of a fade: elapsed over duration, at most 1; a duration of 0 or less is over at once
// (instead of dividing by it).
float progress(float elapsed, float duration) {
    if (duration <= 0.f) return 1.f;
    return std::min(elapsed / duration, 1.f);
}

// Takes the pointer by reference so that the member itself becomes null and a second release does
// nothing.
void release(audio::Sound*& sound) {
    if (!sound) return;
    sound->stop();
    sound->destroy();
    sound = nullptr;
}

}  // namespace

BgmManager* BgmManager::getInstance() {
    static dispatch::OnceFlag flag;
    static BgmManager* instance = nullptr;
    dispatch::once(flag, [] { instance = new BgmManager(); });
    return instance;
}

// This name is a track's identity in play: equal file names in different folders count as the same
// track.
std::string BgmManager::getBgmFileName(const std::string& path) {
    if (path.empty()) return "";
    const auto slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = base.find('.');
    if (dot != std::string::npos) base.erase(dot);
    return base;
}

void BgmManager::play(const std::string& path) { play(path, true, 2.0f); }

void BgmManager::play(const std::string& path, bool loop, float fadeTime) {
    play(path, loop, fadeTime, 0.f, 0, 0, 1.0f);
}

void BgmManager::play(const std::string& path, bool loop, float fadeTime, float remaining, int32_t loopStart,
                      int32_t loopEnd, float volume) {
    // The track already playing is not restarted, whatever the other arguments.
    if (playing_ && getBgmFileName(playing_->name) == getBgmFileName(path)) return;
    if (fading_) {
        // Ends the running fade early, so the track that was coming in becomes the playing one. If
        // that is an intro with enough time left, the new request waits behind it.
        transBgm();
        update(kSettleStep);
    }
    auto request = std::make_shared<SoundQueue>();
    request->name = path;
    request->fadeTime = fadeTime;
    request->loop = loop;
    request->remaining = remaining;
    request->volume = volume;
    request->loopStart = loopStart;
    request->loopEnd = loopEnd;
    queue_.push_back(std::move(request));
    // Cancels the release a running stop has planned. The ramp still goes to its end, and then the
    // new request fades in.
    onVolumeChanged_ = nullptr;
    update(kSettleStep);
}

void BgmManager::changeVolume(float target, float duration) {
    if (volumeChanging_) return;
    targetVolume_ = target;
    volumeDuration_ = duration;
    volumeElapsed_ = 0.f;
    if (fading_) {
        // The fade multiplies this volume by its progress, so the new level takes effect without a
        // ramp that would compete with it.
        if (incoming_) incoming_->volume = target;
    } else {
        volumeChanging_ = true;
    }
    onVolumeChanged_ = nullptr;
}

void BgmManager::stop(float fadeTime) {
    // From here the ramp drives both tracks; a fade left on would keep overwriting their volumes.
    fading_ = false;
    if (playing_ && playingSound_) {
        targetVolume_ = 0.f;
        volumeDuration_ = fadeTime;
        volumeElapsed_ = 0.f;
        volumeChanging_ = true;
        // An intro being stopped must not hold back a request made during the ramp.
        playing_->remaining = 0.f;
        onVolumeChanged_ = [this] {
            releasePlaying();
            releaseIncoming();
        };
    } else {
        // With no playing track, as when the first one is still fading in, the incoming track is
        // cut at once whatever fadeTime says.
        playing_.reset();
        releaseIncoming();
        onVolumeChanged_ = nullptr;
    }
    queue_.clear();
    update(kSettleStep);
}

void BgmManager::update(float dt) {
    // An incoming intro already counts down during its own fade-in.
    for (const auto& track : {playing_, incoming_}) {
        if (track && !track->loop && track->remaining > 0.f) track->remaining -= dt;
    }

    if (volumeChanging_) {
        volumeElapsed_ += dt;
        const float t = progress(volumeElapsed_, volumeDuration_);
        if (playingSound_ && playing_) {
            // The record keeps the starting level and only the sound is changed, so steps do not
            // compound: from 0.6 to 0 over 2 s, 0.5 s gives 0.45.
            const float v = playing_->volume;
            playingSound_->setVolume(v + t * (targetVolume_ - v));
        }
        if (incomingSound_ && incoming_) {
            const float v = incoming_->volume;
            incomingSound_->setVolume(v + t * (targetVolume_ - v));
        }
        if (volumeElapsed_ > volumeDuration_) {
            if (playingSound_) playingSound_->setVolume(targetVolume_);
            if (incomingSound_) incomingSound_->setVolume(targetVolume_);
            volumeChanging_ = false;
            if (onVolumeChanged_) {
                // Cleared before it runs: it may release the very tracks this update works on.
                auto done = std::move(onVolumeChanged_);
                onVolumeChanged_ = nullptr;
                done();
            }
        }
    }

    // A fade and a ramp never run together: startNext waits for the ramp, changeVolume starts none
    // during a fade, and stop clears fading_.
    if (fading_ && incoming_) {
        fadeElapsed_ += dt;
        const float t = progress(fadeElapsed_, incoming_->fadeTime);
        if (playingSound_ && playing_) playingSound_->setVolume(playing_->volume * (1.f - t));
        if (incomingSound_) incomingSound_->setVolume(incoming_->volume * t);
        if (fadeElapsed_ > incoming_->fadeTime) transBgm();
    }

    // Comes last so that a fade or ramp ending in this update lets a waiting request start at
    // once.
    startNext();
}

void BgmManager::startNext() {
    if (queue_.empty() || volumeChanging_ || fading_) return;
    // A reference into queue_, not to be used after the clear below. With 10 s of intro left and a
    // 2 s fade the request waits; with 1.9 s left it starts.
    const auto& head = queue_.front();
    // An intro keeps playing until less than the next track's fade time is left.
    if (playing_ && !playing_->loop && playing_->remaining - head->fadeTime >= 0.f && queue_.size() == 1) return;
    if (queue_.size() >= 2 && playing_) playing_->remaining = 0.f;

    releaseIncoming();
    incoming_ = queue_.back();  // requests queued before the last one are dropped
    queue_.clear();
    incomingSound_ = audio::Sound::openStream(incoming_->name, SeManager::getPathTypeForPath(incoming_->name));
    // Silenced before play() so that nothing is heard until the fade raises it.
    incomingSound_->setVolume(0.f);
    incomingSound_->setLoopCount(incoming_->loop ? -1 : 0);
    incomingSound_->play();
    if (incoming_->loopEnd >= 1) incomingSound_->setLoop(incoming_->loopStart, incoming_->loopEnd);
    fadeElapsed_ = 0.f;
    fading_ = true;
    currentSoundName_ = incoming_->name;
    // The cross-fade starts from wherever a ramp left the playing track.
    if (playing_ && playingSound_) playing_->volume = playingSound_->getVolume();
}

void BgmManager::transBgm() {
    // Must come first: playingSound_ is overwritten below, and the old stream could then no longer
    // be stopped or destroyed.
    releasePlaying();
    if (incomingSound_ && incoming_) incomingSound_->setVolume(incoming_->volume);
    playing_ = std::move(incoming_);
    playingSound_ = incomingSound_;
    incoming_.reset();
    incomingSound_ = nullptr;
    fading_ = false;
    onVolumeChanged_ = nullptr;
}

// Set when a track starts to fade in and kept after stop, so it can name a track already released.
std::string BgmManager::getCurrentSoundName() { return currentSoundName_; }

void BgmManager::releasePlaying() {
    release(playingSound_);
    playing_.reset();
}

void BgmManager::releaseIncoming() {
    release(incomingSound_);
    incoming_.reset();
}

void BgmManager::resetForTesting() {
    releasePlaying();
    releaseIncoming();
    queue_.clear();
    currentSoundName_.clear();
    fading_ = false;
    fadeElapsed_ = 0.f;
    volumeChanging_ = false;
    volumeElapsed_ = 0.f;
    targetVolume_ = 0.f;
    volumeDuration_ = 0.f;
    onVolumeChanged_ = nullptr;
}

}  // namespace tovra
