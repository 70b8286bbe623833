// tovra::ItemFullDialog: the warning "txt_item_over" that the carried items are full, asking
// whether to make room. Yes closes with (1234, 0), no with (1235, 0). Main thread only.
#pragma once

#include <string>

#include "ui/YesNoDialog.h"

namespace tovra {

class ItemFullDialog : public YesNoDialog {
public:
    static ItemFullDialog* create();

    bool init() override;
    void yes() override;
    void no() override;
    std::string getName() const override { return "tovra::ItemFullDialog"; }

protected:
    ItemFullDialog() = default;

private:
    void close(int answer);
    bool closing = false;
};

}  // namespace tovra
