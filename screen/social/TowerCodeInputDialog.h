// tovra::TowerCodeInputDialog: shows the player's own tower code (a tap copies it to the system
// pasteboard) and takes another player's code, which the server registers among the player's
// map players ("tower/code/set"). Yes is enabled for 1 to 8 bytes; the field takes at most 9,
// and a ninth raises the length warning. Yes or no tapped while the keyboard opens or closes is
// ignored. On success TowerCodeSuccessDialog replaces it and takes over the opener's callback,
// so the opener's callback runs once, when the last dialog of the chain closes. On failure the
// buttons come back and the typed code stays for correction. Main thread only.
#pragma once

#include <string>

#include "platform/engine/TextField.h"
#include "ui/YesNoDialog.h"

class EditBoxExtend;

namespace tovra {

class DefaultLabel;

class TowerCodeInputDialog : public YesNoDialog, public engine::TextFieldDelegate {
public:
    enum InputType : int { INPUT_TYPE_REGISTER = 1 };
    static constexpr int EVENT_COPY = 5;
    static constexpr int MAX_CODE_BYTES = 8;
    static constexpr int FIELD_MAX_LENGTH = 9;
    // Children of the dialog window.
    enum Tag : int { TAG_FIELD = 10, TAG_WARNING = 11, TAG_CAPTION = 12, TAG_OWN_CODE = 13 };

    static TowerCodeInputDialog* create(InputType type);
    using YesNoDialog::init;
    virtual bool init(InputType type);
    ~TowerCodeInputDialog() override;

    void update(float dt) override;
    void yes() override;
    void no() override;
    void onExit() override;
    void onResume() override;

    void editingDidBegin(engine::TextField*) override {}
    void editingDidEnd(engine::TextField*) override {}
    void textChanged(engine::TextField* field, const std::string& text) override;
    void returned(engine::TextField*) override {}

    EditBoxExtend* getField() const { return field_; }
    DefaultLabel* getWarning() const { return warning_; }

protected:
    TowerCodeInputDialog() = default;

private:
    bool keyboardMoving() const;

    InputType inputType_ = INPUT_TYPE_REGISTER;
    DefaultLabel* warning_ = nullptr;
    std::string warningText_;
    EditBoxExtend* field_ = nullptr;
    bool waiting_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tovra
