/*
 * Runs the title screen as a state machine: update() calls gameUpdate(), which acts on step_, and
 * callbacks of dialogs, downloads and requests set the next step_. The usual path is master data,
 * sign-in, keyword list, user data, master and asset downloads, friends and tracking, then name
 * and face dialogs if needed, and last the home or a resumed dungeon. A step number without a case
 * means waiting. Messages use step 42 and continue at resumeStep_ when closed. Callbacks hold a
 * weak reference, because the title may be replaced before they run.
 */
#include "screen/home/TitleState.h"

#include <cctype>
#include <cstdio>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/BGM.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/LoadingState.h"
#include "app/ScreenManager.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "asset/AssetManager.h"
#include "asset/FileDownloadEngine.h"
#include "bridge/KeywordFilter.h"
#include "bridge/device/OpenUrl.h"
#include "bridge/kivo/AuthFactory.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "bridge/tracking/PartyTrackBridge.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/DungeonManager.h"
#include "manager/EventScheduleManager.h"
#include "manager/GuardiansRegularManager.h"
#include "manager/ImageCacheManager.h"
#include "manager/ScenarioManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterErrorTextModel.h"
#include "master/MasterGameTextModel.h"
#include "model/DecorationModel.h"
#include "model/ErrorJsonResponseModel.h"
#include "model/PlayerModel.h"
#include "model/PriorNoticeModel.h"
#include "net/HttpHeaderUtil.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/home/AssetInstallState.h"
#include "screen/home/HomeScene.h"
#include "screen/home/MasterDataInstallState.h"
#include "screen/home/PerformanceState.h"
#include "screen/home/UserFaceEditDialog.h"
#include "screen/home/UserNameDialog.h"
#include "screen/home/UserSupportDialog.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "store/UserSettingManager.h"
#include "ui/CommonButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageDialog.h"
#include "ui/ProgressSlider.h"


