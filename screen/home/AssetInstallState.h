// tovra::AssetInstallState: the screenless state the title flow pushes once per sign-in, after
// the master data is ready and before the asset download. Behind the loading spinner it brings
// the asset definitions up to date through AssetManager in three strictly ordered steps
// (install the local definition, install the server's definition, prepare the download list)
// and then closes through the spinner: done() fades the spinner out, and the spinner's pop
// callback pops this state, so the opener's callback runs exactly once.
//
// A failed definition install shows "txt_asset_generic_error"; closing it replaces the running
// scene at once by a fresh title scene (sign-in starts again). A failed download-list step is
// not shown: the state finishes normally and the title flow's later check decides.
//
// The step is set to "waiting" before each call, so a callback that arrives inside the call (the
// server step answers at once when the local definition is current) is not overwritten; the
// next step then runs on the next frame. Main thread only.
#pragma once

#include "app/State.h"
#include "platform/engine/RefCounted.h"

namespace tovra {

class LoadingState;

class AssetInstallState : public State {
public:
    enum Step : int {
        STEP_START = 0,
        STEP_INSTALL_LOCAL = 1,
        STEP_INSTALL_REMOTE = 2,
        STEP_PREPARE_DOWNLOAD = 3,
        STEP_WAITING = 4,
        STEP_FINISHED = 5,
        STEP_CLOSED = 6,
    };

    static AssetInstallState* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void installLocalDefinition();
    void installRemoteDefinition();
    void prepareDownload();

    int getStep() const { return step_; }
    LoadingState* getLoadingState() const { return loading_.get(); }

protected:
    AssetInstallState() = default;

private:
    void showError();

    int step_ = STEP_START;
    engine::Weak<LoadingState> loading_;  // on the stack above this state while it runs
};

}  // namespace tovra
