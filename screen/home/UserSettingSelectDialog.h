// tovra::UserSettingSelectDialog: the profile menu of the character sheet, opened for one
// equipment preset: rows to change the name, the face, the headdress and (only while the player
// owns a title) the title; the headdress and title rows carry the new mark while an owned one is
// unread. A row plays its click, runs the out-animation and then replaces this menu on the stack
// (no callback) with its dialog, so that dialog returns to the sheet below; the close button
// (event 1) only closes. Main thread only.
#pragma once

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class TextMenuTable;
class Window;

class UserSettingSelectDialog : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_NAME = 2,
        EVENT_FACE = 3,
        EVENT_HEADDRESS = 4,
        EVENT_TITLE = 5,
    };
    static constexpr int TAG_WINDOW = 1;
    static constexpr int TAG_MENU = 2;

    static UserSettingSelectDialog* create(int equipmentPresetId);

    using State::init;
    virtual bool init(int equipmentPresetId);
    void update(float dt) override;

    int getEquipmentPresetId() const { return presetId_; }
    Window* getMenuWindow() const { return window_; }
    TextMenuTable* getMenu() const { return menu_; }

protected:
    UserSettingSelectDialog() = default;

private:
    // The out-animation, then the dialog of the row in this state's place.
    void replaceWith(int event);

    int presetId_ = -1;
    bool leaving_ = false;
    Window* window_ = nullptr;       // child
    TextMenuTable* menu_ = nullptr;  // in the window's scroll view
};

}  // namespace tovra
