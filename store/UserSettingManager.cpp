/*
 * Holds the options in memory and moves them to and from UserDefaultManager, with a stored version
 * number deciding what load() does. load() and save() go through the virtual getters and setters,
 * so an override there also affects what is read and stored.
 */
#include "store/UserSettingManager.h"

#include "platform/engine/Application.h"

#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

namespace {

// Written by save() and compared by load(). If it is raised, a stored 1 matches neither branch of
// load() until one is added for it.
constexpr int kCurrentVersion = 1;
constexpr int kPlatformIos = 0;
constexpr int kPlatformAndroid = 1;

// The engine's target platform, as the running application reports it; before an application
// exists, the platform this build targets (Android).
bool targetIsAndroid() {
    const engine::Application* app = engine::Application::instance();
    return !app || app->targetPlatform() == engine::Platform::Android;
}

}  // namespace

UserSettingManager* UserSettingManager::getInstance() {
    static UserSettingManager* instance = new UserSettingManager();  // lives until exit
    return instance;
}

// Replaces the header's initial 0 with the running platform.
UserSettingManager::UserSettingManager() : platform_(targetIsAndroid() ? kPlatformAndroid : kPlatformIos) {}

bool UserSettingManager::getfastFPS() const { return fastFPS_; }
void UserSettingManager::setfastFPS(bool value) { fastFPS_ = value; }
bool UserSettingManager::getBGM() const { return bgm_; }
void UserSettingManager::setBGM(bool value) { bgm_ = value; }
bool UserSettingManager::getSE() const { return se_; }
void UserSettingManager::setSE(bool value) { se_ = value; }
int UserSettingManager::getLocale() const { return locale_; }
void UserSettingManager::setLocale(int value) { locale_ = value; }
int UserSettingManager::getPlatform() const { return platform_; }
void UserSettingManager::setPlatform(int value) { platform_ = value; }

void UserSettingManager::load() {
    auto* store = UserDefaultManager::getInstance();
    // An absent version reads as 0, which is how a first run is recognised.
    const int version = store->getIntegerForKey(UserDefaultKeys::KEY_VERSION, 0);
    if (version == kCurrentVersion) {
        // The defaults in this branch count only for a key missing beside a stored version 1:
        // music and sound then come back off, while a first run turns them on.
        setfastFPS(store->getBoolForKey(UserDefaultKeys::KEY_FPS, true));
        setBGM(store->getBoolForKey(UserDefaultKeys::KEY_BGM, false));
        setSE(store->getBoolForKey(UserDefaultKeys::KEY_SE, false));
        setLocale(store->getIntegerForKey(UserDefaultKeys::KEY_LOCALE, 0));
        setPlatform(store->getIntegerForKey(UserDefaultKeys::KEY_PLATFORM, 0));
    } else if (version == 0) {
        setfastFPS(true);
        setBGM(true);
        setSE(true);
        setLocale(0);
        setPlatform(targetIsAndroid() ? kPlatformAndroid : kPlatformIos);
        // Stores version 1, so the next load() reads the options back.
        save();
    }
}

// Each set is a separate write unless the calling thread has a UserDefaultManager::Batch open.
void UserSettingManager::save() {
    auto* store = UserDefaultManager::getInstance();
    store->setIntegerForKey(UserDefaultKeys::KEY_VERSION, kCurrentVersion);
    store->setBoolForKey(UserDefaultKeys::KEY_FPS, getfastFPS());
    store->setBoolForKey(UserDefaultKeys::KEY_BGM, getBGM());
    store->setBoolForKey(UserDefaultKeys::KEY_SE, getSE());
    store->setIntegerForKey(UserDefaultKeys::KEY_LOCALE, getLocale());
    store->setIntegerForKey(UserDefaultKeys::KEY_PLATFORM, getPlatform());
}

}  // namespace tovra
