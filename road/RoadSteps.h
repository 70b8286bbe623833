// RoadSteps: the small steps of a host road that is called once and steps the frames it waits
// through itself (the equipment road, the priced roads): wait for a screen to stand on top, press
// a button found by its event or by the name the screens give it (the tour's names: "home.menu",
// "menu.entry.N", "close", "yes", ...), and read the text or the number a label shows. Every
// press is RoadTap::press: a tap at the button's place through the engine's real touch dispatch.
// Between frames the background work (the requests) is waited for, so an answer lands at the
// frame after its request. Main thread only.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

class Button;
class State;

namespace tovra {
class PayingCoinsDialogPanel;
}

namespace engine {
class Node;
}

namespace tovra::host_road {

class RoadSteps {
public:
    // One priced action's outcome: its name, the figure the screen showed and the books' figure,
    // in `unit`; `failure` says why it is not done ("" when it is).
    struct Priced {
        std::string name;
        std::string unit;
        long long shown = -1;
        long long books = -1;
        std::string failure;
    };
    // Plays each of `actions` once and says each in a line "ROAD: NAME: shown S UNIT, books B:
    // done" (or ": FAILED: why"; a figure the books differ from fails it), then goes back home
    // and ends with the summary line "ROAD: N of M actions done, answered and priced as the
    // books price them". `status` becomes 0 when every action was done and the road came home,
    // else 5.
    static std::string playPriced(const std::string& road, std::initializer_list<Priced (*)()> actions, int& status);

    // The most frames a wait takes before the road gives up on it.
    static constexpr int kGiveUpFrames = 1500;

    // Waits for the background work, then steps one frame: the host's own frame when the host
    // gave it (useFrameStep: it also delivers the answers of the Java side, as a name's keyword
    // check), else the engine's.
    static void stepFrame();
    static void useFrameStep(void (*step)()) { frameStep_ = step; }
    // Steps frames until `done` holds (looked at before each frame); false when they ran out.
    static bool waitFor(const std::function<bool()>& done, int frames = kGiveUpFrames);
    // Steps frames until a state `accept` takes stands on top and has settled (ScreenSettle);
    // that state, or null when none came.
    static State* settledTop(const std::function<bool(State*)>& accept, int frames = kGiveUpFrames);
    // The same for a state of class T (and `more`, when given).
    template <class T>
    static T* settled(const std::function<bool(T*)>& more = {}, int frames = kGiveUpFrames) {
        return static_cast<T*>(settledTop(
            [&more](State* s) {
                auto* t = dynamic_cast<T*>(s);
                return t != nullptr && (!more || more(t));
            },
            frames));
    }
    // The state on top now, or null.
    static State* top();

    // Presses `button` (named `what` in the answer): "" when the button took the touch, else
    // why not.
    static std::string press(Button* button, const std::string& what);
    // The topmost pressable button named `name` under `root` (the running scene when null).
    static Button* named(const std::string& name, engine::Node* root = nullptr);
    // The topmost pressable round yes button under `root`, or null.
    static Button* yes(engine::Node* root);
    // Swipes `node`'s visible part from its middle by `delta` (world units), a move a frame, as
    // a finger drags a list; false when the node cannot be seen. The frames after it are stepped
    // until the list stands still.
    static bool swipe(const engine::Node* node, float dx, float dy);
    // Presses the screens' way back (their close, back, OK or no buttons) until the home's root
    // state stands on top; "" once it does, else why not.
    static std::string backHome();
    // Back home, then the home menu's entry `entry` (a HomeMenuItemModel kind) pressed, by the
    // names the home gives its buttons; "" or why not.
    static std::string openMenu(int entry);
    // Taps the middle of the visible part of `node` (one that takes touches without being a
    // button: a list's cell, a menu's row, a tab), down a frame, up the next; a node without an
    // area of its own at its place. False when it cannot be seen.
    static bool tapNode(const engine::Node* node);
    // The node named `name` under `root` (the running scene when null) that a finger reaches,
    // as the tour finds it: the last one in drawing order that can be seen; null without one.
    static engine::Node* namedNode(const std::string& name, engine::Node* root = nullptr);
    // Taps that node (named `what` in the answer): "" when it could, else why not.
    static std::string tapNamed(const std::string& name, engine::Node* root, const std::string& what);

    // The text the label shows: the first label under `node` (itself included, in drawing
    // order), "" without one.
    static std::string labelText(const engine::Node* node);
    // The number that text shows (its digits, a leading minus; separators skipped); false when
    // it shows no digit.
    static bool shownNumber(const engine::Node* node, long long& value);
    // The price a coin panel shows (it shows it as what leaves the wallet: with a minus); false
    // when it shows none.
    static bool panelPrice(tovra::PayingCoinsDialogPanel* panel, long long& shown);

private:
    RoadSteps() = delete;
    static void (*frameStep_)();
};

}  // namespace tovra::host_road

extern "C" {
// The host's frame for the one-shot roads' steps (RoadSteps::useFrameStep).
void tovra_host_road_frame_step(void (*step)());
}
