// AchievementSlider: progress toward an achievement's norm. A progress at or past the norm shows
// a full bar; with a norm of 0 a progress of 0 or more is full and a negative one empty.
// Main thread only.
#pragma once

#include "app/ViewBase.h"

namespace engine {
class ProgressBar;
}

class AchievementSlider : public ViewBase {
public:
    static constexpr int FILL_TAG = 1;
    static constexpr int FRAME_TAG = 2;

    static AchievementSlider* create(int width);

    using ViewBase::init;
    virtual bool init(int width);
    virtual int getNorm() const { return norm; }
    virtual void setNorm(int value) { norm = value; }
    void setProgress(int progress);
    engine::ProgressBar* getFill() const;

protected:
    AchievementSlider() = default;

private:
    float width = 0.f;
    int norm = 0;
};
