// CommonButton: the sprite button most screens use. A face (tag 1), an additive highlight copy
// (tag 2, (255, 200, 0), hidden) flashed while pressed, and an additive glow copy (tag 3,
// scale 1.1, hidden) for the additional colour. Its collider is 90 x 90 when the face is both
// narrower and lower than 90, else the face's size. A tap plays "se_click" 0.3 (when sounding),
// posts (event, param) to the current state and runs its update(0) at once, or (event, 0) to
// the global mailbox when global, then calls the pressed callback. Touch mode 1 posts at
// press-down instead; an inactive button still claims the touch but neither animates nor posts.
// The texture path goes to the engine unchanged.
#pragma once

#include <functional>
#include <string>

#include "ui/Button.h"

namespace engine {
class Sprite;
}

class CommonButton : public Button {
public:
    static constexpr float MIN_COLLIDER = 90.f;
    using Callback = std::function<void()>;

    static CommonButton* create(const std::string& texture, int event);
    static CommonButton* create(const std::string& texture, int event, int param);
    static CommonButton* create(const std::string& texture, int event, int param, bool isSound);

    using Button::init;
    virtual bool init(const std::string& texture, int event, int param, bool isSound);
    virtual Callback getOnPressedCallback() const { return onPressedCallback; }
    virtual void setOnPressedCallback(Callback callback) { onPressedCallback = std::move(callback); }
    virtual int getEvent() const { return event; }
    virtual void setEvent(int value) { event = value; }
    virtual int getParam() const { return param; }
    virtual void setParam(int value) { param = value; }
    virtual bool getIsSound() const { return isSound; }
    virtual void setIsSound(bool value) { isSound = value; }
    virtual int getTouchMode() const { return touchMode; }
    virtual void setTouchMode(int mode) { touchMode = mode; }
    // Sound, post, press-out look, then the pressed callback.
    virtual void handlePress();

    void setActive(bool flag);
    bool getActive() const { return active; }
    void setVisible(bool visible) override;
    void setAnchorPoint(const engine::Vec2& anchor) override;
    // Tints the face.
    void setColor(const engine::Rgb& colour) override;
    void setFlashColor(const engine::Rgb& colour);
    void setFlippedY(bool flipped);
    void setTexture(const std::string& path);
    void setAntiAlias(bool smooth);
    void setAdditionalColor(const engine::Rgb& colour, float duration, uint8_t opacity);
    void hideAdditionalColor(float duration);
    void setScaleAnim(bool flag) { scaleAnim = flag; }
    bool getScaleAnim() const { return scaleAnim; }
    void setEventAndParam(int newEvent, int newParam) {
        event = newEvent;
        param = newParam;
    }
    bool getIsAdditionalColorShown() const { return isAdditionalColorShown; }
    engine::Size getMainTextureSize() const;
    engine::Rect getMainTextureBoundingBox() const;

    engine::Sprite* getMainSprite() const { return mainSprite; }
    engine::Sprite* getHighlightSprite() const { return highlightSprite; }
    engine::Sprite* getGlowSprite() const { return glowSprite; }

    void onPress(bool down) override;
    void animIn() override;
    void animOut() override;
    void animPressIn() override;
    void animPressOut() override;

protected:
    CommonButton() = default;

private:
    Callback onPressedCallback;
    int event = 0;
    int param = 0;
    engine::Sprite* mainSprite = nullptr;  // children
    bool isSound = true;
    int touchMode = 0;
    bool scaleAnim = true;
    bool active = true;
    engine::Sprite* highlightSprite = nullptr;
    engine::Sprite* glowSprite = nullptr;
    bool isAdditionalColorShown = false;
};
