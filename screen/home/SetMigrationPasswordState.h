// tovra::SetMigrationPasswordState: sets the migration password of this account and issues its
// migration code. OK (event 301) is active while the password's display width is 8 to 32; a
// tap asks the parent SDK for a code, then registers the password with it, behind the spinner.
// Success (303) replaces this screen by ShowMigrationCodeState with the pair; any SDK failure
// (302) shows "txt_error_migration" over this screen, which stays for another try. A password of
// that width but more than 32 bytes in UTF-8 only plays the sound. Close is event 300. Close and
// OK do nothing while the keyboard opens.
//
// The box shows the password as typed. The issued pair lives only in this state and the result
// screen: never logged nor stored. The SDK's completions arrive on the main thread. Main thread
// only.
#pragma once

#include <string>
#include <utility>

#include "app/State.h"
#include "platform/engine/TextField.h"

class CommonButton;
class EditBoxExtend;

namespace tovra {

class Window;

class SetMigrationPasswordState : public State, public engine::TextFieldDelegate {
public:
    enum Event : int { EVENT_CLOSE = 300, EVENT_OK = 301, EVENT_FAILED = 302, EVENT_ISSUED = 303 };
    static constexpr int BOX_TAG = 100;

    static SetMigrationPasswordState* create();
    ~SetMigrationPasswordState() override;
    bool init() override;
    void update(float dt) override;
    void onExit() override;
    void onResume() override;

    void textChanged(engine::TextField* field, const std::string& text) override;
    void returned(engine::TextField* field) override { (void)field; }

    // Whether a password's display width allows OK.
    static bool isPasswordWidthAllowed(const std::string& password);
    void processMigration();

    EditBoxExtend* getBox() const { return box_; }
    CommonButton* getOkButton() const { return ok_; }
    Window* getWindowNode() const { return window_; }

protected:
    SetMigrationPasswordState() = default;

private:
    void setDelegate(bool on);

    bool closing_ = false;
    Window* window_ = nullptr;     // a child; the rest in it
    EditBoxExtend* box_ = nullptr;
    CommonButton* ok_ = nullptr;
    std::pair<std::string, std::string> issued_;  // (migration code, password)
};

}  // namespace tovra
