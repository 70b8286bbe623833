/*
 * Keeps a second set of hand-written rows, one JSON literal per table name, and merges them into a
 * table that SampleMasterData::table has begun to fill. addTo looks up the type's name, parses the
 * literal and puts its rows in by key; a type without an entry is left untouched. The item table
 * gets one more pass that fills in multiplier columns. table calls addTo after its own sample rows
 * and before the generated extra ones, so a key that both hand-written sets use is settled here.
 * The only state is the constant map, built once.
 */
#include "master/sample/SampleRecordRows.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "master/MasterDataManager.h"
#include "master/MasterType.h"

namespace tovra {

namespace {

// JSON objects keyed by row id (or key), by table name.
const std::map<std::string_view, const char*>& rows()
{
    // Rows point at one another by id, so renumbering one means following its uses: recipe 1 makes
    // item 1000001 from three of 5100001 and one 1000002, and login bonus 2 names 1000001 too.
    // Some partners are in SampleMasterData: skill 1 names blood 2 and condition_attack_skill 1,
    // and #item_id:5# in the tips refers to item 5, whose text row is there. A row's key repeats
    // its "id" column, and nothing checks that they agree. In static_floor the escaped quotes make
    // the "json" column a string that holds JSON text of its own.
    static const std::map<std::string_view, const char*> rows = {
        {"tower_config", R"({
            "1": {"id": 1, "priority": 1, "tower_type": 1, "my_tower": true, "start_turn": 30, "floor_bonus_turn": 10,
                  "win_bonus_turn": 2, "lose_penalty_turn": 3, "ally_type": 1, "map_show_all": true},
            "2": {"id": 2, "priority": 1, "tower_type": 1, "my_tower": false, "start_turn": 20, "ally_type": 2,
                  "revisit_limit_count": 3, "revisit_cool_down_seconds": 3600},
            "3": {"id": 3, "priority": 1, "tower_type": 3, "start_turn": 25, "ally_type": 1},
            "4": {"id": 4, "priority": 5, "tower_type": 3, "start_turn": 50, "free_turn": true,
                  "start_time": "2024-12-24 00:00:00", "end_time": "2024-12-26 23:59:59"},
            "5": {"id": 5, "priority": 1, "tower_type": 2, "dungeon_level": 1, "start_turn": 40, "map_show_stencil": true},
            "6": {"id": 6, "priority": 1, "tower_type": 5, "tower_id": 1, "start_turn": 35, "time_limit": 1800},
            "7": {"id": 7, "priority": 1, "tower_type": 10, "start_turn": 15, "big_tower": true},
            "8": {"id": 8, "priority": 2, "tower_type": 1, "my_tower": true, "scenario_from": 10, "start_turn": 45,
                  "down": true}})"},
        // 1000000 to 4000000: the equipment a player starts with, which every avatar without
        // its own wears.
        {"item", R"({
            "1": {"id": 1, "album_id": 101, "type": 1, "equip_type": 2, "max_level": 10, "selling_coins": 10, "rarity": 1,
                  "attack_inc": 10},
            "2": {"id": 2, "album_id": 102, "type": 2, "equip_type": 1, "max_level": 10, "selling_coins": 12, "rarity": 2,
                  "defense_inc": 8},
            "3": {"id": 3, "album_id": 103, "type": 3, "max_level": 10, "selling_coins": 15, "rarity": 3, "hp_inc": 20},
            "4": {"id": 4, "album_id": 104, "type": 4, "max_level": 1, "selling_coins": 30, "rarity": 4, "luck_inc": 3},
            "5": {"id": 5, "album_id": 105, "type": 5, "max_level": 1, "rarity": 5, "possessable": true},
            "6": {"id": 6, "album_id": 106, "type": 6, "max_level": 1, "rarity": 1},
            "7": {"id": 7, "album_id": 107, "type": 1, "equip_type": 3, "element_type": 1, "max_level": 15,
                  "selling_coins": 25, "rarity": 2, "attack_inc": 14, "skill": 1},
            "8": {"id": 8, "album_id": 108, "type": 5, "max_level": 1, "rarity": 3, "possessable": true},
            "9": {"id": 9, "album_id": 109, "type": 1, "equip_type": 1, "max_level": 20, "selling_coins": 40, "rarity": 4,
                  "attack_inc": 18, "speed_mul": 95},
            "10": {"id": 10, "album_id": 110, "type": 6, "max_level": 1, "rarity": 5},
            "1000000": {"id": 1000000, "type": 1, "equip_type": 1, "max_level": 1, "rarity": 1},
            "2000000": {"id": 2000000, "type": 2, "max_level": 1, "rarity": 1},
            "3000000": {"id": 3000000, "type": 3, "max_level": 1, "rarity": 1},
            "4000000": {"id": 4000000, "type": 4, "max_level": 1, "rarity": 1},
            "1000001": {"id": 1000001, "album_id": 1, "type": 1, "equip_type": 2, "element_type": 1, "possessable": true,
                        "max_level": 20, "selling_coins": 40, "gacha_point": 2, "enhancing_coins": 10,
                        "enhancing_power_stones": 2, "rarity": 2, "hp_inc": 25, "hp_mul": 100, "attack_inc": 30,
                        "attack_mul": 110, "defense_inc": 0, "defense_mul": 100, "speed_inc": 0, "speed_mul": 100,
                        "luck_inc": 0, "luck_mul": 100, "skill": 1, "offset_x": 12, "offset_y": 40, "offset_rot": -15},
            "1000002": {"id": 1000002, "album_id": 2, "type": 2, "equip_type": 1, "max_level": 10, "selling_coins": 30,
                        "rarity": 1, "hp_inc": 10, "hp_mul": 100, "attack_mul": 100, "defense_inc": 20,
                        "defense_mul": 120, "speed_mul": 100, "luck_mul": 100},
            "2000001": {"id": 2000001, "album_id": 3, "type": 3, "max_level": 10, "selling_coins": 50, "rarity": 3,
                        "hp_inc": 50, "hp_mul": 110, "attack_mul": 100, "defense_inc": 7, "defense_mul": 100,
                        "speed_mul": 100, "luck_mul": 100},
            "3000001": {"id": 3000001, "album_id": 4, "type": 4, "max_level": 1, "selling_coins": 80, "rarity": 3,
                        "option": "1", "hp_mul": 100, "attack_mul": 100, "defense_mul": 100, "speed_mul": 100,
                        "luck_inc": 5, "luck_mul": 100},
            "4000001": {"id": 4000001, "album_id": 5, "type": 6, "max_level": 1, "rarity": 2},
            "5000001": {"id": 5000001, "album_id": 6, "type": 5, "max_level": 1, "possessable": true},
            "5030001": {"id": 5030001, "album_id": 7, "type": 5, "max_level": 1},
            "5040001": {"id": 5040001, "album_id": 8, "type": 5, "max_level": 1},
            "5100001": {"id": 5100001, "album_id": 9, "type": 7, "max_level": 1, "selling_coins": 5},
            "5110000": {"id": 5110000, "album_id": 10, "type": 5, "max_level": 1},
            "5110003": {"id": 5110003, "album_id": 11, "type": 5, "max_level": 1}})"},
        {"item_text", R"({
            "1000000": {"id": 1000000, "name_ja": "素手", "name_en": "Bare Hands", "name_fr": "Mains nues"},
            "2000000": {"id": 2000000, "name_ja": "盾なし", "name_en": "No Shield", "name_fr": "Sans bouclier"},
            "3000000": {"id": 3000000, "name_ja": "普段着", "name_en": "Plain Clothes", "name_fr": "Habits simples"},
            "4000000": {"id": 4000000, "name_ja": "なし", "name_en": "No Accessory", "name_fr": "Sans accessoire"},
            "1000001": {"id": 1000001, "name_ja": "鋼の剣", "name_en": "Steel Sword", "name_fr": "Épée d'acier",
                        "description_en": "A well-balanced blade.\\nCuts through armour."},
            "1000002": {"id": 1000002, "name_ja": "木の盾", "name_en": "Wooden Shield", "name_fr": "Bouclier de bois"},
            "2000001": {"id": 2000001, "name_ja": "革の鎧", "name_en": "Leather Armour", "name_fr": "Armure de cuir"},
            "3000001": {"id": 3000001, "name_ja": "金の指輪", "name_en": "Gold Ring", "name_fr": "Anneau d'or"},
            "4000001": {"id": 4000001, "name_ja": "花の冠", "name_en": "Flower Crown", "name_fr": "Couronne de fleurs"},
            "5030001": {"id": 5030001, "name_ja": "冬の塔チケット", "name_en": "Winter Tower Ticket",
                        "name_fr": "Ticket de la tour d'hiver"},
            "5040001": {"id": 5040001, "name_ja": "くじ券", "name_en": "Lottery Ticket", "name_fr": "Billet de loterie"},
            "5100001": {"id": 5100001, "name_ja": "鉄鉱石", "name_en": "Iron Ore", "name_fr": "Minerai de fer"},
            "5110000": {"id": 5110000, "name_ja": "体力の種", "name_en": "HP Seed", "name_fr": "Graine de PV"}})"},
        {"option", R"({"1": {"id": 1, "option_type": 1, "param": 120}, "2": {"id": 2, "option_type": 2, "param": 5}})"},
        {"option_text", R"({"1": {"id": 1, "name_ja": "コイン+20%", "name_en": "Coins +20%", "name_fr": "Pièces +20 %"}})"},
        // 113000, 114000, 127000: the figures of the dungeon's shop keeper, porter and buyer.
        {"monster", R"({
            "1": {"id": 1, "album_id": 1, "equip_type": 1, "attack_element_type": 1, "defense_element_type": 2,
                  "use_resistance": true, "character_type": 1, "blood_id": 1, "condition_defense_group_id": 1,
                  "hp": 5000, "attack": 2000, "defense": 1500, "speed": 1000, "luck": 500, "exp": 120, "coins": 80,
                  "first_attack_rate": 10, "px": 0, "py": 20, "skill": 1, "rate": 30, "item_id_type1": 5100001,
                  "weight_type1": 70, "item_id_type2": 1000001, "weight_type2": 30},
            "2": {"id": 2, "album_id": 2, "hp": 300, "attack": 40, "defense": 20, "speed": 30, "luck": 10, "exp": 8,
                  "coins": 5, "skill": 0},
            "3": {"id": 3, "album_id": 3, "equip_type": 1, "hp": 60, "attack": 6, "defense": 0, "speed": 20,
                  "luck": 10, "exp": 40, "coins": 30, "skill": 0, "item_id_type1": 1000002, "weight_type1": 100},
            "4": {"id": 4, "album_id": 4, "hp": 40, "attack": 8, "defense": 4, "speed": 3, "luck": 1, "exp": 12,
                  "coins": 8, "skill": 0, "item_id_type1": 5100001, "weight_type1": 100},
            "5": {"id": 5, "album_id": 5, "hp": 30, "attack": 6, "defense": 2, "speed": 2, "luck": 1, "exp": 9,
                  "coins": 6, "skill": 0},
            "113000": {"id": 113000, "hp": 1, "skill": 0},
            "114000": {"id": 114000, "hp": 1, "skill": 0},
            "127000": {"id": 127000, "hp": 1, "skill": 0}})"},
        {"monster_text", R"({
            "113000": {"id": 113000, "name_ja": "店主", "name_en": "Shopkeeper", "name_fr": "Marchand"},
            "114000": {"id": 114000, "name_ja": "運び屋", "name_en": "Porter", "name_fr": "Porteur"},
            "127000": {"id": 127000, "name_ja": "買い取り屋", "name_en": "Buyer", "name_fr": "Acheteur"}})"},
        {"effect", R"({
            "1": {"id": 1, "name": "flame", "filename": "fx10", "h": 5, "v": 2, "duration": 1.0, "scale": 2, "y": 10,
                  "r": 255, "g": 200, "b": 120, "frames": "", "sound": "se_skill_fire"},
            "3": {"id": 3, "name": "change", "filename": "fx11", "h": 4, "v": 1, "duration": 0.4, "scale": 1, "y": 0,
                  "r": 255, "g": 255, "b": 255},
            "14": {"id": 14, "name": "element shine", "filename": "fx14", "h": 5, "v": 2, "duration": 0.5, "scale": 1,
                   "y": 0, "r": 200, "g": 255, "b": 255, "frames": "0,7,3"},
            "24": {"id": 24, "name": "resisted", "filename": "fx24", "h": 3, "v": 1, "duration": 0.3, "scale": 2,
                   "y": -20, "r": 160, "g": 160, "b": 255, "sound": "se_resist"}})"},
        {"skill", R"({
            "1": {"id": 1, "skill_rate": 20, "skill_rate_max": 60, "damage_mul": 150, "damage_inc": 10, "target": 1,
                  "element_type": 1, "element_type_mul": 125, "blood_id": 2, "blood_mul": 200, "effect_id": 1,
                  "combo_limit": 3, "condition_attack_skill": 1, "name_ja": "火炎斬り", "name_en": "Flame Slash",
                  "name_fr": "Taille de feu"},
            "2": {"id": 2, "skill_rate": 10, "damage_mul": 100, "target": 2, "name_en": "Quake"}})"},
        {"recipe", R"({
            "1": {"id": 1, "product_id": 1000001, "required_coins": 300, "ingredients_1": 5100001,
                  "ingredients_level_1": 1, "ingredients_count_1": 3, "ingredients_2": 1000002,
                  "ingredients_level_2": 5, "ingredients_count_2": 1, "ingredients_3": 0, "daily": false},
            "2": {"id": 2, "product_id": 2000001, "required_coins": 500, "ingredients_1": 5100001,
                  "ingredients_count_1": 5, "daily": true, "weekday": 65},
            "3": {"id": 3, "product_id": 3000001, "required_coins": 900, "ingredients_1": 5100001,
                  "ingredients_count_1": 9, "daily": true, "weekday": 127, "event_id": 1,
                  "start_time": "", "end_time": ""}})"},
        {"scenario", R"({
            "1": {"id": 1, "tower_type": 1, "available_height": 3, "level": 1, "conditions": 1, "conditions_param": 0,
                  "conditions_param2": 1},
            "2": {"id": 2, "tower_type": 1, "available_height": 6, "level": 1, "conditions": 3, "conditions_param": 3},
            "3": {"id": 3, "tower_type": 3, "available_height": 10, "level": 1, "conditions": 1, "conditions_param": 3},
            "4": {"id": 4, "tower_type": 1, "available_height": 9, "level": 2, "conditions": 1, "conditions_param": 6,
                  "conditions_param2": 1},
            "5": {"id": 5, "tower_type": 2, "available_height": 5, "level": 1, "conditions": 3, "conditions_param": 10}})"},
        {"scenario_text", R"({
            "1": {"id": 1, "message_ja": "塔が目を覚ました。", "message_en": "The tower wakes.", "message_fr": "La tour s'éveille."},
            "2": {"id": 2, "message_en": "The central tower calls."}})"},
        {"scenario_event", R"({
            "unlock_gems": {"id": "unlock_gems", "tower_type": 1, "target_scenario_id": 2},
            "unlock_recipe": {"id": "unlock_recipe", "tower_type": 1, "target_scenario_id": 4},
            "mail_local_0": {"id": "mail_local_0", "tower_type": 1, "target_scenario_id": 1, "event_arg1": "1"},
            "tower_drama_0": {"id": "tower_drama_0", "tower_type": 1, "target_scenario_id": 2, "event_arg1": "1"}})"},
        {"tower_level", R"({
            "1": {"id": 1, "level_pattern_id": 9999, "level": 1, "text_id": 1, "max_potion_count": 5, "equipment_limit": 0},
            "2": {"id": 2, "level_pattern_id": 9999, "level": 2, "text_id": 2, "max_potion_count": 3, "equipment_limit": 3},
            "3": {"id": 3, "level_pattern_id": 1, "level": 1, "text_id": 3, "max_potion_count": 1, "equipment_limit": 4}})"},
        {"tower_level_text", R"({
            "1": {"id": 1, "pattern_id": 9999, "level": 1, "name_ja": "ふつう", "name_en": "Normal", "name_fr": "Normal"},
            "2": {"id": 2, "pattern_id": 9999, "level": 2, "name_ja": "むずかしい", "name_en": "Hard", "name_fr": "Difficile"},
            "3": {"id": 3, "pattern_id": 1, "level": 1, "name_en": "Frozen"}})"},
        {"tower_drama", R"({"1": {"id": 1, "sprite": "image/drama/drama_1.png",
                                  "text_ja": "塔が伸びた!\\n#item_id:1000001#を見つけた。",
                                  "text_en": "The tower grew!\\nYou found a #item_id:1000001#."}})"},
        {"static_floor", R"({
            "tutorial_1": {"id": "tutorial_1", "json": "{\"width\":3,\"height\":3,\"rooms\":[]}"},
            "tutorial_2": {"id": "tutorial_2", "json": "{\"width\":3,\"height\":4,\"rooms\":[]}"},
            "tutorial_3": {"id": "tutorial_3", "json": "{\"width\":4,\"height\":4,\"rooms\":[]}"}})"},
        {"ticket", R"({
            "1": {"id": 1, "hold_limit": 5, "tower_type": 5, "tower_id": 1, "item_id": 5030001},
            "2": {"id": 2, "hold_limit": 1, "tower_type": 100, "tower_id": 10000, "item_id": 5030002}})"},
        {"lottery_ticket", R"({"1": {"id": 1, "item_id": 5040001}})"},
        {"login_bonus_item", R"({
            "1": {"id": 1, "receive_days": 1, "reward_type": 1, "reward_id": 0, "amount": 1000},
            "2": {"id": 2, "receive_days": 3, "reward_type": 3, "reward_id": 1000001, "amount": 1, "pickup": true},
            "3": {"id": 3, "receive_days": 2, "reward_type": 2, "reward_id": 0, "amount": 5},
            "4": {"id": 4, "receive_days": 2, "reward_type": 4, "reward_id": 1, "amount": 1}})"},
        {"price", R"({
            "continue_gem_cost": {"id": "continue_gem_cost", "value": 50},
            "change_deco": {"id": "change_deco", "value": 3000},
            "change_name": {"id": "change_name", "value": 1000},
            "change_face": {"id": "change_face", "value": 2000},
            "accessory_unlock_1": {"id": "accessory_unlock_1", "value": 1000},
            "accessory_unlock_2": {"id": "accessory_unlock_2", "value": 5000},
            "accessory_unlock_3": {"id": "accessory_unlock_3", "value": 10000},
            "accessory_unlock_4": {"id": "accessory_unlock_4", "value": 30000},
            "accessory_unlock_5": {"id": "accessory_unlock_5", "value": 100000},
            "porter_cost": {"id": "porter_cost", "value": 10}})"},
        {"shared_setting", R"({
            "invite_limit_count": {"id": "invite_limit_count", "value": 30},
            "retry_add_turn": {"id": "retry_add_turn", "value": 10}})"},
        {"user_quota_purchase", R"({
            "1": {"id": 1, "quota_type": "max_item_count", "purchase_type": 2, "unit": 10, "price": 5000, "limit": 100},
            "2": {"id": 2, "quota_type": "max_item_count", "purchase_type": 1, "unit": 10, "price": 50, "limit": 200},
            "3": {"id": 3, "quota_type": "max_item_count", "purchase_type": 1, "unit": 10, "price": 100, "limit": 300}})"},
        {"monster_lose_tips", R"({
            "1": {"id": 1, "tower_type": 3, "floor_index": 0, "value": 0, "message": 1},
            "2": {"id": 2, "tower_type": 3, "floor_index": 0, "value": 2, "message": 2},
            "3": {"id": 3, "tower_type": 5, "tower_id": 1, "floor_index": 0, "value": 0, "message": 3}})"},
        {"turn_over_tips", R"({
            "1": {"id": 1, "scenario_from": 1, "scenario_to": 3, "message": 2},
            "2": {"id": 2, "scenario_from": 4, "scenario_to": 99, "message": 3}})"},
        {"tips_text", R"({
            "1": {"id": 1, "text_en": "Bring #item_id:5# to the boss.", "text_ja": "#item_id:5#を持って行こう"},
            "2": {"id": 2, "text_en": "Raise your level\\nbefore climbing.", "text_ja": "レベルを上げよう"},
            "3": {"id": 3, "text_en": "Strengthen your #item_id:1000001#.", "text_ja": "#item_id:1000001#を強化しよう"}})"},
        {"sharing_pattern", R"({
            "1": {"id": 1, "item_id": 5030002, "item_amount": 1, "friend_count": 3, "game_text_id": "txt_share_golden_ticket",
                  "kivo_message": "A golden ticket for you!"}})"},
        {"sharing_gem_pattern", R"({
            "small": {"id": "small", "max_friends": 5, "sharing_gem_amount": 10},
            "large": {"id": "large", "max_friends": 20, "sharing_gem_amount": 50}})"},
        {"mural", R"({"1": {"id": 1, "mural_filename": 1}, "2": {"id": 2, "mural_filename": 2}})"},
        {"mural_pattern", R"({
            "1": {"id": 1, "tower_type": 3, "floor_block_index": 0, "mural_id": 1},
            "2": {"id": 2, "tower_type": 3, "floor_block_index": 1, "mural_id": 2}})"},
        {"photoshoot", R"({
            "1": {"id": 1, "tower_id": 0, "floor": 10, "frame": "image/photo/frame_1.png", "footer": "image/photo/footer.png",
                  "footer_pos": "320,60", "show_floor": 1, "enemy_photo": "image/photo/enemy_1.png",
                  "enemy_photo_pos": "320,600", "enemy_photo_scale": 80, "share_text": "txt_share_photo",
                  "avatar1_win_pos": "200,300", "avatar1_lose_pos": "200,280", "avatar1_scale": 100,
                  "avatar2_win_pos": "320,300", "avatar2_lose_pos": "320,280", "avatar2_scale": 90},
            "2": {"id": 2, "tower_id": 0, "floor": 10, "frame": "image/photo/frame_2.png", "show_floor": 0,
                  "avatar1_win_pos": "320,300", "avatar1_lose_pos": "320,280", "avatar1_scale": 100}})"},
        {"local_mail", R"({
            "1": {"id": 1, "album_id": 1, "title": "txt_local_mail_welcome_title", "title_params": "",
                  "body": "txt_local_mail_welcome_body", "body_params": "#count#=3",
                  "from": "txt_local_mail_from_guide", "header_sprite": "image/mail/header_1.png", "link": "",
                  "sender_character_id": 1}})"},
        {"title", R"({"1": {"id": 1, "album_id": 1}, "2": {"id": 2, "album_id": 2}})"},
        {"title_text", R"({
            "1": {"id": 1, "name_ja": "駆け出し", "name_en": "Beginner", "name_fr": "Débutant",
                  "description_en": "Climbed the first floor."},
            "2": {"id": 2, "name_en": "Climber", "description_en": "Reached the tenth floor."}})"},
        {"staff_roll", R"({
            "1": {"id": 1, "message": "Tovra", "font_size": 48, "padding": 40},
            "2": {"id": 2, "message": "Thanks for playing", "font_size": 28, "padding": 20}})"},
        {"lucky_box_text", R"({
            "box_starter": {"id": "box_starter", "name_ja": "はじめてボックス", "name_en": "Starter Box",
                            "name_fr": "Boîte de départ"}})"},
        {"game_text", R"({
            "txt_coins": {"id": "txt_coins", "text_ja": "コイン", "text_en": "Coins", "text_fr": "Pièces"},
            "txt_fight": {"id": "txt_fight", "text_ja": "たたかう", "text_en": "Fight", "text_fr": "Combattre"},
            "txt_member_change": {"id": "txt_member_change", "text_ja": "交代", "text_en": "Change", "text_fr": "Changer"},
            "txt_share_golden_ticket": {"id": "txt_share_golden_ticket", "text_en": "Share the golden ticket with #1# friends?"},
            "txt_share_photo": {"id": "txt_share_photo", "text_en": "Look at my photo!"},
            "txt_local_mail_welcome_title": {"id": "txt_local_mail_welcome_title", "text_ja": "ようこそ",
                                             "text_en": "Welcome", "text_fr": "Bienvenue"},
            "txt_local_mail_welcome_body": {"id": "txt_local_mail_welcome_body",
                                            "text_en": "Here are #count# #item_id:5100001#.\\nEnjoy the tower!",
                                            "text_ja": "#item_id:5100001#を#count#個どうぞ"},
            "txt_local_mail_from_guide": {"id": "txt_local_mail_from_guide", "text_ja": "案内人", "text_en": "Guide",
                                          "text_fr": "Guide"}})"},
    };
    // C++ guards the building of the map when several threads arrive together, and nothing changes
    // it afterwards, so the iterator that addTo takes stays valid. The map holds just the
    // addresses of the literals; their JSON is not looked at until addTo parses it, so a typing
    // error in one shows up when its table is built and not before.
    return rows;
}

}  // namespace