namespace tovra {

namespace act = engine::act;

namespace {

constexpr const char* kLogTag = "TitleState";
// The bar's resting place. downloadFinished() slides the bar away from it, so a further download
// has to put it back here.
constexpr float kProgressX = 320.f;
constexpr float kProgressY = 130.f;

UserDefaultManager* settings() { return UserDefaultManager::getInstance(); }

std::string text(const char* key) { return MasterGameTextModel::get(key); }

// The member of an object as a retained JSON value, or none.
std::shared_ptr<json_t> member(const std::shared_ptr<json_t>& object, const char* key) {
    // json_object_get() returns a borrowed reference, so the value is retained to stay valid on
    // its own. A null object, a non-object and a missing key all give an empty pointer.
    json_t* value = json_is_object(object.get()) ? json_object_get(object.get(), key) : nullptr;
    return value ? retainJson(value) : nullptr;
}

// Strict: only a JSON true counts. A missing key, the number 1 or a null reply reads as false.
bool flagOf(const std::shared_ptr<json_t>& object, const char* key) {
    return json_is_object(object.get()) && json_is_true(json_object_get(object.get(), key));
}

}  // namespace

TitleState::TitleState() = default;
TitleState::~TitleState() = default;

TitleState* TitleState::create() { return engine::twoPhaseCreate(new TitleState()); }

bool TitleState::init() {
    if (!State::init()) return false;

    titleArt_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/title.png"));
    if (!titleArt_) return false;
    titleArt_->setPosition(320.f, 480.f);
    titleArt_->setOpacity(0);
    titleArt_->setTag(TAG_TITLE_ART);
    addChild(titleArt_);

    // Empty for now: its text comes from the master texts and is set at step 2, once the fast
    // install has returned.
    creditsLabel_ = DefaultLabel::create("", 18);
    DefaultLabel* version = DefaultLabel::create("(ver." + HttpHeaderUtil::getBuildNumberVersionCode() + ")", 18);
    helpButton_ = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_help.png"), EVENT_HELP, 0, true);
    statusLabel_ = DefaultLabel::create("Downloading...", 28);
    progressSlider_ = ProgressSlider::create(500);
    // One test covers all five nodes, before any of them is positioned or added.
    if (!creditsLabel_ || !version || !helpButton_ || !statusLabel_ || !progressSlider_) return false;
    creditsLabel_->setPosition(320.f, 50.f);
    creditsLabel_->setColor(ColorCode::TEXT_DISABLE);
    creditsLabel_->setVisible(false);
    creditsLabel_->setTag(TAG_CREDITS);
    addChild(creditsLabel_);
    version->setPosition(320.f, 25.f);
    version->setColor(ColorCode::TEXT_DISABLE);
    addChild(version);
    helpButton_->setPosition(590.f, 910.f);
    addChild(helpButton_);
    statusLabel_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    statusLabel_->setPosition(80.f, 170.f);
    statusLabel_->setColor(ColorCode::WHITE);
    statusLabel_->setVisible(false);
    statusLabel_->setTag(TAG_STATUS);
    addChild(statusLabel_);
    progressSlider_->setPosition(kProgressX, kProgressY);
    progressSlider_->setVisible(false);
    progressSlider_->setTag(TAG_PROGRESS);
    addChild(progressSlider_);

    // An absent flag also reads as a first run. The flag is cleared only after sign-in, in
    // onXuid(), so a first run that ended before that is reset again here.
    if (isFirstRun()) UserDataManager::getInstance()->reset();
    UserSettingManager* options = UserSettingManager::getInstance();
    options->load();
    // Without the fast setting the frame interval becomes 1/30 s; with it the interval is left as
    // it is. load() has to come first for the option to be known.
    if (!options->getfastFPS()) {
        if (engine::Application* app = engine::Application::instance()) app->setAnimationInterval(1.0 / 30.0);
    }
    settings()->setStringForKey(UserDefaultKeys::KEY_SESSITON_TIMESTAMP, std::to_string(platform::now()));
    titleArt_->runAction(Between::to(titleArt_, "alpha:1", 1.0f, 11));
    scheduleUpdate();

    step_ = 0;
    userDataAttempts_ = 0;
    forceLogin_ = false;
    // Starts the timer at its limit, so the first frame with a positive dt passes it and the steps
    // begin at once. onXuid() later sets it to 0 to open the period in which help can be tapped.
    helpTimer_ = HELP_SECONDS;
    introStarted_ = false;
    return true;
}

// --- the per-frame step ---

void TitleState::update(float dt) {
    // Once the support dialog has been asked for, this title takes no further steps by itself.
    if (supportOpened_) return;
    // A title whose scene is being replaced (or was never shown) drives no other stack.
    if (getParent() != static_cast<engine::Node*>(StateManager::getInstance()->getScene())) return;
    helpTimer_ += dt;
    // While the timer is within HELP_SECONDS the steps are held and the help button shows.
    // Callbacks may still change step_ meanwhile; gameUpdate() acts on it when the period is over.
    if (helpTimer_ > HELP_SECONDS) {
        helpButton_->setVisible(false);
        gameUpdate(dt);
        return;
    }
    helpButton_->setVisible(true);
    // getEvent() only looks, so another pending event is left alone; popEvent() below takes the
    // help event once it is known to be one.
    if (getEvent().event != EVENT_HELP) return;
    supportOpened_ = true;
    popEvent();
    if (UserSupportDialog* support = UserSupportDialog::create()) {
        StateManager::getInstance()->pushState(support, Callback());
    }
}

// Step numbers are labels, not an order: a start without downloads or dialogs goes 0, 2, 35, 13,
// 3, 15, 21, 22, 24, 26, 18, 27, 32, with waiting numbers between. Cases such as 0 move to a
// waiting number before they start their work, so that the next frame doesn't start it again and a
// callback that answers at once isn't overwritten.
void TitleState::gameUpdate(float) {
    engine::Weak<TitleState> self(this);
    switch (step_) {
        case 0:
            step_ = 1;
            pushMasterDataInstall(MasterDataInstallState::INSTALL_TYPE_FAST, 2);
            break;
        case 2:
            creditsLabel_->setString(text("txt_copyright_vek"));
            step_ = 35;
            break;
        case 35:
            step_ = 36;
            startKivoLogin();
            break;
        // Success and failure both lead to step 3: a keyword list that can't be updated doesn't
        // stop the title.
        case 13: {
            step_ = 14;
            auto next = [self] {
                if (TitleState* t = self.get()) t->step_ = 3;
            };
            initializeModerationForKIVO(next, [next](int, std::string) { next(); });
            break;
        }
        case 3:
            step_ = 4;
            pushMasterDataInstall(MasterDataInstallState::INSTALL_TYPE_FULL, 15);
            break;
        case 15:
            step_ = 16;
            requestUserData();
            break;
        case 19:
            step_ = 20;
            startMasterDownload();
            break;
        // The download callback only sets 37, and the failure is handled here on a later frame.
        // The retry replaces downloadEngine_, which must not happen while that engine is still
        // running its own callback.
        case 37:
            masterDownloadFailed();
            break;
        // Reached with current master data, either because nothing had to be downloaded or because
        // the download succeeded, so the models can be preloaded now.
        case 21:
            MasterDataManager::getInstance()->initPreloadModels();
            SocialManager::getInstance()->initMyGameFriendsCache();

            step_ = 22;
            break;
        case 22:
            step_ = 23;
            if (auto* install = AssetInstallState::create()) {
                StateManager::getInstance()->pushState(install, [self](StateEvent) {
                    if (TitleState* t = self.get()) t->step_ = 24;
                });
            }

            break;
        // Asked only after the install state has closed. An up-to-date set skips step 25 and its
        // download.
        case 24:
            if (!AssetManager::getInstance()->isAssetUpdateRequired()) {
                step_ = 26;
            } else {
                step_ = 25;
                startAssetDownload();
            }
            break;
        case 26:
            step_ = 18;
            break;
        case 18:
            updateSocialGameFriendsListCache();
            break;
        case 27:
            // Set before the routing, which overwrites it with 28, 30, 32 or 33. In the other
            // order the chosen route would be lost.
            step_ = 34;
            setupTracking();
            routeWithDuelCheck();
            break;
        case 28:
            step_ = 29;
            pushNameDialog();
            break;
        case 29:
            // Polls for the name dialog's global event. Clearing it keeps the same event from
            // being met again on a later pass.
            if (EventManager::getInstance()->getEvent().event == GLOBAL_EVENT_NAME_SET) {
                EventManager::getInstance()->clear();
                step_ = 30;
            }
            break;
        case 30:
            step_ = 31;
            pushFaceDialogOrRoute();
            break;
        case 31:
            if (EventManager::getInstance()->getEvent().event == GLOBAL_EVENT_FACE_SET) {
                EventManager::getInstance()->clear();
                // Stored before routing, so the next start doesn't ask for the face again.
                setNeedFirstSetFaceAlready();
                plainRouting();
            }
            break;
        case 32:
            goHomeOrNotices();
            break;
        case 45:
            // step_ stays 45 while the notice is on screen, so this flag is what keeps a second
            // one from being pushed.
            if (!priorNoticeShown_) showPriorNotice();
            break;
        case 33:
            step_ = 34;
            resumeDungeon();
            break;
        case 40:
            step_ = 34;
            renderInvalidAppVersionDialog(errorResponse_ ? errorResponse_->getMessage() : std::string());
            break;
        case 41:
            step_ = 34;
            break;
        // 12 follows a failed id query after sign-in, 17 the message for the fourth failed user
        // data request. Both start the title again without a fade.
        case 12:
        case 17:
            step_ = 34;
            restartTitle(false);
            break;
        // The step for sign-in failures that need a fresh start, set directly by onLoginFailure()
        // or through resumeStep_ when a message closes.
        case 43:
            step_ = 44;
            restartTitle(false);
            break;
        default:
            break;  // the waiting steps, and anything unknown
    }
}

// nextStep is applied when the pushed installer closes, not when it is pushed; the caller has put
// step_ on a waiting number for the time between.
void TitleState::pushMasterDataInstall(int type, int nextStep) {
    auto* install = MasterDataInstallState::create(static_cast<MasterDataInstallState::InstallType>(type));
    if (!install) return;
    engine::Weak<TitleState> self(this);
    StateManager::getInstance()->pushState(install, [self, nextStep](StateEvent) {
        if (TitleState* t = self.get()) t->step_ = nextStep;
    });
}

// --- flags in the settings store ---

bool TitleState::isFirstRun() { return settings()->getBoolForKey(UserDefaultKeys::IS_FIRST_RUN_TOVRA, true); }
void TitleState::setRunAlready() { settings()->setBoolForKey(UserDefaultKeys::IS_FIRST_RUN_TOVRA, false); }

// Either sign is enough: a player whose flag is missing but whose scenario number is 2 or more
// isn't asked for a name again.
bool TitleState::isSetUserName() {
    return settings()->getBoolForKey(UserDefaultKeys::IS_SET_USER_NAME, false) ||
           ScenarioManager::getInstance()->getCurrentScenarioNumber(TOWER_TYPE_PLAYER, false) >= 2;
}
void TitleState::setUserNameAlready() { settings()->setBoolForKey(UserDefaultKeys::IS_SET_USER_NAME, true); }

bool TitleState::isNeedFirstSetFace() {
    // Both conditions must hold. A missing flag counts as needed, but from scenario 2 on the face
    // is no longer asked for: flag absent and scenario 1 gives true, scenario 2 gives false.
    return settings()->getBoolForKey(UserDefaultKeys::IS_NEED_FIRST_SET_FACE, true) &&
           ScenarioManager::getInstance()->getCurrentScenarioNumber(TOWER_TYPE_PLAYER, false) < 2;
}
void TitleState::setNeedFirstSetFaceAlready() {
    settings()->setBoolForKey(UserDefaultKeys::IS_NEED_FIRST_SET_FACE, false);
}

// Writes the same values that the getters assume for absent keys, so these three flags read as on
// a new installation.
void TitleState::clearStoredFlags() {
    settings()->setBoolForKey(UserDefaultKeys::IS_FIRST_RUN_TOVRA, true);
    settings()->setBoolForKey(UserDefaultKeys::IS_SET_USER_NAME, false);
    settings()->setBoolForKey(UserDefaultKeys::IS_NEED_FIRST_SET_FACE, true);
}

// An empty stored id means no account has been used yet, which is no change. This must run before
// requestUserData(), which overwrites the stored id with the current one; afterwards the two would
// match.
bool TitleState::checkAlterAccount() {
    const std::string stored = settings()->getStringForKey(UserDefaultKeys::KEY_CURRENT_SOCIAL_ID, "");
    return !stored.empty() && stored != SocialManager::getInstance()->getCachedSocialId();

}

// --- login ---

void TitleState::startKivoLogin() {
    loginAnswered_ = false;
    const auto provider = vek::AuthFactory::getFactory()->getAuthProvider();
    if (!provider) {
        // No publisher provider was set up: nothing can sign in; the help button's restart is
        // the way out.
        platform::log(platform::Priority::Warn, kLogTag, "no publisher provider; sign-in stops");
        step_ = 39;
        return;
    }
    engine::Weak<TitleState> self(this);
    provider->login(
        [self] {
            if (TitleState* t = self.get()) t->onLoginSuccess();
        },
        [self](int code, std::string message) {
            if (TitleState* t = self.get()) t->onLoginFailure(code, message);
        });
}

void TitleState::onLoginSuccess() {
    // Only the first success of a sign-in counts. A repeated callback would query the ids again
    // and set the steps back to 13 through onXuid().
    if (loginAnswered_) return;
    loginAnswered_ = true;
    const auto provider = vek::AuthFactory::getFactory()->getAuthProvider();
    if (!provider) return;
    engine::Weak<TitleState> self(this);
    provider->queryXUID(
        [self](std::map<std::string, std::string> ids) {
            if (TitleState* t = self.get()) t->onXuid(ids);
        },
        [self](int, std::string) {
            // A failed query shows no message; step 12 restarts the title.
            if (TitleState* t = self.get()) t->step_ = 12;
        },
        4);
}

void TitleState::onXuid(const std::map<std::string, std::string>& ids) {
    setRunAlready();
    // Set before the account check, because confirmForceLogin() replaces it with 42 and so holds
    // the keyword step until the player has answered.
    step_ = 13;
    const auto found = ids.find("x_uid");
    // A reply without "x_uid" passes an empty user id on instead of stopping the title.
    vek::PartyTrackBridge::setUserId(found == ids.end() ? std::string() : found->second);
    if (checkAlterAccount()) {
        confirmForceLogin(ERROR_ALTER_ACCOUNT, true);
        resumeStep_ = 13;
    }
    // Once per title: a later call neither plays the intro again nor holds the steps for another
    // help period. The zeroed timer is what makes update() show the help button.
    if (!introStarted_) {
        BGM::play("bgm_theme_intro", false, 0.0f);
        helpTimer_ = 0.f;
        introStarted_ = true;
    }
}

// Joins the SDK's code with the one in the message, if the message is a JSON object with an
// integer "code". Code 10 with {"code":7} ends in "(10,7)"; plain text, or a "code" that is a
// string, ends in "(10,0)".
std::string TitleState::loginErrorText(int code, const std::string& message) {
    int serverCode = 0;
    json_error_t error;
    json_t* parsed = json_loadb(message.data(), message.size(), JSON_DECODE_ANY, &error);
    if (json_is_object(parsed)) {
        json_t* value = json_object_get(parsed, "code");
        if (json_is_integer(value)) serverCode = static_cast<int>(json_integer_value(value));
    }
    // json_decref() accepts null, so a message that didn't parse needs no separate path.
    json_decref(parsed);
    return text("txt_err_login") + "(" + std::to_string(code) + "," + std::to_string(serverCode) + ")";
}

// Sorts failures into four outcomes: a message and then a restart (42, then 43), a silent restart
// (43), a full stop (39), or a message and then a stop (42, then 34). Neither 39 nor 34 has a case
// in gameUpdate(), so the title stays there.
void TitleState::onLoginFailure(int code, const std::string& message) {
    const auto provider = vek::AuthFactory::getFactory()->getAuthProvider();
    auto resetProvider = [&provider] {
        if (provider) provider->reset();
    };
    switch (code) {
        case 1:
        case 10:
            retryLoginWithMessage(loginErrorText(code, message));
            return;
        case 11:
            resetProvider();
            step_ = 43;
            return;
        case 20:
        case 5001:
            step_ = 43;
            return;
        case 21:
        case 22:
        case 30:
        case 31:
            BGM::deinit();
            step_ = 39;
            return;
        case 5002:
            // Step 42 means a dialog is already up. A second failure then is dropped, so that
            // dialogs don't pile up and resumeStep_ keeps the value set for the first.
            if (step_ == 42) return;
            step_ = 42;
            resumeStep_ = 34;
            showMessage(MasterErrorTextModel::get(ERROR_SERVICE_END));
            return;
        case 131584:
        case 196609:
            // The provider is reset before the message, so the sign-in after the restart begins
            // from a reset provider.
            resetProvider();
            retryLoginWithMessage(loginErrorText(code, message));
            return;
        default:
            if (step_ == 42) return;
            step_ = 42;
            // Codes not listed above get the common network text and the same restart as a failed
            // sign-in.
            resumeStep_ = 43;
            showMessage(text("txt_network_error_common"));
            return;
    }
}

void TitleState::initializeModerationForKIVO(std::function<void()> onSuccess,
                                             std::function<void(int, std::string)> onFailure) {
    tarnix::KeywordFilter::getInstance()->updateKeywordList(std::move(onSuccess), std::move(onFailure));
}

// The retry is a restart of the whole title: closing the message sets 43, and the new title signs
// in again on its own way through the steps.
void TitleState::retryLoginWithMessage(const std::string& message) {
    if (step_ == 42) return;
    step_ = 42;
    resumeStep_ = 43;
    showMessage(message);
}

// Asks whether this device should go on with another account. resetSdkAuthorization is true when
// onXuid() noticed the change from the stored id, and false when the server's reply reported it.
// The first case restarts the title after a yes, the second repeats the user data request.
void TitleState::confirmForceLogin(int errorCode, bool resetSdkAuthorization) {
    // Set before the dialog is pushed, so that no step runs behind the question.
    step_ = 42;
    ConfirmDialog* dialog = ConfirmDialog::create(MasterErrorTextModel::get(errorCode), true, Gravity(0));
    if (!dialog) return;
    engine::Weak<TitleState> self(this);
    StateManager::getInstance()->pushState(dialog, [self, resetSdkAuthorization](StateEvent answer) {
        TitleState* t = self.get();
        if (!t) return;
        // Any outcome except yes keeps the local data, resets the provider and restarts.
        if (answer.event != ConfirmDialog::EVENT_CONFIRM_YES) {
            if (const auto provider = vek::AuthFactory::getFactory()->getAuthProvider()) provider->reset();
            restartTitle(true);
            return;
        }
        UserDataManager::getInstance()->reset();
        UserDefaultManager::getInstance()->reset();
        DungeonManager::getInstance()->reset();
        if (resetSdkAuthorization) {
            tarnix::KeywordFilter::getInstance()->resetAuthorization();
            restartTitle(true);
            return;
        }
        // The data of the earlier account is gone: the request is sent again, as a forced
        // login, whatever attempt failed before (a restart would only ask again).
        t->forceLogin_ = true;
        // Follows the settings reset above, so the first-run flag is written after it. Otherwise
        // the next start could take this player for a new one and reset the user data.
        setRunAlready();
        t->step_ = 15;
    });
}

// --- user data ---

LoadingState* TitleState::startLoadingState() {
    LoadingState* overlay = LoadingState::create(LoadingState::TYPE_DEFAULT);
    if (!overlay) return nullptr;
    // Stops the fade-out begun by userDataOverlayClosed(). On a quick retry its final hide would
    // otherwise take the label away again.
    creditsLabel_->stopAllActions();
    creditsLabel_->setVisible(true);
    creditsLabel_->setOpacity(0);
    creditsLabel_->runAction(Between::to(creditsLabel_, "alpha:1", 0.4f, 12));
    engine::Weak<TitleState> self(this);
    StateManager::getInstance()->pushState(overlay, [self](StateEvent event) {
        if (TitleState* t = self.get()) t->userDataOverlayClosed(event);
    });
    return overlay;
}

void TitleState::requestUserData() {
    // Pushed before the request is sent, so the overlay is known even if the answer comes at once.
    userDataOverlay_ = startLoadingState();
    GuardiansRegularManager::getInstance()->init();
    UserDataManager* user = UserDataManager::getInstance();
    user->init(USER_DATA_CACHE_BYTES);
    user->updateReloadTimestamp(user->getCurrentTimestamp());
    const std::string socialId = SocialManager::getInstance()->getCachedSocialId();

    // From now on this is the id that checkAlterAccount() compares against on the next start.
    settings()->setStringForKey(UserDefaultKeys::KEY_CURRENT_SOCIAL_ID, socialId);
    engine::Weak<TitleState> self(this);
    user->requestUserData(
        [self](int status, std::shared_ptr<json_t> reply) {
            if (TitleState* t = self.get()) t->userDataAnswered(status, reply);
        },
        socialId, forceLogin_, false, userDataAttempts_ + 1);
}

// Records the outcome and picks the next step, but leaves step_ alone: the move happens in
// userDataOverlayClosed(), once the overlay has gone.
void TitleState::userDataAnswered(int status, const Json& reply) {
    lastErrorCode_ = status;
    errorResponse_ = ErrorJsonResponseModel::create(reply);
    if (status != 0) {
        ++userDataAttempts_;
        // The count has just been raised, so failures 1 to 3 give 15, another request, and the
        // fourth gives 17, a restart.
        resumeStep_ = userDataAttempts_ > 3 ? 17 : 15;
    } else {
        applyUserData(reply);
    }
    // With an overlay, the event travels through its closing callback to userDataOverlayClosed().
    // Without one that method is called directly, since nothing else would move the title on from
    // step 16.
    if (LoadingState* overlay = userDataOverlay_.get()) {
        overlay->setEvent(EVENT_USER_DATA_DONE, 0);
        overlay->done();
    } else {
        userDataOverlayClosed(StateEvent{EVENT_USER_DATA_DONE, 0});
    }
}

// Spreads the reply over the managers and chooses between steps 19 and 21. dungeon->init() comes
// before both resume attempts, which build on it.
void TitleState::applyUserData(const Json& reply) {
    UserDataManager* user = UserDataManager::getInstance();
    user->setHasLoginBonus(flagOf(reply, "has_login_bonus"));
    const bool forceExit = flagOf(reply, "entered_dungeon_before_migration_to_version3_0_0");
    user->setIsForceExitDungon(forceExit);
    DungeonManager* dungeon = DungeonManager::getInstance();
    dungeon->init();
    // The flag marks a dungeon entry that was requested earlier. With a start cache in the reply
    // the entry is resumed; without one the flag is cleared, so later starts don't look for it
    // again. A forced exit skips both.
    if (!forceExit && settings()->getBoolForKey(UserDefaultKeys::KEY_ENTER_TOWER_REQUESTING, false)) {
        const auto cache = member(reply, "dungeon_start_cache");
        if (json_is_object(cache.get())) {
            dungeon->tryResumeFromEnterTowerCache(cache);
        } else {
            settings()->setBoolForKey(UserDefaultKeys::KEY_ENTER_TOWER_REQUESTING, false);
        }
    }
    const auto storage = member(reply, "dungeon_session_storage");
    // Asked after the entry cache has been tried, because that may change whether an expedition is
    // running.
    if (json_is_object(storage.get()) && dungeon->getIsInExpedition()) dungeon->tryResumePorter(storage);

    ImageCacheManager* images = ImageCacheManager::getInstance();
    if (const auto player = user->getPlayerModel(-1)) {
        if (player->getFaceType() != 1 && !player->getFaceImageData().empty()) {
            // No callback is given: the picture is only requested ahead of its use, and nothing
            // here waits for it.
            images->getAsync(player->getFaceImageData(), 1, nullptr, "");
        }
    }
    for (const auto& decoration : user->getDecorationModels()) {
        if (!decoration) continue;
        for (const std::string& address : {decoration->getWallpaper(), decoration->getExterior(),
                                           decoration->getPicture1(), decoration->getPicture2()}) {
            if (!address.empty()) images->getAsync(address, 1, nullptr, "");
        }
    }

    // Needed before step 24, where isAssetUpdateRequired() decides on the asset download. A reply
    // without the member passes an empty pointer.
    AssetManager::getInstance()->init(member(reply, AssetManager::TYPE_ASSET_VERSION));
    MasterDataManager* master = MasterDataManager::getInstance();
    const auto masterVersion = member(reply, "master_version");
    master->updateRootMasterVersion(masterVersion);
    master->buildMasterDataDownloadList(masterVersion);
    // The list was built just above from the reply's version data. If it is empty the download is
    // skipped and the title goes to 21; a single entry is enough for 19.
    resumeStep_ = master->getDownloadList().empty() ? 21 : 19;
    EventScheduleManager::getInstance()->parseResponse(reply);

}

void TitleState::userDataOverlayClosed(StateEvent event) {
    creditsLabel_->stopAllActions();
    creditsLabel_->runAction(
        act::sequence({Between::to(creditsLabel_, "alpha:0", 0.4f, 62), act::onTarget(creditsLabel_, act::hide())}));
    // The label fades whatever closed the overlay, but only the answer to the request moves the
    // title on.
    if (event.event != EVENT_USER_DATA_DONE) return;
    if (lastErrorCode_ == 0) {
        step_ = resumeStep_;
        return;
    }
    // The branch depends on the error code in the reply, the text on the status of the request.
    // When errorResponse_ is null every check is false, and one of the two general messages at the
    // end is shown.
    if (checkBannedAccessFromErrorResponse()) {
        // Replaces the retry step chosen in userDataAnswered(): after this message the title stays
        // at 34 and sends no further request.
        resumeStep_ = 34;
        showMessage(MasterErrorTextModel::get(lastErrorCode_));
    } else if (checkAppVersionFromErrorResponse()) {
        showMessage(MasterErrorTextModel::get(lastErrorCode_));
        step_ = 40;
    } else if (checkMaintenanceFromErrorResponse()) {
        showMessage(MasterErrorTextModel::get(lastErrorCode_));
        step_ = 41;
    } else if (checkAlterAccountFromErrorResponse() || checkAlterDeviceFromErrorResponse()) {
        confirmForceLogin(lastErrorCode_, false);
    } else if (checkServiceEndFromErrorResponse()) {
        resumeStep_ = 34;
        showMessage(MasterErrorTextModel::get(lastErrorCode_));
    } else if (userDataAttempts_ > 3) {
        // The restart text belongs to the fourth failure, for which resumeStep_ is already 17.
        // snprintf() cuts a text that is too long for the buffer and still ends it with a zero.
        char buffer[1024];
        std::snprintf(buffer, sizeof buffer, "%s%s[%d]", text("txt_err_login").c_str(), text("txt_err_restart").c_str(),
                      lastErrorCode_);
        showMessage(buffer);
    } else {
        // resumeStep_ is 15 here, so closing this message sends the request again.
        showMessage(text("txt_err_login") + text("txt_err_retry"));
    }
}

void TitleState::renderInvalidAppVersionDialog(const std::string& url) {
    MessageDialog* dialog = MessageDialog::create(text("txt_invalid_client_version"), Gravity(0));
    if (!dialog) return;
    // Opens the address when the dialog closes, whatever its outcome. The callback holds its own
    // copy of the address and doesn't need the title.
    StateManager::getInstance()->pushState(dialog, [url](StateEvent) { OpenUrl::getInstance()->lanuch(url); });
}

// Tells an address from ordinary message text: one of three schemes, no spaces or control
// characters, and a letter or digit right after the scheme. The scheme is compared with case, so
// one in capitals is refused.
bool TitleState::isStoreAddress(const std::string& address) {
    std::string rest;
    for (const char* scheme : {"https://", "http://", "itms-apps://"}) {
        const std::string prefix = scheme;
        if (address.compare(0, prefix.size(), prefix) == 0) {
            rest = address.substr(prefix.size());
            break;
        }
    }
    // Empty both when no scheme matched and when nothing follows the scheme. It also makes rest[0]
    // below valid.
    if (rest.empty()) return false;
    // unsigned char matters: as signed values, bytes from 0x80 up would be negative and fail the c
    // <= 0x20 test. As it is, they pass.
    for (unsigned char c : address) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    // A host part is required: "https:///x" or "https://?" is no address.
    return std::isalnum(static_cast<unsigned char>(rest[0])) != 0;
}

bool TitleState::checkAppVersionFromErrorResponse() const {
    // For this error the reply's message is expected to be an address. If it isn't one, the check
    // fails and the error is treated by the later branches.
    return errorResponse_ && errorResponse_->getErrorCode() == ERROR_APP_VERSION &&
           isStoreAddress(errorResponse_->getMessage());
}
bool TitleState::checkMaintenanceFromErrorResponse() const {
    return errorResponse_ && errorResponse_->getErrorCode() == ERROR_MAINTENANCE;
}
bool TitleState::checkBannedAccessFromErrorResponse() const {
    return errorResponse_ && errorResponse_->getErrorCode() == ERROR_BANNED;
}
bool TitleState::checkAlterAccountFromErrorResponse() const {
    return errorResponse_ && errorResponse_->getErrorCode() == ERROR_ALTER_ACCOUNT;
}
bool TitleState::checkAlterDeviceFromErrorResponse() const {
    return errorResponse_ && errorResponse_->getErrorCode() == ERROR_ALTER_DEVICE;
}
bool TitleState::checkServiceEndFromErrorResponse() const {
    return errorResponse_ && errorResponse_->getErrorCode() == ERROR_SERVICE_END;
}

// --- downloads ---

void TitleState::downloadFinished() {
    statusLabel_->setVisible(false);
    // Ends an animation still running on the bar, then slides it from y 130 to 180 while it fades
    // out.
    progressSlider_->stopAllActions();
    progressSlider_->runAction(Between::to(progressSlider_, "y:180, alpha:0", 0.4f, 12));
}

void TitleState::startMasterDownload() {
    // Kept in a member because the download outlives this call. On a retry the assignment destroys
    // the engine of the failed try.
    downloadEngine_ = std::make_unique<FileDownloadEngine>();
    engine::Weak<TitleState> self(this);
    downloadEngine_->executeDownload(
        MasterDataManager::getInstance()->getDownloadList(),
        [self] {
            if (TitleState* t = self.get()) {
                t->progressSlider_->setVisible(true);
                t->statusLabel_->setString(text("txt_master_data_downloading"));
                t->statusLabel_->setVisible(true);
            }
        },
        [self] {
            if (TitleState* t = self.get()) t->downloadFinished();
        },
        [](const std::string& path, const std::string& name) {
            MasterDataManager* master = MasterDataManager::getInstance();
            // Data first, version second: if this were interrupted between the two in the other
            // order, a file could count as current without its data.
            master->installJsonDataFromTemporaryFile(name, path);
            master->updateVersionNumberFromDownloadList(name);
        },
        [self](bool success, const std::string&) {
            TitleState* t = self.get();
            if (!t) return;
            if (success) {
                t->statusLabel_->setVisible(false);
                t->progressSlider_->setVisible(false);
                t->step_ = 21;
            } else {
                t->step_ = 37;
            }
        },
        [self](float progress) {
            if (TitleState* t = self.get()) t->progressSlider_->setValue(progressPercent(progress));
        },
        // Too little room: the engine pauses for good and never completes, so the title says so
        // and starts again, as for the assets.
        [self](std::int64_t) {
            if (TitleState* t = self.get()) t->downloadEndsInRestart("txt_asset_insufficient_storage");
        });
}

// Cuts off instead of rounding, so 0.999 shows as 99 and the bar doesn't look full early.
int TitleState::progressPercent(float progress) { return static_cast<int>(progress * 100.f); }

void TitleState::masterDownloadFailed() {
    progressSlider_->stopAllActions();
    progressSlider_->setVisible(false);
    progressSlider_->setPosition(kProgressX, kProgressY);
    // Two quiet retries: the first and second failures raise the count to 1 and 2 and return to
    // step 19, and the third shows the message and restarts.
    if (masterDownloadAttempts_ < 2) {
        ++masterDownloadAttempts_;
        step_ = 19;
        return;
    }
    ++masterDownloadAttempts_;
    step_ = 20;
    showRestartMessage(text("txt_asset_generic_error"));
}

void TitleState::startAssetDownload() {
    engine::Weak<TitleState> self(this);
    AssetManager::getInstance()->executeDownload(
        [self] {
            TitleState* t = self.get();
            if (!t) return;
            // The master download may have left the bar moved up, faded out and still animated, so
            // value, opacity and position are all set again before it is shown.
            t->progressSlider_->stopAllActions();
            t->progressSlider_->setValue(0);
            t->progressSlider_->setOpacity(255);
            t->progressSlider_->setPosition(kProgressX, kProgressY);
            t->progressSlider_->setVisible(true);
            t->statusLabel_->setString(text("txt_asset_downloading"));
            t->statusLabel_->setVisible(true);
        },
        [self] {
            if (TitleState* t = self.get()) t->downloadFinished();
        },
        [](const std::string&, const std::string&) {},
        [self](bool success, const std::string&) {
            TitleState* t = self.get();
            if (!t) return;
            if (success) {
                t->statusLabel_->setVisible(false);
                t->progressSlider_->setVisible(false);
                t->step_ = 26;
            } else {
                // Unlike the master download, a failed asset download isn't retried here; the
                // first failure leads to the restart message.
                t->downloadEndsInRestart("txt_asset_generic_error");
            }
        },
        [self](float progress) {
            if (TitleState* t = self.get()) t->progressSlider_->setValue(progressPercent(progress));
        },
        [self](std::int64_t) {
            if (TitleState* t = self.get()) t->downloadEndsInRestart("txt_asset_insufficient_storage");
        });
}

void TitleState::downloadEndsInRestart(const std::string& textKey) {
    // A shortfall may be followed by the failed completion: one message only.
    if (step_ == 38) return;
    // 38 has no case in gameUpdate(), so the title waits for the dialog, and it serves as the mark
    // tested above.
    step_ = 38;
    showRestartMessage(text(textKey.c_str()));
}

// --- set-up and hand-over ---

void TitleState::updateSocialGameFriendsListCache() {
    engine::Weak<TitleState> self(this);
    SocialManager::getInstance()->updateMyGameFriendsCache([self] {
        SocialManager::getInstance()->initMyNonGameFriendsCache();
        if (TitleState* t = self.get()) t->step_ = 27;
    });

}

// Runs at step 27, after the friends update has answered, because it reports the cached number of
// friends. Without a provider the player isn't reported as a guest.
void TitleState::setupTracking() {
    UserDataManager* user = UserDataManager::getInstance();
    const auto provider = vek::KivoAuthProvider::getKivoProvider();
    SocialManager* social = SocialManager::getInstance();
    TrackingManager::getInstance()->init(social->getCachedSocialId(), provider && provider->isGuestLogin(),
                                         user->getChargedGems(), user->getFreeGems(),
                                         social->getFriendsTotalCountCache(), user->getTowerHeight());

}

// The order sets the priority: a missing name comes first, then the face, then the dungeon. A duel
// left over from earlier is reset and leads home; another running expedition goes to 33, where it
// is resumed.
void TitleState::routeWithDuelCheck() {
    if (!isSetUserName()) {
        step_ = 28;
    } else if (isNeedFirstSetFace()) {
        step_ = 30;
    } else if (DungeonManager::getInstance()->getTowerType() == TOWER_TYPE_DUEL) {
        DungeonManager::getInstance()->reset();
        step_ = 32;
    } else {
        step_ = DungeonManager::getInstance()->getIsInExpedition() ? 33 : 32;
    }
}

void TitleState::plainRouting() { step_ = DungeonManager::getInstance()->getIsInExpedition() ? 33 : 32; }

void TitleState::pushNameDialog() {
    // A name event left from an earlier round would pass step 29 at once.
    if (EventManager::getInstance()->getEvent().event == GLOBAL_EVENT_NAME_SET) EventManager::getInstance()->clear();
    UserNameDialog* dialog = UserNameDialog::createNewPlayer();
    if (!dialog) return;
    const auto provider = vek::KivoAuthProvider::getKivoProvider();
    // The publisher's display name serves as a suggestion, passed through the name check first;
    // without a provider the suggestion starts from an empty text.
    const std::string name = UserNameDialog::getValidatedName(provider ? provider->getCachedDisplayName() : "");
    dialog->setName(name);
    // Called by hand so that the OK button matches the name just filled in.
    dialog->updateOKButton(name);
    StateManager::getInstance()->pushState(dialog, Callback());

}

void TitleState::pushFaceDialogOrRoute() {
    // Tested again because step 29 leads here whenever a name has been set, without looking at the
    // face flag.
    if (!isNeedFirstSetFace()) {
        plainRouting();
        return;
    }
    if (EventManager::getInstance()->getEvent().event == GLOBAL_EVENT_FACE_SET) EventManager::getInstance()->clear();
    if (UserFaceEditDialog* dialog = UserFaceEditDialog::createNewPlayer()) {
        StateManager::getInstance()->pushState(dialog, Callback());
    }

}

void TitleState::goHomeOrNotices() {
    // Both must hold for step 45: the scenario has to allow event popups and there has to be a new
    // notice. Otherwise 34 parks the title while the scene changes.
    if (ScenarioManager::getInstance()->checkVisibleEventPopupIcon() &&
        UserDataManager::getInstance()->hasNewPriorNotice()) {
        step_ = 45;
        return;
    }
    step_ = 34;
    goHome(HomeScene::MOVE_TYPE_LOGIN);
}

void TitleState::showPriorNotice() {
    UserDataManager* user = UserDataManager::getInstance();
    const std::int64_t now = user->getCurrentTimestamp();
    const std::int64_t lastView = settings()->getIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_PRIOR_NOTICE, 0);
    std::shared_ptr<PriorNoticeModel> notice;
    for (const auto& candidate : user->getPriorNotices()) {
        // Takes the first notice in list order that is listed now and also counts as listed after
        // the last viewing. Later matches aren't shown in this start.
        if (candidate && candidate->isListed(now) && candidate->isListedAfter(lastView)) {
            notice = candidate;
            break;
        }
    }
    // Without a candidate the player goes home; back to step 32 would come here again for as
    // long as the notice check and these tests disagree.
    PerformanceState* performance = notice ? PerformanceState::create(notice) : nullptr;
    if (!performance) {
        step_ = 34;
        goHome(HomeScene::MOVE_TYPE_LOGIN);
        return;
    }
    // Set before the push, since step 45 tests it on every frame.
    priorNoticeShown_ = true;
    engine::Weak<TitleState> self(this);
    StateManager::getInstance()->pushState(performance, [self](StateEvent) {
        if (self.get()) goHome(HomeScene::MOVE_TYPE_PRIOR_NOTICE);
    });
}

