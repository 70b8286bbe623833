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
// Adds nothing to StoreFixture: SetUp gives a test a settings file path under a fresh temporary
// directory and the test cipher. The tests rely on that clean start, since one of them expects a
// single stored key after a single write.
class UserDefault : public StoreFixture {};
}  // namespace

// A setting is found again by enciphering its name again, so the same name must give the same
// stored key on each call. A fresh random value mixed into the cipher would make written entries
// unreachable.
TEST_F(UserDefault, StoredKeysAreDeterministicReversibleAndEnciphered) {
    auto* store = UserDefaultManager::getInstance();
    const std::string stored = store->getEncryptedEncodedStringWithPrefix("key_turn");
    EXPECT_EQ(stored, store->getEncryptedEncodedStringWithPrefix("key_turn"));
    // The same on every device and in every run under these cipher settings (the bytes are
    // those of the openssl command line, Base64-encoded).
    EXPECT_EQ(stored, UserDefaultManager::KEY_PREFIX + "qTsomCfHwjdkPplv1bIifw==");
    // rfind with position 0 looks at the very start only, so this means "begins with the prefix".
    // It is an ASSERT because the substr(24) below would throw on a string shorter than 24.
    ASSERT_EQ(stored.rfind(UserDefaultManager::KEY_PREFIX, 0), 0u);
    // Pins the length that the literal 24 in the next line cuts at. A longer prefix would leave
    // part of itself in front of the Base64 text, and the decoding would then be fed the wrong
    // input.
    EXPECT_EQ(UserDefaultManager::KEY_PREFIX.size(), 24u);
    // The decoder takes the Base64 text alone: the prefix is no part of it and has to be cut off
    // first.
    EXPECT_EQ(store->getDecryptedDecodedString(stored.substr(24)), "key_turn");
    // An empty name gives the bare prefix with nothing enciphered after it, so there is no error
    // and no empty result.
    EXPECT_EQ(store->getEncryptedEncodedStringWithPrefix(""), UserDefaultManager::KEY_PREFIX);

    store->setStringForKey("key_tower_owner_name", "Player One");
    const auto keys = engine::Settings::instance().keys();
    // An ASSERT, since keys[0] is read next. One write must make exactly one entry, with no
    // companion entry for a type or a version.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], store->getEncryptedEncodedStringWithPrefix("key_tower_owner_name"));
    const std::string value = engine::Settings::instance().getString(keys[0]);
    EXPECT_EQ(value.find("Player"), std::string::npos);  // nothing in the clear
    // Unlike a stored key, a stored value carries no prefix: the whole string goes to the decoder.
    EXPECT_EQ(store->getDecryptedDecodedString(value), "Player One");
}

