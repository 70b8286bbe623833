#include "screen/dungeon/DungeonShopOpenDialog.h"

#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"

namespace tovra {

DungeonShopOpenDialog* DungeonShopOpenDialog::create(const std::string& welcomeText) {
    return engine::twoPhaseCreate(new DungeonShopOpenDialog(),
                                  [&](DungeonShopOpenDialog* d) { return d->init(welcomeText); });
}

bool DungeonShopOpenDialog::init(const std::string& welcomeText) {
    if (!YesNoDialog::init(false, welcomeText, true, GRAVITY_LOWER)) return false;
    AnimIn(nullptr);
    return true;
}

void DungeonShopOpenDialog::yes() { close(ANSWER_YES); }

void DungeonShopOpenDialog::no() { close(ANSWER_NO); }

void DungeonShopOpenDialog::close(int answer) {
    if (closing) return;
    closing = true;
    if (yesButton) yesButton->animOut();
    if (noButton) noButton->animOut();
    AnimOut([this, answer] {
        setEvent(answer, 0);
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
