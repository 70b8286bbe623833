/*
 * Lets the player tick allies to dismiss. init() builds a name, a panel and a detail button for
 * each occupied slot, update() routes their events, and toggle() keeps the two flags, the panel
 * colours and the yes button in step. Nothing is removed while ticking: yes() does that through
 * the dungeon scene once the dialog has animated out, then sets the answer and pops, which hands
 * it to the state below.
 */
#include "screen/dungeon/SelectAvatarDialog.h"

#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/items/EquipmentState.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/WindowFactory.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace {
// Screen positions, since these nodes are children of the state and not of the window. The slot
// centres lie 150 to either side of the window's x of 320.
constexpr float kSlotX[2] = {170.f, 470.f};
constexpr float kDetailX[2] = {290.f, 590.f};
}  // namespace

SelectAvatarDialog* SelectAvatarDialog::create(int type) {
    return engine::twoPhaseCreate(new SelectAvatarDialog(), [&](SelectAvatarDialog* s) { return s->init(type); });
}

bool SelectAvatarDialog::init(int t) {
    if (!initView(false)) return false;
    type = t;
    dialogWindow = WindowFactory::createGrayWindow(engine::Size(610.f, 500.f));
    CircleButton* yesButton = CircleButton::create(CircleButton::YES, EVENT_YES);
    CircleButton* noButton = CircleButton::create(CircleButton::NO, EVENT_NO);
    if (!dialogWindow || !yesButton || !noButton) return false;
    dialogWindow->setPosition(engine::Vec2(320.f, 520.f));
    addChild(dialogWindow, 1, TAG_WINDOW);
    yesButton->setPosition(engine::Vec2(420.f, -95.f));
    noButton->setPosition(engine::Vec2(220.f, -95.f));
    dialogWindow->addChild(yesButton, 1, TAG_YES);
    dialogWindow->addChild(noButton, 1, TAG_NO);
    yesButton->animIn();
    noButton->animIn();
    SE::play("se_open", 0.2f);
    if (DefaultLabel* title =
            DefaultLabel::create(MasterGameTextModel::get(type == TYPE_REPLACEMENT ? "txt_replacement" : "txt_let_go"), 28.f)) {
        title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        title->setPosition(engine::Vec2(305.f, 460.f));
        dialogWindow->addChild(title);
    }
    DungeonManager* run = DungeonManager::getInstance();
    for (int slot = 0; slot < 2; ++slot) {
        const auto index = static_cast<AllyIndex>(slot);
        // An empty slot gets no controls, so it cannot be ticked and getAlly() below is called
        // only for a place that is taken.
        if (!run->isExistAlly(index)) continue;
        // Events and panel tags are the left value plus the slot, so left and right must stay
        // consecutive: slot 1 gives 3 + 1 = EVENT_DETAIL_RIGHT, 5 + 1 = EVENT_SELECT_RIGHT and tag
        // 50 + 1 = TAG_PANEL_RIGHT.
        if (CommonButton* detail = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_detail.png"), EVENT_DETAIL_LEFT + slot)) {
            detail->setPosition(engine::Vec2(kDetailX[slot], 630.f));
            addChild(detail, 104);
        }
        if (MessageButton* panel = MessageButton::create("", EVENT_SELECT_LEFT + slot, engine::Size(280.f, 310.f))) {
            panel->setColor(ColorCode::BLACK);
            panel->setPosition(engine::Vec2(kSlotX[slot], 490.f));
            addChild(panel, 2, TAG_PANEL_LEFT + slot);
        }
        if (DefaultLabel* name = DefaultLabel::create(run->getAlly(index)->getName(), 24.f)) {
            name->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            name->setPosition(engine::Vec2(kSlotX[slot], 330.f));
            addChild(name, 3);
        }
    }
    // Nothing is ticked yet, so this starts the yes button disabled.
    updateYesButton();
    setWindow(dialogWindow);
    AnimIn(nullptr);
    return true;
}

void SelectAvatarDialog::updateYesButton() {
    auto* yesButton = dynamic_cast<CircleButton*>(dialogWindow ? dialogWindow->getChildByTag(TAG_YES) : nullptr);
    if (!yesButton) return;
    const bool any = selectedLeft || selectedRight;
    yesButton->setOperable(any);
    yesButton->setEnabled(any);
}

void SelectAvatarDialog::toggle(int slot) {
    bool& flag = slot == 0 ? selectedLeft : selectedRight;
    bool& other = slot == 0 ? selectedRight : selectedLeft;
    flag = !flag;
    // A replacement frees one place, so ticking one slot clears the other: with left ticked, a tap
    // on right leaves only right. Tapping a ticked slot unticks it in both types.
    if (type == TYPE_REPLACEMENT && flag) other = false;
    // Both panels are redrawn, because the tap may have changed the other slot as well.
    for (int s = 0; s < 2; ++s) {
        if (engine::Node* panel = getChildByTag(TAG_PANEL_LEFT + s))
            panel->setColor(isSelected(s) ? ColorCode::WHITE : ColorCode::BLACK);
    }
    updateYesButton();
}

void SelectAvatarDialog::yes() {
    closing = true;
    // The callback runs after the animation, so it holds a counted reference to keep the dialog
    // alive until then.
    const engine::RefPtr<SelectAvatarDialog> self(this);
    AnimOut([self] {
        // The parent is read before popState(), while the dialog is still attached to the scene.
        // The allies go first, and only then does the scene switch mode.
        auto* scene = dynamic_cast<DungeonScene*>(self->getParent());
        if (scene) {
            if (self->selectedLeft) scene->allyRemoveLeft();
            if (self->selectedRight) scene->allyRemoveRight();
            scene->setAllyDungeonMode(true);
        }
        if (self->selectedLeft || self->selectedRight) self->setEvent(ANSWER_LET_GO, 0);
        StateManager::getInstance()->popState();
    });
}

void SelectAvatarDialog::no() {
    closing = true;
    const engine::RefPtr<SelectAvatarDialog> self(this);
    AnimOut([self] {
        // The flags are ignored here: ticked allies stay in the party, and the scene only leaves
        // dialog mode.
        if (auto* scene = dynamic_cast<DungeonScene*>(self->getParent())) scene->setAllyDungeonMode(false);
        self->setEvent(ANSWER_CANCELLED, 0);
        StateManager::getInstance()->popState();
    });
}

void SelectAvatarDialog::update(float dt) {
    State::update(dt);
    // The event is taken before the closing test, so taps made while the dialog animates out are
    // dropped and not kept for later.
    const StateEvent pending = popEvent();
    if (closing) return;
    switch (pending.event) {
    case EVENT_YES: yes(); break;
    case EVENT_NO: no(); break;
    case EVENT_DETAIL_LEFT:
    case EVENT_DETAIL_RIGHT: {
        auto ally = DungeonManager::getInstance()->getAlly(static_cast<AllyIndex>(pending.event - EVENT_DETAIL_LEFT));
        if (!ally) break;
        if (auto* sheet = EquipmentState::createOther(ally)) StateManager::getInstance()->pushState(sheet, 400, nullptr);
        break;
    }
    case EVENT_SELECT_LEFT:
    case EVENT_SELECT_RIGHT: toggle(pending.event - EVENT_SELECT_LEFT); break;
    default: break;
    }
}

}  // namespace tovra
