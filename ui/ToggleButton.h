// tovra::ToggleButton: an on/off CommonButton. Each tap plays "se_count" 0.15 (when sounding,
// on by default), flips the state and posts the new side's pair (onEvent, onParam) or
// (offEvent, offParam) with the state's update(0) (the same pair when global). Its look: a
// check mark (tag 20, at (8, 6)) shown when on, or without one the face tinted onColor
// (engine yellow) or offColor (engine white). Off after creation.
#pragma once

#include <string>

#include "ui/CommonButton.h"

namespace tovra {

class ToggleButton : public CommonButton {
public:
    static constexpr int CHECK_TAG = 20;

    static ToggleButton* create(const std::string& texture, int onEvent, int offEvent, int onParam, int offParam);
    static ToggleButton* create(const std::string& texture, const std::string& checkTexture, int onEvent,
                                int offEvent, int onParam, int offParam);

    virtual engine::Rgb getOnColor() const { return onColor; }
    virtual void setOnColor(const engine::Rgb& colour) { onColor = colour; }
    virtual engine::Rgb getOffColor() const { return offColor; }
    virtual void setOffColor(const engine::Rgb& colour) { offColor = colour; }

    void setToggle(bool on);
    void setToggle(bool on, bool post);
    void twitchToggle();
    bool getIsToggled() const { return isToggled; }
    // The pair the next tap posts: that of the side it flips to.
    int getTapEvent() const { return isToggled ? offEvent : onEvent; }
    int getTapParam() const { return isToggled ? offParam : onParam; }

    void onPress(bool down) override;

protected:
    ToggleButton() = default;

private:
    bool initToggle(const std::string& texture, const std::string& checkTexture, int onEvent, int offEvent,
                    int onParam, int offParam);

    bool isToggled = false;
    engine::Rgb onColor = engine::Rgb::Yellow;
    engine::Rgb offColor = engine::Rgb::White;
    int onEvent = 0;
    int offEvent = 0;
    int onParam = 0;
    int offParam = 0;
};

}  // namespace tovra
