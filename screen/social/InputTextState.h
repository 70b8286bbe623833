// tovra::InputTextState: the modal window in which the player writes the text of a post before
// the share screen sends it: the service's icon, a one-row edit box and, below it, a fixed text
// appended to what the player writes. When the box starts empty a tick box lets the player leave
// the fixed text out. OK is possible only while the box holds text, and OK or cancel tapped
// while the keyboard is still opening or closing is ignored.
//
// Closes with (301, 0) for OK and (302, 0) for cancel; the opener then reads getInputText().
// Main thread only.
#pragma once

#include <string>

#include "app/State.h"
#include "platform/engine/TextField.h"

class EditBoxExtend;

namespace tovra {

class Window;

class InputTextState : public State, public engine::TextFieldDelegate {
public:
    enum Event : int { EVENT_OK = 301, EVENT_CANCEL = 302, EVENT_APPEND = 303 };
    // Children of the window.
    enum Tag : int { TAG_EDIT_BOX = 1, TAG_FIXED_TEXT = 2, TAG_OK = 3, TAG_CANCEL = 4, TAG_TICK_BOX = 5 };

    static InputTextState* create(const std::string& iconPath, const std::string& editText,
                                  const std::string& appendedText, bool showTickBox);
    using State::init;
    virtual bool init(const std::string& iconPath, const std::string& editText, const std::string& appendedText,
                      bool showTickBox);
    ~InputTextState() override;

    // With append off the typed text; with append on the typed text, "\n" when it is not
    // empty, then the fixed text. Empty when the box or the label is missing.
    std::string getInputText() const;
    bool getAppend() const { return append_; }

    void update(float dt) override;
    void onExit() override;
    void onResume() override;

    void editingDidBegin(engine::TextField*) override {}
    void editingDidEnd(engine::TextField*) override {}
    void textChanged(engine::TextField* field, const std::string& text) override;
    void returned(engine::TextField*) override {}

    Window* getWindowNode() const { return window_; }
    EditBoxExtend* getEditBox() const { return editBox_; }

protected:
    InputTextState() = default;

private:
    void close(int event);

    Window* window_ = nullptr;         // held by the engine's child reference
    EditBoxExtend* editBox_ = nullptr;  // in the window
    bool append_ = true;
    bool closing_ = false;
};

}  // namespace tovra
