/*
 * Turns a track name into a file path and a volume and hands both to the BgmManager singleton,
 * which holds the playback state. The one thing that changes here is the initiated flag. It gates
 * the frame update, suspend and resume, while stop and the volume calls go through regardless.
 * Fades and ramps advance over time only while update is called.
 */
#include "app/BGM.h"

#include <unordered_map>

#include "Classes/Util/AssetPathLookup.h"
#include "app/BgmManager.h"
#include "platform/audio/Kit.h"
#include "store/UserSettingManager.h"

namespace tovra {

namespace {

bool gInitiated = false;

const std::unordered_map<std::string, float>& volumeTable() {
    static const std::unordered_map<std::string, float> table = {
        {"bgm_battle_tower", 0.25f},  {"bgm_battle", 0.6f},   {"bgm_central_intro", 0.8f},
        {"bgm_central", 0.25f},       {"bgm_dungeon", 0.4f},  {"bgm_gameover_intro", 0.6f},
        {"bgm_gameover", 0.3f},       {"bgm_home_ambient", 0.8f}, {"bgm_home_Intro", 1.0f},
        {"bgm_home", 0.6f},           {"bgm_shop", 0.6f},     {"bgm_theme_intro", 1.0f},
        {"bgm_underground", 0.4f},
    };
    return table;
}

}  // namespace

void BGM::init() { gInitiated = true; }

// The current track is not released; call stop for that while updates still run.
void BGM::deinit() { gInitiated = false; }

bool BGM::isInitiated() { return gInitiated; }

void BGM::play(const std::string& name) { play(name, true, 2.0f, 0.f, 0, 0); }

void BGM::play(const std::string& name, bool loop) { play(name, loop, 2.0f, 0.f, 0, 0); }

void BGM::play(const std::string& name, bool loop, float fadeTime) { play(name, loop, fadeTime, 0.f, 0, 0); }

void BGM::play(const std::string& name, bool loop, float fadeTime, float remaining) {
    play(name, loop, fadeTime, remaining, 0, 0);
}

void BGM::play(const std::string& name, bool loop, float fadeTime, float remaining, int32_t loopStart,
               int32_t loopEnd) {
    // Without the flag update would return early and the fade of this request would stand still.
    if (!gInitiated) gInitiated = true;
    // With the option off the request is dropped, and a track already playing goes on.
    if (!UserSettingManager::getInstance()->getBGM()) return;
    const std::string path = AssetPathLookup::getAssetPath("sound/" + name + ".ogg");
    BgmManager::getInstance()->play(path, loop, fadeTime, remaining, loopStart, loopEnd, getVolume(name));
}

float BGM::getVolume(const std::string& name) {
    // Reducing to the base name lets callers pass a bare name or a full path: "bgm_battle" and
    // "sound/bgm_battle.ogg" both give 0.6.
    const auto it = volumeTable().find(BgmManager::getBgmFileName(name));
    return it == volumeTable().end() ? 1.0f : it->second;
}

void BGM::setMute(bool mute) {
    BgmManager* manager = BgmManager::getInstance();
    if (mute) {
        manager->changeVolume(0.f, 0.f);
    } else {
        // The level comes from the table, so one set earlier through setVolume is not restored.
        manager->changeVolume(getVolume(manager->getCurrentSoundName()), 0.f);
    }
}

void BGM::setVolume(float volume, float duration) { BgmManager::getInstance()->changeVolume(volume, duration); }

void BGM::resumeVolume(float duration) {
    BgmManager* manager = BgmManager::getInstance();
    manager->changeVolume(getVolume(manager->getCurrentSoundName()), duration);
}

void BGM::stop(float fadeTime) { BgmManager::getInstance()->stop(fadeTime); }

void BGM::update(float dt) {
    if (!gInitiated) return;
    audio::Kit::update();
    BgmManager::getInstance()->update(dt);
}

void BGM::onPause() {
    if (gInitiated) audio::Kit::suspend();
}

void BGM::onResume() {
    if (gInitiated) audio::Kit::resume();
}

}  // namespace tovra
