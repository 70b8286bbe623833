#include "screen/items/HostHooks.h"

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
#include "screen/home/HomeMainState.h"
#include "screen/home/HomeMenuWindow.h"
#include "screen/home/HomeScene.h"
#include "ui/Button.h"
#include "ui/CommonButton.h"
#include "ui/RoadTap.h"

namespace {

// Director frames a screen is given to come in and settle before the road presses on it.
constexpr int kGiveUpFrames = 1500;
constexpr int kSettleFrames = 10;

// Steps frames until a state that `wanted` accepts is on top, still and unlocked for a few
// frames; that state, or null when none came.
template <class T>
T* settledTop(const std::function<bool(State*)>& more = {}) {
    StateManager* states = StateManager::getInstance();
    int still = 0;
    for (int i = 0; i < kGiveUpFrames; ++i) {
        auto* top = dynamic_cast<T*>(states->getCurrent());
        SceneBase* layer = states->getScene();
        const bool quiet = top != nullptr && !top->isAnimating() && top->getLockCount() == 0 &&
                           (layer == nullptr || layer->getLockCount() == 0) && (!more || more(top));
        still = quiet ? still + 1 : 0;
        if (still >= kSettleFrames) return top;
        dispatch::testing::waitBackgroundIdle(std::chrono::seconds(5));
        engine::testing::stepFrames(1, static_cast<float>(engine::Director::getInstance()->animationInterval()));
    }
    return nullptr;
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
    // The arrival may have opened story screens over the home (a tower drama): they are closed
    // first, as the player's close would, so that the sheet is the one screen over the home.
    StateManager* states = StateManager::getInstance();
    if (SceneBase* layer = states->getScene()) {
        for (int i = 0; i < 8 && !layer->getStack().empty() && states->getCurrent(); ++i) {
            states->getCurrent()->setEvent(0, 0);
            states->popState();
        }
    }
    // The player's way: the home's menu button, the menu's equipment entry, the sheet's right
    // hand, and the first weapon the list offers.
    // Story screens may still come over the home (the first notice board): each is closed once
    // it has settled, until the home itself is the screen on top.
    tovra::HomeMainState* home = nullptr;
    for (int i = 0; i < 8 && home == nullptr; ++i) {
        home = settledTop<tovra::HomeMainState>();
        if (home != nullptr) break;
        State* over = settledTop<State>();
        if (over == nullptr || states->getScene() == nullptr || states->getScene()->getStack().empty()) break;
        over->setEvent(0, 0);
        states->popState();
    }
    auto* scene = dynamic_cast<tovra::HomeScene*>(states->getScene());
    if (home == nullptr || scene == nullptr) {
        text = "equipment: the home did not settle";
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
    auto* sheet = settledTop<tovra::EquipmentState>();
    if (sheet == nullptr) {
        text = "equipment: no sheet";
        return text.c_str();
    }
    if (!press(tovra::RoadTap::find(sheet, tovra::EquipmentState::EVENT_RIGHT_HAND), "the sheet's right-hand slot", text)) {
        return text.c_str();
    }
    auto* list = settledTop<tovra::ItemListState>();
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
