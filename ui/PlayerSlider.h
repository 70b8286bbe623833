// PlayerSlider: a 500-wide single hit-point bar with an entrance animation (state 0); changes of
// percentage run over 0.25 s from the last one. No screen places it yet. Main thread only.
#pragma once

#include "app/ViewBase.h"

namespace engine {
class ProgressBar;
}

class PlayerSlider : public ViewBase {
public:
    using State = int;
    static constexpr int FILL_TAG = 123;
    static constexpr int FRAME_TAG = 2;

    static PlayerSlider* create();

    bool init() override;
    void onEnter() override { ViewBase::onEnter(); }
    void onExit() override { ViewBase::onExit(); }
    void setState(State state);
    void setPercentage(float percentage);
    void animIn();
    engine::ProgressBar* getFill() const;

protected:
    PlayerSlider() = default;

private:
    float width = 500.f;
    float lastPercentage = 100.f;
};
