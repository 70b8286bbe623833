#include "road/MonkeyHook.h"

#include <jansson.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "manager/GuardianDeckManager.h"
#include "model/GuardianDeckModel.h"
#include "model/GuardianInfoModel.h"
#include "manager/UserDataManager.h"
#include "model/UserItemModel.h"
#include "model/UserMaterialModel.h"
#include "model/UserTowerVisitsModel.h"
#include "platform/engine/Scene.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/CommandPhase.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/ExplorerState.h"
#include "screen/dungeon/RetireDialog.h"
#include "screen/guardians/GuardianListState.h"
#include "screen/home/HomeScene.h"
#include "road/RunRoad.h"
#include "screen/items/EquipmentState.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "road/RoadTap.h"
#include "ui/ScreenButton.h"

namespace {

// The name UserDataManager::showErrorDialog gives the dialog of a failed request's error.
constexpr const char* kErrorDialogName = "request error";

// The floor's footer button that opens the player's equipment sheet (the dungeon scene's event).
constexpr int kFloorEquipmentEvent = 32;

bool rootOnTop(SceneBase* layer) { return layer && layer->getStack().empty() && layer->getCurrentState(); }

Button* commonByEvent(engine::Node* root, int event) {
    return tovra::RoadTap::findButton(root, [event](Button* b) {
        auto* c = dynamic_cast<CommonButton*>(b);
        return c && c->getEvent() == event;
    });
}

Button* byName(engine::Node* root, const char* name) {
    return tovra::RoadTap::findButton(root, [name](Button* b) { return b->getName() == name; });
}

// Inside a run: the battle is fought on, the floor's run is given up by the player's own way
// (the equipment sheet's escape, then yes to the retire question), and every other screen is
// answered as the run road answers it (the continue offer declined, results closed).
Button* runEscape(tovra::DungeonScene* scene, State* top, std::string& what) {
    if (dynamic_cast<tovra::ExplorerState*>(top)) {
        tovra::DungeonManager* run = tovra::DungeonManager::getInstance();
        what = "the floor's equipment button, to give the run up (tower " + std::to_string(run->getTowerType()) +
               ", floor " + std::to_string(run->getFloorNum()) + ", room (" + std::to_string(run->getPlayerX()) + "," +
               std::to_string(run->getPlayerY()) + "), " + std::to_string(run->getTurn()) + " turns, input " +
               (scene->getIsInputEnabled() ? "on" : "off") + ")";
        return commonByEvent(scene, kFloorEquipmentEvent);
    }
    if (dynamic_cast<tovra::EquipmentState*>(top)) {
        if (Button* escape = commonByEvent(top, tovra::EquipmentState::EVENT_ESCAPE)) {
            what = "the sheet's escape";
            return escape;
        }
    }
    if (dynamic_cast<tovra::RetireDialog*>(top)) {
        what = "yes, give the run up";
        return tovra::RoadTap::findButton(top, [](Button* b) {
            auto* c = dynamic_cast<CircleButton*>(b);
            return c && c->getType() == CircleButton::YES;
        });
    }
    if (dynamic_cast<tovra::BattleState*>(top)) {
        what = "the battle, fought on";
        if (Button* fight = commonByEvent(top, tovra::CommandPhase::EVENT_FIGHT)) return fight;
        return tovra::RoadTap::findButton(top, [](Button* b) { return dynamic_cast<tovra::ScreenButton*>(b) != nullptr; });
    }
    Button* button = tovra::host_road::RunRoad::answerButton(top, false, what);
    if (button && what.empty()) what = "the button the run road answers it with";
    return button;
}

std::string pointText(const engine::Vec2& at) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %.1f", at.x, at.y);
    return text;
}

}  // namespace

Button* tovra::host_road::monkeyEscapeButton(std::string& what) {
    StateManager* states = StateManager::getInstance();
    SceneBase* layer = states->getScene();
    State* top = states->getCurrent();
    if (!layer || !top) return nullptr;
    if (auto* scene = dynamic_cast<DungeonScene*>(layer)) return runEscape(scene, top, what);
    // Outside a run: the guardian list's multi-release mode hides the window's close, and its
    // cancel leads back to the list that has one; else a window's close, a question's no, a back
    // button, by the names the screens give them; else the button the run road answers the
    // screen with.
    if (dynamic_cast<tovra::GuardianListState*>(top)) {
        if (Button* cancel = tovra::RoadTap::findButton(top, [](Button* b) {
                auto* m = dynamic_cast<MessageButton*>(b);
                return m && m->getEvent() == tovra::GuardianListState::EVENT_MULTI_SELL_CANCEL;
            })) {
            what = "its multi-release cancel";
            return cancel;
        }
    }
    for (const char* name : {"close", "cancel", "no", "back"}) {
        if (Button* button = byName(top, name)) {
            what = std::string("its ") + name + " button";
            return button;
        }
    }
    Button* button = RunRoad::answerButton(top, false, what);
    if (button && what.empty()) what = "the button the run road answers it with";
    return button;
}

extern "C" const char* tovra_host_monkey_targets() {
    static std::string text;
    text.clear();
    StateManager* states = StateManager::getInstance();
    SceneBase* layer = states->getScene();
    State* top = states->getCurrent();
    if (!layer || !top) return text.c_str();
    engine::Node* root = rootOnTop(layer) ? static_cast<engine::Node*>(layer) : static_cast<engine::Node*>(top);
    tovra::RoadTap::eachButton(root, [](Button* button, bool pressable) {
        engine::Vec2 at;
        if (pressable && tovra::RoadTap::aimOf(button, at)) text += pointText(at) + "\n";
    });
    return text.c_str();
}

