// tovra::LocalDataReset: forgets everything the game keeps on the device and starts sign-in
// again, for the other menu's cache clear and the support menu's data clearing. The image cache
// goes first, because its records live in the player-data store: resetting that store first
// would leave every cached file on disk with nothing pointing at it. Then the player-data
// store, the settings store, the asset definition file and the master data, and a new title
// scene through a 1.0 s fade. Main thread only; the callers lock their screens before.
#pragma once

namespace tovra {

class LocalDataReset {
public:
    static constexpr float RESTART_FADE_SECONDS = 1.0f;

    // Every reset in turn (none can fail), then the title scene's restart.
    static void clearAllAndRestart();

private:
    LocalDataReset() = delete;
};

}  // namespace tovra
