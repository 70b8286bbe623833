// tovra::SelectLanguageDialog: the choice between Japanese (event 2) and English (event 3) over
// the options window; either choice or the close button (event 1) closes it. The choice is held
// by the options and written to the settings store when the options window closes. Main thread
// only.
#pragma once

#include "app/State.h"

namespace tovra {

class TextMenuTable;
class Window;

class SelectLanguageDialog : public State {
public:
    enum Event : int { EVENT_CLOSE = 1, EVENT_JAPANESE = 2, EVENT_ENGLISH = 3 };

    static SelectLanguageDialog* create();
    bool init() override;
    void update(float dt) override;

    TextMenuTable* getMenu() const { return menu_; }

protected:
    SelectLanguageDialog() = default;

private:
    bool leaving_ = false;
    Window* window_ = nullptr;       // child
    TextMenuTable* menu_ = nullptr;  // in the window's scroll view
};

}  // namespace tovra
