// tovra::SelectAvatarDialog: the choice of avatar allies to dismiss. Type 1 (let go), from the
// dungeon scene's ally button: any of the allies may be ticked. Type 0 (replacement), from the
// meeting screen when the party is full: exactly one. Each slot that holds an ally shows its
// name, a selection panel (white while ticked) and a detail button (the ally's sheet). Yes,
// enabled while something is ticked, removes the ticked allies from the run and the floor and
// closes with (7, 0); no removes nothing and closes with (2, 0). Either puts the ally figures
// back in their floor places. Main thread only.
#pragma once

#include <string>

#include "app/State.h"

namespace engine {
class Node;
}

namespace tovra {

class SelectAvatarDialog : public State {
public:
    enum Type : int { TYPE_REPLACEMENT = 0, TYPE_LET_GO = 1 };
    enum Event : int {
        EVENT_YES = 1,
        EVENT_NO = 2,
        EVENT_DETAIL_LEFT = 3,
        EVENT_DETAIL_RIGHT = 4,
        EVENT_SELECT_LEFT = 5,
        EVENT_SELECT_RIGHT = 6,
    };
    static constexpr int ANSWER_LET_GO = 7;
    static constexpr int ANSWER_CANCELLED = 2;
    static constexpr int TAG_WINDOW = 1;
    static constexpr int TAG_YES = 2;
    static constexpr int TAG_NO = 3;
    static constexpr int TAG_PANEL_LEFT = 50;
    static constexpr int TAG_PANEL_RIGHT = 51;

    static SelectAvatarDialog* create(int type);

    using State::init;
    virtual bool init(int type);
    void update(float dt) override;
    std::string getName() const override { return "tovra::SelectAvatarDialog"; }

    // The yes button is operable and enabled exactly while a slot is ticked.
    void updateYesButton();

    int getType() const { return type; }
    bool isSelected(int slot) const { return slot == 0 ? selectedLeft : slot == 1 ? selectedRight : false; }
    engine::Node* getDialogWindow() const { return dialogWindow; }

protected:
    SelectAvatarDialog() = default;

private:
    void toggle(int slot);
    void yes();
    void no();

    int type = TYPE_LET_GO;
    bool selectedLeft = false;
    bool selectedRight = false;
    bool closing = false;
    engine::Node* dialogWindow = nullptr;  // child
};

}  // namespace tovra
