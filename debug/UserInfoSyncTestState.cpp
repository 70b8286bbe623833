/*
 * Runs a sync as a chain of callbacks: startSync sends the request, onUserData turns the answer
 * into a download list, and installed stores each file the engine delivers. The chain begins with
 * a mailbox event picked up in update. The callbacks reach the state through a Weak reference, so
 * one that arrives after the state is gone leaves it alone.
 */
#include "debug/UserInfoSyncTestState.h"

#include <jansson.h>

#include "app/EventManager.h"
#include "asset/FileDownloadEngine.h"
#include "debug/TestSceneParts.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "platform/base/Log.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

namespace {
constexpr const char* kLogTag = "UserInfoSync";
}

UserInfoSyncTestState* UserInfoSyncTestState::create() { return engine::twoPhaseCreate(new UserInfoSyncTestState()); }

// Defined here, where FileDownloadEngine is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
UserInfoSyncTestState::~UserInfoSyncTestState() = default;

bool UserInfoSyncTestState::init() {
    if (!initView(true)) return false;
    // Laid out from y 790 downwards in steps of 100, in event order; one pair today.
    struct Button {
        int event;
        const char* text;
    };
    float y = 790;
    for (const Button& b : {Button{EVENT_SYNC, "Sync start"}}) {
        // The final true makes the button global, so its tap lands in the mailbox that update
        // reads and not in the state's own event.
        if (!TestSceneParts::addTextButtons(this, {{b.text, b.event, 320}}, engine::Size(300, 80), y, true))
            return false;
        y -= 100;
    }
    return true;
}

void UserInfoSyncTestState::update(float dt) {
    (void)dt;
    EventManager* mailbox = EventManager::getInstance();
    const int event = static_cast<int>(mailbox->getEvent().event);
    if (event == 0) return;
    // Cleared before the event is handled, so one tap starts one sync; an event this state does
    // not know is dropped as well.
    mailbox->clear();
    if (event == EVENT_SYNC) startSync();
}

void UserInfoSyncTestState::startSync() {
    engine::Weak<UserInfoSyncTestState> self(this);
    UserDataManager::getInstance()->requestUserData(
        [self](int status, std::shared_ptr<json_t> response) {
            if (UserInfoSyncTestState* state = self.get()) state->onUserData(status, response);
        },
        SocialManager::getInstance()->getCachedSocialId(), false, true, 1);
}

void UserInfoSyncTestState::onUserData(int status, const std::shared_ptr<json_t>& response) {
    (void)status;  // an error answer carries no version object either
    ++answers_;
    json_t* version = response ? json_object_get(response.get(), MasterDataManager::TYPE_MASTER_VERSION) : nullptr;
    // One test covers a missing answer, a missing key and a value of another type, because
    // json_is_object is false for null.
    if (!json_is_object(version)) {
        platform::log(platform::Priority::Info, kLogTag, "no master version in the answer, nothing installed");
        return;
    }
    // json_object_get only lends its reference, so the count is raised to give this pointer one of
    // its own, which json_decref later releases.
    const MasterDataManager::Json masterVersion(json_incref(version), json_decref);
    MasterDataManager* master = MasterDataManager::getInstance();
    master->updateRootMasterVersion(masterVersion);
    master->buildMasterDataDownloadList(masterVersion);
    const auto files = master->getDownloadList();
    platform::log(platform::Priority::Info, kLogTag, "%zu master table(s) changed", files.size());
    engine_ = std::make_unique<FileDownloadEngine>();
    // Reset before the download starts, so that a batch ending at once can still set it to true.
    downloadDone_ = false;
    engine::Weak<UserInfoSyncTestState> self(this);
    engine_->executeDownload(
        files, [] {}, [] {},
        [self](const std::string& path, const std::string& table) {
            if (UserInfoSyncTestState* state = self.get()) state->installed(path, table);
        },
        [self](bool success, const std::string&) {
            // Logged outside the Weak check, so the outcome is reported even when the state no
            // longer exists.
            platform::log(platform::Priority::Info, kLogTag, "master download %s", success ? "finished" : "failed");
            if (UserInfoSyncTestState* state = self.get()) state->downloadDone_ = true;
        },
        [](float) {}, [](std::int64_t) {});
}

void UserInfoSyncTestState::installed(const std::string& path, const std::string& table) {
    MasterDataManager* master = MasterDataManager::getInstance();
    if (!master->installJsonDataFromTemporaryFile(table, path)) {
        platform::log(platform::Priority::Warn, kLogTag, "table %s could not be installed, rows kept", table.c_str());
        return;
    }
    // Done only after a successful install: recording the version first would mark a table as
    // current while it still held its old rows.
    master->updateVersionNumberFromDownloadList(table);
    // A table installed again by a later sync is listed a second time.
    installed_.push_back(table);
    platform::log(platform::Priority::Info, kLogTag, "installed master table %s", table.c_str());
}

}  // namespace tovra
