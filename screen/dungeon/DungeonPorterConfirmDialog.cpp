#include "screen/dungeon/DungeonPorterConfirmDialog.h"

#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterPriceModel.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

DungeonPorterConfirmDialog* DungeonPorterConfirmDialog::create(std::set<int> ids)
{
    return engine::twoPhaseCreate(new DungeonPorterConfirmDialog(),
                                  [&](DungeonPorterConfirmDialog* d) { return d->init(std::move(ids)); });
}

bool DungeonPorterConfirmDialog::init(std::set<int> ids)
{
    userItemIds = std::move(ids);
    price = MasterPriceModel::get("porter_cost");
    const std::string text = std::to_string(userItemIds.size()) + " / " + std::to_string(price);
    return YesNoDialog::init(true, text, true, GRAVITY_DEFAULT);
}

void DungeonPorterConfirmDialog::yes()
{
    if (sending) return;
    if (UserDataManager::getInstance()->getTotalGems() < price) {
        EventManager::getInstance()->setEvent(GEM_PURCHASE_EVENT, 0);
        return;
    }
    auto* dungeon = DungeonManager::getInstance();
    std::vector<std::shared_ptr<UserItemModel>> items;
    for (const int id : userItemIds) {
        if (auto item = dungeon->getItem(std::to_string(id))) items.push_back(item);
    }
    sending = true;
    const engine::RefPtr<DungeonPorterConfirmDialog> self(this);
    dungeon->porterAsync(price, items, [self](int status) {
        self->sending = false;
        if (status != 0) return;  // nothing was sent: the dialog stays
        self->setEvent(SENT, 0);
        StateManager::getInstance()->popState();
    });
}

void DungeonPorterConfirmDialog::no()
{
    if (sending) return;
    setEvent(0, 0);
    StateManager::getInstance()->popState();
}

}  // namespace tovra
