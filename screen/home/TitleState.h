// tovra::TitleState: the root state of the title scene and the road into the game. It shows the
// title art, the version, a credits text and a help button, and drives sign-in as a numbered
// step machine: the packaged game texts, the publisher login with the player's cross-service id,
// the keyword list, the full packaged master data, the player's data, the master-data and asset
// downloads, the friend caches, a new player's name and face, then the home scene, the prior
// notices or the interrupted dungeon run. Every failure ends in a message whose closing retries,
// stops for good, or restarts: a new title scene, so every counter starts again while the flags
// in the settings store persist.
//
// Steps (waiting steps are left by a callback):
//   0 fast install -> 1 wait -> 2 credits -> 35 login -> 36 wait (13, 12, 39, 42, 43)
//   13 keyword list -> 14 wait -> 3 full install -> 4 wait -> 15 user data -> 16 wait
//   19 master download -> 20 wait (21 or 37) ; 37 retry (at most two more) or message
//   21 preload and friend cache reset -> 22 asset install -> 23 wait -> 24 asset download ->
//   25 wait (26 or 38) -> 26 -> 18 game friends (repeated until done) -> 27 analytics, routing
//   28 name dialog -> 29 wait for global 29 -> 30 face dialog -> 31 wait for global 28
//   32 home or notices -> 45 prior notice ; 33 dungeon run
//   40 outdated-client dialog ; 41 -> 34 ; 12, 17 and 43 restart ; 34, 38, 39, 42, 44 wait
//
// The per-frame update is registered with the engine's scheduler in init, so the machine keeps
// stepping while overlays and dialogs cover the title (it registers before its host scene, so
// in frames where it is the top state it steps twice, first on its own). The help button shows,
// and the machine pauses, from the intro music's start until 1 s of such steps has passed; a tap
// on it then opens the support dialog and the machine never steps again.
//
// Callbacks of the requests, SDK calls, downloads and dialogs the state started observe it and
// are dropped once it has gone with its scene. No log line holds the social id, the x_uid or a
// token. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <jansson.h>

#include "app/State.h"
#include "platform/engine/RefCounted.h"

namespace engine {
class Sprite;
}

class CommonButton;
class ProgressSlider;

namespace tovra {

class DefaultLabel;
class ErrorJsonResponseModel;
class FileDownloadEngine;
class LoadingState;

class TitleState : public State {
public:
    // Tags of the screen's children.
    static constexpr int TAG_TITLE_ART = 10;
    static constexpr int TAG_PROGRESS = 11;
    static constexpr int TAG_STATUS = 12;
    static constexpr int TAG_CREDITS = 13;
    // The help button's event; the event the user-data outcome hands through the overlay.
    static constexpr int EVENT_HELP = 104;
    static constexpr int EVENT_USER_DATA_DONE = 103;
    // Server error codes told apart.
    static constexpr int ERROR_BANNED = 20100108;
    static constexpr int ERROR_MAINTENANCE = 20100109;
    static constexpr int ERROR_APP_VERSION = 20100110;
    static constexpr int ERROR_ALTER_ACCOUNT = 20100114;
    static constexpr int ERROR_ALTER_DEVICE = 20100115;
    static constexpr int ERROR_SERVICE_END = 20100000;
    // Global events of the first-time set-up.
    static constexpr int GLOBAL_EVENT_FACE_SET = 28;
    static constexpr int GLOBAL_EVENT_NAME_SET = 29;
    static constexpr long USER_DATA_CACHE_BYTES = 524288;
    static constexpr float HELP_SECONDS = 1.0f;
    static constexpr float RESTART_FADE_SECONDS = 1.0f;

    static TitleState* create();
    bool init() override;
    void update(float dt) override;
    // One step of the machine.
    void gameUpdate(float dt);

    // Flags kept in the settings store.
    static bool isFirstRun();
    static void setRunAlready();
    static bool isSetUserName();
    static void setUserNameAlready();
    static bool isNeedFirstSetFace();
    static void setNeedFirstSetFaceAlready();
    static void clearStoredFlags();
    // The stored social id is set and differs from the current one.
    static bool checkAlterAccount();

