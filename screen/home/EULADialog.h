// tovra::EULADialog: the terms-of-use consent of a first run: the consent text in a white
// window, text buttons for the terms page (event 1) and for taking over data from another
// device (event 3), and a pulsing OK button (event 2, tag 1) that records the consent.
//
// Consent stores "firstRun" = false at once, shrinks the dialog away and then posts global
// event 11; the dialog does not pop itself (its opener goes on from event 11). While the
// migration code entry is open the OK button is hidden. No title step opens it; the debug
// menu does. Main thread only.
#pragma once

#include "app/State.h"

class CommonButton;

namespace engine {
class Node;
}

namespace tovra {

class EULADialog : public State {
public:
    static constexpr int TAG_CONTENTS = 0;
    static constexpr int TAG_OK = 1;
    static constexpr int EVENT_OPEN_EULA = 1;
    static constexpr int EVENT_OK = 2;
    static constexpr int EVENT_MIGRATION = 3;
    static constexpr int EVENT_TERMS_ACCEPTED = 11;  // global

    static EULADialog* create();

    bool init() override;
    void update(float dt) override;

    // Records the consent, shrinks the dialog and posts global event 11.
    virtual void consentDidClick();
    // The terms page.
    virtual void openEulaDidClick();
    // The migration code entry, with the OK button hidden until it closes.
    virtual void migrationDidClick();

    engine::Node* getContents() const { return contents_; }
    CommonButton* getOkButton() const { return okButton_; }

protected:
    EULADialog() = default;

private:
    engine::Node* contents_ = nullptr;  // a child
    CommonButton* okButton_ = nullptr;  // in the contents
};

}  // namespace tovra
