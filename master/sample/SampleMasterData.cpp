/*
 * Builds master tables as Jansson objects and writes each to its own JSON file, followed by a
 * version.json with every file's size and digest. write goes through the types, works out how many
 * generated rows a size target allows, and calls table, which layers the hand-written rows, those
 * of SampleRecordRows and the generated ones; a later row replaces an earlier one with the same
 * key. A variant edits the finished table before it is turned into text. version.json comes last,
 * and only when the tables were written.
 */
#include "master/sample/SampleMasterData.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>

#include "Classes/Util/StringUtil.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "master/sample/SampleRecordRows.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

// Extra row i gets the id 100000 + i, clear of the ids 1 to 3 that addSampleRows generates and of
// the floor-entry rows 901 to 934 that a variant adds.
constexpr int kFirstGeneratedId = 100000;

// Game texts: key, Japanese, English, French.
struct Text {
    // Serves both as the row's key in the table and as its "id" column, so it has to be unique: of
    // two entries with the same key the later one replaces the earlier.
    const char* key;
    const char* ja;
    const char* en;
    const char* fr;
};

// The \\n in these literals reaches the row as a backslash and an n, not as a line break, the same
// form that the parsed JSON rows have. Marks such as #1# are stored as written; nothing here fills
// them in. Those in txt_ability_attack_up include column names of the ability and ability_growth
// rows.
constexpr Text kGameTexts[] = {
    {"txt_more_days_ago", "#1#日以上前", "More than #1# days ago", "Il y a plus de #1# jours"},
    {"txt_less_minute_ago", "#1#分以内", "Less than #1# min ago", "Il y a moins de #1# min"},
    {"txt_minutes_ago", "#1#分前", "#1# min ago", "Il y a #1# min"},
    {"txt_hours_ago", "#1#時間前", "#1# h ago", "Il y a #1# h"},
    {"txt_days_ago", "#1#日前", "#1# days ago", "Il y a #1# jours"},
    {"txt_end_at_minute", "残り#1#分", "Ends in #1# min", "Fin dans #1# min"},
    {"txt_end_at_hour", "残り#1#時間", "Ends in #1# h", "Fin dans #1# h"},
    {"txt_end_at_day", "残り#1#日", "Ends in #1# days", "Fin dans #1# jours"},
    {"txt_show_period_time", "#1#時間", "#1#h", "#1#h"},
    {"txt_show_period_minute", "#1#分", "#1#m", "#1#min"},
    {"txt_weekday_0", "日", "Sun", "dim"},
    {"txt_weekday_1", "月", "Mon", "lun"},
    {"txt_weekday_2", "火", "Tue", "mar"},
    {"txt_weekday_3", "水", "Wed", "mer"},
    {"txt_weekday_4", "木", "Thu", "jeu"},
    {"txt_weekday_5", "金", "Fri", "ven"},
    {"txt_weekday_6", "土", "Sat", "sam"},
    {"txt_weekday_separator", "・", "/", "/"},
    {"txt_blow", "打撃", "Blow", "Coup"},
    {"txt_slash", "斬撃", "Slash", "Taille"},
    {"txt_sorcery", "魔法", "Sorcery", "Magie"},
    {"u_type_element_1", "火", "Fire", "Feu"},
    {"u_type_element_2", "水", "Water", "Eau"},
    {"u_type_element_3", "風", "Wind", "Vent"},
    {"u_type_element_4", "土", "Earth", "Terre"},
    {"u_type_element_5", "光", "Light", "Lumière"},
    {"u_type_element_6", "闇", "Dark", "Ombre"},
    {"u_type_element_7", "雷", "Thunder", "Foudre"},
    {"u_type_element_8", "氷", "Ice", "Glace"},
    {"u_type_chara_1", "獣", "Beast", "Bête"},
    {"u_type_chara_2", "竜", "Dragon", "Dragon"},
    {"u_type_chara_3", "不死", "Undead", "Mort-vivant"},
    {"u_type_chara_4", "機械", "Machine", "Machine"},
    {"u_type_chara_5", "精霊", "Spirit", "Esprit"},
    {"u_type_chara_6", "植物", "Plant", "Plante"},
    {"u_type_chara_7", "悪魔", "Demon", "Démon"},
    {"u_type_chara_8", "人", "Human", "Humain"},
    {"u_type_string_1", "なし", "None", "Aucun"},
    {"txt_attack_not_works", "(無効)", "(no effect)", "(sans effet)"},
    {"txt_hp", "HP", "HP", "PV"},
    {"txt_attack", "攻撃", "Attack", "Attaque"},
    {"txt_defense", "防御", "Defense", "Défense"},
    {"txt_speed", "素早さ", "Speed", "Vitesse"},
    {"txt_luck", "運", "Luck", "Chance"},
    {"txt_network_error_common", "通信に失敗しました", "Could not reach the server.", "Serveur injoignable."},
    {"txt_error_code", "エラーが発生しました", "An error occurred.", "Une erreur est survenue."},
    {"txt_verify_login_info_failed", "ログイン情報を確認できませんでした。タイトルに戻ります", "Your sign-in could not be verified. Back to the title.", "Connexion non vérifiée. Retour au titre."},
    {"txt_asset_insufficient_storage", "空き容量が足りません", "Not enough free storage for the download.", "Espace libre insuffisant pour le téléchargement."},
    {"txt_achievement_reward_item", "所持アイテム数", "Item capacity", "Capacité d'objets"},
    {"txt_achievement_reward_guardian", "ガーディアン所持数", "Guardian capacity", "Capacité de gardiens"},
    {"txt_achievement_reward_barrel", "コイン樽の容量", "Coin barrel size", "Taille du tonneau"},
    {"txt_achievement_reward_coin", "財布の容量", "Wallet size", "Taille de la bourse"},
    {"txt_share_message_footer", "#tower_name#(#tower_code#)", "#tower_name# (#tower_code#)",
     "#tower_name# (#tower_code#)"},
    {"txt_ability_attack_up", "#type#:#param_type1#が#multiplier1#%", "#type#: #param_type1# #multiplier1#%",
     "#type# : #param_type1# #multiplier1#%"},
    {"txt_welcome", "ようこそ\\n塔へ", "Welcome\\nto the tower", "Bienvenue\\ndans la tour"},
};

