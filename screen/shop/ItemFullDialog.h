// tovra::ItemFullDialog: the warning "txt_item_over" that the carried items are full, asking
// whether to make room. Yes closes with (1234, 0), no with (1235, 0). Main thread only.
#pragma once

#include <string>

#include "ui/ConfirmDialog.h"

namespace tovra {

class ItemFullDialog : public ConfirmDialog {
public:
    static ItemFullDialog* create();

    bool init() override;
    std::string getName() const override { return "tovra::ItemFullDialog"; }

protected:
    ItemFullDialog() : ConfirmDialog(EVENT_YES, EVENT_NO) {}
};

}  // namespace tovra
