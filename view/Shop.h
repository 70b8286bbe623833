// tovra::Shop: the flying shop of the home field: a shop button (sets (6, 0) on the current
// state) under a propeller that spins, folds or stands still, and a hanging board that swings
// in and out. Main thread only.
#pragma once

#include "app/ViewBase.h"

class CommonButton;

namespace engine {
class Sprite;
}

namespace tovra {

class Shop : public ViewBase {
public:
    static constexpr int SHOP_EVENT = 6;
    static constexpr float FRAME_WIDTH = 128.f;
    static constexpr float FRAME_HEIGHT = 105.f;

    static Shop* create();
    bool init() override;

    // The board swings in from a tilt of -120 (true) or -90 degrees, then sways gently.
    void showBoard(bool steep);
    void hideBoard();
    void spinPropeller();
    void foldPropeller();
    void stopPropeller(bool propellerVisible);

    ViewBase* getBody() const { return body; }
    engine::Sprite* getPropeller() const { return propeller; }
    engine::Sprite* getBoard() const { return board; }
    CommonButton* getShopButton() const { return shopButton; }

protected:
    Shop() = default;

private:
    void resetBody();

    // Children of the shop and of its body holder.
    ViewBase* body = nullptr;
    engine::Sprite* propeller = nullptr;
    engine::Sprite* board = nullptr;
    CommonButton* shopButton = nullptr;
};

}  // namespace tovra
