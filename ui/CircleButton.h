// CircleButton: the circular action buttons by type (yes, no, arrows, escape, gem price, text,
// camera, power, image slot, lottery count). The base image is the child with tag 1; its
// decorations are its children: icon tag 2, label tag 3, number tag 4. A tap plays the chosen
// sound, else "se_no" (type 1) or "se_yes" at 0.5, and posts (event, param) with the state's
// update(0) (the same pair when global). Created disabled, it is tinted, inoperable and its
// decorations grey.
#pragma once

#include <string>

#include "ui/Button.h"

namespace engine {
class Action;
class Sprite;
}

class CircleButton : public Button {
public:
    enum Type {
        YES = 0,
        NO = 1,
        ARROW = 2,
        ARROW_BACK = 3,
        ESCAPE = 4,
        GEM = 5,
        TEXT = 6,
        CAMERA = 7,
        POWER = 8,
        IMAGE = 9,
        LOTTERY = 10,
    };
    static constexpr int BASE_TAG = 1;
    static constexpr int ICON_TAG = 2;
    static constexpr int LABEL_TAG = 3;
    static constexpr int NUMBER_TAG = 4;

    static CircleButton* create(int type, int event);
    static CircleButton* create(int type, int event, bool enabled);
    static CircleButton* create(int type, int event, int value, bool enabled);
    static CircleButton* create(int type, int event, const std::string& text, int value, bool enabled);

    virtual int getEvent() const { return event; }
    virtual void setEvent(int value) { event = value; }
    virtual int getParam() const { return param; }
    virtual void setParam(int value) { param = value; }
    using Button::init;
    virtual bool init(int type, int event, const std::string& text, int value, bool enabled);

    void setEnabled(bool flag) override;
    void setGem(int value, bool enabled);
    void setGemEvent(int code) { event = code; }
    void setOnPressSound(const std::string& name, float volume);
    // The node inside the circular mask (type 9 only), for a picture.
    engine::Sprite* getMaskedImage() const { return maskedImage; }
    engine::Action* getInAction() const;
    engine::Action* getOutAction() const;
    int getType() const { return type; }
    engine::Sprite* getBaseImage() const { return baseImage; }

    void onPress(bool down) override;
    void animIdle() override;
    void animIn() override;
    void animOut() override;
    void animPressIn() override;
    void animPressOut() override;

protected:
    CircleButton() = default;

private:
    void addDecorations(const std::string& text, int value, bool enabled);

    int event = 0;
    int param = 0;
    std::string pressSound;
    float pressSoundVolume = 0.5f;
    int type = YES;
    engine::Sprite* maskedImage = nullptr;  // inside the clip node (type 9)
    engine::Sprite* baseImage = nullptr;    // child
};
