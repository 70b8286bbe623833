/*
 * Swaps guardian allies during a run. init() shows name, stamina and controls for each occupied
 * slot; a tap on a slot's panel goes through chooseFor() to the guardian list, whose selection
 * callback ends in updateGuargian(). That method exchanges the ally in the run and on the floor,
 * saves, and refreshes the slot's labels in the open dialog. The dialog stays up for further swaps
 * until close() animates it out, shows the scene's footer and pops.
 */
#include "screen/dungeon/SelectGuardianDialog.h"

#include "app/SE.h"
#include "app/StateManager.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/GuardianInfoModel.h"
#include "model/GuardianRegularModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/guardians/GuardianListState.h"
#include "screen/items/EquipmentState.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/StaminaPanel.h"
#include "ui/WindowFactory.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace {
// Window positions, since the slots' nodes are children of dialogWindow: 155 and 455 lie 150 to
// either side of its middle at 305.
constexpr float kSlotX[2] = {155.f, 455.f};
constexpr float kDetailX[2] = {275.f, 575.f};

DungeonManager* run() { return DungeonManager::getInstance(); }

// The stamina the slot's row shows: the guardian's record in towers of guardian allies, else 1 of 1.
std::pair<int, int> staminaOf(AllyIndex index) {
    // A missing tower config or guardian record also ends in 1 of 1. A record with 3 of 5 is
    // passed on as {3, 5}, current value first.
    auto config = run()->getTowerConfig();
    if (!config || !config->getIsGuardianAlly()) return {1, 1};
    auto record = run()->getGuardianParty(index);
    return record ? std::pair<int, int>{record->getStamina(), record->getMaxStamina()} : std::pair<int, int>{1, 1};
}
}  // namespace

SelectGuardianDialog* SelectGuardianDialog::create() {
    return engine::twoPhaseCreate(new SelectGuardianDialog(), [](SelectGuardianDialog* s) { return s->init(); });
}

bool SelectGuardianDialog::init() {
    if (!initView(false)) return false;
    dialogWindow = WindowFactory::createGrayWindow(engine::Size(610.f, 600.f));
    // Only the window is required; a label or button that fails to build is left out and the
    // dialog still opens.
    if (!dialogWindow) return false;
    dialogWindow->setPosition(engine::Vec2(320.f, 440.f));
    if (engine::Node* line = WindowFactory::createLine(100)) dialogWindow->addChild(line);
    addChild(dialogWindow, 1, TAG_WINDOW);
    if (CommonButton* closeButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE)) {
        closeButton->setName("close");
        closeButton->setPosition(engine::Vec2(306.f, 48.f));
        dialogWindow->addChild(closeButton, 2);
    }
    SE::play("se_open", 0.2f);
    if (DefaultLabel* title = DefaultLabel::create(MasterGameTextModel::get("txt_guardian_change"), 28.f)) {
        title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        title->setPosition(engine::Vec2(305.f, 560.f));
        dialogWindow->addChild(title);
    }
    for (int slot = 0; slot < 2; ++slot) {
        const auto index = static_cast<AllyIndex>(slot);
        // An empty slot gets no controls, so no choice can be started for it, and the name below
        // is read only from an ally that exists.
        if (!run()->isExistAlly(index)) continue;
        // The slot is added to the left event, so this relies on the right event following the
        // left one directly, as with the choose events below.
        if (CommonButton* detail = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_detail.png"), EVENT_DETAIL_LEFT + slot)) {
            detail->setPosition(engine::Vec2(kDetailX[slot], 500.f));
            dialogWindow->addChild(detail, 104);
        }
        if (MessageButton* panel = MessageButton::create("", EVENT_CHOOSE_LEFT + slot, engine::Size(280.f, 310.f))) {
            // The panel is fully transparent: it serves as the tap area over the slot, not as
            // something to see.
            panel->setOpacity(0);
            panel->setPosition(engine::Vec2(kSlotX[slot], 340.f));
            dialogWindow->addChild(panel, 2, TAG_PANEL[slot]);
        }
        if (DefaultLabel* name = DefaultLabel::create(run()->getAlly(index)->getName(), 24.f)) {
            name->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            name->setPosition(engine::Vec2(kSlotX[slot], 180.f));
            dialogWindow->addChild(name, 3, TAG_NAME[slot]);
        }
        const auto [stamina, maximum] = staminaOf(index);
        if (StaminaPanel* row = StaminaPanel::create(stamina, maximum, StaminaPanel::CENTER)) {
            row->setScale(1.3f);
            row->setPosition(engine::Vec2(kSlotX[slot], 132.f));
            dialogWindow->addChild(row, 3, TAG_STAMINA[slot]);
        }
    }
    setWindow(dialogWindow);
    AnimIn(nullptr);
    return true;
}

