/*
 * Shows the release question over YesNoDialog and turns both answers into one closing path.
 * createSell() yields a dialog only when each step of init() succeeds. yes() and no() differ just
 * in the event they hand to close(), which plays the exit animations, reports and then pops the
 * state.
 */
#include "screen/guardians/GuardianSellDialog.h"

#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/GuardianInfoModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/GuardianListCell.h"
#include "ui/CircleButton.h"
#include "ui/Dialog.h"
#include "ui/MoneyPanel.h"
#include "view/Avatar.h"

namespace tovra {

GuardianSellDialog* GuardianSellDialog::createSell(const std::string& guardianId) {
    return engine::twoPhaseCreate(new GuardianSellDialog(), [&](GuardianSellDialog* d) { return d->init(guardianId); });
}

std::string GuardianSellDialog::getDialogMessage(const std::string& name) {
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_whose_let_go"));
    text->assign("#1#", name);
    return text->toString();
}

bool GuardianSellDialog::init(const std::string& id) {
    guardianId = id;
    UserDataManager* users = UserDataManager::getInstance();
    // Both lookups come before the base initialisation because the question text needs the
    // guardian's name and the panels need the record.
    const auto player = users->getPlayerGuardianModel(id);
    const auto record = users->getGuardianInfo(id);
    if (!player || !record) return false;
    if (!YesNoDialog::init(true, getDialogMessage(player->getName()), true, GRAVITY_DEFAULT)) return false;
    // The offset is relative to where YesNoDialog::init() put the nodes, so this loop has to
    // follow it.
    for (engine::Node* node : {static_cast<engine::Node*>(dialog), static_cast<engine::Node*>(yesButton),
                               static_cast<engine::Node*>(noButton)}) {
        if (node) node->setPositionY(node->getPositionY() - 100.f);
    }
    figure = Avatar::create();
    if (!figure) return false;
    figure->showShadow(false);
    figure->setModel(player, true);
    figure->setPosition(engine::Vec2(320.f, 580.f));
    figure->setState(4, false);
    addChild(figure, 2);
    figure->animIn(1.f);
    coinPanel = MoneyPanel::create(MoneyPanel::COIN, users->getGuardianSellingCoins(id), MoneyPanel::CENTER, true, "");
    pointPanel = MoneyPanel::create(MoneyPanel::BALL, GuardianListCell::releasePoints(*record), MoneyPanel::CENTER, true, "");
    if (!coinPanel || !pointPanel) return false;
    // These positions are relative to the dialog box, the panels' parent; the figure above is a
    // child of this state and uses its coordinates.
    coinPanel->setPosition(engine::Vec2(-110.f, -80.f));
    pointPanel->setPosition(engine::Vec2(110.f, -80.f));
    dialog->addChild(coinPanel, 5);
    dialog->addChild(pointPanel, 5);
    if (isRare(record->getRarity())) dialog->addText(MasterGameTextModel::get("txt_warning_guardian_rare"), ColorCode::RED);
    AnimIn(nullptr);
    return true;
}

void GuardianSellDialog::yes() { close(EVENT_CONFIRMED); }

void GuardianSellDialog::no() { close(0); }

void GuardianSellDialog::close(int event) {
    // A second answer during the exit animation is dropped; otherwise the state would be popped
    // twice.
    if (closing) return;
    closing = true;
    if (figure) figure->animOut();
    if (yesButton) yesButton->animOut();
    if (noButton) noButton->animOut();
    AnimOut([this, event] {
        // The event is set before the pop, while this state is still the current one; a refusal
        // (0) sets none.
        if (event != 0) setEvent(event, 0);
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
