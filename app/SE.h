// tovra::SE: sound effects by name and volume, the facade screens and widgets call.
// Easily missed: in this form play() only records the call (name, volume, container) for tests;
// the sound bank, the player's sound-effect option and the effect containers join it here.
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace tovra {

class SE {
public:
    SE() = delete;

    struct Played {
        std::string name;
        float volume = 0.f;
        int containerType = 0;
    };

    // Plays the named effect of the default bank at `volume` (screens pass container 0).
    static void play(const std::string& name, float volume, int containerType = 0);

    // The calls of play() so far, oldest first.
    static const std::vector<Played>& playedForTesting();
    static void clearPlayedForTesting();
};

}  // namespace tovra
