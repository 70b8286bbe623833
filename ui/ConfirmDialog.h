// tovra::ConfirmDialog: the plain confirmation. Yes or no animates both buttons and the dialog
// out, then the dialog leaves (401, 0) for yes or (402, 0) for no as its own last event and
// pops itself, so the opener's callback receives the answer.
#pragma once

#include <string>

#include "ui/YesNoDialog.h"

namespace tovra {

class ConfirmDialog : public YesNoDialog {
public:
    static constexpr int EVENT_CONFIRM_YES = 401;
    static constexpr int EVENT_CONFIRM_NO = 402;

    static ConfirmDialog* create(const std::string& text, bool backdrop, Gravity gravity);

    using YesNoDialog::init;
    virtual bool init(const std::string& text, bool backdrop, Gravity gravity);
    void yes() override;
    void no() override;

protected:
    ConfirmDialog() = default;
    // For dialogs of the same behaviour that close with other answers.
    ConfirmDialog(int yesAnswer, int noAnswer) : yesAnswer(yesAnswer), noAnswer(noAnswer) {}

private:
    void close(int answer);

    int yesAnswer = EVENT_CONFIRM_YES;
    int noAnswer = EVENT_CONFIRM_NO;
    bool closing = false;
};

}  // namespace tovra
