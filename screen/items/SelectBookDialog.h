// tovra::SelectBookDialog: the small window in which the player chooses the item book or the
// monster book, as two rows of the text menu; a row carries the new mark while its book has
// records the player has not seen (read once, when the dialog opens). Choosing a row closes
// the dialog and opens that book over the screen below (not over the dialog); the close button
// returns without opening one. Main thread only.
#pragma once

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class TextMenuTable;
class Window;

class SelectBookDialog : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_ITEM_BOOK = 2,
        EVENT_MONSTER_BOOK = 3,
    };
    static constexpr int TAG_CLOSE = 10;
    static constexpr int TAG_TITLE = 11;

    static SelectBookDialog* create();

    bool init() override;
    void update(float dt) override;

    // Inspection.
    Window* getBookWindow() const { return bookWindow; }
    TextMenuTable* getMenu() const { return menu; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }

protected:
    SelectBookDialog() = default;

private:
    // The out animation, the pop, then the chosen book (none for 0) over the screen below.
    void leave(int book);

    Window* bookWindow = nullptr;                  // child
    TextMenuTable* menu = nullptr;                 // in the scroll layer
    vantor::FastScrollView* scrollView = nullptr;  // in the window
};

}  // namespace tovra