// Index i names the row with id i + 1, so Potion is item 5 and Ether item 8, the ids that the boss
// tips refer to. addSampleRows reads ten entries; a shorter list would be read past its end, and a
// new order would rename the items in those texts.
constexpr const char* kItemNames[] = {"Wooden Sword", "Iron Shield", "Leather Armour", "Silver Ring", "Potion",
                                      "Bronze Helm", "Fire Staff", "Ether", "Steel Axe", "Feather Cap"};
// Ten names under the same index rule: id 10 is Dragon, which boss_script row 1 mentions as
// #monster_id:10#.
constexpr const char* kMonsterNames[] = {"Slime", "Goblin", "Bat", "Skeleton", "Golem",
                                         "Wyvern", "Mimic", "Lich", "Kraken", "Dragon"};

// Sample rows of the tables the record classes read, as JSON objects keyed by row id.
const std::map<std::string_view, const char*>& sampleRows()
{
    // Built at the first call and kept for the whole run. Each name must equal what
    // getMasterTypeName returns, or the table falls back to generated rows without a message. Rows
    // refer to each other by id: event 2 names event_span_group_id 1, the group of both event_span
    // rows, and ability 1 has three growth rows for its max_level of 3. A row's key repeats its
    // "id" column by hand, since neither is derived from the other.
    static const std::map<std::string_view, const char*> rows = {
        {"error_text", R"({
            "20001": {"id": 20001, "message_ja": "売り切れです", "message_en": "Sold out.", "message_fr": "Épuisé."},
            "20002": {"id": 20002, "message_ja": "コインが足りません", "message_en": "Not enough coins.\\nEarn more in the tower.",
                      "message_fr": "Pas assez de pièces."}})"},
        {"board_text", R"({"1": {"id": 1, "message_ja": "掲示板", "message_en": "Notice\\nboard", "message_fr": "Tableau"}})"},
        {"boss_script", R"({"1": {"id": 1, "pre_en": "#monster_id:10# blocks the way!", "post_en": "It falls.",
                                  "pre_ja": "#monster_id:10#が立ちはだかる!", "post_ja": "倒れた。"}})"},
        {"app_url", R"({
            "help_ios": {"id": "help_ios", "url_ja": "https://help.tovra.test/ios/ja", "url_en": "https://help.tovra.test/ios/en"},
            "help_android": {"id": "help_android", "url_ja": "https://help.tovra.test/android/ja",
                             "url_en": "https://help.tovra.test/android/en"}})"},
        {"battle_result", R"({"1": {"id": 1, "win": true}, "2": {"id": 2, "win": false},
                             "3": {"id": 3, "win": true, "start_time": "2024-12-24 00:00:00", "end_time": "2024-12-26 00:00:00"}})"},
        {"battle_result_text", R"({"1": {"id": 1, "message_en": "Victory! You found #item_id:5#.", "message_ja": "勝利!"},
                                  "2": {"id": 2, "message_en": "Defeated.", "message_ja": "敗北..."},
                                  "3": {"id": 3, "message_en": "A festive victory!", "message_ja": "祝勝!"}})"},
        {"duel_result_text", R"({"1": {"id": 1, "win": true, "message_en": "You won the duel."},
                                "2": {"id": 2, "win": false, "message_en": "You lost the duel."}})"},
        {"boss_lose_tips", R"({"1": {"id": 1, "tower_type": 3, "floor_index": 10, "message": 1},
                              "2": {"id": 2, "tower_type": 5, "tower_id": 1, "floor_index": 5, "item_id_1": 5, "item_id_2": 8}})"},
        {"tips_text", R"({"1": {"id": 1, "text_en": "Bring #item_id:5# to the boss.", "text_ja": "#item_id:5#を持って行こう"}})"},
        {"floor_enter", R"({
            "1": {"id": 1, "tower_type": 3, "tower_id": 0, "floor_block_index": 1, "dungeon_level": 1, "enter_coins": 100,
                  "potion_coins": 50, "enter_level": 1, "ticket_count": 0, "required_scenario_id": 0},
            "2": {"id": 2, "tower_type": 5, "tower_id": 1, "floor_block_index": 1, "dungeon_level": 1, "enter_coins": 0,
                  "potion_coins": 80, "enter_level": 10, "ticket_count": 1, "required_scenario_id": 3}})"},
        {"floor_unlock", R"({"1": {"id": 1, "tower_type": 1, "floor_block_index": 2, "required_coins": 5000},
                            "2": {"id": 2, "tower_type": 1, "floor_block_index": 3, "required_coins": 20000}})"},
        {"floor_unlock_requirement", R"({"1": {"id": 1, "floor_unlock_id": 3, "type": "friend", "target_id": 0,
                                              "amount": 3, "use_support": 1}})"},
        {"floor_status_lock", R"({"1": {"id": 1, "tower_type": 3, "floor_block_index": 5, "priority": 1, "status_lock": 19},
                                 "2": {"id": 2, "tower_type": 1, "my_tower": true, "priority": 1, "auto_status_lock": true}})"},
        {"event", R"({
            "1": {"id": 1, "priority": 1, "max_tower_height": 30, "max_tower_level": 3, "character_id": 2, "weekday": 127,
                  "available": true, "start_time": "2024-01-01 00:00:00", "end_time": "2030-01-01 00:00:00",
                  "wallpaper_path": "image/event/1/wall.png"},
            "2": {"id": 2, "priority": 2, "weekday": 62, "event_span_group_id": 1, "available": true, "required_event_id": 1}})"},
        {"event_text", R"({"1": {"id": 1, "message_en": "Winter Tower", "message_ja": "冬の塔"},
                          "2": {"id": 2, "message_en": "Weekday Rush", "message_ja": "平日ラッシュ"}})"},
        {"event_span", R"({"1": {"id": 1, "group_id": 1, "start_time": "12:00:00", "end_time": "13:00:00"},
                          "2": {"id": 2, "group_id": 1, "start_time": "22:00:00", "end_time": "02:00:00"}})"},
        {"achievement", R"({"1": {"id": 1, "album_id": 1, "type": 1, "norm": 10, "reward_gems": 5, "max_item_count": 5},
                           "2": {"id": 2, "album_id": 1, "type": 2, "norm": 1, "reward_item": 5, "reward_item_amount": 3,
                                 "visible_in_progress": true}})"},
        {"achievement_text", R"({"1": {"id": 1, "message_en": "Clear 10 floors.", "message_ja": "10フロアをクリア"},
                                "2": {"id": 2, "message_en": "Win a battle.", "message_ja": "バトルに勝利"}})"},
        {"ability", R"({"1": {"id": 1, "rank": 1, "equip_type": 2, "max_level": 3, "gacha_point": 10, "param_type1": "attack",
                             "param_type2": "", "descripstion_key": "txt_ability_attack_up"}})"},
        {"ability_growth", R"({
            "1": {"id": 1, "ability_id": 1, "ability_level": 1, "required_exp": 0, "unite_exp": 10, "multiplier1": 105},
            "2": {"id": 2, "ability_id": 1, "ability_level": 2, "required_exp": 100, "unite_exp": 20, "multiplier1": 110},
            "3": {"id": 3, "ability_id": 1, "ability_level": 3, "required_exp": 250, "unite_exp": 40, "multiplier1": 120}})"},
        {"ability_text", R"({"1": {"id": 1, "name_en": "Sharp Edge", "name_ja": "鋭い刃"}})"},
        {"blood", R"({"1": {"id": 1, "name_en": "Beast", "name_ja": "獣"}, "2": {"id": 2, "name_en": "Dragon", "name_ja": "竜"}})"},
        {"blood_attack_skill", R"({"1": {"id": 1, "target_blood_id": 2, "multiplier": 150, "effect_type": 1}})"},
        {"blood_defense_skill", R"({"1": {"id": 1, "target_blood_id": 1, "multiplier": 70, "effect_type": 2}})"},
        {"condition_attack_skill", R"({"1": {"id": 1, "skill_type": 1, "skill_rate": 30, "skill_duration": 3,
                                            "pre_text": "Poisoned!", "post_text": "The poison wore off.", "icon": "image/ui/icon_poison.png"}})"},
        {"condition_defense_skill", R"({"1": {"id": 1, "group_id": 1, "skill_type": 1, "skill_rate": 50}})"},
        {"condition_defense_group", R"({"1": {"id": 1, "target_group_id": 1}})"},
        {"box_button", R"({"1": {"id": 1, "payment_method": 1, "amount": 300, "item_type": 1, "item_group_id": 1,
                                "repeat_count": 10, "discountable": true, "discount_amount": 150, "discount_draw_limit": 1}})"},
        {"box_payment", R"({"1": {"id": 1, "payment_method": 1, "price_gems": 30, "lottery_tickey_id": 0, "repeat_count": 1}})"},
        {"guardian_box", R"({"1": {"id": 1, "price_gems": 50, "available": true, "first_free": true, "name": "Starter Box",
                                  "description": "Your first guardians."}})"},
        {"coin_barrel_item", R"({"1": {"id": 1, "coin_barrel_lv": 1, "item_id": 5, "order": 1, "running_days": 1},
                                "2": {"id": 2, "coin_barrel_lv": 2, "item_id": 8, "order": 1, "running_days": 3}})"},
        {"character", R"({"1": {"id": 1, "name": "Guide", "rarity": 1, "type": 0, "stamina": 10, "face": 1, "right": 1},
                         "2": {"id": 2, "name": "Frost Queen", "rarity": 5, "type": 2, "stamina": 30, "face": 7,
                               "ability_id": 1, "ability_level": 2}})"},
        {"avatar_level", R"({"1": {"id": 1, "type": 1, "floor": 1, "level": 1}, "2": {"id": 2, "type": 1, "floor": 10, "level": 5}})"},
        {"effect", R"({"1": {"id": 1, "name": "hit", "filename": "effect/hit.png", "h": 4, "v": 2, "duration": 0.5,
                            "scale": 100, "y": 0, "r": 255, "g": 200, "b": 200, "frames": "1-8", "sound": "se_hit"}})"},
        {"coupon", R"({"1": {"id": 1, "start_time": "2024-01-01 00:00:00", "end_time": "2030-01-01 00:00:00"}})"},
        {"coupon_text", R"({"1": {"id": 1, "name_en": "Welcome coupon", "name_ja": "ようこそクーポン"}})"},
        {"invitation_reward", R"({"1": {"id": 1, "norm": 1, "reward_gems": 10}, "2": {"id": 2, "norm": 5, "guardian_id": "2"}})"},
        {"drop_mul_setting", R"({"1": {"id": 1, "type": 1, "tower_type": 5, "event_id": 1, "multiplier": 200}})"},
        {"dungeon_shop", R"({"1": {"id": 1, "dungeon_shop_group_id": 1}})"},
        // Group 2 is the shop and the buyer the local server's floors hold (LocalRunServer keeps
        // their offers and rates in its books).
        {"dungeon_shop_item", R"({"1": {"id": 1, "group_id": 1, "item_id": 5, "item_amount": 1, "level": 1,
                                       "price_coins": 100, "available": true, "weekday": 127},
                                 "2": {"id": 2, "group_id": 2, "item_id": 1000002, "item_amount": 1, "level": 1,
                                       "price_coins": 20, "available": true}})"},
        {"dungeon_buyer_item", R"({"1": {"id": 1, "group_id": 1, "item_id": 8, "rate": 50},
                                  "2": {"id": 2, "group_id": 2, "item_id": 2000001, "rate": 50},
                                  "3": {"id": 3, "group_id": 2, "item_id": 1000002, "rate": 50},
                                  "4": {"id": 4, "group_id": 2, "item_id": 5100001, "rate": 50}})"},
        {"webview_white", R"({"1": {"id": 1, "domain": "help.tovra.test"}})"},
        {"webview_black", R"({"1": {"id": 1, "domain": "blocked.test"}})"},
    };
    return rows;
}

