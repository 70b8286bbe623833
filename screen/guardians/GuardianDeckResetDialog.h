// tovra::GuardianDeckResetDialog: asks whether the deck being edited is to be emptied (its name
// followed by "txt_reset_deck"); yes sends "guardian/deck/delete" for it through the deck
// manager, which empties the stored deck first, and closes when the answer is in, whatever it
// is; no closes. Main thread only.
#pragma once

#include <string>

#include "ui/YesNoDialog.h"

namespace tovra {

class GuardianDeckResetDialog : public YesNoDialog {
public:
    static GuardianDeckResetDialog* create(const std::string& deckName);
    void yes() override;
    void no() override;
    using YesNoDialog::init;
    virtual bool init(const std::string& deckName);

protected:
    GuardianDeckResetDialog() = default;

private:
    bool closing = false;
};

}  // namespace tovra
