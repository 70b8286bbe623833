/*
 * Turns effect names into sounds: play() makes them from the default bank and queues them in
 * SeManager, getSound() starts them here, and playStream() passes on a path. init() has to run
 * before play() or getSound(), which draw on the bank it loads.
 */
#include "app/SE.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/BGM.h"
#include "app/SeManager.h"
#include "platform/audio/Bank.h"
#include "platform/audio/Kit.h"
#include "platform/audio/Sound.h"
#include "store/UserSettingManager.h"

namespace tovra {

namespace {

audio::Bank* gDefaultBank = nullptr;

bool effectsOn() { return UserSettingManager::getInstance()->getSE(); }

std::deque<SE::Played>& played() {
    static std::deque<SE::Played> list;
    return list;
}

}  // namespace

void SE::init() {
    const std::string path = AssetPathLookup::getAssetPath("sound/default.ckb");
    if (gDefaultBank) gDefaultBank->destroy();
    gDefaultBank = audio::Bank::load(path, SeManager::getPathTypeForPath(path));
}

void SE::play(const std::string& name, float volume, int containerType) {
    auto& list = played();
    // Makes room before adding: at 1024 entries the oldest goes, so the list never grows past
    // PLAYED_KEPT.
    if (list.size() >= PLAYED_KEPT) list.pop_front();
    list.push_back({name, volume, containerType});
    if (!BGM::isInitiated()) BGM::init();
    if (!effectsOn()) return;
    audio::Sound* sound = audio::Sound::fromBank(gDefaultBank, name);
    sound->setVolume(volume);
    SeManager::getInstance()->playEffect(sound, containerType);
}

audio::Sound* SE::getSound(const std::string& name, float volume) {
    if (!effectsOn()) return nullptr;
    audio::Sound* sound = audio::Sound::fromBank(gDefaultBank, name);
    sound->setVolume(volume);
    // A sound still loading is given up, not queued as play() would do, so the caller never holds
    // one that has not been started.
    if (!sound->isFailed() && sound->isReady()) {
        sound->play();
        return sound;
    }
    sound->destroy();
    return nullptr;
}

void SE::stop(audio::Sound* sound) {
    // isAvailable compares the pointer with the listed streams, so `sound` is used only when found
    // there; one from getSound() is not listed and plays on.
    if (sound && SeManager::getInstance()->isAvailable(sound)) sound->stop();
}

void SE::stopAll() { SeManager::getInstance()->stopAll(); }

void SE::playStream(const std::string& name, float volume) {
    if (!effectsOn()) return;
    const std::string path = AssetPathLookup::getAssetPath("sound/" + name + ".ogg");
    SeManager::getInstance()->playEffect(path, volume, SeManager::SOUND_CONTAINER_TYPE_STREAM, true);
}

const std::deque<SE::Played>& SE::playedForTesting() { return played(); }

void SE::clearPlayedForTesting() { played().clear(); }

void SE::onPause() {
    if (BGM::isInitiated()) audio::Kit::suspend();
}

void SE::onResume() {
    if (BGM::isInitiated()) audio::Kit::resume();
}

}  // namespace tovra