// The table must be a JSON object; it stays the caller's, is changed in place, and nothing is
// returned to tell whether rows were added. A second call for the same table would parse the
// literal again and put the same rows back, undoing edits made to them in between, so changes such
// as the turn bonus that SampleMasterData::write sets belong after this call.
void SampleRecordRows::addTo(int type, json_t* table)
{
    // Literals are found by table name and not by number, so a name that differs by one letter
    // from what getMasterTypeName returns is not found, and its rows are left out without a
    // message. The name is viewed for the search alone; the iterator points at the map's own entry
    // and does not depend on that string.
    const auto it = rows().find(MasterDataManager::getMasterTypeName(type));
    // Having no entry is normal: webview_white, for one, has its row in SampleMasterData alone and
    // passes through unchanged. The early return also skips the multiplier step, which item
    // reaches because it has an entry.
    if (it == rows().end()) {
        return;
    }
    // Read only after a failed parse, when json_loads has described the error in it, so it needs
    // no starting value.
    json_error_t error;
    // Each call parses the literal anew and gets a tree of its own, with one reference to drop at
    // the end. That matters to callers that edit a table: when SampleMasterData::write puts
    // turn_bonus_coin into row 1 of tower_config, the next table built for that type starts
    // without it again. One parsed copy shared between calls would carry the edit along. The raw
    // literals pass their backslashes on to the parser, so \\n ends up as a backslash and an n in
    // the column.
    json_t* sample = json_loads(it->second, 0, &error);
    // Null stands for broken syntax or text that is not valid UTF-8. A key used twice within one
    // literal is not an error with flags 0: the later row wins without a message, so this test
    // does not catch it.
    if (sample == nullptr) {
        // %s needs text that ends in a zero byte, which a string_view does not promise in general.
        // It holds here because each name in the map views a whole string literal; a name cut from
        // a longer string would print too much.
        std::fprintf(stderr, "sample record rows: %s: %s\n", it->first.data(), error.text);
        std::abort();  // the built-in sample itself is broken
    }
    // Rows are replaced whole, not column by column. Monster 1 comes in with rarity 1 and type 1
    // from SampleMasterData and leaves with hp 5000 and the other figures of its literal, but
    // without rarity or type; monsters 6 to 10 have no row here and keep theirs. New keys are
    // added: tips_text arrives with row 1 and leaves with rows 1 to 3, and game_text gains eight.
    // A column that must survive for a shared key therefore has to be written in the literal here.
    json_object_update(table, sample);
    // json_object_update has given the table a reference to each row, so this frees the parsed
    // object around them and leaves the rows in place. Dropping it before the update would free
    // the rows too early, and leaving it out would leak the object once per call.
    json_decref(sample);
    // Runs after the merge, because a row replaced by the update would lose columns filled in
    // before it. The pass walks the whole table and not just the parsed rows, so item rows that
    // the caller had put in under other keys are completed as well. In the sample, ids 1 to 10 are
    // replaced and 15 more are added, which makes 25 rows to go through.
    if (type == MASTER_ITEM) {
        // Every item row carries the five multipliers: one a row does not name is 100 (unchanged).
        static const char* const kMultipliers[] = {"hp_mul", "attack_mul", "defense_mul", "speed_mul", "luck_mul"};
        // Key and row are set by json_object_foreach for each entry and are only lent: both stay
        // with the table, so neither is released here.
        const char* key;
        json_t* row;
        // The body must not add or remove keys of the table itself, as that could upset the
        // iteration. It adds columns to the row, which is a separate object, and the table's own
        // keys stay as they are.
        json_object_foreach(table, key, row) {
            // Columns are checked one by one, so a row may name some and leave out the rest. Item
            // 9 has speed_mul 95, keeps it and gains the other four at 100; item 1000001 names all
            // five, attack_mul 110 among them, and is not changed; item 1 names none and gains all
            // five.
            for (const char* column : kMultipliers) {
                // Presence counts, not value: a multiplier written as 0 or as JSON null still
                // gives a pointer here and is kept. The object test passes over an entry that is
                // not a row, since no column could be set in it.
                if (json_is_object(row) && json_object_get(row, column) == nullptr) {
                    // Makes a new integer for each gap and passes its reference to the row, so
                    // there is nothing to release. The increments are not completed in this way:
                    // item 3 has hp_inc 20 and leaves without an attack_inc, so a reader of the
                    // rows has to cope with a missing increment column.
                    json_object_set_new(row, column, json_integer(100));
                }
            }
        }
    }
}

}  // namespace tovra
