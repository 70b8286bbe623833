// tovra::MultiSellConfirmFrame: what the confirmations of a sale of several items and of a
// release of several guardians share: the 612 x 340 grey window at (320, 458) with separators at
// 270 and 90, the 28-point title, the coin and gacha-point totals, the no and yes circle buttons
// on the state, and the empty horizontal strip view (606 x 160 at (3, 90)); and the second
// question when a rare one is among them. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CircleButton;
class State;

namespace engine {
class SlicedSprite;
}

namespace vantor {
class FastScrollView;
}

namespace tovra {

class MoneyPanel;

class MultiSellConfirmFrame {
public:
    MultiSellConfirmFrame() = delete;

    struct Parts {
        engine::SlicedSprite* window = nullptr;  // a child of the state, its animated window
        MoneyPanel* coins = nullptr;             // in the window
        MoneyPanel* points = nullptr;
        CircleButton* yes = nullptr;  // children of the state, animating in
        CircleButton* no = nullptr;
        vantor::FastScrollView* stripView = nullptr;  // in the window, scrolling sideways
    };

    // Builds the frame on `state`; false (with whatever was made left to the state) on failure.
    static bool build(State* state, const std::string& title, int yesEvent, int noEvent, std::int64_t coins,
                      std::int64_t points, Parts& out);
    // Pushes the yes/no question with the red warning of `warningKey` over "txt_multisell_confirm";
    // `confirmed` runs only on yes.
    static void confirmRare(const std::string& warningKey, std::function<void()> confirmed);
};

}  // namespace tovra
