/*
 * Runs the installation as a small state machine driven by update. A step starts an AssetManager
 * call and parks in the waiting step, and the call's callback sets the step that a later update
 * picks up. Success leads through the three calls to the close, while a failed definition install
 * goes to showError and leaves the chain for good. Callbacks reach the state through weak pointers
 * and do nothing once it is gone.
 */
#include "screen/home/AssetInstallState.h"

#include "app/LoadingState.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "asset/AssetManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/MessageDialog.h"

namespace tovra {

AssetInstallState* AssetInstallState::create() {
    return engine::twoPhaseCreate(new AssetInstallState());
}

bool AssetInstallState::init() {
    if (!initView(false)) return false;
    step_ = STEP_START;
    scheduleUpdate();
    return true;
}

void AssetInstallState::onEnter() { State::onEnter(); }

void AssetInstallState::onExit() { State::onExit(); }

void AssetInstallState::update(float dt) {
    State::update(dt);
    switch (step_) {
    case STEP_START: {
        // Set before the spinner is tried: if it cannot be created, the installation still goes
        // ahead without one and the last step pops this state itself.
        step_ = STEP_INSTALL_LOCAL;
        LoadingState* loading = LoadingState::create(LoadingState::TYPE_DEFAULT);
        if (loading == nullptr) break;
        loading_ = loading;
        // Closing the spinner closes the installer with it.
        StateManager::getInstance()->pushState(loading, [](StateEvent) { StateManager::getInstance()->popState(); });
        break;
    }
    case STEP_INSTALL_LOCAL:
        step_ = STEP_WAITING;
        installLocalDefinition();
        break;
    case STEP_INSTALL_REMOTE:
        step_ = STEP_WAITING;
        installRemoteDefinition();
        break;
    case STEP_PREPARE_DOWNLOAD:
        step_ = STEP_WAITING;
        prepareDownload();
        break;
    case STEP_FINISHED:
        // Moves on first, so the closing is started once even if update runs again while the
        // spinner fades out.
        step_ = STEP_CLOSED;
        if (LoadingState* loading = loading_.get()) {
            loading->done();
        } else {
            StateManager::getInstance()->popState();
        }
        break;
    default:
        break;
    }
}

void AssetInstallState::installLocalDefinition() {
    engine::Weak<AssetInstallState> self(this);
    AssetManager::getInstance()->installLocalDefinition(false, [self](bool ok) {
        AssetInstallState* state = self.get();
        if (state == nullptr) return;
        if (ok) {
            state->step_ = STEP_INSTALL_REMOTE;
        } else {
            state->showError();
        }
    });
}

void AssetInstallState::installRemoteDefinition() {
    engine::Weak<AssetInstallState> self(this);
    AssetManager::getInstance()->installRemoteDefinition([self](bool ok) {
        AssetInstallState* state = self.get();
        if (state == nullptr) return;
        if (ok) {
            state->step_ = STEP_PREPARE_DOWNLOAD;
        } else {
            state->showError();
        }
    });
}

void AssetInstallState::prepareDownload() {
    engine::Weak<AssetInstallState> self(this);
    AssetManager::getInstance()->prepareDownload([self](bool) {
        if (AssetInstallState* state = self.get()) state->step_ = STEP_FINISHED;
    });
}

void AssetInstallState::showError() {
    // Keeps update idle under the dialog. The failed call has already answered, so closing the
    // dialog is what leads on from here.
    step_ = STEP_WAITING;
    StateManager::getInstance()->pushState(
        MessageDialog::create(MasterGameTextModel::get("txt_asset_generic_error"), true, GRAVITY_DEFAULT),
        [](StateEvent) { engine::Director::instance()->replaceScene(TitleScene::createScene()); });
}

}  // namespace tovra