// Tables that hold most of the data, given a larger share of a size target.
bool isLargeTable(int type)
{
    // A type listed here gets eight times the bytes of an unlisted one when write divides up a
    // size target; without a target the answer changes nothing.
    switch (type) {
    case MASTER_FLOOR: case MASTER_ITEM: case MASTER_ITEM_TEXT: case MASTER_ITEM_PATTERN: case MASTER_MONSTER:
    case MASTER_MONSTER_TEXT: case MASTER_GAME_TEXT: case MASTER_SKILL: case MASTER_SCENARIO_TEXT:
    case MASTER_STATIC_FLOOR:
        return true;
    default:
        return false;
    }
}

bool isTextKeyed(int type)
{
    // Generated rows of these types take a text such as app_url_100000 as key and id, where other
    // types use the number. Hand-written rows keep the keys in their literals, so a table such as
    // price can have text keys without being listed.
    return type == MASTER_GAME_TEXT || type == MASTER_APP_URL || type == MASTER_LUCKY_BOX_TEXT;
}

std::string rowKey(int type, int id)
{
    // JSON keys are text, so even a numeric id is turned into digits: id 7 is filed under "7",
    // while generatedRow stores the number 7 in the "id" column. A text-keyed type has this same
    // string in both places.
    return isTextKeyed(type) ? MasterDataManager::getMasterTypeName(type) + "_" + std::to_string(id)
                             : std::to_string(id);
}

