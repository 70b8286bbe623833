// tovra::UserInfoSyncTestState: the user-data sync test, root state of UserInfoSyncTestScene. One
// global button, "Sync start" (89), asks the game server for the player's data again; when the
// answer carries a "master_version" object, the master tables whose hash changed are downloaded
// (each file's checksum checked by the download engine) and installed one by one, each with its
// version record. An answer without the object, or no answer, installs nothing; a file that
// fails its checksum is not installed and its table stays as it was. A second "Sync start"
// replaces the download engine (cancelling a batch still running). Table names come from the
// server: the master data manager leaves out, and logs, a name that is not a master table.
//
// Each frame the state takes the global mailbox's event and clears it. Main thread only; the
// engine and the record of installed tables live as long as the state.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

namespace tovra {

class FileDownloadEngine;

class UserInfoSyncTestState : public State {
public:
    static constexpr int EVENT_SYNC = 89;

    static UserInfoSyncTestState* create();
    ~UserInfoSyncTestState() override;
    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::UserInfoSyncTestState"; }

    // Sends the "user_data" request (what "Sync start" does).
    void startSync();
    // The answer's handling: the version object, the download list and the download.
    void onUserData(int status, const std::shared_ptr<json_t>& response);

    FileDownloadEngine* getDownloadEngine() const { return engine_.get(); }
    // The tables installed by this state's downloads, in order.
    const std::vector<std::string>& getInstalledTables() const { return installed_; }
    // Whether the last download batch has ended (successfully or not); false while it runs.
    bool isDownloadDone() const { return downloadDone_; }
    // The "user_data" answers handled so far (with or without a version object).
    int getAnswerCount() const { return answers_; }

protected:
    UserInfoSyncTestState() = default;

private:
    void installed(const std::string& path, const std::string& table);

    std::unique_ptr<FileDownloadEngine> engine_;
    std::vector<std::string> installed_;
    bool downloadDone_ = false;
    int answers_ = 0;
};

}  // namespace tovra
