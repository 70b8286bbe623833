// tovra::GuardianAutoRegularConfirmDialog: asks whether the regular guardians are to be chosen
// automatically ("txt_confirm_auto_regular"); answers 1234 (yes) or 1235 (no). The list screen
// does the choosing. Main thread only.
#pragma once

#include "ui/YesNoDialog.h"

namespace tovra {

class GuardianAutoRegularConfirmDialog : public YesNoDialog {
public:
    static GuardianAutoRegularConfirmDialog* create();
    bool init() override;
    void yes() override;
    void no() override;

protected:
    GuardianAutoRegularConfirmDialog() = default;

private:
    void close(int event);
    bool closing = false;
};

}  // namespace tovra
