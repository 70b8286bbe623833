#include "road/ItemsHostHooks.h"

#include <chrono>
#include <functional>
#include <string>

#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/ItemListState.h"
#include "Classes/Util/Converter.h"
#include "model/HomeMenuItemModel.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/RefCounted.h"
#include "screen/home/HomeMainState.h"
#include "screen/home/HomeMenuWindow.h"
#include "screen/home/HomeScene.h"
#include "ui/Button.h"
#include "road/RoadTap.h"
#include "road/ScreenSettle.h"
#include "ui/CommonButton.h"

namespace {

// Director frames a screen is given to come in before the road gives up on it.
constexpr int kGiveUpFrames = 1500;

// Steps frames until a state that `wanted` accepts is on top and has settled (ScreenSettle);
// that state, or null when none came. It is returned at once, before any other frame runs.
template <class T>
T* settledTop(const std::function<bool(State*)>& more = {}) {
    StateManager* states = StateManager::getInstance();
    tovra::host_road::ScreenSettle settle;
    for (int i = 0; i < kGiveUpFrames; ++i) {
        auto* top = dynamic_cast<T*>(states->getCurrent());
        if (settle.settled(top != nullptr && (!more || more(top)) ? top : nullptr)) return top;
        dispatch::testing::waitBackgroundIdle(std::chrono::seconds(5));
        engine::testing::stepFrames(1, static_cast<float>(engine::Director::getInstance()->animationInterval()));
    }
    return nullptr;
}

// The most presses on the story screens over the home before the road gives up (a story text
// takes a press a page).
constexpr int kMostStoryPresses = 60;

// Steps frames until another state than `top` is on top; false when none came.
bool otherOnTop(State* top) {
    const engine::Weak<engine::RefCounted> was(top);
    for (int i = 0; i < kGiveUpFrames; ++i) {
        if (was.get() != StateManager::getInstance()->getCurrent()) return true;
        dispatch::testing::waitBackgroundIdle(std::chrono::seconds(5));
        engine::testing::stepFrames(1, static_cast<float>(engine::Director::getInstance()->animationInterval()));
    }
    return false;
}

// Presses `button`; false with the road's line naming it when it cannot.
bool press(::Button* button, const std::string& what, std::string& text) {
    if (button == nullptr) {
        text = "equipment: cannot find " + what;
        return false;
    }
    std::string why;
    if (!tovra::RoadTap::press(button, why)) {
        text = "equipment: cannot press " + what + ": " + why;
        return false;
    }
    return true;
}

}  // namespace

extern "C" const char* tovra_host_open_equipment() {
    static std::string text;
    // The arrival may open story screens over the home (a tower drama, the first notice board):
    // each is closed by its own button once it has settled, as a player closes it, until the
    // home itself is the screen on top.
    StateManager* states = StateManager::getInstance();
    tovra::HomeMainState* home = nullptr;
    for (int i = 0; i < kMostStoryPresses && home == nullptr; ++i) {
        State* top = settledTop<State>();
        if (top == nullptr) break;
        home = dynamic_cast<tovra::HomeMainState*>(top);
        if (home != nullptr) break;
        ::Button* button = tovra::host_road::ScreenSettle::storyButton(top);
        if (button == nullptr) {
            // A story screen that shows no button brings its next one itself (a drama's picture
            // fades in, then its text comes over it).
            if (!otherOnTop(top)) {
                text = "equipment: " + top->getName() + " shows no button and stays on top";
                return text.c_str();
            }
            continue;
        }
        if (!press(button, "a button on " + top->getName(), text)) return text.c_str();
    }
    auto* scene = dynamic_cast<tovra::HomeScene*>(states->getScene());
    if (home == nullptr || scene == nullptr) {
        State* top = states->getCurrent();
        text = "equipment: the home did not settle" + (top ? " (on top: " + top->getName() + ")" : std::string());
        return text.c_str();
    }
    if (!press(scene->getMenuButton(), "the home's menu button", text)) return text.c_str();
    auto* menu = settledTop<tovra::HomeMenuWindow>();
    if (menu == nullptr) {
        text = "equipment: the home menu did not open";
        return text.c_str();
    }
    if (!press(tovra::RoadTap::find(menu, tovra::HomeMenuWindow::EVENT_ENTRY, tovra::HomeMenuItemModel::EQUIPMENT),
               "the menu's equipment entry", text)) {
        return text.c_str();
    }
    // The sheet stays under the item list the frames below step through: it is held weakly and
    // asked again after each of them (a sheet closed meanwhile is a finding, not a freed read).
    const engine::Weak<tovra::EquipmentState> sheet(settledTop<tovra::EquipmentState>());
    if (!sheet) {
        text = "equipment: no sheet";
        return text.c_str();
    }
    if (!press(tovra::RoadTap::find(sheet.get(), tovra::EquipmentState::EVENT_RIGHT_HAND), "the sheet's right-hand slot", text)) {
        return text.c_str();
    }
    auto* list = settledTop<tovra::ItemListState>();
    if (!sheet) {
        text = "equipment: the sheet closed under its item list";
        return text.c_str();
    }
    if (list == nullptr || list->getShownItems().empty() || !list->getOnSelectCallback()) {
        text = "equipment: home sheet of preset " + std::to_string(sheet->getPresetNumber()) + ", no weapon to choose";
        return text.c_str();
    }
    const auto weapon = list->getShownItems().front();
    const std::string row = "the row of item " + weapon->getUserItemId();
    if (!press(tovra::RoadTap::find(list, tovra::ItemListState::EVENT_SELECT, tovra::Converter::toInt(weapon->getUserItemId())),
               row, text)) {
        return text.c_str();
    }
    if (!sheet) {
        text = "equipment: the sheet closed when item " + weapon->getUserItemId() + " was chosen";
        return text.c_str();
    }
    text = "equipment: home sheet of preset " + std::to_string(sheet->getPresetNumber()) + ", right hand <- item " +
           weapon->getUserItemId() + " (sent)";
    return text.c_str();
}

extern "C" const char* tovra_host_describe_equipment() {
    static std::string text;
    auto* sheet = dynamic_cast<tovra::EquipmentState*>(StateManager::getInstance()->getCurrent());
    if (sheet == nullptr) {
        text = "equipment: no sheet on top";
    } else {
        const auto right = sheet->getPlayer()->getRightHand();
        text = "equipment: sheet on top, right hand " + (right ? right->getUserItemId() : std::string("empty"));
    }
    return text.c_str();
}
