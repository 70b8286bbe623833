// Master rows of the item inspector tests: items of every kind (ids by kind, as the game's
// ranges have them), their texts, skills with conditions, bloods, blood skills and condition
// defense groups, and the game texts the window and the skill summary read (short tags, so the
// expected texts stay readable).
#pragma once

#include "tests/master/MasterFixture.h"

namespace items_test {

// Installs fixed JSON tables, one installShared call for each, that together make a small linked
// data set. Rows are keyed by id, and each repeats its key in its id field, so the two must be
// changed together. Items point to skills, blood skills and a defense group; the skill points on
// to a blood and a condition skill; names stand in tables of their own under the item's id. Tests
// build their expected orders and texts from these numbers: BooksTest, for one, relies on album_id
// and rarity. The function is inline so that several test sources can include the header.
inline void installDetailMasterRows() {
    // The raw string needs its own json delimiter here: the caption text "#appeal# (max #1#)"
    // contains a closing bracket followed by a quote, which would end a plain R"(...)" string in
    // the middle of the table. The other tables have no such pair and do without; a text with that
    // pair added to one of them needs a delimiter too. Marks such as #1#, #mul# and #element# are
    // places for values and must keep both # signs. The text " as a ticket" starts with a space
    // that belongs to it.
    mastertest::installShared("game_text", R"json({
        "txt_face_select_from_gallery": {"id": "txt_face_select_from_gallery", "text_ja": "Gallery"},
        "txt_target": {"id": "txt_target", "text_ja": "T"},
        "txt_target_single": {"id": "txt_target_single", "text_ja": "one"},
        "txt_target_all": {"id": "txt_target_all", "text_ja": "all"},
        "txt_effect": {"id": "txt_effect", "text_ja": "E"},
        "txt_damage_mul": {"id": "txt_damage_mul", "text_ja": "x#1#"},
        "txt_damage_inc": {"id": "txt_damage_inc", "text_ja": "+#1#"},
        "txt_damage": {"id": "txt_damage", "text_ja": "dmg"},
        "txt_skill_detail_title": {"id": "txt_skill_detail_title", "text_ja": "Bonus"},
        "txt_skill_detail_element": {"id": "txt_skill_detail_element", "text_ja": "#element# x#mul#"},
        "txt_skill_detail_blood": {"id": "txt_skill_detail_blood", "text_ja": "#blood# x#mul#"},
        "txt_trriger_rate": {"id": "txt_trriger_rate", "text_ja": "Rate"},
        "txt_combo": {"id": "txt_combo", "text_ja": "Combo"},
        "u_type_string_1": {"id": "u_type_string_1", "text_ja": "Plain"},
        "u_type_element_1": {"id": "u_type_element_1", "text_ja": "Fire"},
        "u_type_element_2": {"id": "u_type_element_2", "text_ja": "Water"},
        "txt_appeal_max_level_caption": {"id": "txt_appeal_max_level_caption", "text_ja": "#appeal# (max #1#)"},
        "txt_max_level_label": {"id": "txt_max_level_label", "text_ja": "MaxLv"},
        "txt_type": {"id": "txt_type", "text_ja": "Type"},
        "txt_blow": {"id": "txt_blow", "text_ja": "Blow"},
        "txt_attribute": {"id": "txt_attribute", "text_ja": "Attr"},
        "txt_none": {"id": "txt_none", "text_ja": "none"},
        "txt_skill": {"id": "txt_skill", "text_ja": "Skill"},
        "txt_power_up": {"id": "txt_power_up", "text_ja": "PowerUp"},
        "txt_price": {"id": "txt_price", "text_ja": "Price"},
        "txt_attack": {"id": "txt_attack", "text_ja": "Atk"},
        "txt_defense": {"id": "txt_defense", "text_ja": "Def"},
        "txt_hp": {"id": "txt_hp", "text_ja": "HP"},
        "txt_luck": {"id": "txt_luck", "text_ja": "Luck"},
        "txt_into_get": {"id": "txt_into_get", "text_ja": "Got #1#"},
        "txt_into_ticket": {"id": "txt_into_ticket", "text_ja": " as a ticket"},
        "txt_into_headdress": {"id": "txt_into_headdress", "text_ja": "To headdresses"},
        "txt_into_itembox": {"id": "txt_into_itembox", "text_ja": "To the item box"},
        "txt_to_material_box": {"id": "txt_to_material_box", "text_ja": "To materials"},
        "txt_into_inventory": {"id": "txt_into_inventory", "text_ja": "To the sack"},
        "txt_item_over": {"id": "txt_item_over", "text_ja": "Sack full"},
        "txt_itembox_get_map": {"id": "txt_itembox_get_map", "text_ja": "Map of #1#"},
        "txt_created": {"id": "txt_created", "text_ja": "Made #1#"},
        "txt_info_itembox": {"id": "txt_info_itembox", "text_ja": "See the box"},
        "txt_coinbarrel_item_detail_dialog_txt": {"id": "txt_coinbarrel_item_detail_dialog_txt", "text_ja": "From the barrel"},
        "txt_ticket_limit_over": {"id": "txt_ticket_limit_over", "text_ja": "Too many tickets"},
        "txt_drop_item_into_item_box": {"id": "txt_drop_item_into_item_box", "text_ja": "Dropped into the box"}})json");
    // 1000001 weapon with a blood attack skill and a skill; 2000001 shield with a blood
    // defense skill and defense group 1; 2000002 shield whose skill has no row; 3000001 armour
    // of three bonuses; 4000001 accessory with a description; 5000001 special item (compact)
    // with a description; 7000001 compact kind without one; 6000001 headdress.
    mastertest::installShared("item", R"({
        "1000001": {"id": 1000001, "type": 1, "equip_type": 1, "element_type": 1, "album_id": 3, "rarity": 4,
                    "max_level": 10, "attack_inc": 10, "attack_mul": 100, "hp_mul": 100, "defense_mul": 100,
                    "speed_mul": 100, "luck_mul": 100, "skill": 11, "blood_attack_skill": 21,
                    "enhancing_coins": 300, "selling_coins": 120},
        "1000002": {"id": 1000002, "type": 1, "equip_type": 1, "album_id": 4, "rarity": 2, "max_level": 5,
                    "attack_inc": 3, "attack_mul": 100, "hp_mul": 100, "defense_mul": 100, "speed_mul": 100,
                    "luck_mul": 100, "selling_coins": 10},
        "2000001": {"id": 2000001, "type": 2, "album_id": 5, "rarity": 3, "max_level": 10, "defense_inc": 8,
                    "attack_mul": 100, "hp_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100,
                    "blood_defense_skill": 31, "condition_defense_group_id": 1, "selling_coins": 80},
        "2000002": {"id": 2000002, "type": 2, "album_id": 6, "rarity": 1, "max_level": 10, "defense_inc": 2,
                    "attack_mul": 100, "hp_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100,
                    "skill": 99, "condition_defense_group_id": 1},
        "3000001": {"id": 3000001, "type": 3, "album_id": 7, "rarity": 2, "max_level": 10, "hp_inc": 5,
                    "attack_inc": 2, "attack_mul": 100, "hp_mul": 100, "defense_mul": 120, "speed_mul": 100,
                    "luck_mul": 100},
        "4000001": {"id": 4000001, "type": 4, "album_id": 8, "rarity": 1, "max_level": 1, "luck_inc": 1,
                    "attack_mul": 100, "hp_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100,
                    "selling_coins": 40},
        "5000001": {"id": 5000001, "type": 5, "album_id": 0, "rarity": 1, "attack_mul": 100, "hp_mul": 100,
                    "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
        "7000001": {"id": 7000001, "type": 7, "album_id": 9, "rarity": 1, "luck_inc": 3, "attack_mul": 100,
                    "hp_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100, "selling_coins": 7},
        "5000007": {"id": 5000007, "type": 5, "rarity": 1, "attack_mul": 100, "hp_mul": 100, "defense_mul": 100,
                    "speed_mul": 100, "luck_mul": 100},
        "5010001": {"id": 5010001, "type": 5, "rarity": 2, "attack_mul": 100, "hp_mul": 100, "defense_mul": 100,
                    "speed_mul": 100, "luck_mul": 100},
        "5100001": {"id": 5100001, "type": 5, "rarity": 4, "attack_mul": 100, "hp_mul": 100, "defense_mul": 100,
                    "speed_mul": 100, "luck_mul": 100},
        "6000001": {"id": 6000001, "type": 6, "rarity": 1, "hp_mul": 100, "attack_mul": 100, "defense_mul": 100,
                    "speed_mul": 100, "luck_mul": 100},
        "6000002": {"id": 6000002, "type": 6, "rarity": 2, "hp_inc": 7, "hp_mul": 100, "attack_inc": 12,
                    "attack_mul": 100, "defense_mul": 110, "speed_mul": 100, "luck_mul": 100}})");
    // Matched to the item table by id, so a new item that a test shows by name needs a row here as
    // well; 6000002 has none. Descriptions are given for 4000001 and 5000001 alone, which lets
    // tests compare items with and without one, such as the compact items 5000001 and 7000001.
    mastertest::installShared("item_text", R"({
        "1000001": {"id": 1000001, "name_ja": "Sword"},
        "1000002": {"id": 1000002, "name_ja": "Club"},
        "2000001": {"id": 2000001, "name_ja": "Buckler"},
        "2000002": {"id": 2000002, "name_ja": "Plank"},
        "3000001": {"id": 3000001, "name_ja": "Mail"},
        "4000001": {"id": 4000001, "name_ja": "Ring", "description_ja": "A plain ring"},
        "5000001": {"id": 5000001, "name_ja": "Key", "description_ja": "Opens a door"},
        "7000001": {"id": 7000001, "name_ja": "Charm"},
        "5000007": {"id": 5000007, "name_ja": "Map"},
        "5010001": {"id": 5010001, "name_ja": "Ticket"},
        "5100001": {"id": 5100001, "name_ja": "Ore"},
        "6000001": {"id": 6000001, "name_ja": "Cap"}})");
    // The one skill row, used by weapon 1000001. Skill 99 of shield 2000002 is absent here, and
    // adding it would take away the case of a skill without a row. The skill's element is 2 while
    // the weapon's own is 1, so "Water" and "Fire" tell which of the two a text was made from.
    // blood_id 3 and condition_attack_skill 41 lead to rows in the tables below and must stay in
    // step with them.
    mastertest::installShared("skill", R"({
        "11": {"id": 11, "name_ja": "Flame Cut", "skill_rate": 30, "skill_rate_max": 45, "damage_mul": 150,
               "damage_inc": 5, "target": 1, "element_type": 2, "element_type_mul": 120, "blood_id": 3,
               "blood_mul": 150, "combo_limit": 3, "condition_attack_skill": 41}})");
    // No item or skill row here refers to effect 14, so it is not found by following the links
    // between the tables. Its frames are one string of three numbers with commas, not a JSON
    // array.
    mastertest::installShared("effect", R"({
        "14": {"id": 14, "name": "element shine", "filename": "fx14", "h": 5, "v": 2, "duration": 0.5, "scale": 1,
               "y": 0, "r": 200, "g": 255, "b": 255, "frames": "0,7,3"}})");
    // Blood 3 is the one that skill 11 names, so its text can fill the #blood# mark; no row here
    // points to 10. As text "10" sorts before "3" and as a number after it, so the pair can tell
    // the two orders apart.
    mastertest::installShared("blood", R"({
        "3": {"id": 3, "name_ja": "Dragon"},
        "10": {"id": 10, "name_ja": "Ten"}})");
    // Reached from blood_attack_skill of weapon 1000001. The row has its own name and description
    // and holds no link to the blood table.
    mastertest::installShared("blood_attack_skill", R"({
        "21": {"id": 21, "name_ja": "Dragon Slayer", "description_ja": "More against dragons"}})");
    // The counterpart for shields, reached from blood_defense_skill of 2000001. It is a separate
    // table, so its ids are independent of those of the attack skills.
    mastertest::installShared("blood_defense_skill", R"({
        "31": {"id": 31, "name_ja": "Dragon Guard", "description_ja": "Less from dragons"}})");
    // No item names this row directly: the path runs from weapon 1000001 through skill 11 to 41.
    // Removing the skill from the weapon would therefore take away the condition as well.
    mastertest::installShared("condition_attack_skill", R"({
        "41": {"id": 41, "skill_type": 1, "icon": "image/ui/icon_poison.png", "description_ja": "Poisons the foe"}})");
    // Items choose these rows by group_id and not by id. Both shields have group 1, which gives
    // 51, 52 and 53, while 54 belongs to group 2, which no item here uses. Row 52 shares the group
    // but has skill_type 4 and a text that says it is not shown, so a list made from the group
    // alone would hold one row too many.
    mastertest::installShared("condition_defense_skill", R"({
        "51": {"id": 51, "group_id": 1, "skill_type": 1, "name_ja": "Antidote", "description_ja": "No poison"},
        "52": {"id": 52, "group_id": 1, "skill_type": 4, "name_ja": "Other", "description_ja": "Not shown"},
        "53": {"id": 53, "group_id": 1, "skill_type": 3, "name_ja": "Voice", "description_ja": "No silence"},
        "54": {"id": 54, "group_id": 2, "skill_type": 2, "name_ja": "Awake", "description_ja": "No sleep"}})");
}

}  // namespace items_test
