// The enciphered settings store and the player options on top of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "platform/engine/Application.h"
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
    // The same on every device and in every run under these cipher settings (the bytes are
    // those of the openssl command line, Base64-encoded).
    EXPECT_EQ(stored, UserDefaultManager::KEY_PREFIX + "qTsomCfHwjdkPplv1bIifw==");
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
}

TEST_F(UserDefault, KeyTableHoldsDistinctStoredNamesKeptAsWritten) {
    using K = UserDefaultKeys;
    const std::string* all[] = {
        &K::LAST_APPLICATION_VERSION, &K::IS_FIRST_RUN_TOVRA, &K::IS_NEED_FIRST_SET_FACE,
        &K::IS_SET_USER_NAME, &K::KEY_SESSITON_TIMESTAMP, &K::KEY_CURRENT_SOCIAL_ID,
        &K::IS_FIRST_SHOW_INVITATION_AVATAR, &K::IS_FIRST_SHOW_INVITATION_WINDOW, &K::TUTORIAL_BALLOON_TAP_PREFIX,
        &K::IS_SHOW_TUTORIAL_ADD_TOWER, &K::IS_SHOW_CENTRAL_TOWER_ICON, &K::IS_SHOW_UNDERGROUND_TOWER_ICON,
        &K::IS_SHOW_EVENT_TOWER_ICON, &K::IS_SHOW_RAID_TOWER_ICON, &K::IS_SHOW_BACK_TO_HOME_GUIDE,
        &K::IS_REVIEW_REQUESTED, &K::IS_SHOW_DUEL_TOWER_ICON, &K::KEY_UPDATED_ASSETS,
        &K::KEY_REQUIRE_ASSETS_FULLSCAN, &K::KEY_BUNDLED_ASSETS_DIGEST, &K::KEY_BUNDLED_ASSETS_VERSION,
        &K::KEY_LOCAL_ASSETS_DIGEST, &K::KEY_LOCAL_ASSETS_VERSION, &K::KEY_VERSION,
        &K::KEY_FPS, &K::KEY_BGM, &K::KEY_SE,
        &K::KEY_LOCALE, &K::KEY_PLATFORM, &K::KEY_VISITOR_SUMMARY_READ_FLAG,
        &K::KEY_MY_TOWER_VISIT_LIMIT_TIME, &K::KEY_BATTLE_TOWER_L_GUARDIAN_ID, &K::KEY_BATTLE_TOWER_R_GUARDIAN_ID,
        &K::KEY_LAST_UID, &K::KEY_LAST_VIEW_PRIOR_NOTICE, &K::KEY_LAST_VIEW_EVENT_SCHEDULE,
        &K::KEY_LAST_VIEW_POWER_STONE, &K::KEY_LAST_VIEW_INVITATION, &K::KEY_LAST_VIEW_SHOP,
        &K::KEY_CLIENT_VERSION, &K::KEY_DUNGEON_ENTER_TIMESTAMP, &K::KEY_IN_EXPENDITION,
        &K::KEY_TOWER_TYPE, &K::KEY_TOWER_OWNER_NAME, &K::KEY_TOWER_ID,
        &K::KEY_TOWER_LEVEL, &K::KEY_ENTER_TOWER_DATE, &K::KEY_TURN,
        &K::KEY_DEFEAT_COUNT, &K::KEY_CONSECUTIVE_DEFEAT_COUNT, &K::KEY_COINS,
        &K::KEY_FLOOR_NUM, &K::KEY_REACHED_FLOOR, &K::KEY_FLOOR_NEXT_SYNC_NUM,
        &K::KEY_FLOOR_MAX_NUM, &K::KEY_USER_ITEM_INDEX, &K::KEY_PLAYER,
        &K::KEY_OTHER_TOWER_ONWER, &K::KEY_CURRENT_ITEMS, &K::KEY_ENCOUNT_ENEMIES,
        &K::KEY_DEFEAT_ENEMIES, &K::KEY_WEEKDAY, &K::KEY_NEXT_CONTINUE_EVENT,
        &K::KEY_CURRENT_FLOOR, &K::KEY_POSITION_X, &K::KEY_POSITION_Y,
        &K::KEY_SIGNATURE, &K::KEY_ENTER_LEVEL, &K::KEY_ENTER_LEVEL_ALREADY_SET,
        &K::KEY_START_LEVEL, &K::KEY_START_TURN, &K::KEY_START_COINS,
        &K::KEY_START_EQUIPMENTS, &K::KEY_START_ITEMS, &K::KEY_START_FLOORS,
        &K::KEY_START_BALCONY, &K::KEY_START_ROOF, &K::KEY_ALLIES,
        &K::KEY_IN_BALCONY, &K::KEY_IN_ROOF, &K::KEY_OTHERS_DECORATIONS,
        &K::KEY_PARTY_BATTLE_LOG, &K::KEY_PARTY_BATTLE_COUNT, &K::KEY_PARTY_BATTLE_WIN_COUNT,
        &K::KEY_GUARDIANS_REGULAR, &K::KEY_ACHIVEMENT_AGGREGATOR, &K::KEY_GATHER_ITEM_COUNT,
        &K::KEY_FORCE_GAMEOVER, &K::KEY_IN_CONTINUE_REQUEST, &K::KEY_CONTINUE_REQUEST_DATA,
        &K::KEY_IS_SOCIAL_SHARED, &K::KEY_TUTORIAL_BOARD_REACHED, &K::KEY_TUTORIAL_TREASURE_OPEN,
        &K::KEY_TUTORIAL_FORCE_EQUIP, &K::KEY_ENTER_TOWER_REQUESTING, &K::KEY_ENTER_TOWER_PARAMS,
        &K::KEY_FORCE_END_ASYNC, &K::KEY_DUNGEON_RESULT_TYPE, &K::KEY_RANKING_DAMAGE_SUM,
        &K::KEY_RANKING_BOSS_ID, &K::KEY_RANKING_ATTACK_SCORE, &K::KEY_RANKING_ATTACK_SCORE_BASE_HP,
        &K::KEY_RANKING_GUARD_SCORE, &K::KEY_RANKING_GUARD_PERCENTAGE_1, &K::KEY_RANKING_GUARD_PERCENTAGE_2,
        &K::KEY_RANKING_GUARD_PERCENTAGE_3, &K::KEY_RANKING_TURN_SCORE, &K::KEY_RANKING_BOSS_BATTLE_COMMAND_COUNT,
        &K::KEY_RANKING_GUARDIAN_IDS, &K::KEY_DUNGEON_TURN_ZERO_COUNT, &K::KEY_DUNGEON_PLAY_TIME,
        &K::KEY_IS_ROOF_BOSS_WIN, &K::KEY_BATTLE_IN_EXPENDITION, &K::KEY_BATTLE_MY_HP,
        &K::KEY_BATTLE_GUARDIAN_HP_1, &K::KEY_BATTLE_GUARDIAN_HP_2, &K::KEY_BATTLE_BOSS_HP,
        &K::KEY_BATTLE_FOLLOWER_HP_1, &K::KEY_BATTLE_FOLLOWER_HP_2, &K::KEY_BATTLE_CURE_COUNT,
        &K::KEY_BATTLE_ALLY_CONDITION, &K::KEY_BATTLE_ENEMY_CONDITION, &K::KEY_SEQ_CURRENT_BATTLE_COUNT,
        &K::KEY_SEQ_BATTLE_MY_HP, &K::KEY_SEQ_DECK_GUARDIAN_HPS, &K::KEY_IS_SEE_ENDING,
        &K::KEY_ENDING_BOSS_ID, &K::KEY_IS_IN_ENDING_SCENE, &K::KEY_GUARDIAN_REGULAR_IDS,
        &K::KEY_NOTICEBOARD_IS_POWER_STONE_FIEST_SHOW, &K::KEY_NOTICEBOARD_UNREAD_PREFIX, &K::KEY_PREVIOUS_MAIN_SCENARIO_NUM,
        &K::KEY_PREVIOUS_CENTRAL_SCENARIO_NUM, &K::KEY_PREVIOUS_BATTLE_SCENARIO_NUM, &K::KEY_PREVIOUS_UNDERGROUND_SCENARIO_NUM,
        &K::KEY_ENTRY_CENTRAL_TOWER, &K::KEY_INVITATION_FEATURE, &K::KEY_EXPLORE_ID,
        &K::KEY_TRACKING_QUEST, &K::KEY_DID_BUY_ALREADY, &K::KEY_ITEM_SORT_KEY,
        &K::KEY_ITEM_SORT_ASC, &K::KEY_GUARDIAN_SORT_KEY, &K::KEY_GUARDIAN_SORT_ASC,
        &K::KEY_ITEM_BOOK_SORT_KEY, &K::KEY_ITEM_BOOK_SORT_ASC, &K::KEY_MONSTER_BOOK_SORT_KEY,
        &K::KEY_MONSTER_BOOK_SORT_ASC, &K::KEY_RECIPE_LIST_SORT_KEY, &K::KEY_RECIPE_LIST_SORT_ASC,
        &K::KEY_MATERIAL_SORT_KEY, &K::KEY_MATERIAL_SORT_ASC,
    };
    // No two settings may share a stored key (nor an empty one).
    std::set<std::string> names;
    for (const std::string* name : all) {
        EXPECT_FALSE(name->empty());
        EXPECT_TRUE(names.insert(*name).second) << *name;
    }
    EXPECT_EQ(names.size(), 152u);
    // Names an old build stored under; the odd spellings must stay as they are.
    const std::pair<const std::string*, const char*> kept[] = {
        {&K::KEY_LOCAL_ASSETS_VERSION, "kye_local_assts_version"},
        {&K::KEY_SESSITON_TIMESTAMP, "key_session_time_stamp"},
        {&K::KEY_IN_EXPENDITION, "key_is_expendition"},
        {&K::KEY_OTHER_TOWER_ONWER, "key_other_tower_owner"},
        {&K::KEY_FLOOR_MAX_NUM, "key_max_num"},
        {&K::KEY_NEXT_CONTINUE_EVENT, "key_next_cevent"},
        {&K::KEY_ACHIVEMENT_AGGREGATOR, "key_achievement_aggregator"},
        {&K::KEY_RANKING_DAMAGE_SUM, "key_battle_damage_sum"},
        {&K::KEY_GUARDIAN_REGULAR_IDS, "regular_ids"},
        {&K::KEY_DID_BUY_ALREADY, "GEMLIST_KEY_DIDBUY_ALREADY"},
        {&K::IS_FIRST_RUN_TOVRA, "firstRun"},
        {&K::KEY_VERSION, "USER_SETTING_VERSION"},
        {&K::KEY_PLATFORM, "USER_SETTING_PLATFORM"},
        {&K::KEY_MATERIAL_SORT_ASC, "key_material_list_sort_asc"},
    };
    for (const auto& [name, text] : kept) EXPECT_EQ(*name, text);
    // The two prefixes take their suffix as the users form it.
    char balloon[64];
    std::snprintf(balloon, sizeof balloon, "%s_%d", K::TUTORIAL_BALLOON_TAP_PREFIX.c_str(), 3);
    EXPECT_STREQ(balloon, "key_is_show_balloon_tap_3");
    EXPECT_EQ(K::KEY_NOTICEBOARD_UNREAD_PREFIX + std::to_string(2), "noticeboard_2");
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

TEST_F(UserDefault, PlayerOptionsFirstRunTakesThePlatformFromTheEngine) {
    struct App : engine::Application {
        explicit App(engine::Platform p) : platform(p) {}
        engine::Platform targetPlatform() const override { return platform; }
        engine::Platform platform;
    };
    auto* options = tovra::UserSettingManager::getInstance();
    for (const auto& [platform, expected] : {std::pair{engine::Platform::IOS, 0}, {engine::Platform::Android, 1}}) {
        UserDefaultManager::getInstance()->reset();
        App app(platform);
        options->load();
        EXPECT_EQ(options->getPlatform(), expected);
        EXPECT_EQ(UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_PLATFORM, -1), expected);
    }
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
