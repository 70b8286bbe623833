// The game's constants table: tunables of play (turn bonuses, combo odds, gem rate, limits,
// start positions, sharing counts, time windows) and a few fixed texts. Compile-time constants;
// new constants join this one table as the screens that read them are built.
#pragma once

namespace tovra {

class Config {
public:
    // --- battle ---
    static constexpr int MAX_COMBO_ODDS = 30;
    static constexpr int MAX_COMBO_NUM = 5;
    static constexpr int SKILL_RATE_MULTIPLY = 5;
    static constexpr float BATTLE_ORDER_THRESHOLD = 1.0f;
    // Base duration factor of battle animations.
    static constexpr float AIR_DURATION_RATIO = 0.8f;
    static constexpr int WARNING_TURN = 5;
    static constexpr float BOSS_AVATAR_SCALE = 1.5f;
    static constexpr int PARTYBATTLE_REWARD_LEVEL = 20;

    // --- dungeon runs ---
    static constexpr int TUTORIAL_BONUS_TURN = 20;
    static constexpr int BOSS_BONUS_TURN = 1;
    static constexpr int ALLE_TURN_BONUS = 2;
    static constexpr int BATTLE_TOWER_CONTINUE_BONUS_TURN = 5;
    static constexpr int RETRY_TYPE_TURN = 1;
    static constexpr int RETRY_TYPE_BATTLE = 2;
    // Floors of one tower block.
    static constexpr int FLOOR_SEPARATE_NORMAL = 3;
    static constexpr int FLOOR_SEPARATE_UNDERGROUND = 15;
    static constexpr bool USED_GUARDIAN_CAN_CHANGE = true;
    // Most items a run may carry.
    static constexpr int DUNGEON_ITEM_SIZE = 8;
    static constexpr int FINAL_FLOOR_START_POS_X = 0;
    static constexpr int FINAL_FLOOR_START_POS_Y = 6;
    static constexpr int FINAL_FLOOR_BOSS_ID = 136000;
    static constexpr int FINAL_FLOOR_BOSS_2_ID = 136001;
    static constexpr int FINAL_FLOOR_BOSS_SCRIPT_ID = 2000;
    static constexpr int FINAL_FLOOR_BOSS_2_SCRIPT_ID = 2001;
    static constexpr int BATTLE_TOWER_START_POS_X = 1;
    static constexpr int BATTLE_TOWER_START_POS_Y = 4;
    static constexpr float BIG_TOWER_OBJECT_SCALE = 0.7f;
    static constexpr float BIG_TOWER_ENEMY_SCALE = 0.7f;

    // --- items, guardians, decoration ---
    // Equipment presets are numbered 1..EQUIPMENT_PRESET_COUNT, accessory slots 1..MAX_ACCESSORY_COUNT.
    static constexpr int EQUIPMENT_PRESET_COUNT = 5;
    static constexpr int MAX_ACCESSORY_COUNT = 6;
    // Most seeds per status key.
    static constexpr int MAX_ENHANCE_TANE_COUNT = 100;
    static constexpr int REGULAR_GUARDIAN_COUNT = 20;
    static constexpr int GUARDIAN_ENHANCE_MAX_COUNT = 50;
    static constexpr float GUARDIAN_SELL_PRICE_RATIO = 0.7f;
    static constexpr int DECORATION_PRESET_NUM = 8;
    static constexpr int TOWER_HISTORY_SAVE_COUNT = 30;

    // --- money ---
    // Coins per gem.
    static constexpr float GEM_RATE = 1000.0f;
    static constexpr int MAX_POWER_STONES = 9999;

    // --- social ---
    // Highest invited count that still earns an invitation reward.
    static constexpr int INVITE_MAX_REWARD_NORM = 30;
    static constexpr int SHARING_STAR_REWARD = 2;
    static constexpr int STONE_SHARING_COUNT = 20;
    static constexpr int ONCE_SHARING_KIVO_COUNT = 10;
    static constexpr int STONE_SHARING_NEXT_SECONDS = 21600;
    // Friends-ranking entries asked of the platform.
    static constexpr int SOCIAL_LANKING_LIST_LENGTH = 100;
    // Scale of the social share button.
    static constexpr float CAMERA_SOCIAL_DEFAULT_SCALE = 0.7f;
    // The title's URL scheme, placed into shared texts.
    static constexpr const char* URL_SCHEME = "KVARRO://";

    // --- time windows (seconds, or a local time of day) ---
    static constexpr int CLOSING_TICKET_SHOP_SECONDS = 3600;
    static constexpr int WARN_CLOSE_EVENT_SECONDS = 86400;
    // How long an event tower stays listed after its end time.
    static constexpr int SHOW_CLOSED_EVENT_SECONDS = 259200;
    // Time of day at which a weekday-limited event closes on its last day.
    static constexpr const char* CLOSED_WEEKDAY_EVENT_TIME = "23:59:59";

    // --- texts ---
    // Shown where a value does not apply.
    static constexpr const char* DISABLE_TEXT = "---";
    // Shown in place of a sender's name until the name is known.
    static constexpr const char* UNKNOWN_REALNAME = "???";

    // Index into the small tunables table of getInt. Keys 0..5 are the battle's reward tiers
    // (factors 0..2, turn thresholds 3..5), 7..12 the status points per level and per stat.
    enum ConfigKey : int {};

    // The table value of keys 0..12 (3, 2, 1, 2, 4, 6, 2, 5, 5, 3, 3, 2, 1); 0 for any other key,
    // negative keys included.
    static int getInt(ConfigKey key);

    // --- web pages (deployment settings of the in-app web page screen) ---
    // Base of the game's static web content (policies, licences, migration help).
    static constexpr const char* WEB_STATIC_ENDPOINT = "https://static.tovra.invalid/";
    // The maker's web site (terms, payment-law notice, business rules) and help site.
    static constexpr const char* WEB_MAKER_SITE = "https://www.tovra.invalid/";
    static constexpr const char* WEB_HELP_SITE = "https://help.tovra.invalid/";
    static constexpr const char* NEWS_URL = "https://news.tovra.invalid/";
    static constexpr const char* WEB_SEARCH_URL = "https://search.tovra.invalid/";
};

}  // namespace tovra
