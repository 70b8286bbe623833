/*
 * Offers a level raise paid in power stones and shows either the yes button or the one for getting
 * more stones, depending on the balance. updateStone is the centre: it reads the balance afresh,
 * prices the stepper's target and sets the counter, the remainder and the visible button. It runs
 * at the end of building, on resume, after a change of target, before sending and after a failed
 * request. update gives events to the stepper first and then to the buttons, and ignores them
 * while busy is set by a request or the closing.
 */
#include "screen/items/ItemStrengthenPowerStonesDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/StrengthenPreviewRows.h"
#include "screen/items/StrengthenSequence.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/WindowFactory.h"
#include "view/StrengthEffect.h"

namespace tovra {

ItemStrengthenPowerStonesDialog* ItemStrengthenPowerStonesDialog::create(std::shared_ptr<UserItemModel> item,
                                                                         bool isGuardianItem, std::string guardianId) {
    return engine::twoPhaseCreate(new ItemStrengthenPowerStonesDialog(), [&](ItemStrengthenPowerStonesDialog* d) {
        return d->init(std::move(item), isGuardianItem, std::move(guardianId));
    });
}

std::int64_t ItemStrengthenPowerStonesDialog::getRequiredStonesToEnhance(int unit, int from, int to) {
    return MasterItemModel::enhancingPowerStonesPrice(unit, from, to);
}

bool ItemStrengthenPowerStonesDialog::init(std::shared_ptr<UserItemModel> owned, bool guardianItem,
                                           std::string guardian) {
    if (!State::initDialog(true) || owned == nullptr) {
        return false;
    }
    item = std::move(owned);
    isGuardianItem = guardianItem;
    guardianId = std::move(guardian);
    // Must follow the move into item, since the master row is looked up through the member.
    master = StrengthenSequence::masterOf(item);
    if (master == nullptr) {
        return false;
    }

    window = WindowFactory::createGrayWindow(WINDOW_HEIGHT);
    if (window == nullptr) {
        return false;
    }
    window->setPosition(320.f, 458.f);
    addChild(window);
    const engine::Size size = window->getContentSize();
    // The line is mere decoration: without it the dialog still opens, whereas a missing button,
    // icon or number makes init fail.
    if (engine::Sprite* line = WindowFactory::createLine(90)) window->addChild(line);

    icon = StrengthenSequence::addIcon(this, master->getId(), StrengthenSequence::ICON_Y, 7.f);
    noButton = CircleButton::create(CircleButton::NO, EVENT_NO);
    yesButton = CircleButton::create(CircleButton::YES, EVENT_YES);
    wantButton = CircleButton::create(CircleButton::POWER, EVENT_WANT_POWER, MasterGameTextModel::get("txt_want_power"),
                                      0, true);
    if (icon == nullptr || noButton == nullptr || yesButton == nullptr || wantButton == nullptr) {
        return false;
    }
    noButton->setPosition(220.f, 130.f);
    yesButton->setPosition(420.f, 130.f);
    // Shares its place with the yes button; updateStone shows exactly one of the two, so they do
    // not overlap on screen.
    wantButton->setPosition(420.f, 130.f);
    for (CircleButton* button : {noButton, yesButton, wantButton}) {
        addChild(button, 1);
    }
    buttonsIn();

    // The bottom row: balance → what is left after paying.
    const int balance = UserDataManager::getInstance()->getPowerStones();
    counter = MoneyPanel::create(MoneyPanel::POWER, balance, MoneyPanel::LEFT, false, "");
    arrow = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_arrow.png"));
    remaining = Number::create();
    if (counter == nullptr || arrow == nullptr || remaining == nullptr) {
        return false;
    }
    counter->setPosition(170.f, 45.f);
    window->addChild(counter);
    arrow->setScale(0.3f);
    arrow->setRotation(90.f);
    arrow->setColor(ColorCode::GRAY_TEXT);
    arrow->setPosition(330.f, 45.f);
    window->addChild(arrow);
    remaining->setAlign(Number::LEFT);
    remaining->setScale(0.8f);
    remaining->setPosition(360.f, 45.f);
    window->addChild(remaining);

    StrengthenSequence::addName(window, *master, size.height - 30.f);
    // Has to be built before updateStone below, which asks the stepper for the target level.
    if (!stepper.build(window, engine::Vec2(size.width / 2.f, 290.f), NUMBER_TAG, MAX_TAG, item->getLevel(),
                       master->getMaxLevel())) {
        return false;
    }
    previewNode = engine::Node::create();
    window->addChild(previewNode);
    // Comes after the buttons, the counter and the remainder exist, because it writes to them
    // without null checks. The preview rows are not built here but in onEnter.
    updateStone();

    setWindow(window);
    AnimIn(nullptr);
    return true;
}

void ItemStrengthenPowerStonesDialog::onEnter() {
    State::onEnter();
    updateTargetLevel();
    SE::play("se_open", 0.2f);
}

void ItemStrengthenPowerStonesDialog::onExit() { State::onExit(); }

// The balance may have changed while another state was on top, for instance after the sharing
// screen was opened from here. Only the stone figures and buttons are refreshed; the target level
// stays as chosen.
void ItemStrengthenPowerStonesDialog::onResume() {
    State::onResume();
    updateStone();
}

void ItemStrengthenPowerStonesDialog::updateStone() {
    const int balance = UserDataManager::getInstance()->getPowerStones();
    counter->setMoney(balance);
    price = getRequiredStonesToEnhance(master->getEnhancingPowerStones(), item->getLevel(), stepper.getTargetLevel());
    // An exact match is enough: with 410 stones and a price of 410 the yes button shows and 0 is
    // left.
    const bool covered = balance >= price;
    yesButton->setVisible(covered);
    wantButton->setVisible(!covered);
    // Calculated in 64 bits, as the price may exceed the int range. A balance of 300 against a
    // price of 410 leaves -110, shown in red beside the button for more stones; 500 leaves 90 in
    // white.
    const std::int64_t left = balance - price;
    remaining->setString(std::to_string(left));
    remaining->setColor(left < 0 ? ColorCode::RED : ColorCode::WHITE);
}

// Call this after a change of the stepper's target; updateStone alone would leave the level
// display and the preview rows at the old level.
void ItemStrengthenPowerStonesDialog::updateTargetLevel() {
    stepper.refresh();
    updateStone();
    StrengthenPreviewRows::rebuildAtLevel(previewNode, PREVIEW_TOP, *master, *item, stepper.getTargetLevel());
}

void ItemStrengthenPowerStonesDialog::update(float dt) {
    (void)dt;
    // Taken from the queue even while busy, so taps made during a request do not pile up and fire
    // after a failure.
    const StateEvent pending = popEvent();
    if (busy) {
        return;
    }
    // A step that the stepper accepts ends the call here; only events it does not claim reach the
    // buttons below.
    if (stepper.step(pending.event)) {
        updateTargetLevel();
        return;
    }
    switch (pending.event) {
    case EVENT_YES: confirm(); break;
    case EVENT_NO:
        // Not cleared again on this path, so no payment can start once closing has begun.
        busy = true;
        StrengthenSequence::close(this, icon, [this] { buttonsOut(); });
        break;
    case EVENT_WANT_POWER: openSharing(); break;
    default: break;
    }
}

// Moves the three buttons together, the hidden one included. Which of yes and want can be seen is
// left to updateStone, so a change of balance needs no new animation.
void ItemStrengthenPowerStonesDialog::buttonsIn() {
    for (CircleButton* button : {noButton, yesButton, wantButton}) button->animIn();
}

void ItemStrengthenPowerStonesDialog::buttonsOut() {
    for (CircleButton* button : {noButton, yesButton, wantButton}) button->animOut();
}

void ItemStrengthenPowerStonesDialog::openSharing() { StrengthenSequence::openStoneSharing(this); }

void ItemStrengthenPowerStonesDialog::confirm() {
    // Prices the target again and rereads the balance just before paying, so the test below does
    // not rest on figures from an earlier refresh.
    updateStone();
    if (UserDataManager::getInstance()->getPowerStones() < price) {
        openSharing();  // not enough stones: nothing is sent
        return;
    }
    busy = true;
    buttonsOut();
    const int target = stepper.getTargetLevel();
    // Fixed before the request, while the item still has its old level: from 3 to a target of 5
    // the effect plays 2 levels.
    const int levelsGained = target - item->getLevel();
    const int stones = int(price);  // within the balance, so within the int range
    const std::vector<std::string> ids = {item->getUserItemId()};
    // Held weakly because the answer can come after the dialog has gone; it is then ignored.
    engine::Weak<ItemStrengthenPowerStonesDialog> self(this);
    auto answer = [self, levelsGained](int status) {
        if (ItemStrengthenPowerStonesDialog* dialog = self.get()) dialog->onAnswer(status, levelsGained);
    };
    UserDataManager* user = UserDataManager::getInstance();
    // Both routes send the same ids, stones and target and share one answer; the guardian route
    // adds only the guardian's id.
    if (isGuardianItem) {
        user->enhanceGuardianItemsWithPowerStonesAsync(guardianId, ids, stones, target, answer);
    } else {
        user->enhanceItemsWithPowerStonesAsync(ids, stones, target, answer);
    }
}

void ItemStrengthenPowerStonesDialog::onAnswer(int status, int levelsGained) {
    if (status != 0) {
        busy = false;
        buttonsIn();
        // Reads the balance again after the failure, so the buttons brought back show yes or want
        // by what the player holds now.
        updateStone();
        return;
    }
    // The row showed the balance before and after a payment that has now been made, so it is
    // hidden for the effect. busy stays set until the dialog closes.
    counter->setVisible(false);
    arrow->setVisible(false);
    remaining->setVisible(false);
    auto done = StrengthenSequence::finish(this, icon, [this] { buttonsOut(); });
    StrengthenSequence::playEffect(this, StrengthEffect::create(levelsGained, done), done);
}

}  // namespace tovra