// The stored key is derived from the name's text, so changing one letter loses the player's value.
// If "kye_local_assts_version" were spelled properly, it would encipher to another key, and the
// old entry would stay on disk unread while reads returned the default. The constants may be
// renamed in the code, but the texts on the right may not change.
TEST_F(UserDefault, KeyTableHoldsDistinctStoredNamesKeptAsWritten) {
    using K = UserDefaultKeys;
    // Every constant with the stored name it must keep: the names that installed games have on
    // disk, odd spellings included.
    const std::pair<const std::string*, const char*> table[] = {
        {&K::LAST_APPLICATION_VERSION, "key_last_application_version"},
        {&K::IS_FIRST_RUN_TOVRA, "firstRun"},
        {&K::IS_NEED_FIRST_SET_FACE, "firstSetFace"},
        {&K::IS_SET_USER_NAME, "setUserName"},
        {&K::KEY_SESSITON_TIMESTAMP, "key_session_time_stamp"},
        {&K::KEY_CURRENT_SOCIAL_ID, "key_current_social_id"},
        {&K::IS_FIRST_SHOW_INVITATION_AVATAR, "key_first_show_avatar_invitation"},
        {&K::IS_FIRST_SHOW_INVITATION_WINDOW, "key_first_show_invitation_window"},
        {&K::TUTORIAL_BALLOON_TAP_PREFIX, "key_is_show_balloon_tap"},
        {&K::IS_SHOW_TUTORIAL_ADD_TOWER, "key_is_show_add_tower"},
        {&K::IS_SHOW_CENTRAL_TOWER_ICON, "key_central_tower_new"},
        {&K::IS_SHOW_UNDERGROUND_TOWER_ICON, "key_underground_tower_new"},
        {&K::IS_SHOW_EVENT_TOWER_ICON, "key_event_tower_new"},
        {&K::IS_SHOW_RAID_TOWER_ICON, "key_raid_tower_new"},
        {&K::IS_SHOW_BACK_TO_HOME_GUIDE, "key_back_to_home_guide"},
        {&K::IS_REVIEW_REQUESTED, "key_is_review_requested"},
        {&K::IS_SHOW_DUEL_TOWER_ICON, "key_duel_tower_new"},
        {&K::KEY_UPDATED_ASSETS, "key_updated_assets"},
        {&K::KEY_REQUIRE_ASSETS_FULLSCAN, "key_require_assets_fullscan"},
        {&K::KEY_BUNDLED_ASSETS_DIGEST, "key_bundled_assets_digest"},
        {&K::KEY_BUNDLED_ASSETS_VERSION, "key_bundled_assets_version"},
        {&K::KEY_LOCAL_ASSETS_DIGEST, "key_local_assets_digest"},
        {&K::KEY_LOCAL_ASSETS_VERSION, "kye_local_assts_version"},
        {&K::KEY_VERSION, "USER_SETTING_VERSION"},
        {&K::KEY_FPS, "USER_SETTING_FPS"},
        {&K::KEY_BGM, "USER_SETTING_BGM"},
        {&K::KEY_SE, "USER_SETTING_SE"},
        {&K::KEY_LOCALE, "USER_SETTING_LOCALE"},
        {&K::KEY_PLATFORM, "USER_SETTING_PLATFORM"},
        {&K::KEY_VISITOR_SUMMARY_READ_FLAG, "key_visitor_summary_read_flag"},
        {&K::KEY_MY_TOWER_VISIT_LIMIT_TIME, "key_my_tower_visit_limit_time"},
        {&K::KEY_BATTLE_TOWER_L_GUARDIAN_ID, "key_battle_tower_l_guardian"},
        {&K::KEY_BATTLE_TOWER_R_GUARDIAN_ID, "key_battle_tower_r_guardian"},
        {&K::KEY_LAST_UID, "key_last_uid"},
        {&K::KEY_LAST_VIEW_PRIOR_NOTICE, "key_last_view_prior_notice"},
        {&K::KEY_LAST_VIEW_EVENT_SCHEDULE, "key_last_view_event_schedule"},
        {&K::KEY_LAST_VIEW_POWER_STONE, "key_last_view_power_stone"},
        {&K::KEY_LAST_VIEW_INVITATION, "key_last_view_invitation"},
        {&K::KEY_LAST_VIEW_SHOP, "key_last_view_shop"},
        {&K::KEY_CLIENT_VERSION, "key_client_version"},
        {&K::KEY_DUNGEON_ENTER_TIMESTAMP, "key_dungeon_enter_timestamp"},
        {&K::KEY_IN_EXPENDITION, "key_is_expendition"},
        {&K::KEY_TOWER_TYPE, "key_tower_type"},
        {&K::KEY_TOWER_OWNER_NAME, "key_tower_owner_name"},
        {&K::KEY_TOWER_ID, "key_tower_id"},
        {&K::KEY_TOWER_LEVEL, "key_tower_level"},
        {&K::KEY_ENTER_TOWER_DATE, "key_enter_tower_date"},
        {&K::KEY_TURN, "key_turn"},
        {&K::KEY_DEFEAT_COUNT, "key_defeat_count"},
        {&K::KEY_CONSECUTIVE_DEFEAT_COUNT, "key_consecutive_defeat_count"},
        {&K::KEY_COINS, "key_coins"},
        {&K::KEY_FLOOR_NUM, "key_floor_num"},
        {&K::KEY_REACHED_FLOOR, "key_reached_floor"},
        {&K::KEY_FLOOR_NEXT_SYNC_NUM, "key_floor_next_sync_num"},
        {&K::KEY_FLOOR_MAX_NUM, "key_max_num"},
        {&K::KEY_USER_ITEM_INDEX, "key_user_item_index"},
        {&K::KEY_PLAYER, "key_player"},
        {&K::KEY_OTHER_TOWER_ONWER, "key_other_tower_owner"},
        {&K::KEY_CURRENT_ITEMS, "key_current_items"},
        {&K::KEY_ENCOUNT_ENEMIES, "key_encount_enemies"},
        {&K::KEY_DEFEAT_ENEMIES, "key_defeat_enemies"},
        {&K::KEY_WEEKDAY, "key_weekday"},
        {&K::KEY_NEXT_CONTINUE_EVENT, "key_next_cevent"},
        {&K::KEY_CURRENT_FLOOR, "key_current_floor"},
        {&K::KEY_POSITION_X, "key_position_x"},
        {&K::KEY_POSITION_Y, "key_position_y"},
        {&K::KEY_SIGNATURE, "key_signature"},
        {&K::KEY_ENTER_LEVEL, "key_enter_level"},
        {&K::KEY_ENTER_LEVEL_ALREADY_SET, "key_enter_level_already_set"},
        {&K::KEY_START_LEVEL, "key_start_level"},
        {&K::KEY_START_TURN, "key_start_turn"},
        {&K::KEY_START_COINS, "key_start_coins"},
        {&K::KEY_START_EQUIPMENTS, "key_start_equipments"},
        {&K::KEY_START_ITEMS, "key_start_items"},
        {&K::KEY_START_FLOORS, "key_start_floors"},
        {&K::KEY_START_BALCONY, "key_start_balcony"},
        {&K::KEY_START_ROOF, "key_start_roof"},
        {&K::KEY_ALLIES, "key_allies"},
        {&K::KEY_IN_BALCONY, "key_in_balcony"},
        {&K::KEY_IN_ROOF, "key_in_roof"},
        {&K::KEY_OTHERS_DECORATIONS, "key_others_decorations"},
        {&K::KEY_PARTY_BATTLE_LOG, "key_party_battle_log"},
        {&K::KEY_PARTY_BATTLE_COUNT, "key_party_battle_count"},
        {&K::KEY_PARTY_BATTLE_WIN_COUNT, "key_party_battle_win_count"},
        {&K::KEY_GUARDIANS_REGULAR, "key_guardians_regular"},
        {&K::KEY_ACHIVEMENT_AGGREGATOR, "key_achievement_aggregator"},
        {&K::KEY_GATHER_ITEM_COUNT, "key_gather_item_count"},
        {&K::KEY_FORCE_GAMEOVER, "key_force_gameover"},
        {&K::KEY_IN_CONTINUE_REQUEST, "key_in_continue_request"},
        {&K::KEY_CONTINUE_REQUEST_DATA, "key_continue_request_data"},
        {&K::KEY_IS_SOCIAL_SHARED, "key_is_social_shared"},
        {&K::KEY_TUTORIAL_BOARD_REACHED, "key_tutorial_board_reached"},
        {&K::KEY_TUTORIAL_TREASURE_OPEN, "key_tutorial_treasure_open"},
        {&K::KEY_TUTORIAL_FORCE_EQUIP, "key_tutorial_force_equip"},
        {&K::KEY_ENTER_TOWER_REQUESTING, "key_enter_tower_requesting"},
        {&K::KEY_ENTER_TOWER_PARAMS, "key_enter_tower_params"},
        {&K::KEY_FORCE_END_ASYNC, "key_force_end_async"},
        {&K::KEY_DUNGEON_RESULT_TYPE, "key_dungeon_result_type"},
        {&K::KEY_RANKING_DAMAGE_SUM, "key_battle_damage_sum"},
        {&K::KEY_RANKING_BOSS_ID, "key_battle_boss_id"},
        {&K::KEY_RANKING_ATTACK_SCORE, "key_battle_attack_score"},
        {&K::KEY_RANKING_ATTACK_SCORE_BASE_HP, "key_battle_attack_score_base_hp"},
        {&K::KEY_RANKING_GUARD_SCORE, "key_battle_guard_score"},
        {&K::KEY_RANKING_GUARD_PERCENTAGE_1, "key_battle_guard_percentage_1"},
        {&K::KEY_RANKING_GUARD_PERCENTAGE_2, "key_battle_guard_percentage_2"},
        {&K::KEY_RANKING_GUARD_PERCENTAGE_3, "key_battle_guard_percentage_3"},
        {&K::KEY_RANKING_TURN_SCORE, "key_battle_turn_score"},
        {&K::KEY_RANKING_BOSS_BATTLE_COMMAND_COUNT, "key_boss_battle_command_count"},
        {&K::KEY_RANKING_GUARDIAN_IDS, "key_battle_guardian_ids"},
        {&K::KEY_DUNGEON_TURN_ZERO_COUNT, "key_dungeon_turn_zero_count"},
        {&K::KEY_DUNGEON_PLAY_TIME, "key_dungeon_play_time"},
        {&K::KEY_IS_ROOF_BOSS_WIN, "key_is_roof_boss_win"},
        {&K::KEY_BATTLE_IN_EXPENDITION, "key_battle_in_expendition"},
        {&K::KEY_BATTLE_MY_HP, "key_battle_my_hp"},
        {&K::KEY_BATTLE_GUARDIAN_HP_1, "key_battle_guardian_hp_1"},
        {&K::KEY_BATTLE_GUARDIAN_HP_2, "key_battle_guardian_hp_2"},
        {&K::KEY_BATTLE_BOSS_HP, "key_battle_boss_hp"},
        {&K::KEY_BATTLE_FOLLOWER_HP_1, "key_battle_follower_hp_1"},
        {&K::KEY_BATTLE_FOLLOWER_HP_2, "key_battle_follower_hp_2"},
        {&K::KEY_BATTLE_CURE_COUNT, "key_battle_cure_count"},
        {&K::KEY_BATTLE_ALLY_CONDITION, "key_battle_ally_condition"},
        {&K::KEY_BATTLE_ENEMY_CONDITION, "key_battle_enemy_condition"},
        {&K::KEY_SEQ_CURRENT_BATTLE_COUNT, "key_seq_current_battle_count"},
        {&K::KEY_SEQ_BATTLE_MY_HP, "key_seq_battle_my_hp"},
        {&K::KEY_SEQ_DECK_GUARDIAN_HPS, "key_seq_deck_guardian_hps"},
        {&K::KEY_IS_SEE_ENDING, "key_is_see_ending"},
        {&K::KEY_ENDING_BOSS_ID, "key_ending_boss_id"},
        {&K::KEY_IS_IN_ENDING_SCENE, "key_is_in_ending_scene"},
        {&K::KEY_GUARDIAN_REGULAR_IDS, "regular_ids"},
        {&K::KEY_NOTICEBOARD_IS_POWER_STONE_FIEST_SHOW, "key_nb_power_stone_first"},
        {&K::KEY_NOTICEBOARD_UNREAD_PREFIX, "noticeboard_"},
        {&K::KEY_PREVIOUS_MAIN_SCENARIO_NUM, "previous_main_scenario"},
        {&K::KEY_PREVIOUS_CENTRAL_SCENARIO_NUM, "previous_central_scenario"},
        {&K::KEY_PREVIOUS_BATTLE_SCENARIO_NUM, "previous_battle_scenario"},
        {&K::KEY_PREVIOUS_UNDERGROUND_SCENARIO_NUM, "previous_underground_scenario"},
        {&K::KEY_ENTRY_CENTRAL_TOWER, "first_entry_central_tower"},
        {&K::KEY_INVITATION_FEATURE, "invitation_feature"},
        {&K::KEY_EXPLORE_ID, "key_tr_explore_id"},
        {&K::KEY_TRACKING_QUEST, "key_tr_quest"},
        {&K::KEY_DID_BUY_ALREADY, "GEMLIST_KEY_DIDBUY_ALREADY"},
        {&K::KEY_ITEM_SORT_KEY, "key_item_sort_key"},
        {&K::KEY_ITEM_SORT_ASC, "key_item_sort_asc"},
        {&K::KEY_GUARDIAN_SORT_KEY, "key_guardian_sort_key"},
        {&K::KEY_GUARDIAN_SORT_ASC, "key_guardian_sort_asc"},
        {&K::KEY_ITEM_BOOK_SORT_KEY, "key_item_book_sort_key"},
        {&K::KEY_ITEM_BOOK_SORT_ASC, "key_item_book_sort_asc"},
        {&K::KEY_MONSTER_BOOK_SORT_KEY, "key_monster_book_sort_key"},
        {&K::KEY_MONSTER_BOOK_SORT_ASC, "key_monster_book_sort_asc"},
        {&K::KEY_RECIPE_LIST_SORT_KEY, "key_recipe_list_sort_key"},
        {&K::KEY_RECIPE_LIST_SORT_ASC, "key_recipe_list_sort_asc"},
        {&K::KEY_MATERIAL_SORT_KEY, "key_material_list_sort_key"},
        {&K::KEY_MATERIAL_SORT_ASC, "key_material_list_sort_asc"},
    };
    // A row added or dropped by accident changes this count. A new constant needs both its row in
    // the table and this number raised.
    EXPECT_EQ(std::size(table), 152u);
    // Two constants with the same text would encipher to one stored key and overwrite each other's
    // value. The set compares whole names, so one name may be the beginning of another.
    std::set<std::string> names;
    for (const auto& [name, text] : table) {
        // The left side is a std::string, so this compares the characters and not the pointers.
        // EXPECT lets the loop go on, and one run reports all the wrong names.
        EXPECT_EQ(*name, text);
        EXPECT_TRUE(names.insert(*name).second) << "two settings share the stored name " << *name;
    }
    // The two prefixes take their suffix as the users form it.
    char balloon[64];
    // This prefix has no underscore at its end, so the format supplies it: 23 characters, "_3" and
    // the closing zero take 26 of the 64 bytes. The notice board prefix ends in its own underscore
    // and takes the number directly.
    std::snprintf(balloon, sizeof balloon, "%s_%d", K::TUTORIAL_BALLOON_TAP_PREFIX.c_str(), 3);
    EXPECT_STREQ(balloon, "key_is_show_balloon_tap_3");
    EXPECT_EQ(K::KEY_NOTICEBOARD_UNREAD_PREFIX + std::to_string(2), "noticeboard_2");
}

