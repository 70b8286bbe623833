// CounterButton: a press-and-hold button. Press-down posts (event, param) once (with the
// state's update(0); the same pair when global), then a 0.03 s timer repeats it, faster the
// longer the finger stays: 0.12, 0.18 and 0.24 s after the press, then every 0.03 s. The
// release, a cancellation or sliding off (at the next tick) stops it without one more post.
// The fourth create argument switches the "se_count" 0.15 sound of the press and of every
// repeat (on in the three-argument form). Disabled: the face at opacity 96, nothing repeats;
// enabling a button that is enabled already leaves a hold repeating.
#pragma once

#include <string>

#include "ui/Button.h"

namespace engine {
class Sprite;
}

class CounterButton : public Button {
public:
    static constexpr float REPEAT_SECONDS = 0.03f;

    static CounterButton* create(const std::string& texture, int event, int param);
    static CounterButton* create(const std::string& texture, int event, int param, bool sound);

    using Button::init;
    virtual bool init(const std::string& texture, int event, int param, bool sound);
    virtual void onPressTimer(float dt);

    void setEnabled(bool flag) override;
    void setColor(const engine::Rgb& colour) override;
    bool getSound() const { return sound; }
    int getEvent() const { return event; }
    int getParam() const { return param; }
    engine::Sprite* getMainSprite() const { return mainSprite; }

    void onPress(bool down) override;
    void onPressOut() override;
    void animIdle() override;
    void animIn() override {}
    void animOut() override {}
    void animPressIn() override;
    void animPressOut() override;

protected:
    CounterButton() = default;

private:
    void post();
    void stopRepeat();

    int countdown = 0;
    int step = 5;
    int event = 0;
    int param = 0;
    bool sound = true;
    engine::Sprite* mainSprite = nullptr;  // children
    engine::Sprite* highlightSprite = nullptr;
};