void SelectGuardianDialog::showDetail(AllyIndex index) {
    auto ally = run()->getAlly(index);
    auto record = run()->getGuardianParty(index);
    auto player = run()->getPlayer();
    // The sheet needs both the ally and its stamina record. A missing player is tolerated and
    // counts as 0 experience.
    if (!ally || !record) return;
    auto info = UserDataManager::getInstance()->getGuardianInfo(record->getGuardianId());
    // Brings the ally's values in line with the player's present experience before the sheet is
    // built from it.
    ally->updateGuardianStatus(player ? player->getExp() : 0);
    if (auto* sheet = EquipmentState::createDungeonGuardian(ally, record->getStamina(), info ? info->getUniqueId() : std::string()))
        StateManager::getInstance()->pushState(sheet, 300, nullptr);
}

void SelectGuardianDialog::chooseFor(AllyIndex index) {
    // Holds the ids of both present allies, including the one about to be replaced, and goes to
    // the list when it is created.
    std::vector<std::string> present;
    for (AllyIndex slot : {ALLY_INDEX_LEFT, ALLY_INDEX_RIGHT})
        if (auto ally = run()->getAlly(slot)) present.push_back(ally->getId());
    GuardianListState* list = GuardianListState::createBattleDeck(present);
    if (!list) return;
    const engine::RefPtr<SelectGuardianDialog> self(this);
    // The slot is captured by value and the dialog by counted reference, because the choice
    // arrives long after this method has returned.
    list->setOnSelectCallback([self, index](std::string guardianId) { self->updateGuargian(index, guardianId); });
    StateManager::getInstance()->pushState(list, nullptr);
}

void SelectGuardianDialog::updateGuargian(AllyIndex index, const std::string& guardianId) {
    auto model = UserDataManager::getInstance()->getPlayerGuardianModel(guardianId);
    // Tested before anything is changed, so an id without a model leaves the party as it was.
    if (!model) return;
    auto player = run()->getPlayer();
    auto record = run()->getGuardianRegular(model->getId());
    // Done before the guardian joins, so it enters the party with values for the player's current
    // experience.
    model->updateGuardianStatus(player ? player->getExp() : 0);
    if (dialogWindow) {
        if (auto* name = dynamic_cast<DefaultLabel*>(dialogWindow->getChildByTag(TAG_NAME[index]))) name->setString(model->getName());
    }
    auto* scene = dynamic_cast<DungeonScene*>(getParent());
    // The old ally must go before addAlly() looks for a free place. In a dungeon scene the removal
    // goes through the scene, which also owns the figure; without one, only the run is changed.
    if (scene) {
        if (index == ALLY_INDEX_LEFT) {
            scene->allyRemoveLeft();
        } else {
            scene->allyRemoveRight();
        }
    } else {
        run()->removeAllyAt(index);
    }
    // The first free place, which is the one just freed unless the other was empty too: the
    // figure is drawn where the run put the guardian.
    const int placed = run()->addAlly(model);
    // Saved after both the removal and the addition, so the half-finished exchange is not what
    // gets stored here.
    run()->saveGuardianChange();
    if (scene && (placed == ALLY_INDEX_LEFT || placed == ALLY_INDEX_RIGHT)) {
        scene->addAlly(static_cast<AllyIndex>(placed), DungeonScene::GUARDIAN_ADD_MODE_DIALOG);
        scene->setAllyDialogMode(false);
    }
    // Follows the exchange, because the run's abilities are read again for the changed party.
    if (player) player->updateAbilityEffect(run()->getAbilities());
    TrackingManager::getInstance()->trackExchangeGuardian();
    // Without a record for the new guardian, the stamina row keeps what it showed before.
    if (dialogWindow && record) {
        if (auto* row = dynamic_cast<StaminaPanel*>(dialogWindow->getChildByTag(TAG_STAMINA[index]))) {
            row->setMaxStamina(record->getMaxStamina());
            row->setStamina(record->getStamina());
        }
    }
}

void SelectGuardianDialog::close() {
    if (closing) return;
    // Set before the animation starts, so a repeated close cannot pop a second state.
    closing = true;
    auto* scene = dynamic_cast<DungeonScene*>(getParent());
    if (scene) scene->setAllyDungeonMode(false);
    // Keeps the scene alive until the animation ends. It may be null, in which case the footer
    // step is skipped and the dialog still pops.
    const engine::RefPtr<DungeonScene> keep(scene);
    AnimOut([keep] {
        if (keep) keep->showFooter();
        StateManager::getInstance()->popState();
    });
}

void SelectGuardianDialog::update(float dt) {
    State::update(dt);
    // Taken even while closing, so late taps are discarded and start no new exchange.
    const StateEvent pending = popEvent();
    if (closing) return;
    switch (pending.event) {
    case EVENT_DETAIL_LEFT: showDetail(ALLY_INDEX_LEFT); break;
    case EVENT_DETAIL_RIGHT: showDetail(ALLY_INDEX_RIGHT); break;
    case EVENT_CHOOSE_LEFT: chooseFor(ALLY_INDEX_LEFT); break;
    case EVENT_CHOOSE_RIGHT: chooseFor(ALLY_INDEX_RIGHT); break;
    case EVENT_CLOSE: close(); break;
    default: break;
    }
}

}  // namespace tovra
