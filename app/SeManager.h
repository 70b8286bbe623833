// tovra::SeManager: keeps the sound effects that are playing in limited containers (0: bank
// effects, 1: streamed effects; each at most 10 started and not yet finished), starts sounds once
// they are ready, drops the oldest when a container is full, caps the streams playing at once at
// 6 (the oldest goes when a forced seventh starts) and cleans up finished sounds once per frame.
// A sound handed to a container is the manager's until it is destroyed there.
// One instance, made on first use and never destroyed; it steps itself through the engine's
// scheduler (priority 0). Main thread only.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/Kit.h"
#include "platform/engine/Updatable.h"

namespace audio {
class Sound;
}

namespace tovra {

class SeManager : public engine::Updatable {
public:
    enum SoundContainerType {
        SOUND_CONTAINER_TYPE_DEFAULT = 0,  // bank effects
        SOUND_CONTAINER_TYPE_STREAM = 1,   // streamed effects
    };

    static constexpr int DEFAULT_CONTAINER_LIMIT = 10;
    static constexpr size_t MAX_STREAMS_PLAYING = 6;

    class SoundContainer {
    public:
        explicit SoundContainer(int limit = DEFAULT_CONTAINER_LIMIT) : limit_(limit) {}

        void setLimit(int limit) { limit_ = limit; }
        int getLimit() const { return limit_; }
        // A limit is set and pending plus to-play sounds have reached it.
        bool isOverLimit() const;

        // Failed: destroyed; loading: pending; ready: to play, unless over the limit (destroyed).
        void playEffect(audio::Sound* sound);
        // Opens a stream and queues it; see the stream cap above (without force a seventh stream
        // does not start).
        void playEffect(const std::string& path, float volume, bool force);
        // Once per frame: drop finished or interrupted sounds, re-check loading ones, start the
        // ready ones (evicting the oldest playing when the limit is reached).
        void update();
        void destroySound(audio::Sound* sound);
        void stopAll();

        const std::vector<audio::Sound*>& getItems() const { return items_; }
        const std::vector<audio::Sound*>& getPending() const { return pending_; }
        const std::vector<audio::Sound*>& getToPlay() const { return toPlay_; }

    private:
        size_t waiting() const { return pending_.size() + toPlay_.size(); }

        int limit_;
        std::vector<audio::Sound*> items_;
        std::vector<audio::Sound*> pending_;
        std::vector<audio::Sound*> toPlay_;
    };

    static SeManager* getInstance();

    // Kit path type 1 (package) for paths under "preload/", else 0.
    static audio::PathType getPathTypeForPath(const std::string& path);

    bool getContainerIsAvailable(int type) const;
    // The sound is one of the streams playing.
    bool isAvailable(const audio::Sound* sound) const;

    void playEffect(audio::Sound* sound, int type);
    void playEffect(const std::string& path, float volume, int type, bool force);
    void update(float dt) override;
    void stopAll();

    SoundContainer* getContainer(int type);
    const std::vector<std::pair<audio::Sound*, SoundContainer*>>& getStreamsPlaying() const;

    // Destroys every sound the manager holds (tests between cases).
    void resetForTesting();

protected:
    SeManager();
    ~SeManager() override = default;

private:
    // Registers with the current director's scheduler (again after a director was replaced).
    void ensureScheduled();

    std::map<int, SoundContainer> containers_;
};

}  // namespace tovra
