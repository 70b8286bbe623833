// tovra::ConfirmAgeDialog: the yes/no question of the age registration: with a birth date text
// of exactly 10 characters ("YYYY-MM-DD") whether that date is right, otherwise whether the
// player is 20 or over. Yes closes with (901, 0), no with (902, 0). Main thread only.
#pragma once

#include <string>

#include "ui/YesNoDialog.h"

namespace tovra {

class ConfirmAgeDialog : public YesNoDialog {
public:
    static constexpr int EVENT_YES = 901;
    static constexpr int EVENT_NO = 902;

    static ConfirmAgeDialog* create();
    static ConfirmAgeDialog* create(const std::string& birthDate);
    using YesNoDialog::init;
    virtual bool init(const std::string& birthDate);

    void yes() override;
    void no() override;

    // The question asked for a date text.
    static std::string questionFor(const std::string& birthDate);
    const std::string& getBirthDate() const { return birthDate; }

protected:
    ConfirmAgeDialog() = default;

private:
    void close(int answer);

    std::string birthDate;
    bool closing = false;
};

}  // namespace tovra
