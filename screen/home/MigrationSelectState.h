// tovra::MigrationSelectState: the account migration choice, opened from the home "other" menu:
// "txt_export_data" (event 201) opens the password screen that issues a migration code for this
// account, "txt_import_data" (202) the code entry of a new device, and the close button (203)
// closes the choice with no event. Main thread only.
#pragma once

#include <string>

#include "app/State.h"
#include "platform/engine/Types.h"

namespace engine {
class Sprite;
}

class MessageButton;

namespace tovra {

class Window;

class MigrationSelectState : public State {
public:
    enum Event : int { EVENT_EXPORT = 201, EVENT_IMPORT = 202, EVENT_CLOSE = 203 };
    static constexpr int EXPORT_TAG = 0;
    static constexpr int IMPORT_TAG = 1;
    static const engine::Size ButtonSize;  // 560 x 80

    static MigrationSelectState* create();
    bool init() override;
    void update(float dt) override;

    // A choice button: the text with a phone icon and the arrow at its left.
    static MessageButton* createMigrationButton(engine::Sprite* arrow, const std::string& text, int event);

    Window* getWindowNode() const { return window_; }

protected:
    MigrationSelectState() = default;

private:
    bool closing_ = false;
    Window* window_ = nullptr;  // a child
};

}  // namespace tovra
