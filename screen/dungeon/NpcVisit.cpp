/*
 * Builds the farewell line of a visit and plays it as the visit's last step, popping the visit
 * afterwards. An empty text from farewellText() makes sayFarewell() leave without a dialog.
 */
#include "screen/dungeon/NpcVisit.h"

#include "Classes/Util/TemplateModel.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "ui/QuestDialog.h"

namespace tovra::npc_visit {

std::string farewellText(const std::string& key, int nextFloor) {
    if (key.empty() || nextFloor < 1) return std::string();
    auto text = TemplateModel::create(MasterGameTextModel::get(key));
    text->assign("#1#", nextFloor);
    return text->toString();
}

void sayFarewell(State* visit, const std::string& farewell, int& step, int openStep) {
    StateManager* states = StateManager::getInstance();
    QuestDialog* dialog = farewell.empty() ? nullptr : QuestDialog::create(farewell, GRAVITY_LOWER, QuestDialog::SPEED_FAST);
    if (!dialog) {
        // popState() takes the top state, so the visit must be the current one or another state
        // would go.
        if (states->getCurrent() == visit) states->popState();
        return;
    }
    step = openStep;
    states->pushState(dialog, [](State::StateEvent) { StateManager::getInstance()->popState(); });
}

}  // namespace tovra::npc_visit
