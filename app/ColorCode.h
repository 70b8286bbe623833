// The game's named colours (r, g, b). One table for every screen; colours join it as the
// screens that use them are built. Several names share a value on purpose (DISABLE and
// TEXT_DISABLE, BUTTON_DISABLE and AVATAR_BODY_DISABLE): they are tuned independently.
// The time-of-day colours of the home view are computed by tovra::TimeOfDayColor.
#pragma once

#include <cstdint>

#include "Classes/Util/Animation/TimeOfDayColor.h"
#include "platform/engine/Types.h"

namespace tovra {

class ColorCode {
public:
    static constexpr engine::Rgb WHITE{255, 255, 255};
    static constexpr engine::Rgb BLACK{0, 0, 0};
    static constexpr engine::Rgb RED{255, 0, 0};
    static constexpr engine::Rgb YELLOW{255, 255, 0};

    // Text and widgets.
    static constexpr engine::Rgb TEXT{192, 192, 192};
    static constexpr engine::Rgb GRAY_TEXT{128, 128, 128};
    static constexpr engine::Rgb TEXT_DISABLE{96, 96, 96};
    static constexpr engine::Rgb TITLE{210, 160, 0};
    static constexpr engine::Rgb UI_WINDOW{68, 68, 68};
    static constexpr engine::Rgb DISABLE{96, 96, 96};
    static constexpr engine::Rgb BUTTON_DISABLE{128, 128, 128};
    static constexpr engine::Rgb ITEM_OPTION_BUTTON{0, 0, 0};
    static constexpr engine::Rgb NOTICE_BOARD_TEXT{70, 70, 70};

    // Money, tickets, rankings, campaigns.
    static constexpr engine::Rgb COIN{255, 233, 0};
    static constexpr engine::Rgb TICKET{230, 170, 0};
    static constexpr engine::Rgb RANKING_TEXT{200, 170, 50};
    static constexpr engine::Rgb DAMAGE_RANKING{29, 167, 255};
    static constexpr engine::Rgb STONE_CAMPAIGN_TEXT{240, 70, 0};
    // Edge of the red supply-campaign label.
    static constexpr engine::Rgb CAMPAIGN_EDGE{255, 255, 255};
    // The bonus line of a gem pack.
    static constexpr engine::Rgb BONUS_GEM_TEXT{255, 120, 0};

    // Status and stamina.
    static constexpr engine::Rgb STATUS_PLUS{85, 255, 0};
    static constexpr engine::Rgb STATUS_MINUS{238, 0, 0};
    static constexpr engine::Rgb STAMINA_ON{255, 38, 0};
    static constexpr engine::Rgb STAMINA_OFF{68, 68, 68};

    // World and battle.
    static constexpr engine::Rgb DEFAULT_SKY{32, 148, 229};
    // The floor number in the dungeon footer.
    static constexpr engine::Rgb FLOOR_NUMBER{255, 255, 255};
    static constexpr engine::Rgb AVATAR_BODY_TIRED{100, 100, 100};
    static constexpr engine::Rgb AVATAR_BODY_DISABLE{128, 128, 128};
    static constexpr engine::Rgb COMBO_MAIN{255, 102, 255};
    static constexpr engine::Rgb COMBO_LINE{102, 0, 153};
    static constexpr engine::Rgb COMBO_SKILL_EFFECT{255, 255, 255};

    // Sky tint, overlay colour and overlay opacity for a unix time, by local time of day.
    static engine::Rgb getSkyColorByTime(int64_t t) { return TimeOfDayColor::getSkyColorByTime(t); }
    static engine::Rgb getFadeColorByTime(int64_t t) { return TimeOfDayColor::getFadeColorByTime(t); }
    static uint8_t getFadeOpacityByTime(int64_t t) { return TimeOfDayColor::getFadeOpacityByTime(t); }
};

}  // namespace tovra
