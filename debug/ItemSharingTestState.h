// tovra::ItemSharingTestState: the item-sharing test of the debug menu ("SharingItemTestState"):
// one row per sharing pattern of the master, in master order, labelled "id:item name(count:n)",
// whose event is the pattern's item id. A tap acts at once: the pattern of that item id (the
// first in master order when two share it) opens, in mode 0, the sharing notice dialog with
// count 0, in mode 1 the item-sharing screen given that pattern with count 0. Both are pushed
// with an empty callback. The close button (999) pops the running scene. Main thread only.
#pragma once

#include <string>

#include "debug/TestMenuState.h"

namespace tovra {

class ItemSharingTestState : public TestMenuState {
public:
    enum Mode : int { MODE_DIALOG = 0, MODE_LIST = 1 };
    static constexpr int EVENT_CLOSE = 999;

    static ItemSharingTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::ItemSharingTestState"; }
    void setMode(int value) { mode = value; }
    int getMode() const { return mode; }

    // The rows: one per sharing pattern.
    static TestMenuWindow::Rows menuRows();
    // Opens what the current mode opens for the pattern of that item id.
    void openPattern(int itemId);

protected:
    ItemSharingTestState() = default;

private:
    int mode = MODE_DIALOG;
};

}  // namespace tovra
