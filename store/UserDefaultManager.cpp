#include "store/UserDefaultManager.h"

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

std::string UserDefaultManager::getEncryptedEncodedStringWithPrefix(const std::string& key) const {
    return KEY_PREFIX + getEncryptedEncodedString(key);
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
