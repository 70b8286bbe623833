/*
 * Drives the app's screens from blocking code: a step finds a node in the live tree, sends a touch
 * to it and runs frames itself until the app has reacted. The waits and the touches made here
 * advance through stepFrame, whose callback is the one piece of state kept between calls; openMenu
 * builds on backHome, and playPriced runs whole actions and then backHome. Failures travel as
 * text, with an empty string for success. A stepped frame may close a screen, so a node found
 * before it has to be looked up again afterwards.
 */
#include "road/RoadSteps.h"

#include <cctype>
#include <chrono>
#include <vector>

#include "app/State.h"
#include "app/StateManager.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "road/HostFinger.h"
#include "road/RoadTap.h"
#include "road/ScreenSettle.h"
#include "screen/home/HomeMainState.h"
#include "screen/home/HomeMenuWindow.h"
#include "ui/Button.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/MoneyPanel.h"
#include "ui/PayingCoinsDialogPanel.h"

namespace tovra::host_road {

// Null means that stepFrame runs the engine's own frame.
void (*RoadSteps::frameStep_)() = nullptr;

void RoadSteps::stepFrame() {
    // Work left from earlier is waited for first, so that this frame can deliver its answer; the
    // wait after the frame does the same for work the frame itself started.
    dispatch::testing::waitBackgroundIdle(std::chrono::seconds(5));
    if (frameStep_ != nullptr)
        frameStep_();
    else
        engine::testing::stepFrames(1, static_cast<float>(engine::Director::getInstance()->animationInterval()));
    dispatch::testing::waitBackgroundIdle(std::chrono::seconds(5));
}

bool RoadSteps::waitFor(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        stepFrame();
    }
    // One more look after the last frame, so a change made by that frame still counts: with frames
    // = 3 there are up to four looks and three steps. With frames = 0 the condition is tested once
    // and nothing moves.
    return done();
}

State* RoadSteps::top() { return StateManager::getInstance()->getCurrent(); }

State* RoadSteps::settledTop(const std::function<bool(State*)>& accept, int frames) {
    ScreenSettle settle;
    for (int i = 0; i < frames; ++i) {
        State* now = top();
        // The settle object is fed on each pass, with null while the wrong screen or none is on
        // top, and it is new for each call, so settling seen by an earlier wait is not carried
        // over. accept is not called with null.
        if (settle.settled(now != nullptr && accept(now) ? now : nullptr)) return now;
        stepFrame();
    }
    return nullptr;
}

std::string RoadSteps::press(Button* button, const std::string& what) {
    if (button == nullptr) return "cannot find " + what;
    std::string why;
    if (!RoadTap::press(button, why)) return "cannot press " + what + ": " + why;
    return "";
}

// Hidden, disabled or inoperable buttons are passed over by findButton, so a name used twice gives
// the one that can be pressed.
Button* RoadSteps::named(const std::string& name, engine::Node* root) {
    if (root == nullptr) root = engine::Director::getInstance()->runningScene();
    return RoadTap::findButton(root, [&name](Button* b) { return b->getName() == name; });
}

// Unlike named, a null root does not fall back to the running scene: the search then finds
// nothing.
Button* RoadSteps::yes(engine::Node* root) {
    return RoadTap::findButton(root, [](Button* b) {
        auto* c = dynamic_cast<CircleButton*>(b);
        return c != nullptr && c->getType() == CircleButton::YES;
    });
}

bool RoadSteps::swipe(const engine::Node* node, float dx, float dy) {
    const engine::Rect seen = node != nullptr ? engine::testing::visibleWorldRect(node) : engine::Rect();
    if (seen.size.width <= 0.f || seen.size.height <= 0.f) return false;
    constexpr int kMoves = 8;
    // The start point is taken once, before the touch goes down; the node is not read again, as
    // the frames that follow may move or free it.
    const engine::Vec2 from(seen.midX(), seen.midY());
    engine::testing::touchDown(0, from);
    stepFrame();
    for (int i = 1; i <= kMoves; ++i) {
        // Evenly spaced points: with dx = 80 the finger stands at 10, 20 and so on up to 80 from
        // its start, so the last move already reaches the place where the touch is lifted.
        engine::testing::touchMove(0, engine::Vec2(from.x + dx * float(i) / kMoves, from.y + dy * float(i) / kMoves));
        stepFrame();
    }
    engine::testing::touchUp(0, engine::Vec2(from.x + dx, from.y + dy));
    for (int i = 0; i < 60; ++i) stepFrame();  // the list's fling runs out
    return true;
}

