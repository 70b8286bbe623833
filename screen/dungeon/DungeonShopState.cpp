/*
 * Runs the shop keeper's visit as a small step machine: welcome, goods list, farewell. update acts
 * on the current step, and the callbacks of the pushed dialogs set the next one. A dialog or list
 * that cannot be made leads to the farewell, so the visit still ends.
 */
#include "screen/dungeon/DungeonShopState.h"

#include "app/BGM.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonShopItemListState.h"
#include "screen/dungeon/DungeonShopOpenDialog.h"
#include "screen/dungeon/NpcVisit.h"
#include "screen/shop/ShopManager.h"

namespace tovra {

using namespace npc_visit;

DungeonShopState* DungeonShopState::create(int groupId, int nextFloor, const std::string& arrivalTextKey,
                                           const std::string& leavingTextKey) {
    return engine::twoPhaseCreate(new DungeonShopState(), [&](DungeonShopState* s) {
        return s->init(groupId, nextFloor, arrivalTextKey, leavingTextKey);
    });
}

// Both texts are resolved here, once, so update works from finished strings and not from the keys.
bool DungeonShopState::init(int group, int next, const std::string& arrival, const std::string& leaving) {
    if (!State::init()) return false;
    BGM::play("bgm_shop", true, 0.1f);
    groupId = group;
    nextFloor = next;
    arrivalTextKey = arrival;
    leavingTextKey = leaving;
    welcomeText = MasterGameTextModel::get(arrival);
    farewellText = npc_visit::farewellText(leaving, next);
    return true;
}

// Until this runs step is 0, for which update does nothing.
void DungeonShopState::onEnter() {
    State::onEnter();
    step = STEP_WELCOME;
}

void DungeonShopState::update(float dt) {
    State::update(dt);
    StateManager* states = StateManager::getInstance();
    const engine::RefPtr<DungeonShopState> self(this);
    switch (step) {
    case STEP_WELCOME:
        // The step moves on before the push, so the next update does not open a second dialog. The
        // callback holds self, a counted reference, which keeps this state alive until the answer
        // arrives.
        step = STEP_WELCOME_OPEN;
        if (auto* welcome = DungeonShopOpenDialog::create(welcomeText)) {
            states->pushState(welcome, [self](StateEvent answer) {
                self->step = answer.event == DungeonShopOpenDialog::ANSWER_YES ? STEP_OPEN_LIST : STEP_FAREWELL;
            });
        } else {
            step = STEP_FAREWELL;
        }
        break;
    case STEP_OPEN_LIST: {
        step = STEP_LIST_OPEN;
        ShopManager* shop = ShopManager::getInstance();
        // The lists must be refreshed for this group and weekday before they are read below, and
        // the rows are filled before the list is pushed.
        shop->updateDungeonShopList(groupId, DungeonManager::getInstance()->getWhatDay());
        DungeonShopItemListState* list = DungeonShopItemListState::create();
        if (!list) {
            step = STEP_FAREWELL;
            break;
        }
        auto daily = shop->getDungeonDailyItemList();
        auto normal = shop->getDungeonNormalItemList();
        list->parseShopItems(daily, normal);
        states->pushState(list, [self](StateEvent) { self->step = STEP_FAREWELL; });
        break;
    }
    case STEP_FAREWELL: npc_visit::sayFarewell(this, farewellText, step, STEP_FAREWELL_OPEN); break;
    default: break;
    }
}

}  // namespace tovra
