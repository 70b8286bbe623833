// tovra::MasterDataInstallState: installs the master data packaged with the application while
// a loading overlay turns. The fast install (type 0) takes only the game texts, so the title can
// show texts at once; the full install (type 1) every packaged table newer than the stored one.
// It has no picture of its own: its first step pushes the overlay and posts the install to the
// main queue (so the overlay's first frame is drawn before the install blocks a frame), the step
// after the install asks the overlay to close, and the overlay's pop pops this state, which runs
// the opener's callback. At least three frames plus the overlay's 0.3 s fade.
//
// The install runs on the main thread, never in the background (the master-data store takes no
// lock). It steps every frame through the engine's scheduler, also while its overlay covers it.
// Main thread only.
#pragma once

#include "app/State.h"
#include "platform/engine/RefCounted.h"

namespace tovra {

class LoadingState;

class MasterDataInstallState : public State {
public:
    enum InstallType : int { INSTALL_TYPE_FAST = 0, INSTALL_TYPE_FULL = 1 };
    enum Phase : int { PHASE_NOT_STARTED = 0, PHASE_SCHEDULED = 1, PHASE_INSTALLED = 2, PHASE_CLOSING = 3 };

    // The master-data store's cache.
    static constexpr long CACHE_BYTES = 262144;

    static MasterDataInstallState* create(InstallType type);
    virtual bool init(InstallType type);
    void update(float dt) override;

    // Posts the install task to the main queue.
    void initializeMasterData();

    InstallType getInstallType() const { return installType_; }
    int getPhase() const { return phase_; }

protected:
    MasterDataInstallState() = default;

private:
    engine::Weak<LoadingState> overlay_;
    InstallType installType_ = INSTALL_TYPE_FAST;
    int phase_ = PHASE_NOT_STARTED;
};

}  // namespace tovra
