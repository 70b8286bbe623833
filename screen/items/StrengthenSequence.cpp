/*
 * Gives item dialogs their common steps: checking the master record, adding name and icon, playing
 * an effect and leaving. playEffect() locks the screen, and the function made by finish() unlocks
 * it once the dialog has animated out. close() is the same way out without touching the lock. No
 * state is held here; the dialog passes in its own parts.
 */
#include "screen/items/StrengthenSequence.h"

#include "app/State.h"
#include "app/StateManager.h"
#include "manager/SocialManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterItemModel.h"
#include "master/MasterType.h"
#include "platform/engine/RefCounted.h"
#include "screen/social/StoneSharingListState.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"

namespace tovra {

bool StrengthenSequence::hasMasterRow(int masterItemId) {
    return masterItemId > 0 && !MasterDataManager::getInstance()->load(MASTER_ITEM, masterItemId).empty();
}

// Null covers both a model that could not be made and one whose id has no master row, so callers
// need one test.
std::shared_ptr<MasterItemModel> StrengthenSequence::masterOf(const std::shared_ptr<UserItemModel>& item) {
    std::shared_ptr<MasterItemModel> master = MasterItemModel::create(item);
    return master != nullptr && hasMasterRow(master->getId()) ? master : nullptr;
}

void StrengthenSequence::addName(engine::Node* window, const MasterItemModel& master, float y) {
    if (DefaultLabel* name = DefaultLabel::create(master.getName(), 28.f)) {
        name->setPosition(window->getContentSize().width / 2.f, y);
        window->addChild(name);
    }
}

ItemImage* StrengthenSequence::addIcon(State* dialog, int masterItemId, float y, float scale) {
    ItemImage* icon = ItemImage::create(masterItemId);
    // A null icon is accepted later by close() and finish().
    if (icon == nullptr) {
        return nullptr;
    }
    icon->setPosition(ICON_X, y);
    icon->setScale(0.f);
    dialog->addChild(icon, 1);
    icon->animIn(scale, false);
    return icon;
}

void StrengthenSequence::close(State* dialog, ItemImage* icon, const std::function<void()>& hideButtons) {
    if (icon != nullptr) icon->animOut();
    if (hideButtons) hideButtons();
    // The pop waits for the end of the animation, so the dialog stays the current state until it
    // has left.
    dialog->AnimOut([] { StateManager::getInstance()->popState(); });
}

void StrengthenSequence::playEffect(State* dialog, engine::Node* effect, const std::function<void()>& onEnd) {
    dialog->lockScreen(true);
    // With no effect to wait for, onEnd runs at once. With one, onEnd is not attached here, so the
    // effect must already carry its own end callback.
    if (effect == nullptr) {
        if (onEnd) onEnd();
        return;
    }
    effect->setPosition(ICON_X, ICON_Y);
    dialog->addChild(effect, EFFECT_Z);
}

// Only prepares the ending. hideButtons is moved into the returned function because that runs
// after this call is over.
std::function<void()> StrengthenSequence::finish(State* dialog, ItemImage* icon, std::function<void()> hideButtons) {
    // The effect is the dialog's child: it cannot outlive the dialog it calls back.
    return [dialog, icon, hideButtons = std::move(hideButtons)] {
        if (icon != nullptr) icon->animOut();
        if (hideButtons) hideButtons();
        dialog->AnimOut([dialog] {
            // Unlocked before the pop, since the dialog may no longer exist after it.
            dialog->lockScreen(false);
            StateManager::getInstance()->popState();
        });
    };
}

void StrengthenSequence::openStoneSharing(State* opener) {
    // The reply can arrive after the opener is gone; the weak reference then yields null.
    engine::Weak<State> self(opener);
    SocialManager::getInstance()->stoneSharedListAsync(
        [self](int status, std::shared_ptr<StoneSharingContainerModel> sharing) {
            State* screen = self.get();
            // The current-state test keeps a late reply from pushing the list over another screen
            // the player has since opened.
            if (status != 0 || sharing == nullptr || screen == nullptr ||
                StateManager::getInstance()->getCurrent() != screen) {
                return;
            }
            if (StoneSharingListState* list = StoneSharingListState::create(std::move(sharing))) {
                StateManager::getInstance()->pushState(list, nullptr);
            }
        });
}

}  // namespace tovra
