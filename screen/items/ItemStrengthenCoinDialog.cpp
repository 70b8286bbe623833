/*
 * Turns a chosen target level into a coin price and a preview, and sends the raise as one request.
 * The stepper holds the target; updateTargetLevel carries a change of it to the price panel and
 * the preview rows, and onEnter calls it once to fill them. update pops one event per call and
 * offers it to the stepper first, then to its own pay and close cases. confirm sets busy and
 * sends; onAnswer clears busy after a failure, or leaves it set while the effect and the closing
 * run.
 */
#include "screen/items/ItemStrengthenCoinDialog.h"

#include "app/SE.h"
#include "manager/UserDataManager.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/StrengthenPreviewRows.h"
#include "screen/items/StrengthenSequence.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/Window.h"
#include "view/StrengthEffect.h"

namespace tovra {

ItemStrengthenCoinDialog* ItemStrengthenCoinDialog::create(std::shared_ptr<UserItemModel> item, bool isGuardianItem,
                                                           std::string guardianId) {
    return engine::twoPhaseCreate(new ItemStrengthenCoinDialog(), [&](ItemStrengthenCoinDialog* d) {
        return d->init(std::move(item), isGuardianItem, std::move(guardianId));
    });
}

// By the sum given in the header, unit 10 from level 3 to 5 costs 10 x (16 + 25) = 410.
std::int64_t ItemStrengthenCoinDialog::getRequiredCoinsToEnhance(int unit, int from, int to) {
    return MasterItemModel::enhancingCoinsPrice(unit, from, to);
}

bool ItemStrengthenCoinDialog::init(std::shared_ptr<UserItemModel> owned, bool guardianItem, std::string guardian) {
    if (!State::initDialog(true) || owned == nullptr) {
        return false;
    }
    item = std::move(owned);
    isGuardianItem = guardianItem;
    guardianId = std::move(guardian);
    // Reads the member, because owned is empty after the move above.
    master = StrengthenSequence::masterOf(item);
    if (master == nullptr) {
        return false;  // no master row: nothing to price or preview
    }

    icon = StrengthenSequence::addIcon(this, master->getId(), StrengthenSequence::ICON_Y, 7.f);
    panel = PayingCoinsDialogPanel::create(engine::Size(612.f, float(WINDOW_HEIGHT)), "");
    if (icon == nullptr || panel == nullptr) {
        return false;
    }
    panel->setPosition(320.f, 455.f);
    addChild(panel);
    Window* window = panel->getWindow();
    engine::Node* frame = window->getWindow();  // the parts go into the frame, as the panel's own do
    const engine::Size size = window->getSize();
    StrengthenSequence::addName(frame, *master, size.height - 30.f);
    if (!stepper.build(frame, engine::Vec2(size.width / 2.f, 290.f), NUMBER_TAG, MAX_TAG, item->getLevel(),
                       master->getMaxLevel())) {
        return false;
    }
    // Needs the stepper already built, since the target level comes from it.
    price = getRequiredCoinsToEnhance(master->getEnhancingCoins(), item->getLevel(), stepper.getTargetLevel());
    panel->setPrice(price);
    previewNode = engine::Node::create();
    frame->addChild(previewNode);

    setWindow(window);
    AnimIn(nullptr);
    return true;
}

void ItemStrengthenCoinDialog::onEnter() {
    State::onEnter();
    updateTargetLevel();
    SE::play("se_open", 0.2f);
}

void ItemStrengthenCoinDialog::onExit() { State::onExit(); }

void ItemStrengthenCoinDialog::updateTargetLevel() {
    stepper.refresh();
    price = getRequiredCoinsToEnhance(master->getEnhancingCoins(), item->getLevel(), stepper.getTargetLevel());
    panel->setPrice(price);
    StrengthenPreviewRows::rebuildAtLevel(previewNode, PREVIEW_TOP, *master, *item, stepper.getTargetLevel());
}

void ItemStrengthenCoinDialog::update(float dt) {
    (void)dt;
    // Popped before the busy test, so a tap made during a request is thrown away instead of
    // running after the answer.
    const StateEvent pending = popEvent();
    if (busy) {
        return;
    }
    if (stepper.step(pending.event)) {
        updateTargetLevel();
        return;
    }
    switch (pending.event) {
    case PayingCoinsDialogPanel::PAY_EVENT: confirm(); break;
    case PayingCoinsDialogPanel::NO_EVENT:
        busy = true;
        StrengthenSequence::close(this, icon, [this] { panel->animOut(); });
        break;
    default: break;
    }
}

void ItemStrengthenCoinDialog::confirm() {
    panel->update(0.f);  // the wallet and the price as of now
    // The gems are checked on top of getCanPay: with 5 owned and 8 to pay, 5 - 8 = -3 and nothing
    // is sent. busy is still false here, so the player can pick another level.
    if (!panel->getCanPay() || UserDataManager::getInstance()->getTotalGems() - panel->getPayingGems() < 0) {
        return;
    }
    busy = true;
    panel->animOut();
    const int target = stepper.getTargetLevel();
    // Taken before the request and captured by value, so the effect shows the raise that was sent
    // (3 to 5 gives 2) whatever level the item holds when the answer comes.
    const int levelsGained = target - item->getLevel();
    const std::vector<std::string> ids = {item->getUserItemId()};
    // The answer may arrive after the dialog is gone; the weak handle then yields null and the
    // answer is dropped.
    engine::Weak<ItemStrengthenCoinDialog> self(this);
    auto answer = [self, levelsGained](int status) {
        if (ItemStrengthenCoinDialog* dialog = self.get()) dialog->onAnswer(status, levelsGained);
    };
    UserDataManager* user = UserDataManager::getInstance();
    if (isGuardianItem) {
        user->enhanceGuardianItemsAsync(guardianId, ids, panel->getPayingCoins(), panel->getPayingGems(), target,
                                        answer);
    } else {
        user->enhanceItemsAsync(ids, panel->getPayingCoins(), panel->getPayingGems(), target, answer);
    }
}

void ItemStrengthenCoinDialog::onAnswer(int status, int levelsGained) {
    // Undoes confirm: input is accepted again and the panel returns with the same target level, so
    // the player can retry.
    if (status != 0) {
        busy = false;
        panel->animIn();
        return;
    }
    auto done = StrengthenSequence::finish(this, icon, [this] { panel->animOut(); });
    StrengthenSequence::playEffect(this, StrengthEffect::create(levelsGained, done), done);
}

}  // namespace tovra