std::string RoadSteps::backHome() {
    // A screen's way back, as a player leaves it: its close or back picture, an OK, a no.
    auto wayBack = [](State* screen) -> Button* {
        return RoadTap::findButton(screen, [](Button* b) {
            const std::string picture = HostFinger::pictureOf(dynamic_cast<CommonButton*>(b));
            if (picture == "btn_close" || picture == "btn_back" || picture == "btn_ok") return true;
            auto* c = dynamic_cast<CircleButton*>(b);
            return c != nullptr && (c->getType() == CircleButton::NO || c->getType() == CircleButton::ARROW_BACK);
        });
    };
    for (int presses = 0; presses < 20; ++presses) {
        // Any screen will do, but it has to settle before its buttons are searched, or the press
        // could meet a screen still changing after the previous one.
        State* screen = settledTop([](State*) { return true; });
        if (screen == nullptr) return "no screen settled on the way home";
        if (dynamic_cast<HomeMainState*>(screen) != nullptr) return "";
        Button* button = wayBack(screen);
        // Only a screen without any of the buttons above falls back to the general close button.
        if (button == nullptr) button = ScreenSettle::closeButton(screen);
        // The screen's name is read while the argument is built, before the press steps frames
        // over which that screen may go away.
        if (const std::string why = press(button, "the way back from " + screen->getName()); !why.empty()) return why;
    }
    return "the home did not come back after 20 presses";
}

std::string RoadSteps::openMenu(int entry) {
    // From wherever the last action left the player, back home first; then the menu by the
    // names the home gives its buttons (the tour's names).
    if (const std::string why = backHome(); !why.empty()) return why;
    if (const std::string why = press(named("home.menu"), "the home's menu button"); !why.empty()) return why;
    // The entry is looked up under the settled menu and not the whole scene, so a node of the same
    // name elsewhere cannot be taken. Entry 3 gives the name "menu.entry.3".
    auto* menu = settled<HomeMenuWindow>();
    if (menu == nullptr) return "the home menu did not open";
    const std::string name = "menu.entry." + std::to_string(entry);
    return press(named(name, menu), "the menu's entry " + name);
}

namespace {

// Where a finger presses the node: the middle of the part of it that can be seen; for a node
// without an area of its own (a tab's label holder, a plain node) its place, when shown.
bool pressPoint(const engine::Node* node, engine::Vec2& at) {
    if (node == nullptr) return false;
    const engine::Rect seen = engine::testing::visibleWorldRect(node);
    if (seen.size.width > 0.f && seen.size.height > 0.f) {
        at = engine::Vec2(seen.midX(), seen.midY());
        return true;
    }
    const engine::Size size = node->getContentSize();
    // A node that has an area but no visible part is refused here; only one with a zero width or
    // height goes on to be pressed at its place.
    if ((size.width > 0.f && size.height > 0.f) || !RoadTap::shown(node) || !node->isRunning()) return false;
    // Written before the screen test below, so a caller may use the point only when the result is
    // true.
    at = node->convertToWorldSpaceAR(engine::Vec2(0.f, 0.f));
    const engine::Director* director = engine::Director::instance();
    return engine::Rect(director->visibleOrigin(), director->visibleSize()).containsPoint(at);
}

// Adds a parent before its children and keeps duplicates and hidden nodes; namedNode relies on
// this order and does the filtering.
void collectNamed(engine::Node* node, const std::string& name, std::vector<engine::Node*>& out) {
    if (node == nullptr) return;
    if (node->getName() == name) out.push_back(node);
    for (engine::Node* child : node->getChildren()) collectNamed(child, name, out);
}

}  // namespace

