// tovra::PresetListState: the screen of the player's equipment presets, one row per preset
// (1 to 5). A row's select button (event 2) makes that preset the current one through the
// server and reloads the rows on success; its edit button (event 3) opens that preset's sheet.
// The close button (event 1) closes it with (0, 0). This least form has no entrance effects of
// its own; the preset screens complete it in place. Main thread only.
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
};

}  // namespace tovra
