// GameApplication: the application delegate. The start-up hook (app/AppStart.h) creates the one
// instance with `new`; the engine's application base registers it as the running application
// and it lives until the process ends. The engine calls it at launch (once the display
// exists), once per frame through the scheduler, and when the app leaves or re-enters the
// foreground.
#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Updatable.h"

class GameApplication : public engine::Application, public engine::Updatable {
public:
    // Title of the view that launch creates when the host has not made one.
    static constexpr const char* VIEW_TITLE = "My Game";

    GameApplication() = default;
    ~GameApplication() override = default;

    // Creates the view if needed, fits the design screen, starts the sound facades, runs the
    // title scene and schedules the per-frame step (priority 0). Returns true.
    bool onLaunch() override;
    // The scene's and the current state's hooks, then the director stops; then the sound.
    void onEnterBackground() override;
    // The director restarts, then the scene's and the current state's hooks, then the sound.
    void onEnterForeground() override;

    // Per-frame step: only advances the music (fades and the audio kit).
    void update(float dt) override;
};
