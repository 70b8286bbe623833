// tovra::CodeInputDialog: the base of the dialogs that take a code and send it to the server:
// a yes/no question lifted 50 with yes disabled, a one-row code field on the text-field frame
// under it and a red warning above the field. Yes is enabled for 1 to maxBytes bytes; the
// warning shows from maxBytes + 1 bytes on (bytes, as the server limits codes). Yes or no
// tapped while the field's keyboard comes up, or while a request runs, is ignored; no closes
// the dialog with no event. The subclass sends the code from yes() with takeCodeToSend() and
// calls restoreButtons() after a refusal, so the typed code stays for correction.
//
// Leaving the scene detaches the dialog from its field and switches the engine's touch
// dispatch off (the unlock after the out-animation switches it on again); resuming attaches it
// and switches dispatch on. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/TextField.h"
#include "ui/YesNoDialog.h"

class EditBoxExtend;

namespace tovra {

class DefaultLabel;

class CodeInputDialog : public YesNoDialog, public engine::TextFieldDelegate {
public:
    // Children of the dialog window.
    enum CodeTag : int { TAG_FIELD = 10, TAG_WARNING = 11 };

    ~CodeInputDialog() override;

    void no() override;
    void onExit() override;
    void onResume() override;

    void editingDidBegin(engine::TextField*) override {}
    void editingDidEnd(engine::TextField*) override {}
    void textChanged(engine::TextField* field, const std::string& text) override;
    void returned(engine::TextField*) override {}

    EditBoxExtend* getField() const { return field_; }
    DefaultLabel* getWarning() const { return warning_; }
    const std::string& getWarningText() const { return warningText_; }

protected:
    CodeInputDialog() = default;

    // The dialog with `question`, a field of at most `fieldLength` characters and the warning
    // "txt_warning_char_length" with "#1#" = maxBytes; plays "se_open".
    bool initCodeInput(const std::string& question, int maxBytes, int fieldLength);
    bool keyboardMoving() const;
    // The code to send, with both buttons animated out and the dialog waiting; "" when yes is
    // to be ignored now (keyboard coming up, a request running, an empty or over-long code).
    std::string takeCodeToSend();
    // After a refused code: both buttons back, no longer waiting.
    void restoreButtons();

    // Expires with the dialog, for the callbacks of its requests.
    std::weak_ptr<bool> aliveToken() const { return alive_; }

private:
    int maxBytes_ = 0;
    EditBoxExtend* field_ = nullptr;
    DefaultLabel* warning_ = nullptr;
    std::string warningText_;
    bool waiting_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tovra
