// EditBoxExtend: the engine's text field with a `loadingKeyboard` flag, true for 0.5 s after
// each tap that opens the keyboard (a new tap restarts the 0.5 s), so screens can ignore other
// taps while the keyboard comes up.
#pragma once

#include "platform/engine/TextField.h"

class EditBoxExtend : public engine::TextField {
public:
    static constexpr float LOADING_SECONDS = 0.5f;

    // Null without a normal background. The pressed and disabled backgrounds are optional.
    static EditBoxExtend* create(const engine::Size& size, engine::SlicedSprite* normalSprite,
                                 engine::SlicedSprite* pressedSprite = nullptr,
                                 engine::SlicedSprite* disabledSprite = nullptr);

    // The flag and the tap handler, for a box initialised another way.
    void initExtend();
    void touchDownAction(engine::Node* sender, engine::ControlEvent eventType);
    bool getLoadingKeyboard() const { return loadingKeyboard; }
    void setLoadingKeyboard(bool flag) { loadingKeyboard = flag; }

    void keyboardDidShow(const engine::KeyboardInfo& info) override;
    void keyboardDidHide(const engine::KeyboardInfo& info) override;

protected:
    EditBoxExtend() = default;

private:
    bool loadingKeyboard = false;
};
