// tovra::Gravity: the vertical placement of a dialog on the 640 x 960 design screen (x is
// always 320). The yes/no dialogs and the message and story dialogs read it by their own
// tables: see dialogY and messageY.
#pragma once

namespace tovra {

enum Gravity : int {
    GRAVITY_DEFAULT = 0,
    GRAVITY_LOWER = 1,
    GRAVITY_BOTTOM = 2,
    GRAVITY_UPPER = 3,
};

// x of every dialog.
constexpr int DIALOG_CENTER_X = 320;

// Yes/no and confirmation dialogs: 1 gives 350, any other value 510.
constexpr int dialogY(int gravity) { return gravity == GRAVITY_LOWER ? 350 : 510; }

// Message and story dialogs: 1 gives 350, 2 170, 3 640, any other value 410.
constexpr int messageY(int gravity) {
    switch (gravity) {
    case GRAVITY_LOWER: return 350;
    case GRAVITY_BOTTOM: return 170;
    case GRAVITY_UPPER: return 640;
    default: return 410;
    }
}

}  // namespace tovra
