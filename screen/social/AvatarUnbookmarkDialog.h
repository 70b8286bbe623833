// tovra::AvatarUnbookmarkDialog: asks whether a bookmarked player should be removed, with that
// player's figure above the question. It only answers: (1, 0) for yes, no event for no; the
// warp map sends the removal. Main thread only.
#pragma once

#include <string>

#include "ui/YesNoDialog.h"

namespace tovra {

class AvatarUnbookmarkDialog : public YesNoDialog {
public:
    static constexpr int EVENT_REMOVE = 1;
    static constexpr int TAG_FIGURE = 3;

    static AvatarUnbookmarkDialog* create(const std::string& userId);
    using YesNoDialog::init;
    virtual bool init(const std::string& userId);
    // "txt_unbookmark" with the player's name.
    static std::string getDialogMessage(const std::string& name);

    void yes() override;
    void no() override;
    const std::string& getUserId() const { return userId_; }

protected:
    AvatarUnbookmarkDialog() = default;

private:
    void close(bool remove);

    std::string userId_;
    bool closing_ = false;
};

}  // namespace tovra
