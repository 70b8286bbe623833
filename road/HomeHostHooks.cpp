/*
 * Turns the running title or home scene into short texts and a progress number. Each function
 * looks the scene up afresh through the state manager and casts it to the kind it describes, so a
 * scene of another kind ends in "" or -1. The texts sit in function-local strings that the next
 * call of the same function overwrites.
 */
#include "road/HomeHostHooks.h"

#include <string>

#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "screen/home/HomeScene.h"
#include "screen/home/TitleState.h"
#include "ui/ProgressSlider.h"

namespace {

// Takes the front of the scene's stack, and the scene's current state only when the stack is
// empty, so a title at the front is still found while another state is current. The cast gives
// null for a state of another kind as well as for none.
tovra::TitleState* runningTitle() {
    SceneBase* scene = StateManager::getInstance()->getScene();
    if (!scene) return nullptr;
    const auto& stack = scene->getStack();
    return dynamic_cast<tovra::TitleState*>(stack.empty() ? scene->getCurrentState() : stack.front());
}

// Several steps can share one name: 24 and 25 both read "asset download". The caller therefore
// prints the number beside the name. A number without a case reads "unknown".
const char* stepName(int step) {
    switch (step) {
        case 0: case 1: return "packaged texts";
        case 2: return "credits";
        case 35: case 36: return "publisher login";
        case 13: case 14: return "keyword list";
        case 3: case 4: return "packaged master data";
        case 15: case 16: return "user data";
        case 19: case 20: return "master-data download";
        case 37: return "master-data download failed";
        case 21: return "master data and friend caches";
        case 22: case 23: return "asset install";
        case 24: case 25: return "asset download";
        case 26: case 18: return "game friends";
        case 27: return "routing";
        case 28: case 29: return "new player's name";
        case 30: case 31: return "new player's face";
        case 32: return "home";
        case 45: return "prior notice";
        case 33: return "dungeon run";
        case 40: return "outdated client";
        case 12: case 17: case 43: return "restart";
        case 34: return "idle";
        case 38: return "asset error";
        case 39: return "stopped";
        case 42: return "message";
        case 44: return "restarted";
        default: return "unknown";
    }
}

}  // namespace

extern "C" const char* tovra_host_describe_title() {
    static std::string text;
    // The home scene is tried first; the title is looked for only when the cast fails.
    if (auto* home = dynamic_cast<tovra::HomeScene*>(StateManager::getInstance()->getScene())) {
        text = "home, move type " + std::to_string(static_cast<int>(home->getEnteredMoveType()));
    } else if (tovra::TitleState* title = runningTitle()) {
        text = "step " + std::to_string(title->getStep()) + " (" + stepName(title->getStep()) + ")";
    } else {
        text.clear();
    }
    return text.c_str();
}

extern "C" int tovra_host_title_progress() {
    tovra::TitleState* title = runningTitle();
    // The tests run left to right, so the slider is asked whether it is visible only once title
    // and slider are known to exist. The -1 keeps a missing or hidden bar apart from one standing
    // at 0.
    if (!title || !title->getProgressSlider() || !title->getProgressSlider()->isVisible()) return -1;
    return title->getProgressSlider()->getValue();
}

extern "C" const char* tovra_host_describe_home() {
    static std::string text;
    auto* home = dynamic_cast<tovra::HomeScene*>(StateManager::getInstance()->getScene());
    if (home == nullptr) {
        // Drops the text of an earlier call, which would otherwise still describe a home scene
        // that is gone.
        text.clear();
    } else if (home->isMyTower()) {
        text = "own tower";
    } else {
        // An empty owner id is spelled out, so type 2 without an owner reads "tower type 2 of no
        // owner"; " visited" is added at the end for another player's tower.
        text = "tower type " + std::to_string(static_cast<int>(home->getType())) + " of " +
               (home->getOwnerId().empty() ? std::string("no owner") : home->getOwnerId()) +
               (home->isOtherTower() ? " visited" : "");
    }
    return text.c_str();
}
