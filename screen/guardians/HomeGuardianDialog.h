// tovra::HomeGuardianDialog: the guardian entry of the home menu: a small window ("txt_guardian")
// with two rows, the deck list ("txt_guardian_attendant", event 2) and the guardian list
// ("txt_guardian_list", event 3), and the owned/maximum guardian count (red at the maximum). A
// row replaces this menu by its screen, so closing that screen returns straight home; the close
// button (event 1) pops it. Opening reconciles the saved regular guardians with the roster.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

class Number;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class SortItemModel;
class TextMenuTable;
class Window;

class HomeGuardianDialog : public State {
public:
    enum Event : int { EVENT_CLOSE = 1, EVENT_DECKS = 2, EVENT_LIST = 3 };

    static HomeGuardianDialog* create();
    bool init() override;
    void update(float dt) override;
    void setupItems();

    TextMenuTable* getMenu() const { return menu; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    Number* getCounter() const { return counter; }
    Window* getDialogWindow() const { return dialogWindow; }

protected:
    HomeGuardianDialog() = default;

private:
    void leaveFor(int event);

    std::vector<std::shared_ptr<SortItemModel>> items;
    vantor::FastScrollView* scrollView = nullptr;  // in the window
    TextMenuTable* menu = nullptr;
    Window* dialogWindow = nullptr;  // child
    Number* counter = nullptr;       // in the window
    bool leaving = false;
};

}  // namespace tovra