// A value written by one typed setter can be read by another typed getter. The default is for
// absent keys only; a value that is present but does not fit the type reads as 0 or false.
TEST_F(UserDefault, TypedReadsAndCrossReads) {
    auto* store = UserDefaultManager::getInstance();
    // Control characters must come back unchanged from the way through the cipher, the settings
    // and back.
    store->setStringForKey("s", "text with\ttab\nand newline");
    EXPECT_EQ(store->getStringForKey("s", "default"), "text with\ttab\nand newline");
    EXPECT_EQ(store->getStringForKey("absent", "default"), "default");
    store->setStringForKey("empty", "");
    EXPECT_EQ(store->getStringForKey("empty", "default"), "");  // stored empty, not absent

    // One integer written, and what the boolean getter must make of it.
    struct Case {
        const char* key;
        int stored;
        bool asBool;
    };
    // Only exactly 1 is true, so 2 and -1 read as false although they are not zero. The defaults
    // 99 and true are chosen to show up: 99 is none of the stored numbers, and a false cannot have
    // come from the default.
    const Case cases[] = {{"one", 1, true}, {"two", 2, false}, {"zero", 0, false}, {"minus", -1, false}};
    for (const auto& c : cases) {
        store->setIntegerForKey(c.key, c.stored);
        EXPECT_EQ(store->getIntegerForKey(c.key, 99), c.stored) << c.key;
        EXPECT_EQ(store->getBoolForKey(c.key, true), c.asBool) << c.key;
    }
    store->setBoolForKey("flag", true);
    EXPECT_EQ(store->getIntegerForKey("flag", 0), 1);
    store->setBoolForKey("flag", false);
    // The default 7 shows that false is stored as a real 0 and not by removing the entry.
    EXPECT_EQ(store->getIntegerForKey("flag", 7), 0);
    EXPECT_EQ(store->getIntegerForKey("s", 5), 0);  // not a number
    EXPECT_EQ(store->getIntegerForKey("absent", -3), -3);
    EXPECT_TRUE(store->getBoolForKey("absent", true));
}

