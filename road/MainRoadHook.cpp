/*
 * Walks a small state machine one step per call, from the settled home through the entry window to
 * the dungeon scene. The step, its settle counter and its text live in one static Road, so each
 * call goes on where the last one ended. A call first lets the host finger deliver its next touch
 * and looks at the screen only when no gesture is in flight. Presses are only queued, so the step
 * that follows a press looks for its effect in later frames. settledHome and towerBlockButton keep
 * no state of their own and take it from their caller or the running scene.
 */
#include "road/MainRoadHook.h"

#include <string>

#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "manager/DungeonManager.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/home/EnterTowerState.h"
#include "screen/home/HomeMainState.h"
#include "screen/home/HomeScene.h"
#include "road/HostFinger.h"
#include "road/RunRoad.h"
#include "road/ScreenSettle.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "road/RoadTap.h"
#include "view/Tower.h"

namespace {

// The steps run in this order, except that WaitWindow goes straight to WaitRun when the story
// skips the entry window. Each of the others can end in Done, and no step leaves Done.
enum class Step { WaitHome, WaitWindow, Confirm, WaitRun, Done };

// The most frames the road waits for the entry window.
constexpr int kGiveUpFrames = 600;

struct Road {
    Step step = Step::WaitHome;
    int waited = 0;  // frames the step has waited for its screen
    tovra::host_road::ScreenSettle settle;
    bool sawHome = false;
    std::string text;
};

// Built at the first call and kept for the whole process, so a road that has ended stays ended.
Road& road() {
    static Road r;
    return r;
}

}  // namespace

tovra::HomeMainState* tovra::host_road::settledHome(ScreenSettle& settle, std::string& text, const char* road) {
    StateManager* states = StateManager::getInstance();
    auto* home = dynamic_cast<tovra::HomeScene*>(states->getScene());
    State* top = states->getCurrent();
    // Null on another player's tower, and while the home's root is some other state; both count as
    // not home yet.
    auto* root = home && home->isMyTower() ? dynamic_cast<tovra::HomeMainState*>(ScreenSettle::rootOf(home)) : nullptr;
    // The arrival may open the story's screens over the home (a tower drama, the first notice
    // board): once each has settled, it is closed as the player's close would.
    HostFinger* finger = HostFinger::getInstance();
    // tovra_host_main_road has already stepped the finger this frame; this second call then
    // delivers nothing, but a road that calls settledHome alone needs it.
    finger->step();
    if (finger->busy()) return nullptr;
    if (!root) {
        settle.restart();
        return nullptr;
    }
    // It is the top screen that must settle, not the root, so a story screen is also left to come
    // in fully before it is pressed.
    if (!settle.settled(top)) return nullptr;
    // Restarted whichever way this goes on: the next screen, or the caller's next step, must count
    // its own frames from the start.
    settle.restart();
    if (top == root) return root;
    std::string what;
    Button* close = RunRoad::answerButton(top, false, what);
    // Nothing is pressed, and the caller gets null as for any other wait; the screen is asked
    // again once it has settled anew.
    if (!close) {
        text = std::string(road) + ": waiting for a button to close " + top->getName();
        return nullptr;
    }
    finger->press(close);
    text = std::string(road) + ": pressed the " + HostFinger::describe(close) + " of " + top->getName();
    return nullptr;
}

Button* tovra::host_road::towerBlockButton(int block) {
    auto* home = dynamic_cast<tovra::HomeScene*>(StateManager::getInstance()->getScene());
    if (!home) return nullptr;
    // The blocks' buttons share one event and differ only in their parameter, so both have to
    // match.
    return tovra::RoadTap::findButton(home, [block](Button* b) {
        auto* c = dynamic_cast<CommonButton*>(b);
        return c && c->getEvent() == tovra::Tower::BLOCK_EVENT && c->getParam() == block;
    });
}

