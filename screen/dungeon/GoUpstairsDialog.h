// tovra::GoUpstairsDialog: at the goal room of a floor, asks whether to go up to the next floor
// (the question is the game text of the key it is made with). Yes pops the dialog and then
// posts global event 14 (the dungeon scene goes upstairs); no only pops, leaving the player on
// the goal room. Either closes with (0, 0). Main thread only.
#pragma once

#include <string>

#include "ui/YesNoDialog.h"

namespace tovra {

class GoUpstairsDialog : public YesNoDialog {
public:
    static constexpr int GO_UPSTAIRS_EVENT = 14;

    static GoUpstairsDialog* create(const std::string& textKey);

    using YesNoDialog::init;
    virtual bool init(const std::string& textKey);
    void yes() override;
    void no() override;
    std::string getName() const override { return "tovra::GoUpstairsDialog"; }

    const std::string& getTextKey() const { return textKey; }

protected:
    GoUpstairsDialog() = default;

private:
    void close(bool goUp);

    std::string textKey;
    bool closing = false;
};

}  // namespace tovra
