// tovra::DungeonPorterConfirmDialog: the porter's confirmation of the checked items: yes pays
// the porter's price ("porter_cost" gems) and sends the items home through the run's porter
// action; the dialog then closes with event 3. Too few gems post the gem purchase event (49)
// and keep the dialog; a failed request keeps it too; no closes it with event 0 and sends
// nothing. Least form: a yes/no dialog with the item count and the price in its text.
// Main thread only.
#pragma once

#include <set>

#include "ui/YesNoDialog.h"

namespace tovra {

class DungeonPorterConfirmDialog : public YesNoDialog {
public:
    static constexpr int SENT = 3;
    static constexpr int GEM_PURCHASE_EVENT = 49;

    static DungeonPorterConfirmDialog* create(std::set<int> userItemIds);

    using YesNoDialog::init;
    virtual bool init(std::set<int> userItemIds);
    void yes() override;
    void no() override;
    std::string getName() const override { return "tovra::DungeonPorterConfirmDialog"; }

    int getPrice() const { return price; }

protected:
    DungeonPorterConfirmDialog() = default;

private:
    std::set<int> userItemIds;
    int price = 0;
    bool sending = false;
};

}  // namespace tovra
