// MessageButton: the text button: a DefaultLabel centred on a white or grey nine-slice window
// of the button's size. The font size is 28 below a height of 80 and 16 at 48 or less (else
// 32). A tap plays "se_click" 0.3 and only sets (event, param) on the current state, which
// reads it in its next frame (no update(0)); a global button posts (event, param) to the
// mailbox. Then the pressed callback. Disabled, the whole button shows at opacity 96.
#pragma once

#include <functional>
#include <string>

#include "ui/Button.h"

namespace engine {
class SlicedSprite;
}
namespace tovra {
class DefaultLabel;
}

class MessageButton : public Button {
public:
    using Callback = std::function<void()>;

    static MessageButton* create(const std::string& text, int event);
    static MessageButton* create(const std::string& text, int event, int param);
    static MessageButton* create(const std::string& text, int event, const engine::Size& size);
    static MessageButton* create(const std::string& text, int event, int param, const engine::Size& size,
                                 bool isWhite);

    using Button::init;
    virtual bool init(const std::string& text, int event, int param, const engine::Size& size, bool isWhite);
    virtual Callback getOnPressedCallback() const { return onPressedCallback; }
    virtual void setOnPressedCallback(Callback callback) { onPressedCallback = std::move(callback); }

    void setText(const std::string& text);
    void setFontSize(int size);
    // Tints the window.
    void setColor(const engine::Rgb& colour) override;
    void setEnabled(bool flag) override;

    int getFontSize() const { return fontSize; }
    int getEvent() const { return event; }
    int getParam() const { return param; }
    void setParam(int value) { param = value; }
    engine::SlicedSprite* getWindow() const { return window; }
    tovra::DefaultLabel* getLabel() const { return label; }

    void onPress(bool down) override;
    void animPressIn() override;
    void animPressOut() override;

protected:
    MessageButton() = default;

private:
    Callback onPressedCallback;
    engine::SlicedSprite* window = nullptr;  // child
    int event = 0;
    int param = 0;
    int fontSize = 32;
    engine::Size size;
    tovra::DefaultLabel* label = nullptr;  // child of the window
};
