// AvatarSerifButton: a speech-bubble button beside a met avatar: hello (with the turns it
// gives), together, or map. A tap posts (event, 0) to the current state only, without sound or
// update. Main thread only.
#pragma once

#include "ui/Button.h"

class AvatarSerifButton : public Button {
public:
    using Type = int;
    static constexpr Type HELLO = 0;
    static constexpr Type TOGETHER = 1;
    static constexpr Type MAP = 2;
    static constexpr int BUBBLE_TAG = 1;
    static constexpr int BUBBLE_SPRITE_TAG = 2;

    static AvatarSerifButton* createAlle(int event, int turns);
    static AvatarSerifButton* createTogether(int event);
    static AvatarSerifButton* createMap(int event);
    static AvatarSerifButton* create(Type type, int event, int turns);

    using Button::init;
    virtual bool init(Type type, int event, int turns);

    void onPress(bool down) override;
    void animIn() override;
    void animIdle() override;
    void animPressIn() override;
    void animPressOut() override;
    void animOut() override;

    engine::Node* getBubble() const { return getChildByTag(BUBBLE_TAG); }
    int getEvent() const { return event; }

protected:
    AvatarSerifButton() = default;

private:
    int event = 0;
};