// A value that is there but cannot be decoded counts as an empty string, which gives "", 0 and
// false. Each default passed here differs from that result, so falling back to it would fail the
// test.
TEST_F(UserDefault, UndecodableValuesReadAsEmptyNotAsDefault) {
    auto* store = UserDefaultManager::getInstance();
    const std::string key = store->getEncryptedEncodedStringWithPrefix("broken");
    // Writes past the manager, straight into the settings, which know the entry only by its stored
    // key. The asterisk is not in the Base64 alphabet, so decoding has to fail.
    engine::Settings::instance().setString(key, "not*base64");
    EXPECT_EQ(store->getStringForKey("broken", "default"), "");
    EXPECT_EQ(store->getIntegerForKey("broken", 5), 0);
    EXPECT_FALSE(store->getBoolForKey("broken", true));
}

TEST_F(UserDefault, ValuesSurviveAReopenAndResetReturnsToDefaults) {
    auto* store = UserDefaultManager::getInstance();
    store->setIntegerForKey(UserDefaultKeys::KEY_TURN, 42);
    store->setStringForKey(UserDefaultKeys::KEY_PLAYER, "{\"hp\":3}");
    // Drops the settings held in memory, so the reads below must get their values from the file.
    // The manager pointer stays in use across this, so the manager must not hold on to the old
    // settings object.
    engine::Settings::destroyInstance();  // as a new process would
    EXPECT_EQ(store->getIntegerForKey(UserDefaultKeys::KEY_TURN, 0), 42);
    EXPECT_EQ(store->getStringForKey(UserDefaultKeys::KEY_PLAYER, ""), "{\"hp\":3}");

    // Takes the file away as well as the values in memory. The write of 1 further down shows that
    // the store stays usable afterwards without being set up again.
    store->reset();
    EXPECT_FALSE(tovra::LocalStorage::exists(engine::Settings::filePath()));
    EXPECT_EQ(store->getIntegerForKey(UserDefaultKeys::KEY_TURN, -1), -1);
    EXPECT_EQ(store->getStringForKey(UserDefaultKeys::KEY_PLAYER, "none"), "none");
    store->setIntegerForKey(UserDefaultKeys::KEY_TURN, 1);
    EXPECT_EQ(store->getIntegerForKey(UserDefaultKeys::KEY_TURN, -1), 1);
}

