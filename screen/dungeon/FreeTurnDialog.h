// tovra::FreeTurnDialog: while the story still teaches the game, the offer of free turns shown
// instead of the continue offer when the turns run out. The offer number (how often the turns
// ran out) only picks the wording: 1, 2, and 3 or more. Yes adds 10 turns at once and closes
// with (0, 0); no shows "txt_free_turn_cancel" above the dialog, which stays open, so the
// only way out is to accept. Main thread only.
#pragma once

#include <string>

#include "ui/GemNoDialog.h"

namespace tovra {

class FreeTurnDialog : public GemNoDialog {
public:
    static constexpr int FREE_TURNS = 10;
    static constexpr int TAG_MESSAGE = 10;
    // How far the buttons stand above where the base puts them.
    static constexpr float BUTTON_RAISE = 120.f;

    static FreeTurnDialog* create(int offer);
    // The main text's and the footer's keys for an offer (empty below 1).
    static std::pair<std::string, std::string> textKeys(int offer);

    using GemNoDialog::init;
    virtual bool init(int offer);
    void yes() override;
    void no() override;
    std::string getName() const override { return "tovra::FreeTurnDialog"; }

    int getCount() const { return count; }

protected:
    FreeTurnDialog() = default;

private:
    int count = 0;
    bool closing = false;
};

}  // namespace tovra
