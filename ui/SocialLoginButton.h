// SocialLoginButton: the publisher-platform login button (a green nine-patch with the platform
// icon and "txt_kivo_login"). It posts (event, 0) to the current state already when the finger
// goes down, once a press: the screens read their event each frame and start the login then, so
// a second post at the release would start a second login (and, when it fails, a second
// notice). No sound, no update, no animation. Main thread only.
#pragma once

#include "ui/Button.h"

namespace engine {
class SlicedSprite;
}

class SocialLoginButton : public Button {
public:
    static SocialLoginButton* create(int event);

    using Button::init;
    virtual bool init(int event);
    void onPress(bool down) override;

    engine::SlicedSprite* getBackground() const { return background; }
    int getEvent() const { return event; }

protected:
    SocialLoginButton() = default;

private:
    int event = 0;
    engine::SlicedSprite* background = nullptr;  // child
};