// Adds the columns for the three languages and hands the same pointer back, so that a call can
// stand inside another one; no reference is added, and the caller still owns the row.
json_t* localised(const char* stem, const std::string& ja, const std::string& en, const std::string& fr, json_t* row)
{
    // json_object_set_new takes over the new string's reference, so nothing is released here.
    // Jansson copies both key and text, which lets the temporary std::string end with the
    // statement.
    json_object_set_new(row, (std::string(stem) + "_ja").c_str(), json_string(ja.c_str()));
    json_object_set_new(row, (std::string(stem) + "_en").c_str(), json_string(en.c_str()));
    json_object_set_new(row, (std::string(stem) + "_fr").c_str(), json_string(fr.c_str()));
    return row;
}

// Fills the table in one of four ways: from the text array, from the ten numbered names or
// figures, from a parsed literal, or with three generated rows. The first two return before the
// map is searched, so an entry for those types in sampleRows would have no effect.
void addSampleRows(int type, json_t* table)
{
    if (type == MASTER_GAME_TEXT) {
        for (const auto& text : kGameTexts) {
            json_t* row = json_object();
            json_object_set_new(row, "id", json_string(text.key));
            // json_object_set adds a reference of its own, so the one from json_object has to be
            // given up right after, or the row would leak.
            json_object_set(table, text.key, localised("text", text.ja, text.en, text.fr, row));
            json_decref(row);
        }
        return;
    }
    if (type == MASTER_ITEM_TEXT || type == MASTER_MONSTER_TEXT || type == MASTER_ITEM || type == MASTER_MONSTER) {
        // Items and monsters share the loop: this picks the name list, and the check inside it
        // picks between text columns and figures. The same id joins the two, so 5 is Potion among
        // the items and Golem among the monsters.
        const bool items = type == MASTER_ITEM_TEXT || type == MASTER_ITEM;
        for (int i = 0; i < 10; ++i) {
            const int id = i + 1;
            json_t* row = json_object();
            json_object_set_new(row, "id", json_integer(id));
            if (type == MASTER_ITEM_TEXT || type == MASTER_MONSTER_TEXT) {
                const std::string name = items ? kItemNames[i] : kMonsterNames[i];
                localised("name", name + " (ja)", name, name + " (fr)", row);
            } else {
                // Rarity cycles through 1 to 5 and type through 1 to 4, so i = 6 (id 7) gets
                // rarity 2 and type 3. In table, SampleRecordRows then replaces items 1 to 10 and
                // monsters 1 to 5 outright, which leaves these figures on monsters 6 to 10.
                json_object_set_new(row, "rarity", json_integer(1 + i % 5));
                json_object_set_new(row, "type", json_integer(1 + i % 4));
            }
            // The row's only reference passes to the table, so there is no json_decref as for the
            // game texts.
            json_object_set_new(table, std::to_string(id).c_str(), row);
        }
        return;
    }
    const auto it = sampleRows().find(MasterDataManager::getMasterTypeName(type));
    if (it == sampleRows().end()) {
        // A table without an entry still gets ids 1 to 3, so it is not left empty. Rows from
        // SampleRecordRows replace those with the same key: option has records 1 and 2, so
        // generated row 3 stays beside them.
        for (int id = 1; id <= 3; ++id) {
            // The shared pointer from generatedRow lives until the end of this statement;
            // json_object_set takes a further reference, which keeps the row in the table once the
            // pointer is gone.
            json_object_set(table, rowKey(type, id).c_str(), SampleMasterData::generatedRow(type, id).get());
        }
        return;
    }
    json_error_t error;
    // A trailing comma or a missing quote in a literal gives null, and that shows when the table
    // is built, not when the map is.
    json_t* rows = json_loads(it->second, 0, &error);
    if (rows == nullptr) {
        std::fprintf(stderr, "sample master data: %s: %s\n", it->first.data(), error.text);
        std::abort();  // the built-in sample itself is broken
    }
    // Passes on references, not copies: each row is then held by both objects, and dropping the
    // parsed one leaves the table as the holder.
    json_object_update(table, rows);
    json_decref(rows);
}

