// The enciphered settings store and the player options on top of it.
#include <gtest/gtest.h>

#include <set>

#include "platform/files/Base64.h"
#include "platform/files/Settings.h"
#include "store/LocalStorage.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "store/UserSettingManager.h"
#include "tests/store/StoreFixture.h"

using tovra::UserDefaultKeys;
using tovra::UserDefaultManager;
using namespace tovra::testing;

namespace {
class UserDefault : public StoreFixture {};
}  // namespace

TEST_F(UserDefault, StoredKeysAreDeterministicReversibleAndEnciphered) {
    auto* store = UserDefaultManager::getInstance();
    const std::string stored = store->getEncryptedEncodedStringWithPrefix("key_turn");
    EXPECT_EQ(stored, store->getEncryptedEncodedStringWithPrefix("key_turn"));
    ASSERT_EQ(stored.rfind(UserDefaultManager::KEY_PREFIX, 0), 0u);
    EXPECT_EQ(UserDefaultManager::KEY_PREFIX.size(), 24u);
    EXPECT_EQ(store->getDecryptedDecodedString(stored.substr(24)), "key_turn");
    EXPECT_EQ(store->getEncryptedEncodedStringWithPrefix(""), UserDefaultManager::KEY_PREFIX);

    store->setStringForKey("key_tower_owner_name", "Player One");
    const auto keys = engine::Settings::instance().keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], store->getEncryptedEncodedStringWithPrefix("key_tower_owner_name"));
    const std::string value = engine::Settings::instance().getString(keys[0]);
    EXPECT_EQ(value.find("Player"), std::string::npos);  // nothing in the clear
    EXPECT_EQ(store->getDecryptedDecodedString(value), "Player One");

    // Every key name of the table is distinct, so no two settings share a stored key.
    std::set<std::string> names = {UserDefaultKeys::KEY_FPS, UserDefaultKeys::KEY_BGM, UserDefaultKeys::KEY_SE,
                                   UserDefaultKeys::KEY_LOCALE, UserDefaultKeys::KEY_PLATFORM,
                                   UserDefaultKeys::KEY_VERSION};
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(UserDefaultKeys::KEY_LOCAL_ASSETS_VERSION, "kye_local_assts_version");
}

TEST_F(UserDefault, TypedReadsAndCrossReads) {
    auto* store = UserDefaultManager::getInstance();
    store->setStringForKey("s", "text with\ttab\nand newline");
    EXPECT_EQ(store->getStringForKey("s", "default"), "text with\ttab\nand newline");
    EXPECT_EQ(store->getStringForKey("absent", "default"), "default");
    store->setStringForKey("empty", "");
    EXPECT_EQ(store->getStringForKey("empty", "default"), "");  // stored empty, not absent

    struct Case {
        const char* key;
        int stored;
        bool asBool;
    };
    const Case cases[] = {{"one", 1, true}, {"two", 2, false}, {"zero", 0, false}, {"minus", -1, false}};
    for (const auto& c : cases) {
        store->setIntegerForKey(c.key, c.stored);
        EXPECT_EQ(store->getIntegerForKey(c.key, 99), c.stored) << c.key;
        EXPECT_EQ(store->getBoolForKey(c.key, true), c.asBool) << c.key;
    }
    store->setBoolForKey("flag", true);
    EXPECT_EQ(store->getIntegerForKey("flag", 0), 1);
    store->setBoolForKey("flag", false);
    EXPECT_EQ(store->getIntegerForKey("flag", 7), 0);
    EXPECT_EQ(store->getIntegerForKey("s", 5), 0);  // not a number
    EXPECT_EQ(store->getIntegerForKey("absent", -3), -3);
    EXPECT_TRUE(store->getBoolForKey("absent", true));
}

TEST_F(UserDefault, UndecodableValuesReadAsEmptyNotAsDefault) {
    auto* store = UserDefaultManager::getInstance();
    const std::string key = store->getEncryptedEncodedStringWithPrefix("broken");
    engine::Settings::instance().setString(key, "not*base64");
    EXPECT_EQ(store->getStringForKey("broken", "default"), "");
    EXPECT_EQ(store->getIntegerForKey("broken", 5), 0);
    EXPECT_FALSE(store->getBoolForKey("broken", true));
}

TEST_F(UserDefault, ValuesSurviveAReopenAndResetReturnsToDefaults) {
    auto* store = UserDefaultManager::getInstance();
    store->setIntegerForKey(UserDefaultKeys::KEY_TURN, 42);
    store->setStringForKey(UserDefaultKeys::KEY_PLAYER, "{\"hp\":3}");
    engine::Settings::destroyInstance();  // as a new process would
    EXPECT_EQ(store->getIntegerForKey(UserDefaultKeys::KEY_TURN, 0), 42);
    EXPECT_EQ(store->getStringForKey(UserDefaultKeys::KEY_PLAYER, ""), "{\"hp\":3}");

    store->reset();
    EXPECT_FALSE(tovra::LocalStorage::exists(engine::Settings::filePath()));
    EXPECT_EQ(store->getIntegerForKey(UserDefaultKeys::KEY_TURN, -1), -1);
    EXPECT_EQ(store->getStringForKey(UserDefaultKeys::KEY_PLAYER, "none"), "none");
    store->setIntegerForKey(UserDefaultKeys::KEY_TURN, 1);
    EXPECT_EQ(store->getIntegerForKey(UserDefaultKeys::KEY_TURN, -1), 1);
}

TEST_F(UserDefault, WithoutACipherNothingIsStored) {
    tovra::CipherSettings::clear();
    auto* store = UserDefaultManager::getInstance();
    store->setStringForKey("a", "plain");
    EXPECT_TRUE(engine::Settings::instance().keys().empty());
    EXPECT_EQ(store->getStringForKey("a", "d"), "d");
}

TEST_F(UserDefault, PlayerOptionsFirstRunWritesVersionOneAndReloads) {
    auto* options = tovra::UserSettingManager::getInstance();
    auto* store = UserDefaultManager::getInstance();
    options->setBGM(false);
    options->setLocale(2);
    options->load();  // nothing stored: first run
    EXPECT_EQ(store->getIntegerForKey(UserDefaultKeys::KEY_VERSION, 0), 1);
    EXPECT_TRUE(options->getfastFPS());
    EXPECT_TRUE(options->getBGM());
    EXPECT_TRUE(options->getSE());
    EXPECT_EQ(options->getLocale(), 0);
    EXPECT_EQ(options->getPlatform(), 1);

    // A change without save() is lost on the next load; a saved one is read back.
    options->setBGM(false);
    options->load();
    EXPECT_TRUE(options->getBGM());
    options->setSE(false);
    options->setLocale(2);
    options->setfastFPS(false);
    options->save();
    options->setSE(true);
    options->load();
    EXPECT_FALSE(options->getSE());
    EXPECT_EQ(options->getLocale(), 2);
    EXPECT_FALSE(options->getfastFPS());

    // An unknown version leaves the fields alone.
    store->setIntegerForKey(UserDefaultKeys::KEY_VERSION, 7);
    options->setLocale(1);
    options->load();
    EXPECT_EQ(options->getLocale(), 1);

    // A version-1 store whose options do not decode reads them as false and 0.
    store->setIntegerForKey(UserDefaultKeys::KEY_VERSION, 1);
    engine::Settings::instance().setString(store->getEncryptedEncodedStringWithPrefix(UserDefaultKeys::KEY_FPS), "!");
    options->load();
    EXPECT_FALSE(options->getfastFPS());
}
