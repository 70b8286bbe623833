// Tour: the desktop host's walk through every screen the home opens (--tour). It reads its list
// of screens from a text file (one screen a line, see TourList.h), and for each one, from the
// own home: presses the buttons that open it at their positions on the screen, waits for the
// screen to stand on top, captures it as a PNG, presses its own close buttons back to the home
// and waits for the own tower's home to stand alone again before the next screen. It ends with a
// contact sheet: one PNG with every capture as a labelled thumbnail.
//
// The tour only presses and swipes: it finds nodes in the running scene (by name, tag, class or
// label text) and taps them through the engine's touch dispatch, as a finger would, and swipes
// across the screen for a step on a dungeon floor. A press counts
// when the node pressed, or a node inside it, took the touch-down (for a tab, its tab bar, and
// the bar must then show that tab selected); what took it is judged when it took it, from the
// tree the finger came down on. What is on top it learns from the core's state-stack
// description, whether the home is the own tower's from the core's home description, and which
// page a web page shows from the activity's web view. Every step either happens or fails its
// screen with a line: a press nothing answers, a screen that never settles before a press, an
// arrival screen that never comes. Main thread only; a step runs once a frame and may step
// frames itself (a tap takes two).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/host/desktop/TourList.h"

namespace platform::host {

class Tour {
public:
    using DescribeFn = std::function<std::string()>;
    // What the tour reads of the running app.
    struct Probes {
        // The core's one-line description of the state stack ("<scene>: <top state> covering N").
        DescribeFn stack;
        // "own tower" while the home scene shows the player's own tower.
        DescribeFn home;
        // The address the activity's web view shows, "" when none is shown.
        DescribeFn page;
        // Does a host step of the list ("host:A"): "" once done, else why it cannot be.
        std::function<std::string(const std::string&)> act;
    };
    static constexpr const char* kOwnTower = "own tower";

    // Frames a screen must stand still (the same top state) before a press or a capture.
    static constexpr int kSettleFrames = 30;
    // The most frames one step waits (a press's node, a screen to open or close).
    static constexpr int kGiveUpFrames = 600;
    // The most frames a press waits for its node to come: longer, as a node may come only once
    // a battle has played out (the question after a lost boss battle) or the ending's credits
    // have rolled (its close button, some 95 s after its story).
    static constexpr int kAbsentNodeFrames = 12 * kGiveUpFrames;
    // The most times a repeated press ("*") is made; its node still shown after them fails the
    // screen.
    static constexpr int kMostRepeats = 40;

    Tour(std::vector<TourScreen> screens, std::string outDir, Probes probes);

    // One step; the lines to print (each screen's outcome, or the step that failed).
    std::vector<std::string> step();
    bool done() const { return phase_ == Phase::Done; }
    // Screens opened, captured and closed; screens where a step failed.
    int visited() const { return visited_; }
    int failed() const { return failed_; }
    // Screens the tour never came to (it stops when it cannot get back to the home).
    int skipped() const { return static_cast<int>(screens_.size()) - visited_ - failed_; }

    // Writes every capture as a thumbnail with its screen's name under it, in rows, as one PNG.
    // False with the reason when there is nothing to show or the file cannot be written.
    bool writeContactSheet(const std::string& path, std::string& error) const;
    const std::string& outDir() const { return outDir_; }

private:
    enum class Phase { WaitHome, Open, WaitOpen, Capture, WaitCapture, Close, WaitBack, Done };
    // Pressed: the press counted. Held: a node holding the pressed one took the touch (a list
    // its row): it counts once the screen changes. Absent: its node is not there or cannot be
    // seen. Elsewhere: a node outside it and its holders took the touch (another screen over
    // it). Waiting: it was pressed and did not count (the why says why), or could not be made.
    enum class PressResult { Waiting, Absent, Elsewhere, Held, Pressed };

    struct Capture {
        std::string name;
        std::string path;
    };

    PressResult press(const TourPress& p, std::string& why);
    // A swipe step: taken when something took its touch (the dungeon scene takes any on its
    // floor; a swipe against a wall is taken and goes nowhere).
    PressResult swipe(const TourPress& p, std::string& why);
    // A host step: done by the probe `act`, which says why when it cannot be.
    PressResult hostStep(const TourPress& p, std::string& why);
    void fail(std::vector<std::string>& lines, const std::string& why);
    // A press that could not be made or did not count after the most frames: fails the screen
    // while it is being opened or closed; while getting back after a failure, the next press is
    // tried.
    void giveUp(std::vector<std::string>& lines, bool opening, const std::string& why);
    bool stable(const std::string& stack);
    bool atHome(const std::string& stack) const;
    std::string topKind(const std::string& stack) const;

    std::vector<TourScreen> screens_;
    std::string outDir_;
    Probes probes_;
    Phase phase_ = Phase::WaitHome;
    size_t screen_ = 0;
    size_t pressIndex_ = 0;
    int waited_ = 0;
    int stillFrames_ = 0;
    bool nodeAbsent_ = false;  // the last press found no node that can be seen
    std::string lastStack_;
    std::string homeStack_;
    bool recovering_ = false;
    int captureState_ = 0;  // 0 none, 1 asked, 2 written, 3 failed
    std::vector<Capture> captures_;
    int visited_ = 0;
    int failed_ = 0;
    int repeats_ = 0;
    std::string lastWhy_;     // why the step's last press did not count
    std::string changeFrom_;  // after a press a holder took: the screen it must change from
};

}  // namespace platform::host