bool writeText(const std::string& path, const std::string& text)
{
    // Binary mode writes the bytes as given, so the file matches the size and digest that write
    // takes from the same text. Content from an earlier run is dropped first.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // When the file could not be opened the stream is already in a failed state, the write does
    // nothing and false comes back.
    return static_cast<bool>(out);
}

std::string dump(const json_t* json)
{
    // json_dumps allocates the text and leaves it to the caller to free. On failure it returns
    // null, which becomes an empty string here, and free accepts null. Text beyond ASCII stays
    // UTF-8, so a Japanese character usually counts as three bytes.
    char* text = json_dumps(json, JSON_COMPACT);
    std::string result = text ? text : "";
    std::free(text);
    return result;
}

}  // namespace

// The columns follow from type and id alone, so the same pair gives the same row in every run.
// Tables share one set of columns whatever their hand-written rows hold; text-keyed types differ
// in the "id" and in having text columns in place of names.
std::shared_ptr<json_t> SampleMasterData::generatedRow(int type, int id)
{
    const std::string name = MasterDataManager::getMasterTypeName(type) + " " + std::to_string(id);
    json_t* row = json_object();
    if (isTextKeyed(type)) {
        json_object_set_new(row, "id", json_string(rowKey(type, id).c_str()));
        localised("text", name + " の説明", name + " description", name + " (description)", row);
    } else {
        json_object_set_new(row, "id", json_integer(id));
        localised("name", name + " の名前", name, name + " (nom)", row);
    }
    // Groups run from 0 to 49: id 100000 falls in group 0 and 100051 in group 1.
    json_object_set_new(row, "group_id", json_integer(id % 50));
    json_object_set_new(row, "value", json_integer((id * 7919) % 100000));
    // Steps from 0 to 1.75 in quarters, which a double holds exactly: id 7 gives 1.75 and id 8
    // starts again at 0.
    json_object_set_new(row, "rate", json_real(0.25 * (id % 8)));
    // One row in three is unavailable: id 3 is, while 1, 2 and 100000 (remainder 1) are available.
    json_object_set_new(row, "available", json_boolean(id % 3 != 0));
    json_object_set_new(row, "start_time", json_string("2024-01-01 00:00:00"));
    json_object_set_new(row, "end_time", json_string(""));
    // Paths repeat after 997 ids; 100000 leaves remainder 300 and gets image/master/300.png.
    json_object_set_new(row, "image_path", json_string(("image/master/" + std::to_string(id % 997) + ".png").c_str()));
    return adoptJson(row);
}

