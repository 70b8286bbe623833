// tovra::BGM: music by track name, the facade the screens call. It applies the player's music
// option, resolves "sound/<name>.ogg" through the asset path lookup, and looks up the track's
// volume in a fixed table (1.0 for a track not in it); tovra::BgmManager plays. It also drives
// the audio kit: the per-frame update and the kit-wide suspend and resume, once initiated.
// tovra::SE shares the initiated flag. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace tovra {

class BGM {
public:
    BGM() = delete;

    static void init();
    static void deinit();
    static bool isInitiated();

    // Defaults: loop, a 2 s fade, no remaining time, no loop region.
    static void play(const std::string& name);
    static void play(const std::string& name, bool loop);
    static void play(const std::string& name, bool loop, float fadeTime);
    static void play(const std::string& name, bool loop, float fadeTime, float remaining);
    static void play(const std::string& name, bool loop, float fadeTime, float remaining, int32_t loopStart,
                     int32_t loopEnd);

    // The table volume of the name's base name, or 1.0.
    static float getVolume(const std::string& name);

    static void setMute(bool mute);
    static void setVolume(float volume, float duration);
    // Back to the current track's table volume.
    static void resumeVolume(float duration);
    static void stop(float fadeTime);

    // Once per frame (the application delegate): the audio kit's update, then the music's.
    static void update(float dt);
    // Suspend / resume the whole audio kit (effects too).
    static void onPause();
    static void onResume();
};

}  // namespace tovra
