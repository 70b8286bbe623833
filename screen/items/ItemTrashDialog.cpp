/*
 * Asks for a yes or no before an owned item is sold or discarded, and reports the answer as a
 * state event. Both factories run the same init with a different type, which selects the message
 * and whether the price counters appear. The yes and no handlers meet in close, which plays the
 * exit animations and then sets the event and pops the state.
 */
#include "screen/items/ItemTrashDialog.h"

#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"
#include "ui/Dialog.h"
#include "ui/ItemImage.h"
#include "ui/MoneyPanel.h"

namespace tovra {

namespace {
// The window and buttons move down by this much to leave room for the icon above them.
constexpr float kShiftDown = 100.f;
}  // namespace

ItemTrashDialog* ItemTrashDialog::createSell(std::shared_ptr<UserItemModel> item) {
    return engine::twoPhaseCreate(new ItemTrashDialog(),
                                  [&](ItemTrashDialog* d) { return d->init(TYPE_SELL, std::move(item)); });
}

ItemTrashDialog* ItemTrashDialog::createTrash(std::shared_ptr<UserItemModel> item) {
    return engine::twoPhaseCreate(new ItemTrashDialog(),
                                  [&](ItemTrashDialog* d) { return d->init(TYPE_TRASH, std::move(item)); });
}

std::string ItemTrashDialog::getDialogMessage(int type, const std::string& name) {
    auto text = TemplateModel::create(MasterGameTextModel::get(type == TYPE_TRASH ? "txt_discard" : "txt_do_sell"));
    text->assign("#1#", name);
    return text->toString();
}

bool ItemTrashDialog::init(int type, std::shared_ptr<UserItemModel> owned) {
    if (owned == nullptr) {
        return false;
    }
    // The member must be filled before the next steps, as the master data and the message are both
    // read through it; the parameter is empty after the move.
    item = std::move(owned);
    const std::shared_ptr<MasterItemModel> master = MasterItemModel::create(item);
    if (!YesNoDialog::init(true, getDialogMessage(type, item->getFomattedName()), true, GRAVITY_DEFAULT)) {
        return false;
    }
    for (engine::Node* node : std::initializer_list<engine::Node*>{dialog, yesButton, noButton}) {
        if (node != nullptr) node->setPositionY(node->getPositionY() - kShiftDown);
    }
    icon = ItemImage::create(master->getId());
    if (icon == nullptr) {
        return false;
    }
    icon->setTag(ICON_TAG);
    icon->setPosition(engine::Vec2(320.f, 680.f));
    icon->setScale(0.f);
    addChild(icon, 2);
    icon->animIn(8.f, false);
    SE::play("se_open", 0.2f);

    if (type == TYPE_SELL) {
        coinCounter = MoneyPanel::create(MoneyPanel::COIN, master->getSellingCoins(), MoneyPanel::CENTER, true, "");
        pointCounter =
            MoneyPanel::create(MoneyPanel::BALL, master->getSellingGachaPoints(), MoneyPanel::CENTER, true, "");
        if (coinCounter == nullptr || pointCounter == nullptr) {
            return false;
        }
        // The counters are children of the dialog window, so these offsets are relative to it and
        // follow its shift downward.
        coinCounter->setPosition(engine::Vec2(-110.f, -80.f));
        pointCounter->setPosition(engine::Vec2(110.f, -80.f));
        dialog->addChild(coinCounter, 5);
        dialog->addChild(pointCounter, 5);
    }
    // Stands outside the sale branch, so discarding a rare item shows the warning too.
    if (master->getRarity() >= 3) {
        dialog->addText(MasterGameTextModel::get("txt_warning_item_rare"), ColorCode::RED);
        rareWarning = true;
    }
    AnimIn(nullptr);
    return true;
}

void ItemTrashDialog::update(float dt) {
    YesNoDialog::update(dt);
}

void ItemTrashDialog::yes() { close(true); }

void ItemTrashDialog::no() { close(false); }

void ItemTrashDialog::close(bool confirmed) {
    // The first answer counts. A later tap on either button during the exit animation would
    // otherwise start a second one and pop another state.
    if (closing) {
        return;
    }
    closing = true;
    if (icon != nullptr) icon->animOut();
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
    AnimOut([this, confirmed] {
        // The event is set before the pop, so that it is in place when the opener gets its result.
        // A refusal sets nothing, and the opener sees event 0.
        if (confirmed) {
            setEvent(EVENT_CONFIRMED, 0);
        }
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