    // Login (steps 35, 36, 13).
    void startKivoLogin();
    void initializeModerationForKIVO(std::function<void()> onSuccess, std::function<void(int, std::string)> onFailure);
    void retryLoginWithMessage(const std::string& text);
    void confirmForceLogin(int errorCode, bool resetSdkAuthorization);
    // The text of a failed login's message: "txt_err_login(<code>,<server code>)".
    static std::string loginErrorText(int code, const std::string& message);

    // User data (steps 15, 16, 40).
    LoadingState* startLoadingState();
    void renderInvalidAppVersionDialog(const std::string& url);
    bool checkAppVersionFromErrorResponse() const;
    bool checkMaintenanceFromErrorResponse() const;
    bool checkBannedAccessFromErrorResponse() const;
    bool checkAlterAccountFromErrorResponse() const;
    bool checkAlterDeviceFromErrorResponse() const;
    bool checkServiceEndFromErrorResponse() const;
    // A store address the outdated-client dialog may open: one URL of scheme https, http or
    // itms-apps, with no blank or control character.
    static bool isStoreAddress(const std::string& text);

    // The bar's value for a download's progress (0 to 1): p x 100, truncated.
    static int progressPercent(float progress);

    // Step 18.
    void updateSocialGameFriendsListCache();

    int getStep() const { return step_; }
    int getResumeStep() const { return resumeStep_; }
    int getUserDataAttempts() const { return userDataAttempts_; }
    int getMasterDownloadAttempts() const { return masterDownloadAttempts_; }
    bool getForceLogin() const { return forceLogin_; }
    bool getSupportOpened() const { return supportOpened_; }
    float getHelpTimer() const { return helpTimer_; }
    CommonButton* getHelpButton() const { return helpButton_; }
    ProgressSlider* getProgressSlider() const { return progressSlider_; }
    DefaultLabel* getStatusLabel() const { return statusLabel_; }
    DefaultLabel* getCreditsLabel() const { return creditsLabel_; }

protected:
    TitleState();

public:
    ~TitleState() override;

private:
    using Json = std::shared_ptr<json_t>;

    // Pushes the master-data install screen; its close sets `nextStep`.
    void pushMasterDataInstall(int type, int nextStep);
    void onLoginSuccess();
    void onLoginFailure(int code, const std::string& message);
    void onXuid(const std::map<std::string, std::string>& ids);
    void requestUserData();
    void userDataAnswered(int status, const Json& reply);
    void applyUserData(const Json& reply);
    void userDataOverlayClosed(StateEvent event);
    void startMasterDownload();
    void masterDownloadFailed();
    void startAssetDownload();
    // A download that cannot go on (the assets failed, or either download lacks storage): step
    // 38 and one message, whose closing starts a new title scene.
    void downloadEndsInRestart(const std::string& textKey);
    void downloadFinished();
    void setupTracking();
    void routeWithDuelCheck();
    void plainRouting();
    void pushNameDialog();
    void pushFaceDialogOrRoute();
    void goHomeOrNotices();
    void showPriorNotice();
    void resumeDungeon();
    // A message whose closing sets step = resumeStep.
    void showMessage(const std::string& text);
    // A message whose closing replaces the scene with a new title scene (no transition).
    void showRestartMessage(const std::string& text);
    static void restartTitle(bool fade);
    static void goHome(int moveType);

    std::unique_ptr<FileDownloadEngine> downloadEngine_;
    ProgressSlider* progressSlider_ = nullptr;  // children, held by the engine's references
    CommonButton* helpButton_ = nullptr;
    DefaultLabel* statusLabel_ = nullptr;
    DefaultLabel* creditsLabel_ = nullptr;
    engine::Sprite* titleArt_ = nullptr;
    int step_ = 0;
    int resumeStep_ = 0;
    int lastErrorCode_ = 0;
    int userDataAttempts_ = 0;
    int masterDownloadAttempts_ = 0;
    bool forceLogin_ = false;
    std::shared_ptr<ErrorJsonResponseModel> errorResponse_;
    bool loginAnswered_ = false;
    bool supportOpened_ = false;
    bool priorNoticeShown_ = false;
    float helpTimer_ = HELP_SECONDS;
    bool introStarted_ = false;
    engine::Weak<LoadingState> userDataOverlay_;
};

}  // namespace tovra
