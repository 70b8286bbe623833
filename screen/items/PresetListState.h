// tovra::PresetListState: the screen of the player's equipment presets, one row per preset
// (1 to 5). A row's select button (event 2) makes that preset the current one through the
// server ("equipment/change") and closes the list on success; a set missing its weapon, shield
// or armour is refused with a warning and nothing is sent; a failure keeps the list. Its edit
// button (event 3) opens that preset's sheet; the rows reload when the list is on top again.
// The close button (event 1) closes it with (0, 0). Main thread only.
#pragma once

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class PresetListTable;
class Window;

class PresetListState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int EVENT_SELECT = 2;
    static constexpr int EVENT_EDIT = 3;

    static PresetListState* create();

    bool init() override;
    void update(float dt) override;
    void onResume() override;

    PresetListTable* getTable() const { return table_; }
    Window* getListWindow() const { return window_; }

protected:
    PresetListState() = default;

private:
    void select(int presetId);
    void edit(int presetId);
    void close();

    Window* window_ = nullptr;  // children
    vantor::FastScrollView* scrollView_ = nullptr;
    PresetListTable* table_ = nullptr;
    bool closing_ = false;
    bool busy_ = false;  // a switch is under way
};

}  // namespace tovra
