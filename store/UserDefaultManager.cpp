#include "store/UserDefaultManager.h"

#include <mutex>
#include <unordered_map>

#include "Classes/Util/Converter.h"
#include "platform/files/Base64.h"
#include "platform/files/Settings.h"
#include "store/CipherSettings.h"
#include "store/LocalStorage.h"
#include "store/UserDefaultUtil.h"

namespace tovra {

const std::string UserDefaultManager::KEY_PREFIX = "__tovra_user_default__::";

UserDefaultManager* UserDefaultManager::getInstance() {
    static UserDefaultManager instance;
    return &instance;
}

std::string UserDefaultManager::getEncryptedEncodedString(const std::string& text) const {
    return engine::base64Encode(LocalStorage::getEncryptedString(text));
}

namespace {

struct StoredKeys {
    std::mutex mutex;
    uint64_t generation = 0;  // the cipher configuration the names were made under
    std::unordered_map<std::string, std::string> names;
};

StoredKeys& storedKeys() {
    static StoredKeys* kept = new StoredKeys();  // lives until exit: used from any thread
    return *kept;
}

}  // namespace

std::string UserDefaultManager::getEncryptedEncodedStringWithPrefix(const std::string& key) const {
    StoredKeys& kept = storedKeys();
    const uint64_t generation = CipherSettings::generation();
    {
        std::lock_guard<std::mutex> lock(kept.mutex);
        if (kept.generation == generation) {
            const auto it = kept.names.find(key);
            if (it != kept.names.end()) return it->second;
        }
    }
    std::string stored = KEY_PREFIX + getEncryptedEncodedString(key);
    // Kept only when made under the configuration read first (a configure() in between moves the
    // generation on) and when the cipher gave something.
    if (stored.size() == KEY_PREFIX.size() || CipherSettings::generation() != generation) return stored;
    std::lock_guard<std::mutex> lock(kept.mutex);
    if (kept.generation != generation) {
        kept.names.clear();
        kept.generation = generation;
    }
    if (kept.names.size() < kKeptStoredKeys) kept.names.emplace(key, stored);
    return stored;
}

std::string UserDefaultManager::getDecryptedDecodedString(const std::string& stored) const {
    const auto bytes = engine::base64Decode(stored);
    if (!bytes) return "";
    return LocalStorage::getDecryptedString(*bytes);
}

void UserDefaultManager::setValue(const std::string& key, const std::string& text) {
    // Without the cipher every key name would collapse into KEY_PREFIX alone.
    if (!CipherSettings::isConfigured()) return;
    engine::Settings::instance().setString(getEncryptedEncodedStringWithPrefix(key),
                                           getEncryptedEncodedString(text));
}

std::string UserDefaultManager::getValue(const std::string& key, const std::string& defaultText) const {
    if (!CipherSettings::isConfigured()) return defaultText;
    // An absent key answers the default as it is (enciphering it only to decipher it again
    // gives the same text).
    const auto stored = engine::Settings::instance().find(getEncryptedEncodedStringWithPrefix(key));
    return stored ? getDecryptedDecodedString(*stored) : defaultText;
}

void UserDefaultManager::setIntegerForKey(const std::string& key, int value) {
    setValue(key, std::to_string(value));
}

void UserDefaultManager::setBoolForKey(const std::string& key, bool value) { setValue(key, value ? "1" : "0"); }

void UserDefaultManager::setStringForKey(const std::string& key, const std::string& value) {
    setValue(key, value);
}

int UserDefaultManager::getIntegerForKey(const std::string& key, int defaultValue) const {
    // Read as the game reads every number text, so a stored text means the same here.
    return Converter::toInt(getValue(key, std::to_string(defaultValue)));
}

bool UserDefaultManager::getBoolForKey(const std::string& key, bool defaultValue) const {
    return Converter::toInt(getValue(key, defaultValue ? "1" : "0")) == 1;
}

std::string UserDefaultManager::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    return getValue(key, defaultValue);
}

void UserDefaultManager::reset() {
    // Holding the store's lock throughout keeps another thread's set from writing the loaded
    // entries back between the file's deletion and the drop of the loaded copy.
    engine::Settings::Batch critical;
    LocalStorage::removeFile(engine::Settings::filePath());
    UserDefaultUtil::reset(KEY_PREFIX);
    engine::Settings::destroyInstance();
}

}  // namespace tovra
