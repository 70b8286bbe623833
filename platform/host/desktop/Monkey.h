// Monkey: the desktop host's seeded random finger (--monkey N). Once the player has signed in it
// sends N touches (taps, long presses, swipes, drags and the device's back key), each at a random
// point of the screen or, with a weight, at a random button a finger can press on the screen on
// top, with a few frames between them. The touches go through the engine's real dispatch, one
// touch event a frame from the host's own frame loop, so every answer lands at the frame it does
// in any run; one seeded stream draws every choice, so a seed and a touch count replay a finding.
//
// It never leaves the game for good: once the home's root state has been off the top for a long
// while, it presses what leads back from the screen on top (the road's monkey hooks find it: a
// close, a no, a run given up by its own menu; while a press changes nothing, only every fourth
// touch, the others playing on), and after the last touch it presses its way home the same way
// before the host's data check. It fails the host (exit
// status 5) on a hang (a screen that stands unchanged and refuses every touch beyond a bound),
// a screen it cannot leave, an error dialog that keeps coming back on the way home, and, by its
// abort handler, a crash. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Types.h"

namespace platform::host {

class Monkey {
public:
    struct Options {
        long touches = 0;
        uint32_t seed = 0;
    };
    // What the monkey watches of the screen: one text that changes when the screen does (the
    // state stack and the title's step).
    using DescribeFn = std::function<std::string()>;

    // Frames (60 a second) the home's root may stay off the top before the monkey heads back.
    static constexpr long kAwayFrames = 3600;
    // Frames a screen may stand unchanged while refusing every touch before it counts as a hang.
    static constexpr long kHangFrames = 1800;
    // Frames the way back may take before the screen on top counts as one that cannot be left.
    static constexpr long kStuckFrames = 36000;
    // Error dialogs the way back may meet before the error counts as one without end.
    static constexpr int kEndlessErrors = 8;
    // Frames the home's root must stand after the last touch before the monkey is done.
    static constexpr long kHomeSettleFrames = 120;
    // A progress line every so many touches.
    static constexpr long kReportEvery = 1000;

    Monkey(const Options& options, DescribeFn screen);

    // The road's monkey hooks (road/MonkeyHook.h).
    using Text = const char* (*)();
    using Flag = int (*)();
    struct Hooks {
        Text targets = nullptr;  // "X Y\n" per button a finger can press on the screen on top
        Text escape = nullptr;   // "X Y what" of the way back, or ""
        Text message = nullptr;  // the text of the error dialog on top, or ""
        Flag atHome = nullptr;   // 1 while the home's root state is on top
        // The client's store in the local server's books' form, for the towers named.
        const char* (*player)(const char* towers) = nullptr;
    };

    // Finds the monkey hooks in the road library (`road`, its handle); false when it lacks one
    // (the monkey cannot run).
    bool bind(void* road);
    // The hooks given (a test's stand-ins for the road's).
    void bind(const Hooks& hooks) { hooks_ = hooks; }
    // Installs the handler that turns an abort (a failed check, a sanitizer's report, the JVM's
    // end after a native crash) into exit status 5 with a line naming the seed and the touch.
    void armCrashNote() const;
    // Once a frame after the sign-in: watches the screen, delivers the next touch event, plans
    // the next gesture. The lines to print.
    std::vector<std::string> step();
    // Every completed request the host reports ("action: state N, ...").
    void noteRequest(const std::string& line);
    // The touches are sent and the home stands again, or the monkey failed.
    bool done() const { return done_ || !failure_.empty(); }
    // The summary lines; the host's exit status for the monkey (0, or 5 when it failed or did
    // not finish).
    int summarize() const;
    // The data check after the touches: the client's store against the local server's books
    // (`books`, in the form of the player hook, for the towers `towers` names), every table both
    // keep, and what moved from the books at the sign-in (`start`). Prints the "monkey data" and
    // "moved" lines; 0, or 5 when they differ.
    int checkData(const std::string& start, const std::string& books, const std::string& towers) const;

private:
    enum class Kind { Tap, LongPress, Swipe, Drag, Back, Home };
    enum class Event { Down, Move, Up, Key };
    struct Touch {
        Event event;
        engine::Vec2 at;
        int delay;  // frames to wait before this event
    };

    void watch(std::vector<std::string>& lines);
    void deliver();
    void plan(std::vector<std::string>& lines);
    void fail(std::vector<std::string>& lines, const std::string& why);
    engine::Vec2 randomPoint();
    engine::Vec2 clamped(const engine::Vec2& at) const;
    int draw(int n);
    std::vector<engine::Vec2> targets() const;
    bool escapePoint(engine::Vec2& at, std::string& what) const;
    std::string progress() const;
    void updateCrashNote() const;

    Options options_;
    DescribeFn screen_;
    std::mt19937 random_;
    Hooks hooks_;

    long frame_ = 0;  // frames since the monkey began
    long sent_ = 0;   // touches sent (of options_.touches)
    long wayBack_ = 0;  // presses on the way back
    std::map<Kind, long> kinds_;
    std::deque<Touch> pending_;
    int gap_ = 0;
    // The claim of the last touch-down: the dispatcher's count before it.
    bool checkClaim_ = false;
    uint64_t serialBefore_ = 0;
    // Watching.
    std::string lastScreen_;
    long stillSince_ = 0;
    long longestStill_ = 0;
    std::string longestScreen_;
    long refusedSince_ = -1;
    long awaySince_ = 0;
    bool heading_ = false;  // pressing the way back
    long headingSince_ = 0;
    std::string escapedFrom_;  // the screen the last way-back press was made on
    long escapeMisses_ = 0;
    int headingErrors_ = 0;
    long homeSince_ = -1;
    std::string lastMessage_;
    long errorsShown_ = 0;
    std::map<std::string, long> errors_;
    std::set<std::string> scenes_;
    std::set<std::string> states_;
    long stateChanges_ = 0;
    long requests_ = 0;
    std::map<std::string, long> outcomes_;
    bool done_ = false;
    std::string failure_;
};

}  // namespace platform::host