// Stored key names are kept per cipher configuration: under another key a name maps to another
// stored key, so what was written under the first reads as absent and the first's entry stays.
TEST_F(UserDefault, AnotherCipherConfigurationMakesOtherStoredKeys) {
    auto* store = UserDefaultManager::getInstance();
    store->setStringForKey("key_turn", "first");
    const std::string firstKey = store->getEncryptedEncodedStringWithPrefix("key_turn");
    // Only the key changes; the IV stays the same. A stored name remembered from the first
    // configuration and returned here would fail the next check.
    tovra::CipherSettings::configure(fromHex("ffeeddccbbaa99887766554433221100"), fromHex(kTestIvHex));
    EXPECT_NE(store->getEncryptedEncodedStringWithPrefix("key_turn"), firstKey);
    EXPECT_EQ(store->getStringForKey("key_turn", "absent"), "absent");
    store->setStringForKey("key_turn", "second");
    EXPECT_EQ(store->getStringForKey("key_turn", ""), "second");
    // Both entries belong to the name "key_turn", one per configuration. The second write has
    // neither replaced nor removed the first.
    EXPECT_EQ(engine::Settings::instance().keys().size(), 2u);
    // Going back must bring back the first stored key too, and with it the value "first",
    // untouched by the write of "second".
    useTestCipher();
    EXPECT_EQ(store->getEncryptedEncodedStringWithPrefix("key_turn"), firstKey);
    EXPECT_EQ(store->getStringForKey("key_turn", ""), "first");
}

