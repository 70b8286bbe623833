// The master rows the avatar and item tests read, installed into the process-wide master store
// (real SQLite tables in a temporary folder): the starting equipment, items with bonuses,
// multipliers, options and a skill, options, characters and avatar levels.
#pragma once

#include "tests/master/MasterFixture.h"

namespace playertest {

// The item rows, also for tests that add rows of their own.
inline constexpr const char* kPlayerItemRows = R"({
        "1000000": {"id": 1000000, "type": 1, "equip_type": 1, "max_level": 1, "rarity": 1, "hp_mul": 100, "attack_mul": 100,
                    "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
        "2000000": {"id": 2000000, "type": 2, "max_level": 1, "rarity": 1, "hp_mul": 100, "attack_mul": 100,
                    "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
        "3000000": {"id": 3000000, "type": 3, "max_level": 1, "rarity": 1, "hp_mul": 100, "attack_mul": 100,
                    "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
        "4000000": {"id": 4000000, "type": 4, "max_level": 1, "rarity": 1, "hp_mul": 100, "attack_mul": 100,
                    "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
        "1000100": {"id": 1000100, "type": 1, "equip_type": 2, "max_level": 1, "rarity": 3, "skill": 7, "hp_inc": 20,
                    "hp_mul": 110, "attack_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
        "1000200": {"id": 1000200, "type": 1, "max_level": 1, "hp_mul": 120, "attack_mul": 100, "defense_mul": 100,
                    "speed_mul": 100, "luck_mul": 100},
        "1000300": {"id": 1000300, "type": 1, "max_level": 1, "attack_inc": 30, "hp_mul": 100, "attack_mul": 100,
                    "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
        "1000400": {"id": 1000400, "type": 1, "max_level": 1, "attack_inc": 10, "hp_mul": 100, "attack_mul": 100,
                    "defense_mul": 100, "speed_mul": 100, "luck_mul": 100, "option": "1"},
        "1000500": {"id": 1000500, "type": 1, "max_level": 1, "hp_mul": 103, "attack_mul": 100, "defense_mul": 100,
                    "speed_mul": 100, "luck_mul": 100},
        "2000100": {"id": 2000100, "type": 2, "max_level": 1, "hp_mul": 150, "attack_mul": 100, "defense_mul": 100,
                    "speed_mul": 100, "luck_mul": 100},
        "3000100": {"id": 3000100, "type": 3, "max_level": 3, "selling_coins": 100, "attack_inc": 10, "attack_mul": 150,
                    "hp_inc": 50, "hp_mul": 110, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
        "4000100": {"id": 4000100, "type": 4, "max_level": 1, "option": "1", "hp_mul": 100, "attack_mul": 100,
                    "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
        "4000200": {"id": 4000200, "type": 4, "max_level": 1, "option": "2", "hp_mul": 100, "attack_mul": 100,
                    "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
        "5110000": {"id": 5110000, "type": 7, "max_level": 1}})";

// Each table is installed under its own name, and the rows refer to each other by id: item 1000100
// names skill 7, items 1000400 and 4000100 name option 1, and character 11 names five items. An id
// changed in one table has to change in the others as well. The avatar tests run this from SetUp,
// so the rows are in place before an avatar is built.
inline void installPlayerMaster() {
    // A multiplier of 100 leaves a value unchanged and 150 adds half: with 2000100 in the left
    // hand, hp 100 becomes 150.
    mastertest::installShared("item", kPlayerItemRows);
    mastertest::installShared("item_text", R"({
        "1000100": {"id": 1000100, "name_ja": "Blade"}, "5110000": {"id": 5110000, "name_ja": "Seed"}})");
    // Wearing option 1 raises the coin multiplier from 100 to 150. Option 2 has another
    // option_type, so its 170 must leave the coin multiplier at 100.
    mastertest::installShared("option", R"({"1": {"id": 1, "option_type": 1, "param": 150},
                                            "2": {"id": 2, "option_type": 3, "param": 170}})");
    mastertest::installShared("game_text", R"({"txt_whose_map": {"id": "txt_whose_map", "text_ja": "#1#'s map"}})");
    // Among the item rows only 1000100 points at this skill, so replacing that weapon empties an
    // avatar's skill list.
    mastertest::installShared("skill", R"({"7": {"id": 7, "damage_mul": 150}})");
    // Guard has no head and skips accessory2, which separates the highest slot number (3) from the
    // number of accessories worn (2). Bare names no equipment, the case where the slots stay
    // empty.
    mastertest::installShared("character", R"({
        "11": {"id": 11, "name": "Guard", "face": 4, "face_mask": "false", "left": 2000000, "body": 3000000,
               "right": 1000100, "accessory1": 4000000, "accessory3": 4000100},
        "12": {"id": 12, "name": "Bare"}})");
    // Floor 3 gives level 10. No other floor has a row, so asking for floor 99 ends at level 1.
    mastertest::installShared("avatar_level", R"({"1": {"id": 1, "type": 1, "floor": 3, "level": 10}})");
}

}  // namespace playertest