// True says that the touch was sent, not that the node claimed it, which RoadTap::press does check
// for buttons.
bool RoadSteps::tapNode(const engine::Node* node) {
    engine::Vec2 at;
    if (!pressPoint(node, at)) return false;
    engine::testing::touchDown(0, at);
    stepFrame();
    engine::testing::touchUp(0, at);
    stepFrame();
    return true;
}

engine::Node* RoadSteps::namedNode(const std::string& name, engine::Node* root) {
    if (root == nullptr) root = engine::Director::getInstance()->runningScene();
    std::vector<engine::Node*> found;
    collectNamed(root, name, found);
    // Walks from the last match back: of A, B and C, with C off the screen, B is returned.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        engine::Vec2 at;
        if (pressPoint(*it, at)) return *it;
    }
    return nullptr;
}

std::string RoadSteps::tapNamed(const std::string& name, engine::Node* root, const std::string& what) {
    engine::Node* node = namedNode(name, root);
    if (node == nullptr) return "cannot find " + what;
    if (!tapNode(node)) return "cannot press " + what;
    return "";
}

// Depth first, and an empty label among the children does not end the search. Visibility is not
// looked at.
std::string RoadSteps::labelText(const engine::Node* node) {
    if (node == nullptr) return "";
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) return label->getString();
    for (const engine::Node* child : node->getChildren()) {
        if (std::string text = labelText(child); !text.empty()) return text;
    }
    return "";
}

// Joins all digits of the text, so it suits a label with a single number: "-1,250" grows through
// 1, 12 and 125 to 1250 and becomes -1250, while "3/10" would read as 310. Without a digit, value
// is left untouched.
bool RoadSteps::shownNumber(const engine::Node* node, long long& value) {
    const std::string text = labelText(node);
    bool digits = false;
    bool negative = false;
    long long number = 0;
    for (char c : text) {
        // The cast is needed because isdigit is undefined for negative values, which bytes of
        // non-ASCII text can be where char is signed.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            number = number * 10 + (c - '0');
            digits = true;
        } else if (c == '-' && !digits) {
            negative = true;
        }
    }
    if (!digits) return false;
    value = negative ? -number : number;
    return true;
}

bool RoadSteps::panelPrice(PayingCoinsDialogPanel* panel, long long& shown) {
    long long leaving = 0;
    if (panel == nullptr || !shownNumber(panel->getPriceMoney(), leaving)) return false;
    // A panel showing "-300" yields 300.
    shown = -leaving;
    return true;
}

std::string RoadSteps::playPriced(const std::string& road, std::initializer_list<Priced (*)()> actions, int& status) {
    // Set to failure first, and cleared only at the end.
    status = 5;
    std::string lines;
    int done = 0, total = 0;
    // A failed action does not stop the ones after it, so each gets its line.
    for (Priced (*action)() : actions) {
        Priced p = action();
        ++total;
        // An action's own failure keeps its reason; the figures are compared only when it reported
        // none. A figure left at -1 is printed as "-".
        if (p.failure.empty() && p.shown != p.books)
            p.failure = "the screen showed " + std::to_string(p.shown) + ", the books' figure is " + std::to_string(p.books);
        std::string line = road + ": " + p.name + ": shown " + (p.shown < 0 ? "-" : std::to_string(p.shown)) + " " + p.unit +
                           ", books " + (p.books < 0 ? "-" : std::to_string(p.books));
        if (p.failure.empty()) {
            ++done;
            line += ": done";
        } else {
            line += ": FAILED: " + p.failure;
        }
        lines += line + "\n";
    }
    // Runs whatever the actions' outcome. With two of three done, or all done but no way home,
    // status stays 5.
    const std::string home = backHome();
    if (!home.empty()) lines += road + ": FAILED: not back home: " + home + "\n";
    lines += road + ": " + std::to_string(done) + " of " + std::to_string(total) +
             " actions done, answered and priced as the books price them";
    status = done == total && home.empty() ? 0 : 5;
    return lines;
}

}  // namespace tovra::host_road

// Passing null brings back the engine's own frame. The pointer is kept, so the function has to
// stay callable while roads run.
extern "C" void tovra_host_road_frame_step(void (*step)()) { tovra::host_road::RoadSteps::useFrameStep(step); }
