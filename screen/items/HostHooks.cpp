#include "screen/items/HostHooks.h"

#include <string>

#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/ItemListState.h"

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
    auto* users = tovra::UserDataManager::getInstance();
    auto* sheet = tovra::EquipmentState::createHomePlayer(users->getPlayerModel(-1));
    if (sheet == nullptr) {
        text = "equipment: no sheet";
        return text.c_str();
    }
    StateManager::getInstance()->pushState(sheet, nullptr);
    sheet->eventRightHand();
    auto* list = dynamic_cast<tovra::ItemListState*>(StateManager::getInstance()->getCurrent());
    if (list == nullptr || list->getShownItems().empty() || !list->getOnSelectCallback()) {
        text = "equipment: home sheet of preset " + std::to_string(sheet->getPresetNumber()) + ", no weapon to choose";
        return text.c_str();
    }
    const auto weapon = list->getShownItems().front();
    list->getOnSelectCallback()(list, weapon);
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
