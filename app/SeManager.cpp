/*
 * Queues, starts and frees sound effects. A sound enters through a container's playEffect, waits
 * in pending_ while loading and in toPlay_ once ready, and moves to items_ when update() starts
 * it, so queueing alone makes nothing audible. Streams are also entered in one process-wide list,
 * which serves both the cap and isAvailable. A queued sound leaves through destroySound, which
 * takes it out of the lists before freeing it.
 */
#include "app/SeManager.h"

#include <algorithm>

#include "platform/audio/Sound.h"
#include "platform/dispatch/Once.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scheduler.h"

namespace tovra {

namespace {

// Process-wide: the streams playing, each with the container that owns it, oldest first.
std::vector<std::pair<audio::Sound*, SeManager::SoundContainer*>>& streams() {
    static std::vector<std::pair<audio::Sound*, SeManager::SoundContainer*>> list;
    return list;
}

void erase(std::vector<audio::Sound*>& list, audio::Sound* sound) {
    list.erase(std::remove(list.begin(), list.end(), sound), list.end());
}

bool finishedOrInterrupted(const audio::Sound* sound) {
    // A sound that is not playing counts as finished only once it is ready. An interruption of the
    // kit matches every sound, so the next update() clears all started ones.
    return audio::Kit::isInterrupted() || sound->isPaused() || sound->isMixerPaused() ||
           (sound->isReady() && !sound->isPlaying());
}

}  // namespace

// --- SoundContainer --------------------------------------------------------------------------

bool SeManager::SoundContainer::isOverLimit() const {
    // Sounds already playing are not counted: with limit 10, 4 pending and 6 to play reach it,
    // while 10 in items_ alone do not. Limit 0 means no limit.
    return limit_ != 0 && waiting() >= static_cast<size_t>(limit_);
}

void SeManager::SoundContainer::playEffect(audio::Sound* sound) {
    if (sound->isFailed()) {
        destroySound(sound);
    } else if (!sound->isReady()) {
        pending_.push_back(sound);
    } else if (!isOverLimit()) {
        toPlay_.push_back(sound);
    } else {
        destroySound(sound);
    }
}

void SeManager::SoundContainer::playEffect(const std::string& path, float volume, bool force) {
    auto& playing = streams();
    if (playing.size() >= MAX_STREAMS_PLAYING && !force) return;
    if (isOverLimit()) return;
    audio::Sound* sound = audio::Sound::openStream(path, getPathTypeForPath(path));
    sound->setVolume(volume);
    if (sound->isFailed()) {
        sound->destroy();
        return;
    }
    if (playing.size() >= MAX_STREAMS_PLAYING) {
        // The pair is copied because destroySound erases this entry from the list. With six
        // playing, the front one goes, five remain, and the new stream makes six again.
        auto [oldest, owner] = playing.front();
        owner->destroySound(oldest);
    }
    // Listed before it is queued, so if playEffect destroys the sound, destroySound finds this
    // entry and removes it too.
    playing.emplace_back(sound, this);
    playEffect(sound);
}

void SeManager::SoundContainer::update() {
    // Copies: destroying edits the lists.
    for (audio::Sound* sound : std::vector<audio::Sound*>(items_)) {
        if (finishedOrInterrupted(sound)) destroySound(sound);
    }
    for (audio::Sound* sound : std::vector<audio::Sound*>(pending_)) {
        if (sound->isReady()) {
            // Taken out first because isOverLimit counts pending_: with limit 10 and ten sounds
            // loading, one that becomes ready would otherwise count itself and be destroyed.
            erase(pending_, sound);
            playEffect(sound);
        }
    }
    std::vector<audio::Sound*> ready;
    ready.swap(toPlay_);
    for (audio::Sound* sound : ready) {
        // items_ is in starting order, so the front is the oldest. At limit 10 with ten playing,
        // one goes and the new one makes ten again.
        if (limit_ > 0 && items_.size() >= static_cast<size_t>(limit_)) destroySound(items_.front());
        sound->play();
        items_.push_back(sound);
    }
}

void SeManager::SoundContainer::destroySound(audio::Sound* sound) {
    auto& playing = streams();
    const auto it = std::find_if(playing.begin(), playing.end(), [&](const auto& p) { return p.first == sound; });
    if (it != playing.end()) {
        // The owner can be another container than this one, so its lists are cleared as well as
        // this container's own below.
        SoundContainer* owner = it->second;
        playing.erase(it);
        erase(owner->pending_, sound);
        erase(owner->items_, sound);
        erase(owner->toPlay_, sound);
    }
    erase(pending_, sound);
    erase(items_, sound);
    // A sound waiting to start is dropped from that list too, so no list keeps a freed sound.
    erase(toPlay_, sound);
    sound->stop();
    sound->destroy();
}

void SeManager::SoundContainer::stopAll() {
    for (audio::Sound* sound : std::vector<audio::Sound*>(items_)) destroySound(sound);
    // Sounds waiting to start are the manager's too: freed, not just forgotten.
    for (audio::Sound* sound : std::vector<audio::Sound*>(toPlay_)) destroySound(sound);
    toPlay_.clear();
}

// --- SeManager -------------------------------------------------------------------------------

SeManager* SeManager::getInstance() {
    static dispatch::OnceFlag flag;
    static SeManager* instance = nullptr;
    dispatch::once(flag, [] { instance = new SeManager(); });
    // Outside the once block, so each call checks the registration again and a missing scheduler
    // is simply retried next time.
    instance->ensureScheduled();
    return instance;
}

SeManager::SeManager() {
    // The stream list keeps pointers to these containers; they stay valid because std::map does
    // not move its elements.
    containers_.emplace(SOUND_CONTAINER_TYPE_DEFAULT, SoundContainer(DEFAULT_CONTAINER_LIMIT));
    containers_.emplace(SOUND_CONTAINER_TYPE_STREAM, SoundContainer(DEFAULT_CONTAINER_LIMIT));
}

void SeManager::ensureScheduled() {
    engine::Scheduler* scheduler = engine::Director::instance()->scheduler();
    if (scheduler && !scheduler->isScheduledForUpdate(this)) scheduler->scheduleUpdate(this, 0, false);
}

audio::PathType SeManager::getPathTypeForPath(const std::string& path) {
    // Matches at the start only: "preload/a.ogg" gives Package, "sound/preload/a.ogg" gives
    // FileSystem.
    return path.rfind("preload/", 0) == 0 ? audio::PathType::Package : audio::PathType::FileSystem;
}

SeManager::SoundContainer* SeManager::getContainer(int type) {
    const auto it = containers_.find(type);
    return it == containers_.end() ? nullptr : &it->second;
}

bool SeManager::getContainerIsAvailable(int type) const {
    const auto it = containers_.find(type);
    return it != containers_.end() && !it->second.isOverLimit();
}

bool SeManager::isAvailable(const audio::Sound* sound) const {
    const auto& playing = streams();
    return std::any_of(playing.begin(), playing.end(), [&](const auto& p) { return p.first == sound; });
}

void SeManager::playEffect(audio::Sound* sound, int type) {
    if (!sound) return;
    if (SoundContainer* container = getContainer(type)) container->playEffect(sound);
}

void SeManager::playEffect(const std::string& path, float volume, int type, bool force) {
    if (SoundContainer* container = getContainer(type)) container->playEffect(path, volume, force);
}

void SeManager::update(float /*dt*/) {
    for (auto& [type, container] : containers_) container.update();
}

void SeManager::stopAll() {
    for (auto& [type, container] : containers_) container.stopAll();
}

const std::vector<std::pair<audio::Sound*, SeManager::SoundContainer*>>& SeManager::getStreamsPlaying() const {
    return streams();
}

void SeManager::resetForTesting() {
    for (auto& [type, container] : containers_) {
        // stopAll() leaves loading sounds in pending_, so they are destroyed here first; the loop
        // runs over a copy because destroySound edits the list.
        for (audio::Sound* sound : std::vector<audio::Sound*>(container.getPending())) container.destroySound(sound);
        container.stopAll();
        container.setLimit(DEFAULT_CONTAINER_LIMIT);
    }
}

}  // namespace tovra
