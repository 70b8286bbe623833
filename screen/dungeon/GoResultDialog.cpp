/*
 * Asks whether to leave the tower and turns the answer into the dungeon scene's escape or a plain
 * pop. init picks the question from the tower kind and the limit, has YesNoDialog build it,
 * appends the limit rows and animates in. yes and no share one closing flag, so the first answer
 * wins and later taps do nothing.
 */
#include "screen/dungeon/GoResultDialog.h"

#include <string>

#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonScene.h"
#include "ui/CircleButton.h"
#include "ui/Dialog.h"

namespace tovra {

GoResultDialog* GoResultDialog::create(TowerType type, int limit) {
    return engine::twoPhaseCreate(new GoResultDialog(), [&](GoResultDialog* s) { return s->init(type, limit); });
}

// The tower kind is tested before the limit: TOWER_TYPE_CENTRAL with limit 5 still gives
// "txt_warp_top_central", and the limit warning is reached just by the remaining kinds.
const char* GoResultDialog::questionKey(TowerType type, int limit) {
    if (type == TOWER_TYPE_UNDERGROUND) return "txt_warp_bottom";
    if (type == TOWER_TYPE_CENTRAL) return "txt_warp_top_central";
    if (limit != 0) return "txt_event_tower_scenario_limit_warning";
    return "txt_warp_top";
}

bool GoResultDialog::init(TowerType type, int limit) {
    towerType = type;
    condition = limit;
    if (!YesNoDialog::init(false, MasterGameTextModel::get(questionKey(type, limit)), true, GRAVITY_DEFAULT)) return false;
    // These rows follow the limit alone, whichever question was picked above. The base init has to
    // run first, since the rows are appended to its dialog.
    if (limit != 0 && dialog) {
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_event_tower_scenario_limit_tower"));
        text->assign("#1#", std::to_string(limit));
        dialog->addText(text->toString(), ColorCode::RED);
        dialog->addText("\n");
        dialog->addText(MasterGameTextModel::get("txt_event_tower_scenario_limit_escape"));
    }
    AnimIn(nullptr);
    return true;
}

void GoResultDialog::yes() {
    if (closing) return;
    closing = true;
    if (yesButton) yesButton->animOut();
    if (noButton) noButton->animOut();
    // There is no pop on this path: the state stays on the stack, so closing also keeps a second
    // escape from starting.
    AnimOut([this] {
        // Hidden and locked until the run ends under it.
        setVisible(false);
        DungeonScene::escapeToEnd();
    });
}

void GoResultDialog::no() {
    if (closing) return;
    closing = true;
    if (yesButton) yesButton->animOut();
    if (noButton) noButton->animOut();
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
