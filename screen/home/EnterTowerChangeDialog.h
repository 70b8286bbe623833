// tovra::EnterTowerChangeDialog: the small choice the tower entry window opens from its preset
// button when both the equipment sheet and the guardian deck choice are on offer: two text
// rows, "txt_change_equipment" (event 2) and "txt_change_guardian" (event 3), and a close
// button (event 1). A choice replaces this dialog by the chosen screen; the close pops it back
// to the entry window. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class SortItemModel;
class TextMenuTable;
class Window;

class EnterTowerChangeDialog : public State {
public:
    enum Event : int { EVENT_CLOSE = 1, EVENT_EQUIPMENT = 2, EVENT_GUARDIAN = 3 };

    // Built and initialised; null when the initialisation fails.
    static EnterTowerChangeDialog* create();

    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::EnterTowerChangeDialog"; }

    TextMenuTable* getMenu() const { return menu_; }
    Window* getDialogWindow() const { return window_; }

protected:
    EnterTowerChangeDialog() = default;

private:
    // Out animation, then the chosen screen in this dialog's place (none: a pop).
    void leaveFor(int event);

    std::vector<std::shared_ptr<SortItemModel>> rows_;
    vantor::FastScrollView* scrollView_ = nullptr;  // children
    TextMenuTable* menu_ = nullptr;
    Window* window_ = nullptr;
    bool leaving_ = false;
};

}  // namespace tovra
