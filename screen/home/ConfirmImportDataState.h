// tovra::ConfirmImportDataState: the last step of taking over an account with a migration
// code. It shows what will be imported (the source account's name, "txt_id: " with its user
// id, highest cleared floor, gem total and coins); no (event 101) goes back to the code entry,
// yes (event 100) asks the parent SDK to migrate behind the spinner.
//
// Success: "setUserName", "firstSetFace" and "firstRun" are written so the next sign-in goes
// straight on, the success message replaces the spinner, and closing it replaces the running
// scene at once by a fresh title scene. Failure: "txt_error_migration" replaces the spinner
// (the SDK's code and message are not shown), and closing it also closes this confirmation,
// whose window had already gone out, back to the code entry.
//
// The verification result (with the migration token) is kept only in memory and never logged.
// Main thread only; the SDK answers there.
#pragma once

#include <string>
#include <tuple>

#include "app/State.h"
#include "bridge/MigrationCodeVerifyResult.h"

namespace tovra {

class Window;

class ConfirmImportDataState : public State {
public:
    // (name, highest cleared floor, coins) of the source account.
    using ProfileSummary = std::tuple<std::string, int, int>;

    static constexpr int EVENT_YES = 100;
    static constexpr int EVENT_NO = 101;
    static constexpr int TAG_NAME = 100;
    static constexpr int TAG_FLOORS = 101;
    static constexpr int TAG_COINS = 102;
    static constexpr int TAG_YES = 103;
    static constexpr int TAG_NO = 104;

    static ConfirmImportDataState* create(const tarnix::MigrationCodeVerifyResult& verifyResult,
                                          const ProfileSummary& profileSummary);

    using State::init;
    virtual bool init(const tarnix::MigrationCodeVerifyResult& verifyResult, const ProfileSummary& profileSummary);
    void update(float dt) override;

    // "#1#: #2#" with the text "txt_id" and the source user id.
    std::string getUID() const;
    // "txt_floor_format" with the highest cleared floor.
    std::string getFloors() const;

    Window* getContentsWindow() const { return contents_; }

protected:
    ConfirmImportDataState() = default;

private:
    void requestMigration();

    tarnix::MigrationCodeVerifyResult verifyResult_;
    ProfileSummary profileSummary_;
    Window* contents_ = nullptr;  // a child
};

}  // namespace tovra
