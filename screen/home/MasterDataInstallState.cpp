/*
 * The install is driven by phase_: update() acts on PHASE_NOT_STARTED and PHASE_INSTALLED, and the
 * queued task moves the phase between them. With an overlay the state is popped by the overlay's
 * close callback, without one directly by update().
 */
#include "screen/home/MasterDataInstallState.h"

#include "app/LoadingState.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "master/MasterDataManager.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

MasterDataInstallState* MasterDataInstallState::create(InstallType type) {
    return engine::twoPhaseCreate(new MasterDataInstallState(),
                                  [type](MasterDataInstallState* s) { return s->init(type); });
}

bool MasterDataInstallState::init(InstallType type) {
    if (!initView(false)) return false;
    installType_ = type;
    phase_ = PHASE_NOT_STARTED;
    scheduleUpdate();
    return true;
}

void MasterDataInstallState::update(float dt) {
    State::update(dt);
    // The phases wait until this state is a direct child of the current scene; until then a step
    // leaves phase_ alone.
    if (getParent() != static_cast<engine::Node*>(StateManager::getInstance()->getScene())) return;
    switch (phase_) {
        case PHASE_NOT_STARTED: {
            // Moved on first, so steps taken while the task is pending fall to the default case
            // and the install is posted once.
            phase_ = PHASE_SCHEDULED;
            LoadingState* overlay = LoadingState::create(LoadingState::TYPE_DEFAULT);
            overlay_ = overlay;
            if (overlay) {
                StateManager::getInstance()->pushState(overlay, [](StateEvent) { StateManager::getInstance()->popState(); });
            }
            initializeMasterData();
            break;
        }
        case PHASE_INSTALLED:
            phase_ = PHASE_CLOSING;
            if (LoadingState* overlay = overlay_.get()) {
                overlay->done();
            } else {
                StateManager::getInstance()->popState();
            }
            break;
        default:
            break;
    }
}

void MasterDataInstallState::initializeMasterData() {
    engine::Weak<MasterDataInstallState> self(this);
    // Copied because the task may outlive this state: the install then still runs, and only the
    // phase change is skipped.
    const InstallType type = installType_;
    dispatch::main().async([self, type] {
        MasterDataManager* master = MasterDataManager::getInstance();
        master->init(CACHE_BYTES);
        if (type == INSTALL_TYPE_FULL) {
            master->initFromLocalJson();
        } else {
            master->initFastFromLocalJson();
        }
        if (MasterDataInstallState* state = self.get()) state->phase_ = PHASE_INSTALLED;
    });
}

}  // namespace tovra
