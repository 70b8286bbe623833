#pragma once
// tovra::GameClock: the game's current time in unix seconds as the text and date helpers read
// it. The player-data store owns the real figure (the device clock plus its offset to the game
// server's clock) and installs it here with setSource once it exists; until then, and after
// resetSource, it is the device clock (platform::now()). Any thread may read it.

#include <cstdint>
#include <functional>

namespace tovra {

class GameClock {
public:
    GameClock() = delete;

    using Source = std::function<std::int32_t()>;

    // The current game time.
    static std::int32_t now();
    // Replaces where now() comes from; an empty source restores the device clock.
    static void setSource(Source source);
    static void resetSource() { setSource(nullptr); }
};

}  // namespace tovra