// With no cipher a write is dropped rather than stored readable, and a read gives the default. The
// cleared configuration does not reach the next test, because SetUp configures the test cipher
// again.
TEST_F(UserDefault, WithoutACipherNothingIsStored) {
    tovra::CipherSettings::clear();
    auto* store = UserDefaultManager::getInstance();
    store->setStringForKey("a", "plain");
    EXPECT_TRUE(engine::Settings::instance().keys().empty());
    EXPECT_EQ(store->getStringForKey("a", "d"), "d");
}

TEST_F(UserDefault, PlayerOptionsFirstRunTakesThePlatformFromTheEngine) {
    // An application that reports a chosen platform. It is never handed to load(), so constructing
    // it must be enough for the engine to ask it.
    struct App : engine::Application {
        explicit App(engine::Platform p) : platform(p) {}
        engine::Platform targetPlatform() const override { return platform; }
        engine::Platform platform;
    };
    auto* options = tovra::UserSettingManager::getInstance();
    // Only the first element spells out std::pair; the second takes its type from it. The numbers
    // are the stored platform codes, 0 for iOS and 1 for Android.
    for (const auto& [platform, expected] : {std::pair{engine::Platform::IOS, 0}, {engine::Platform::Android, 1}}) {
        // Makes each round a first run. Without it the second round would find the version and the
        // platform 0 stored by the first, and would read that 0 back instead of asking the engine.
        UserDefaultManager::getInstance()->reset();
        App app(platform);
        options->load();
        EXPECT_EQ(options->getPlatform(), expected);
        // The first run also writes the platform to the store, with no save() call here. The
        // default -1 is neither code, so a missing entry would show.
        EXPECT_EQ(UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_PLATFORM, -1), expected);
    }
}

