// audio::Kit: the audio kit stand-in as a whole: initialisation, the per-frame update, suspend
// and resume, and the interruption flag. It decodes and plays nothing, but it follows time:
// every update advances the playing sounds by the engine's frame time since the previous update
// (read from the director's frame clock), so a sound of a given length finishes after that much
// frame time. Nothing advances while the kit is suspended, and the time spent suspended is
// skipped on resume. What sounds exist, how long they last and which ones fail is scripted by
// tests (audio::testing::Script); every call is logged by audio::testing::Recorder.
// Main thread only.
#pragma once

#include <jni.h>

namespace audio {

// How a path is resolved: a file-system path (absolute, or through the engine's file search
// paths), or a path relative to the application package.
enum class PathType { FileSystem = 0, Package = 1 };

// What the activity hands the kit at start-up.
struct Config {
    JNIEnv* env = nullptr;
    jobject activity = nullptr;
};

class Kit {
public:
    Kit() = delete;

    // Starts the kit (a repeated call keeps it running); the frame clock is read from now on.
    static void init(const Config& config);
    static bool isInitialized();
    // Destroys every sound and bank still alive and stops the kit.
    static void shutdown();

    // Once per frame: advances the playing sounds, counts down loading ones and records every
    // playing sound's volume. Does nothing before init or while suspended.
    static void update();

    // Suspends / resumes the whole kit: sounds keep their state and report a paused mixer.
    static void suspend();
    static void resume();
    static bool isSuspended();

    // Set while the system interrupts the app's audio (a call, another app); scripted by tests.
    static bool isInterrupted();
};

}  // namespace audio
