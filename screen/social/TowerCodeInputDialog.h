// tovra::TowerCodeInputDialog: shows the player's own tower code (a tap copies it to the system
// pasteboard) and takes another player's code, which the server registers among the player's
// map players ("tower/code/set"). Yes is enabled for 1 to 8 bytes; the field takes at most 9,
// and a ninth raises the length warning. Yes or no tapped while the keyboard opens or closes is
// ignored. On success TowerCodeSuccessDialog replaces it and takes over the opener's callback,
// so the opener's callback runs once, when the last dialog of the chain closes. On failure the
// buttons come back and the typed code stays for correction. Main thread only.
#pragma once

#include "ui/CodeInputDialog.h"

namespace tovra {

class TowerCodeInputDialog : public CodeInputDialog {
public:
    enum InputType : int { INPUT_TYPE_REGISTER = 1 };
    static constexpr int EVENT_COPY = 5;
    static constexpr int MAX_CODE_BYTES = 8;
    static constexpr int FIELD_MAX_LENGTH = 9;
    // Children of the dialog window (the field and the warning: CodeInputDialog's tags).
    enum Tag : int { TAG_CAPTION = 12, TAG_OWN_CODE = 13 };

    static TowerCodeInputDialog* create(InputType type);
    using YesNoDialog::init;
    virtual bool init(InputType type);

    void update(float dt) override;
    void yes() override;

protected:
    TowerCodeInputDialog() = default;

private:
    InputType inputType_ = INPUT_TYPE_REGISTER;
};

}  // namespace tovra
