#include "screen/dungeon/MagicCircleEscapeDialog.h"

#include "app/EventManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

MagicCircleEscapeDialog* MagicCircleEscapeDialog::create(const std::string& text,
                                                         std::shared_ptr<MasterTowerConfigModel> config) {
    return engine::twoPhaseCreate(new MagicCircleEscapeDialog(),
                                  [&](MagicCircleEscapeDialog* s) { return s->init(text, config); });
}

bool MagicCircleEscapeDialog::init(const std::string& t, std::shared_ptr<MasterTowerConfigModel> c) {
    if (!initDialog(true)) return false;
    text = t;
    config = std::move(c);
    return tap_to_close::addArea(this, engine::Rect(0.f, 480.f, 1000.f, 1020.f), EVENT_UP) &&
           tap_to_close::addArea(this, engine::Rect(0.f, 0.f, 1000.f, 480.f), EVENT_ESCAPE);
}

void MagicCircleEscapeDialog::update(float dt) {
    (void)dt;
    const int event = getEvent().event;
    if (event != EVENT_UP && event != EVENT_ESCAPE) return;
    clearEvent();
    tap_to_close::closeWith(this, event, 0);
    if (event == EVENT_UP) {
        EventManager::getInstance()->setEvent(GO_UPSTAIRS_EVENT, 0);
    } else {
        DungeonScene::escapeToEnd();
    }
}

}  // namespace tovra
