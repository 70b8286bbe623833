// tovra::SE: sound effects by name, the facade screens and views call. Short effects come from
// the default sound bank ("sound/default.ckb", loaded by init), longer ones are streamed from
// "sound/<name>.ogg"; both go to tovra::SeManager, which limits and cleans them up. Every call
// applies the player's sound-effect option (off: nothing is created). The standard interface
// sounds play at fixed volumes: "se_click" 0.3, "se_open" and "se_close" 0.2, "se_yes" and
// "se_no" 0.5. Shares tovra::BGM's initiated flag. For tests, the latest PLAYED_KEPT calls of
// play() are also listed (name, volume, container), whatever the option; older ones drop out,
// so a long session holds a few kilobytes at most. Main thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace audio {
class Sound;
}

namespace tovra {

class SE {
public:
    SE() = delete;

    // Loads the default bank (a repeated call reloads it).
    static void init();

    struct Played {
        std::string name;
        float volume = 0.f;
        int containerType = 0;
    };

    // A bank effect at `volume`, tracked by the manager's container `containerType` (0 for
    // screens).
    static void play(const std::string& name, float volume, int containerType = 0);
    // A started bank effect the caller owns (and destroys), or null when the option is off or
    // the sound failed or is still loading.
    static audio::Sound* getSound(const std::string& name, float volume);
    // Stops `sound` when it is one of the streams playing; anything else is left alone.
    static void stop(audio::Sound* sound);
    static void stopAll();
    // A streamed effect (container 1, forced past the stream cap).
    static void playStream(const std::string& name, float volume);

    static void onPause();
    static void onResume();

    static constexpr std::size_t PLAYED_KEPT = 1024;
    // The latest calls of play() (at most PLAYED_KEPT), oldest first.
    static const std::deque<Played>& playedForTesting();
    static void clearPlayedForTesting();
};

}  // namespace tovra
