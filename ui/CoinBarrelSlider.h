// CoinBarrelSlider: the coin barrel's two-value bar: a front fill over a yellow back fill, and
// a pale flash fill that blinks while setTikaTika(true). Main thread only.
#pragma once

#include "app/ViewBase.h"

namespace engine {
class ProgressBar;
}

class CoinBarrelSlider : public ViewBase {
public:
    static constexpr int FRAME_TAG = 2;

    static CoinBarrelSlider* create(int width);

    using ViewBase::init;
    virtual bool init(int width);
    void setValueFront(float fraction);
    void setValueBack(float fraction);
    void setTikaTika(bool on);

    engine::ProgressBar* getFront() const { return front; }
    engine::ProgressBar* getBack() const { return back; }
    engine::ProgressBar* getFlash() const { return flash; }

protected:
    CoinBarrelSlider() = default;

private:
    float width = 0.f;
    engine::ProgressBar* front = nullptr;  // children
    engine::ProgressBar* back = nullptr;
    engine::ProgressBar* flash = nullptr;
};
