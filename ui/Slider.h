// Slider: a battle hit-point bar of three coloured layers, each worth a third of the maximum,
// so the bar reads in the colour of its highest non-empty layer; a layer holding anything is
// drawn at 3 % at least. setValue(target, duration, last) builds (without running) the stepped
// decrease, top layer first. A third is never less than 1, so a tiny maximum still draws.
// The static helpers are the condition-icon animations the battle gauges share.
// Main thread only.
#pragma once

#include "app/ViewBase.h"

namespace engine {
class Action;
class ProgressBar;
class Sprite;
}  // namespace engine

class Slider : public ViewBase {
public:
    static constexpr float THRETHOLD_MIN_PERCENTAGE = 3.0f;

    static Slider* create(int current, int maximum, bool wide);

    using ViewBase::init;
    virtual bool init(int current, int maximum, bool wide);
    void onEnter() override { ViewBase::onEnter(); }
    void onExit() override { ViewBase::onExit(); }

    void setValue(int value);
    engine::Action* setValue(int target, float duration, bool last);
    int getValue() const { return current; }
    int getMaximum() const { return maximum; }
    int third() const;
    engine::ProgressBar* getLayer(int layer) const;

    // The icon grows to 1.2 over 0.2 d, then shrinks to 0.5 and fades out over 0.3 d.
    static void hideIconAnimated(engine::Sprite* icon, float duration);
    // Shows the icon at its base position with the given picture, fading in over 0.15 s.
    static void showIcon(engine::Sprite* icon, const std::string& picture);
    // The icon's shake about its base position (only while it is visible).
    static void shakeIcon(engine::Sprite* icon, const engine::Vec2& base, float duration);

protected:
    Slider() = default;

private:
    int maximum = 0;
    int current = 0;
};
