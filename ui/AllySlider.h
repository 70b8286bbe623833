// tovra::AllySlider: the hit points of the avatar (wide) or a guardian (narrow, drawn at half
// scale): a fill over a red trail. An animated change tweens the fill; a critical one drops the
// fill at once and drains the blinking trail behind it, and getCurrentValue reads where the
// drain has got to. It also has a heal, a flash and a condition icon. A maximum of 0 shows an
// empty fill. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "app/ViewBase.h"
#include "platform/engine/RefCounted.h"

namespace engine {
class Action;
class ProgressBar;
class Sprite;
}  // namespace engine

namespace tovra {

class AllySlider : public ViewBase {
public:
    enum ConditionIconPos : int { BELOW = 1, ABOVE = 2 };
    static constexpr int FILL_TAG = 1;
    static constexpr int TRAIL_TAG = 2;
    static constexpr int FLASH_TAG = 3;

    static AllySlider* create(int current, int maximum, bool wide);

    using ViewBase::init;
    virtual bool init(int current, int maximum, bool wide);

    void setValue(int value);
    void setValue(int value, float duration, std::function<void()> callback, bool critical);
    void cure(float duration, std::function<void()> callback);
    void resetMaxHp(int maximum, int current);
    int getMaxHp() const { return maximum; }
    int getCurrentValue() const;
    bool isCritical() const { return critical; }
    void stopAllAnimations();
    void stopCriticalAnimation();
    void visibleConditionIcon(bool show, const std::string& picture, int position, float duration);
    void hideConditionIcon();
    void shakeConditionIcon(float duration);
    void emissionSlider();

    engine::ProgressBar* getFill() const;
    engine::ProgressBar* getTrail() const;
    engine::Sprite* getConditionIcon() const { return icon; }
    engine::Sprite* getFlashBar() const { return flash; }

protected:
    AllySlider() = default;

private:
    float percentOf(int value) const;

    int maximum = 0;
    int current = 0;
    bool critical = false;
    bool wide = false;
    engine::RefPtr<engine::Action> drain;
    engine::Sprite* icon = nullptr;  // children
    engine::Vec2 iconBase;
    engine::Sprite* flash = nullptr;
    float width = 350.f;
};

}  // namespace tovra
