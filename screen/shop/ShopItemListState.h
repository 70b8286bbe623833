// tovra::ShopItemListState: the in-game shop, optionally opened on a lucky box or a guardian
// box. This form keeps the box it was asked to open and closes on a tap with no event; the shop
// itself is built over it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class ShopItemListState : public State {
public:
    static ShopItemListState* create();
    bool init() override;
    void update(float dt) override;

    void setJumpToGuardianBox(bool jump) { jumpToGuardianBox_ = jump; }
    void setJumpToLuckyBox(bool jump) { jumpToLuckyBox_ = jump; }
    void setJumpBoxId(int id) { jumpBoxId_ = id; }
    bool getJumpToGuardianBox() const { return jumpToGuardianBox_; }
    bool getJumpToLuckyBox() const { return jumpToLuckyBox_; }
    int getJumpBoxId() const { return jumpBoxId_; }

protected:
    ShopItemListState() = default;

private:
    bool jumpToGuardianBox_ = false;
    bool jumpToLuckyBox_ = false;
    int jumpBoxId_ = 0;
};

}  // namespace tovra