extern "C" const char* tovra_host_main_road() {
    Road& r = road();
    r.text.clear();
    tovra::host_road::HostFinger* finger = tovra::host_road::HostFinger::getInstance();
    finger->step();
    // A miss is reported without changing the step, so a block press that something else took
    // shows up later as an entry window that did not open.
    if (const std::string miss = finger->takeMiss(); !miss.empty()) r.text = "main road: " + miss;
    if (finger->busy()) return r.text.c_str();
    StateManager* states = StateManager::getInstance();
    SceneBase* layer = states->getScene();
    auto* home = dynamic_cast<tovra::HomeScene*>(layer);
    State* top = states->getCurrent();
    switch (r.step) {
    case Step::WaitHome: {
        tovra::HomeMainState* root = tovra::host_road::settledHome(r.settle, r.text, "main road");
        if (!root) break;
        Button* block = tovra::host_road::towerBlockButton(1);
        if (!block) {
            r.step = Step::Done;
            r.text = "main road: stopped: the own tower shows no block 1 button";
            break;
        }
        finger->press(block);
        r.step = Step::WaitWindow;
        r.waited = 0;
        r.text = "main road: pressed block 1 of the own tower";
        break;
    }
    case Step::WaitWindow: {
        auto* window = dynamic_cast<tovra::EnterTowerState*>(top);
        // Asked before the animation test, since a skipped window has no OK for the road to press.
        if (window && window->getSkipWindow()) {
            r.step = Step::WaitRun;
            r.text = "main road: the story skips the entry window; the run starts at once";
            break;
        }
        // A window that has not come and one still animating share one count. It is raised before
        // the compare, so 600 such frames are let pass and the 601st ends the road.
        if (!window || window->isAnimating()) {
            if (++r.waited > kGiveUpFrames) {
                r.step = Step::Done;
                r.text = "main road: no entry window opened";
            }
            break;
        }
        r.step = Step::Confirm;
        r.waited = 0;
        r.text = "main road: entry window open (" + window->getTowerName() + ", layout " +
                 std::to_string(window->getLayout()) + ", start floor " + std::to_string(window->getStartFloor()) +
                 " of " + std::to_string(window->getTowerHeight()) + ")";
        break;
    }
    case Step::Confirm: {
        auto* window = dynamic_cast<tovra::EnterTowerState*>(top);
        // Only the top state is looked at: a screen opened over the window ends the road just as a
        // closed window does.
        if (!window) {
            r.step = Step::Done;
            r.text = "main road: the entry window closed before its confirmation";
            break;
        }
        // The counter starts fresh here, because settledHome restarted it before it handed out the
        // root.
        if (!r.settle.settled(window)) break;
        Button* ok = tovra::RoadTap::findButton(window, [](Button* b) {
            auto* c = dynamic_cast<CircleButton*>(b);
            return c && c->getType() == CircleButton::YES && c->getEvent() == tovra::EnterTowerState::EVENT_OK;
        });
        if (!ok) {
            r.step = Step::Done;
            r.text = "main road: stopped: the entry window shows no OK button";
            break;
        }
        finger->press(ok);
        r.step = Step::WaitRun;
        r.waited = 0;
        r.text = "main road: pressed the entry window's OK";
        break;
    }
    case Step::WaitRun: {
        if (dynamic_cast<tovra::DungeonScene*>(layer)) {
            auto* run = tovra::DungeonManager::getInstance();
            r.step = Step::Done;
            r.text = "main road: dungeon scene reached (tower " + std::to_string(run->getTowerType()) + ", floor " +
                     std::to_string(run->getFloorNum()) + " of " + std::to_string(run->getFloorMaxNum()) + ")";
        } else if (dynamic_cast<tovra::TitleScene*>(layer)) {
            r.step = Step::Done;
            // While the entry window or another screen still lies over the home, top differs from
            // the root and the road keeps waiting.
            r.text = "main road: the start failed; back at the title";
        } else if (home && top == tovra::host_road::ScreenSettle::rootOf(home)) {
            r.step = Step::Done;
            r.text = "main road: the start was refused; back home";
        }
        break;
    }
    case Step::Done:
        break;
    }
    return r.text.c_str();
}

// Also 1 when the road stopped early; only the line of the call that ended it tells which, and the
// next call clears that line.
extern "C" int tovra_host_main_road_done() { return road().step == Step::Done ? 1 : 0; }
