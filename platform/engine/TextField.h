// TextField: the one-line (or numeric, or free) text edit box over a nine-slice background.
// Headless keyboard: a tap (touch-up inside) first runs the TouchUpInside handlers, then opens
// the keyboard: editingDidBegin, then after the keyboard delay (default 0: at once)
// keyboardWillShow and keyboardDidShow. One keyboard exists: opening another field closes the
// first. testing::typeText replaces the text (cut to the maximum length in code points) and
// reports textChanged; testing::pressReturn reports returned, editingDidEnd and the hide
// notifications; testing::closeKeyboard only ends editing and hides. setText is never cut.
// The field takes part in touch dispatch with a swallowing listener (a disabled field claims
// nothing). Backgrounds: the pressed one while a touch is down, the disabled one while
// disabled, each only when given (else the normal one). Anchor (0.5, 0.5). Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace engine {

class Label;
class SlicedSprite;
class Touch;
class TextField;

enum class ControlEvent { TouchDown, TouchUpInside, TouchUpOutside, EditingDidBegin, EditingDidEnd, ValueChanged };

struct KeyboardInfo {
    Rect begin;
    Rect end;
    float duration = 0.25f;
};

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual void editingDidBegin(TextField* field) { (void)field; }
    virtual void editingDidEnd(TextField* field) { (void)field; }
    virtual void textChanged(TextField* field, const std::string& text) { (void)field; (void)text; }
    virtual void returned(TextField* field) = 0;
};

class TextField : public Node {
public:
    enum class InputMode { Any, SingleLine, Numeric };
    enum class ReturnType { Default, Done, Send, Search, Go, Next };
    enum class BackgroundState { Normal, Highlighted, Disabled };
    using Handler = std::function<void(Node* sender, ControlEvent event)>;

    // Null without a normal background.
    static TextField* create(const Size& size, SlicedSprite* normal, SlicedSprite* pressed = nullptr,
                             SlicedSprite* disabled = nullptr);

    virtual bool initWithSizeAndBackground(const Size& size, SlicedSprite* normal);
    void setBackgroundForState(BackgroundState state, SlicedSprite* background);

    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    void setPlaceholder(const std::string& text);
    const std::string& getPlaceholder() const { return m_placeholder; }
    void setFont(const std::string& path, int size);
    void setFontColor(const Rgba& colour);
    void setPlaceholderFont(const std::string& path, int size);
    void setPlaceholderFontColor(const Rgba& colour);
    // Code points; 0 or less = no limit. Applies to typed input only.
    void setMaxLength(int length) { m_maxLength = length; }
    int getMaxLength() const { return m_maxLength; }
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    InputMode getInputMode() const { return m_inputMode; }
    // A secret field shows one '*' per code point instead of the text; getText() is unchanged.
    void setPasswordMode(bool secret);
    bool isPasswordMode() const { return m_password; }
    void setReturnType(ReturnType type) { m_returnType = type; }
    ReturnType getReturnType() const { return m_returnType; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Null detaches.
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    TextFieldDelegate* getDelegate() const { return m_delegate; }

    void addHandler(ControlEvent event, Handler handler);
    bool isEditing() const { return m_editing; }
    // The background shown now.
    SlicedSprite* shownBackground() const;
    // The label that shows the text or the placeholder.
    Label* textLabel() const { return m_label; }

    // Keyboard notifications (overridable; the base does nothing).
    virtual void keyboardWillShow(const KeyboardInfo& info) { (void)info; }
    virtual void keyboardDidShow(const KeyboardInfo& info) { (void)info; }
    virtual void keyboardWillHide(const KeyboardInfo& info) { (void)info; }
    virtual void keyboardDidHide(const KeyboardInfo& info) { (void)info; }

    // Opens or closes the keyboard for this field (what a tap and the return key do).
    void openKeyboard();
    void closeKeyboard();
    // The typed-input path: the text cut to the maximum length, then textChanged.
    void insertTypedText(const std::string& text);
    void pressReturn();

    void onExit() override;
    static void setKeyboardDelay(float seconds);
    static float keyboardDelay();
    // The field whose keyboard is open, or null.
    static TextField* keyboardOwner();

protected:
    TextField() = default;


private:
    bool onTouchBegan(Touch& touch);
    void onTouchEnded(Touch& touch);
    void fire(ControlEvent event);
    void refresh();
    bool contains(const Vec2& world) const;

    std::string m_text;
    std::string m_placeholder;
    std::string m_fontPath;
    int m_fontSize = 24;
    Rgba m_fontColor = Rgba::White;
    std::string m_placeholderFontPath;
    int m_placeholderFontSize = 24;
    Rgba m_placeholderColor{128, 128, 128, 255};
    int m_maxLength = 0;
    InputMode m_inputMode = InputMode::Any;
    ReturnType m_returnType = ReturnType::Default;
    bool m_enabled = true;
    bool m_password = false;
    bool m_pressed = false;
    bool m_editing = false;
    TextFieldDelegate* m_delegate = nullptr;
    std::vector<std::pair<ControlEvent, Handler>> m_handlers;
    SlicedSprite* m_normal = nullptr;      // children
    SlicedSprite* m_highlighted = nullptr;
    SlicedSprite* m_disabled = nullptr;
    Label* m_label = nullptr;
};

namespace testing {
void typeText(TextField* field, const std::string& text);
void pressReturn(TextField* field);
// Hides the keyboard of whichever field has it.
void closeKeyboard();
void setKeyboardDelay(float seconds);
}  // namespace testing

}  // namespace engine
