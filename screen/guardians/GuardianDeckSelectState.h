// tovra::GuardianDeckSelectState: the list of the five guardian decks ("txt_guardian_attendant"),
// opened from the home guardian menu (in its place) and from the tower entry screens (pushed).
// A row's select button makes its deck current through "guardian/deck/change" (the list reloads
// when the answer is in, whatever it is), its edit button pushes the deck editing list, and a
// long press on a figure opens that guardian's sheet. The list holds no decks of its own: every
// reload and every return to the screen reads the deck manager again, from the top. Main thread
// only.
#pragma once

#include <string>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class DefaultLabel;
class GuardianDeckListTable;
class Window;

class GuardianDeckSelectState : public State {
public:
    enum Event : int { EVENT_CLOSE = 1, EVENT_SELECT = 2, EVENT_EDIT = 3, EVENT_SHEET = 4 };

    // Built and initialised; null when the initialisation fails.
    static GuardianDeckSelectState* create();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool init() override;
    void onResume() override;
    std::string getName() const override { return "tovra::GuardianDeckSelectState"; }

    void reload(bool scrollToTop);

    GuardianDeckListTable* getTable() const { return table; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    DefaultLabel* getTitleLabel() const { return title; }

protected:
    GuardianDeckSelectState() = default;

private:
    void openSheet(int guardianId);

    Window* listWindow = nullptr;                  // child
    DefaultLabel* title = nullptr;                 // in the window
    vantor::FastScrollView* scrollView = nullptr;  // in the window
    GuardianDeckListTable* table = nullptr;        // in the scroll layer
    bool closing = false;
};

}  // namespace tovra
