#include "screen/dungeon/RetireDialog.h"

#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

RetireDialog* RetireDialog::create() {
    return engine::twoPhaseCreate(new RetireDialog(), [](RetireDialog* d) { return d->init(); });
}

bool RetireDialog::init() {
    if (!YesNoDialog::init(true, MasterGameTextModel::get("txt_retire"), true, GRAVITY_DEFAULT)) return false;
    AnimIn({});
    return true;
}

void RetireDialog::yes() {
    if (closing_) return;
    DungeonManager::getInstance()->setResultType(RESULT_TYPE_RETIRED);
    EventManager::getInstance()->setEvent(GLOBAL_EVENT_RETIRED, 0);
    close();
}

void RetireDialog::no() { close(); }

void RetireDialog::close() {
    if (closing_) return;
    closing_ = true;
    AnimOut([this] {
        if (StateManager::getInstance()->getCurrent() == this) StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