std::shared_ptr<json_t> SampleMasterData::table(int type, int extraRows)
{
    json_t* table = json_object();
    // The order of these steps decides who wins a shared key: the records follow the samples, so
    // effect 1 ends up as "flame" from SampleRecordRows and not as "hit".
    addSampleRows(type, table);
    // The item defaults that addTo fills in go to the rows present at this point; the extra rows
    // below stay as generatedRow makes them.
    SampleRecordRows::addTo(type, table);
    for (int i = 0; i < extraRows; ++i) {
        const int id = kFirstGeneratedId + i;
        json_object_set(table, rowKey(type, id).c_str(), generatedRow(type, id).get());
    }
    return adoptJson(table);
}

bool SampleMasterData::write(const std::string& folder, std::size_t targetBytes, Summary* summary)
{
    // A default Variant has both amounts at 0, which fails the conditions for the edits in the
    // other overload.
    return write(folder, targetBytes, summary, Variant());
}

bool SampleMasterData::write(const std::string& folder, std::size_t targetBytes, Summary* summary,
                             const Variant& variant)
{
    std::error_code ec;
    // With an error code this does not throw. A folder that cannot be made shows up as the first
    // writeText returning false; one that exists already is no error.
    std::filesystem::create_directories(folder, ec);
    int totalWeight = 0;
    for (int type = 0; type < MasterDataManager::kMasterTypeCount; ++type) {
        // The sum must be complete before the first share is worked out. Were there 100 tables, 10
        // of them large, it would be 170, and a target of 17,000,000 bytes would give 800,000 to a
        // large table and 100,000 to another.
        totalWeight += isLargeTable(type) ? 8 : 1;
    }
    Summary written;
    json_t* versions = json_object();
    bool ok = true;
    // The test of ok ends the loop at the first file that cannot be written; those written before
    // it stay in the folder.
    for (int type = 0; type < MasterDataManager::kMasterTypeCount && ok; ++type) {
        int extraRows = 0;
        if (targetBytes > 0) {
            // The first generated row serves as the size estimate for all. A key such as "100000"
            // with quotes, colon and comma takes 10 bytes more, which the added 12 covers. A row
            // of 250 bytes counts as 262, so a share of 100,000 gives 381 rows.
            const std::size_t rowBytes = dump(generatedRow(type, kFirstGeneratedId).get()).size() + 12;
            // Multiplies before dividing, since weight / totalWeight alone would be 0 in whole
            // numbers. The hand-written rows are not taken off the share, so the table comes out
            // larger by about their size.
            const std::size_t share = targetBytes * static_cast<std::size_t>(isLargeTable(type) ? 8 : 1) /
                                      static_cast<std::size_t>(totalWeight);
            extraRows = static_cast<int>(share / rowBytes);
        }
        const auto rows = table(type, extraRows);
        if (type == MASTER_FLOOR_ENTER && variant.ownTowerPotionCoins > 0) {
            // Rows 901 on: blocks -1 to 32 of the own tower (floors 1 to 99; the entry window
            // reads block floor / 3 - 1 of the tower's height).
            for (int block = -1; block < 33; ++block) {
                // Block -1 gets id 901 and block 32 gets 934, between the sample's ids 1 and 2 and
                // the generated ones. Floor 1 reads block 1 / 3 - 1 = -1 and floor 99 block 33 - 1
                // = 32, so both ends are needed.
                const int id = 902 + block;
                // json_pack reads its values in the order of the format, ten pairs of a name and
                // an int; a further column needs its own s:i. The new row's reference goes to the
                // table.
                json_object_set_new(rows.get(), std::to_string(id).c_str(),
                                    json_pack("{s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i}", "id", id, "tower_type", 1,
                                              "tower_id", 0, "floor_block_index", block, "dungeon_level", 0,
                                              "enter_coins", 0, "potion_coins",
                                              variant.ownTowerPotionCoins, "enter_level", 1, "ticket_count", 0,
                                              "required_scenario_id", 0));
            }
        }
        if (type == MASTER_TOWER_CONFIG && variant.ownTowerTurnBonusCoins > 0) {
            // Row 1: the own tower's configuration for a player before story step 10.
            json_object_set_new(json_object_get(rows.get(), "1"), "turn_bonus_coin",
                                json_integer(variant.ownTowerTurnBonusCoins));
        }
        // One text serves the file, the size, the digest and the byte count, so these agree; edits
        // to the rows have to be finished by here.
        const std::string text = dump(rows.get());
        const std::string name = MasterDataManager::getMasterTypeName(type);
        ok = writeText(folder + "/" + name + ".json", text);
        json_object_set_new(versions, name.c_str(),
                            json_pack("{s:i,s:I,s:s,s:s}", "version", 1, "size", static_cast<json_int_t>(text.size()),
                                      "hash", StringUtil::digest(text).c_str(), "path", ""));
        // Counted after the attempt whatever its result, so after a failure the summary includes
        // the table that failed. The bytes of version.json are not in the figures.
        ++written.tables;
        written.rows += static_cast<std::int64_t>(json_object_size(rows.get()));
        written.bytes += static_cast<std::int64_t>(text.size());
    }
    // Skipped after a failure, so version.json is written only once writeText has succeeded for
    // every table.
    ok = ok && writeText(folder + "/version.json", dump(versions));
    json_decref(versions);
    // The summary is handed over on failure too; the return value alone tells whether the set is
    // complete.
    if (summary != nullptr) {
        *summary = written;
    }
    return ok;
}

}  // namespace tovra
