// tovra::Balloon: a tappable balloon on a rope with an object hanging from the rope, bobbing
// and swaying for ever (a fresh random sway every cycle, from the views' random stream), and
// bursting when the home scene runs its explosion. Balloon, rope and hanging object are
// buttons that set (3, 0) until setEventAndParam changes them. Main thread only.
#pragma once

#include <string>

#include "app/ViewBase.h"

class CommonButton;

namespace engine {
class Action;
class Sprite;
}  // namespace engine

namespace tovra {

class Balloon : public ViewBase {
public:
    enum BalloonColor : int { BALLOON_COLOR_RED = 0, BALLOON_COLOR_BLUE = 1 };
    static constexpr int DEFAULT_EVENT = 3;

    static Balloon* create();
    bool init() override;

    void runIdleAction(int swayFactor);
    void stopAction();
    void setIdleRotateAction();
    // Disables the balloon's taps at once and returns the burst, for the caller to run.
    engine::Action* getExplosionAction();
    void runExplosionAction();

    void setEnabled(bool enabled);
    bool getEnabled() const;
    void setHangedObject(const std::string& picturePath, float y, float scale);
    void setEventAndParam(int event, int param);
    // 0 red, 1 blue; any other value and the present colour change nothing.
    void setBalloonColor(int colour);
    int getBalloonColor() const { return color; }

    CommonButton* getBalloonButton() const { return balloon; }
    CommonButton* getRopeButton() const { return rope; }
    CommonButton* getHangedObject() const { return hanged; }
    engine::Sprite* getBurst() const { return burst; }

protected:
    Balloon() = default;

private:
    int swayFactor = 0;
    // Children of the balloon (the hanging object: of the rope).
    CommonButton* balloon = nullptr;
    CommonButton* rope = nullptr;
    CommonButton* hanged = nullptr;
    engine::Sprite* burst = nullptr;
    int color = BALLOON_COLOR_RED;
};

}  // namespace tovra
