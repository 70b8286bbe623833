// ScreenButton: an invisible rectangular button, for tap-anywhere and long-press areas and for
// the screen lock's blocker. No artwork, sound or press animation; it only sets the pair on the
// current state (no update(0)), or posts (code, 0) to the global mailbox when global.
// A button whose code is 0 posts nothing (its callbacks still run).
// Easily missed: by default its touch rectangle is `rect` itself, taken as world coordinates,
// whatever the button's position; with setIsColliderFromParentPos(true) it is the rect's size
// placed at the button's own position.
#pragma once

#include <functional>

#include "ui/Button.h"

namespace tovra {

class ScreenButton : public Button {
public:
    enum TouchMode : int {
        // `event` on the tap.
        TOUCH_MODE_TAP = 0,
        // `event` on press-down.
        TOUCH_MODE_PRESS = 1,
        // only `longPressEvent`, on the long press.
        TOUCH_MODE_LONG_PRESS = 2,
        // `event` on the tap and `longPressEvent` on the long press.
        TOUCH_MODE_TAP_AND_LONG_PRESS = 3,
    };

    // (0, 0, 1000, 1500): larger than any visible area of the 640 x 960 design screen.
    static const engine::Rect SCREEN_BUTTON_DEFAULT_RECT;

    using Callback = std::function<void()>;

    // Modes 0 and 1: (event, param) is the tap pair. Mode 2: (event, param) becomes the
    // long-press pair. Any other mode gives no button (mode 3 needs the six-value form).
    static ScreenButton* create(int touchMode, const engine::Rect& rect, int event, int param);
    static ScreenButton* create(int touchMode, const engine::Rect& rect, int event, int param,
                                int longPressEvent, int longPressParam);

    virtual bool init(int touchMode, const engine::Rect& rect, int event, int param,
                      int longPressEvent, int longPressParam);
    virtual Callback getOnPressedCallback() const { return onPressedCallback; }
    virtual void setOnPressedCallback(Callback callback) { onPressedCallback = std::move(callback); }
    virtual Callback getOnLongPressedCallback() const { return onLongPressedCallback; }
    virtual void setOnLongPressedCallback(Callback callback) { onLongPressedCallback = std::move(callback); }
    virtual bool getIsColliderFromParentPos() const { return isColliderFromParentPos; }
    virtual void setIsColliderFromParentPos(bool flag) { isColliderFromParentPos = flag; }
    virtual TouchMode getTouchMode() const { return touchMode; }
    virtual void setTouchMode(TouchMode mode) { touchMode = mode; }
    virtual int getEvent() const { return event; }
    virtual void setEvent(int value) { event = value; }
    virtual int getLongPressEvent() const { return longPressEvent; }
    virtual void setLongPressEvent(int value) { longPressEvent = value; }
    virtual int getParam() const { return param; }
    virtual void setParam(int value) { param = value; }
    virtual int getLongPressParam() const { return longPressParam; }
    virtual void setLongPressParam(int value) { longPressParam = value; }
    // Posts `event`, then calls the pressed callback.
    virtual void handlePress();
    // Calls the long-press callback, then posts `longPressEvent`.
    virtual void handleLongPress();
    virtual engine::Rect getRect() const { return rect; }

    engine::Rect getCollider() const override;
    void onPress(bool down) override;
    void onLongPress(float dt) override;

protected:
    ScreenButton() = default;

private:
    void post(int code, int value);

    Callback onPressedCallback;
    Callback onLongPressedCallback;
    bool isColliderFromParentPos = false;
    TouchMode touchMode = TOUCH_MODE_TAP;
    int event = 0;
    int longPressEvent = 0;
    int param = 0;
    int longPressParam = 0;
    engine::Rect rect;
};

}  // namespace tovra
