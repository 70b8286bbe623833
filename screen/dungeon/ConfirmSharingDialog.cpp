/*
 * Fills a sharing text from master data, hands it to the yes/no dialog it is built on, and adds a
 * growing item picture with a twinkle on top. Both buttons lead into one exit path, which animates
 * everything out, sets the answer as this state's event and then pops the state. The answer is
 * therefore not there until the exit animation has ended.
 */
#include "screen/dungeon/ConfirmSharingDialog.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterSharingPatternModel.h"
#include "master/MasterTicketModel.h"
#include "rules/TowerType.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"
#include "ui/ItemImage.h"
#include "view/TwinkleEffect.h"

namespace tovra {

ConfirmSharingDialog* ConfirmSharingDialog::create(std::shared_ptr<MasterSharingPatternModel> pattern, int endTime)
{
    return engine::twoPhaseCreate(new ConfirmSharingDialog(),
                                  [&](ConfirmSharingDialog* d) { return d->init(std::move(pattern), endTime); });
}

bool ConfirmSharingDialog::init(std::shared_ptr<MasterSharingPatternModel> pattern, int endTime)
{
    if (!pattern) return false;
    const int itemId = pattern->getItemId();
    std::string eventName;
    // Just a ticket to an event tower names an event, and its tower id serves as the event id. For
    // any other item the name stays empty, and the placeholder is still replaced.
    if (const auto ticket = MasterTicketModel::getFromItemId(itemId); ticket && ticket->getTowerType() == TOWER_TYPE_EVENT) {
        if (const auto event = MasterEventModel::create(ticket->getTowerId())) eventName = event->getName();
    }
    const auto item = MasterItemModel::create(itemId);
    const std::string itemName = item ? item->getName() : std::string();
    auto filled = TemplateModel::create(MasterGameTextModel::get(pattern->getGameTextId()));
    // The numbered and the named placeholders get the same item name and friend count, so a text
    // may use either style.
    filled->assign("#1#", itemName);
    filled->assign("#2#", pattern->getFriendCount());
    filled->assign("#item_name#", itemName);
    filled->assign("#sharing_count#", pattern->getFriendCount());
    filled->assign("#event_name#", eventName);
    filled->assign("#event_end_date#", Converter::getFormattedDateString(static_cast<std::time_t>(endTime)));
    text = filled->toString();
    if (!YesNoDialog::init(true, text, true, GRAVITY_LOWER)) return false;

    itemImage = ItemImage::create(itemId);
    itemImage->setPosition(engine::Vec2(320.f, 640.f));
    itemImage->setScale(0.f);
    addChild(itemImage, 10);
    itemImage->animIn(8.0f, false);
    auto* twinkle = TwinkleEffect::create();
    const auto size = itemImage->getContentSize();
    // The area is 8 times the picture's content size, matching the 8 given to animIn: a 40 x 40
    // picture gets a 320 x 320 twinkle.
    twinkle->reset(static_cast<int>(8.f * size.width), static_cast<int>(8.f * size.height), 2, 1.0f, 0.3f);
    twinkle->setPosition(engine::Vec2(320.f, 640.f));
    addChild(twinkle, 10);
    twinkle->play();

    setWindow(getChildByTag(DIALOG_TAG));
    AnimIn([] { SE::play("se_applause", 0.8f); });
    return true;
}

void ConfirmSharingDialog::answer(int event)
{
    // A second tap during the exit would start another AnimOut and pop one more state, so the
    // first answer wins.
    if (answering) return;
    answering = true;
    if (yesButton) yesButton->runAction(yesButton->getOutAction());
    if (noButton) noButton->runAction(noButton->getOutAction());
    itemImage->animOut();
    AnimOut([this, event] {
        setEvent(event, 0);
        StateManager::getInstance()->popState();
    });
}

void ConfirmSharingDialog::yes() { answer(ANSWER_YES); }

void ConfirmSharingDialog::no() { answer(ANSWER_NO); }

}  // namespace tovra
