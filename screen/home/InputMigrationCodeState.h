// tovra::InputMigrationCodeState: the migration code entry of a new device. The player types
// the code (ID, at most 16 characters) and the password (8 to 32) issued on the old device; OK
// (event 101, active only for entries of those widths) asks for confirmation, then the parent
// SDK verifies both behind the spinner. A refused verification replaces the spinner by
// "txt_msg_wrong_id_password"; a verified one reads the old account's profile summary from the
// game server ("gameweb/profile/summary/get", the source user id percent-encoded as a query
// value) and pushes the import confirmation with the result and (name, highest cleared floor,
// coins); an answer without those three values shows "txt_network_error_common" and the entry
// stays. Close is event 100. The password box shows the password as typed.
//
// The verification result (with its migration token) lives only in this state's memory and is
// never logged. The SDK's completions arrive on the main thread. Main thread only.
#pragma once

#include <initializer_list>
#include <string>

#include "app/State.h"
#include "bridge/MigrationCodeVerifyResult.h"
#include "platform/engine/TextField.h"

class EditBoxExtend;

namespace tovra {

class Window;

class InputMigrationCodeState : public State, public engine::TextFieldDelegate {
public:
    static constexpr int MAX_ID_LENGTH = 16;
    static constexpr int MINIMUM_MIGRATION_PASSWORD = 8;
    static constexpr int PASSWORD_LENGTH = 32;
    static constexpr int EVENT_CLOSE = 100;
    static constexpr int EVENT_OK = 101;
    static constexpr int TAG_OK = 200;

    static InputMigrationCodeState* create();
    ~InputMigrationCodeState() override;

    bool init() override;
    void update(float dt) override;
    void onExit() override;
    void onResume() override;

    void textChanged(engine::TextField* field, const std::string& text) override;
    void returned(engine::TextField* field) override { (void)field; }

    void eventVerifyMigrationCode();
    void requestUserInfo(const std::string& userId);
    // The profile summary's path for a user id, the id percent-encoded as a query value.
    static std::string getUserProfileUrl(const std::string& userId);
    // Makes `delegate` the delegate of each box (on), or detaches it where it still is (off):
    // the migration screens' boxes follow their screen on and off the stage.
    static void attachDelegate(engine::TextFieldDelegate* delegate, std::initializer_list<EditBoxExtend*> boxes,
                               bool on);
    // Whether the entries' display widths allow OK.
    static bool isEntryComplete(const std::string& id, const std::string& password);

    EditBoxExtend* getIdBox() const { return idBox_; }
    EditBoxExtend* getPasswordBox() const { return passwordBox_; }
    Window* getContentsWindow() const { return contents_; }

protected:
    InputMigrationCodeState() = default;

private:
    EditBoxExtend* makeBox(int maxLength, float y);
    bool keyboardOpening() const;
    void setDelegates(bool on);

    Window* contents_ = nullptr;        // a child
    EditBoxExtend* idBox_ = nullptr;    // in the window
    EditBoxExtend* passwordBox_ = nullptr;
    tarnix::MigrationCodeVerifyResult verified_;
};

}  // namespace tovra
