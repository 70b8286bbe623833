// ProgressSlider: a plain progress bar of a value against a fixed maximum of 100. Main thread
// only.
#pragma once

#include "app/ViewBase.h"

namespace engine {
class ProgressBar;
}

class ProgressSlider : public ViewBase {
public:
    static constexpr int FILL_TAG = 1;
    static constexpr int FRAME_TAG = 2;

    static ProgressSlider* create(int width);

    using ViewBase::init;
    virtual bool init(int width);
    void setValue(int value);
    int getValue() const { return value; }
    engine::ProgressBar* getFill() const;

protected:
    ProgressSlider() = default;

private:
    float width = 0.f;
    int value = 0;
    int maximum = 100;
};
