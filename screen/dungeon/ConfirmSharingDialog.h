// tovra::ConfirmSharingDialog: the notice that the item just obtained belongs to an item-sharing
// event (share it with friends): the item's picture growing in with a twinkle and the
// pattern's text filled with the item's name, the friend count, the event's name (empty unless
// the item is an event tower's ticket) and its end date. Answers 1 (yes) or 2 (no).
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/YesNoDialog.h"

class ItemImage;

namespace tovra {

class MasterSharingPatternModel;

class ConfirmSharingDialog : public YesNoDialog {
public:
    static constexpr int ANSWER_YES = 1;
    static constexpr int ANSWER_NO = 2;

    static ConfirmSharingDialog* create(std::shared_ptr<MasterSharingPatternModel> pattern, int endTime);

    using YesNoDialog::init;
    virtual bool init(std::shared_ptr<MasterSharingPatternModel> pattern, int endTime);
    void yes() override;
    void no() override;
    std::string getName() const override { return "tovra::ConfirmSharingDialog"; }

    const std::string& getText() const { return text; }

protected:
    ConfirmSharingDialog() = default;

private:
    void answer(int event);

    ItemImage* itemImage = nullptr;  // child
    std::string text;
    bool answering = false;
};

}  // namespace tovra