void TitleState::goHome(int moveType) {
    engine::Scene* home = HomeScene::createScene(static_cast<HomeScene::MoveType>(moveType));
    if (!home) return;
    engine::Director::instance()->replaceScene(home);
    // The flag is set only if the state manager's scene is a HomeScene by now; with another or no
    // scene the cast gives null and the step is skipped.
    if (auto* layer = dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene())) {
        layer->setAlreadyShownEventPopup(false);
    }
}

void TitleState::resumeDungeon() {
    const engine::Rect full = ScreenManager::getInstance()->getFullScreenRect();
    engine::Sprite* black = engine::Sprite::create();
    if (!black) return;
    black->setTextureRect(full);
    black->setColor(ColorCode::BLACK);
    black->setPosition(320.f, 480.f);
    black->setOpacity(0);
    // The high z order puts the black sprite over the title's other children while it fades in.
    addChild(black, 1000);
    // The scene is replaced only after the 0.2 s fade, in the second part of the sequence. The
    // title itself runs the sequence, so the sequence ends with it.
    runAction(act::sequence({Between::to(black, "alpha:1", 0.2f, 12), act::call([] {
                                 if (engine::Scene* dungeon = DungeonScene::resumeScene()) {
                                     engine::Director::instance()->replaceScene(dungeon);
                                 }

                             })}));
}

// --- messages and restarts ---

void TitleState::showMessage(const std::string& message) {
    MessageDialog* dialog = MessageDialog::create(message, Gravity(0));
    if (!dialog) return;
    engine::Weak<TitleState> self(this);
    StateManager::getInstance()->pushState(dialog, [self](StateEvent) {
        // resumeStep_ is read when the dialog closes, not when it opens. With 43 the title
        // restarts, with 15 it asks for the user data again, and with 34 it stays where it is.
        if (TitleState* t = self.get()) t->step_ = t->resumeStep_;
    });
}

void TitleState::showRestartMessage(const std::string& message) {
    MessageDialog* dialog = MessageDialog::create(message, Gravity(0));
    if (!dialog) return;
    engine::Weak<TitleState> self(this);
    StateManager::getInstance()->pushState(dialog, [self](StateEvent) {
        // Restarts directly instead of going through resumeStep_, so a value left there by an
        // earlier message has no effect. If the title is already gone, nothing is restarted.
        if (self.get()) restartTitle(false);
    });
}

void TitleState::restartTitle(bool fade) { TitleScene::restart(fade ? RESTART_FADE_SECONDS : 0.f); }

}  // namespace tovra
