// tovra::ShowMigrationCodeState: shows the issued migration code under "txt_id" and the
// password under "txt_password", for the player to copy to the new device. It replaces the
// password screen, so its close (event 100) returns to the migration choice. It keeps neither
// text once its labels are built. Main thread only.
#pragma once

#include <string>
#include <utility>

#include "app/State.h"

namespace tovra {

class Window;

class ShowMigrationCodeState : public State {
public:
    static constexpr int EVENT_CLOSE = 100;
    static constexpr int CODE_TAG = 10;
    static constexpr int PASSWORD_TAG = 11;

    // (migration code, password).
    static ShowMigrationCodeState* create(const std::pair<std::string, std::string>& issued);
    using State::init;
    virtual bool init(const std::pair<std::string, std::string>& issued);
    void update(float dt) override;

    Window* getWindowNode() const { return window_; }

protected:
    ShowMigrationCodeState() = default;

private:
    bool closing_ = false;
    Window* window_ = nullptr;  // a child
};

}  // namespace tovra