extern "C" const char* tovra_host_monkey_escape() {
    static std::string text;
    text.clear();
    std::string what;
    Button* button = tovra::host_road::monkeyEscapeButton(what);
    engine::Vec2 at;
    if (button && tovra::RoadTap::aimOf(button, at)) text = pointText(at) + " " + what;
    return text.c_str();
}

extern "C" int tovra_host_monkey_at_home() {
    SceneBase* layer = StateManager::getInstance()->getScene();
    return dynamic_cast<tovra::HomeScene*>(layer) && rootOnTop(layer) ? 1 : 0;
}

extern "C" const char* tovra_host_monkey_message() {
    static std::string text;
    const auto* dialog = dynamic_cast<const tovra::MessageDialog*>(StateManager::getInstance()->getCurrent());
    text = dialog && static_cast<const engine::Node*>(dialog)->getName() == kErrorDialogName ? dialog->getText() : std::string();
    return text.c_str();
}

extern "C" const char* tovra_host_monkey_player_data(const char* towers) {
    static std::string text;
    tovra::UserDataManager* user = tovra::UserDataManager::getInstance();
    std::vector<int> ids;
    for (const auto& item : user->getAllItems())
        if (item) ids.push_back(item->getMasterItemId());
    std::sort(ids.begin(), ids.end());
    text = "coins " + std::to_string(user->getCoins()) + "; gems " + std::to_string(user->getTotalGems()) + "; items " +
           std::to_string(ids.size()) + " [";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? " " : "") + std::to_string(ids[i]);
    std::set<std::string> locked;
    for (const auto& item : user->getAllItems())
        if (item && item->getIsLocked()) locked.insert(item->getUserItemId());
    text += "]; locked [";
    bool first = true;
    for (const std::string& id : locked) {
        text += (first ? "" : " ") + id;
        first = false;
    }
    // A material sold to its last is kept at no quantity: the books hold none.
    std::map<int, int> materials;
    for (const auto& material : user->getUserMaterials())
        if (material && material->getQuantity() > 0) materials[material->getItemId()] += material->getQuantity();
    text += "]; materials [";
    first = true;
    for (const auto& [id, count] : materials) {
        text += (first ? "" : " ") + std::to_string(id) + " x" + std::to_string(count);
        first = false;
    }
    text += "]; decks [";
    first = true;
    for (int id = 1; id <= 5; ++id) {
        const auto deck = tovra::GuardianDeckManager::getInstance()->getGuardianDeckModel(id);
        if (!deck) continue;
        std::string positions;
        bool any = !deck->getName().empty();
        for (int position = 1; position <= 4; ++position) {
            const std::string guardian = deck->getGuardianId(position);
            any = any || !guardian.empty();
            positions += " " + (guardian.empty() ? std::string("-") : guardian);
        }
        if (!any) continue;
        text += (first ? "" : "; ") + std::to_string(id) + " " + deck->getName() + ":" + positions;
        first = false;
    }
    // The guardians by guardian id (a locked one marked "*"), and the presets as the store keeps them: each filled slot's
    // text (a user item id; the head slot as the headdress answer set it), an empty slot (no
    // text, or the empty text, as the slot readers take it) and an empty preset left out.
    std::set<std::string> guardians;
    for (const auto& guardian : user->getGuardiansInfo(false))
        if (guardian && !guardian->getGuardianId().empty())
            guardians.insert(guardian->getGuardianId() + (guardian->getIsLocked() ? "*" : ""));
    text += "]; guardians [";
    first = true;
    for (const std::string& id : guardians) {
        text += (first ? "" : " ") + id;
        first = false;
    }
    text += "]; presets [";
    first = true;
    for (int id = 1; id <= 5; ++id) {
        const auto preset = user->findByIdentifier(tovra::UserDataManager::BLOCK_EQUIPMENTS, std::to_string(id));
        if (!json_is_object(preset.get())) continue;
        std::map<std::string, std::string> slots;
        const char* slot;
        json_t* item;
        json_object_foreach(preset.get(), slot, item) {
            if (std::string(slot) != "equipment_id" && json_is_string(item) && json_string_length(item) > 0)
                slots[slot] = json_string_value(item);
        }
        if (slots.empty()) continue;
        text += (first ? "" : "; ") + std::to_string(id) + ":";
        for (const auto& [key, value] : slots) text += " " + key + "=" + value;
        first = false;
    }
    const auto info = user->getUserInfo();
    text += "]; title " + std::to_string(info ? info->getTitleKey() : 0);
    const std::string face = info ? info->getFaceImageName() : std::string();
    text += "; name " + (info ? info->getName() : std::string()) + "; face " + (face.empty() ? std::string("-") : face);
    text += "; towers [";
    std::istringstream names(towers ? towers : "");
    std::string name;
    first = true;
    while (names >> name) {
        const size_t slash = name.find('/');
        if (slash == std::string::npos) continue;
        const int type = std::atoi(name.c_str());
        const std::string id = name.substr(slash + 1);
        auto visit = user->getUserTowerVisitsModel(type, id);
        text += (first ? "" : "; ") + name + " cleared " + std::to_string(visit ? visit->getMaxClearedFloor() : 0) +
                ", reached " + std::to_string(visit ? visit->getMaxReachedFloor() : 0);
        first = false;
    }
    text += "]";
    return text.c_str();
}