TEST_F(UserDefault, PlayerOptionsFirstRunWritesVersionOneAndReloads) {
    auto* options = tovra::UserSettingManager::getInstance();
    auto* store = UserDefaultManager::getInstance();
    // Moves two fields away from their defaults, so that the true and 0 expected below can only
    // come from load().
    options->setBGM(false);
    options->setLocale(2);
    options->load();  // nothing stored: first run
    EXPECT_EQ(store->getIntegerForKey(UserDefaultKeys::KEY_VERSION, 0), 1);
    EXPECT_TRUE(options->getfastFPS());
    EXPECT_TRUE(options->getBGM());
    EXPECT_TRUE(options->getSE());
    EXPECT_EQ(options->getLocale(), 0);
    // This test creates no application object, and the platform is then 1, the same code as for
    // Android.
    EXPECT_EQ(options->getPlatform(), 1);

    // A change without save() is lost on the next load; a saved one is read back.
    options->setBGM(false);
    options->load();
    EXPECT_TRUE(options->getBGM());
    options->setSE(false);
    options->setLocale(2);
    options->setfastFPS(false);
    options->save();
    // Sets the field away from what was saved, so the false read below must come from the store
    // and not from a field left alone.
    options->setSE(true);
    options->load();
    EXPECT_FALSE(options->getSE());
    EXPECT_EQ(options->getLocale(), 2);
    EXPECT_FALSE(options->getfastFPS());

    // An unknown version leaves the fields alone.
    store->setIntegerForKey(UserDefaultKeys::KEY_VERSION, 7);
    // 1 differs from the saved 2 and from the first-run 0, so finding it after load() shows that
    // the field was neither read nor reset.
    options->setLocale(1);
    options->load();
    EXPECT_EQ(options->getLocale(), 1);

    // A version-1 store whose options do not decode reads them as false and 0.
    store->setIntegerForKey(UserDefaultKeys::KEY_VERSION, 1);
    // Puts text that is not Base64 under the option's stored key, past the manager. It then reads
    // as an empty value, which is false for a boolean.
    engine::Settings::instance().setString(store->getEncryptedEncodedStringWithPrefix(UserDefaultKeys::KEY_FPS), "!");
    options->load();
    EXPECT_FALSE(options->getfastFPS());
}
