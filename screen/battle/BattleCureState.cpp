/*
 * Runs the potion screen of a battle, from choosing a party member to the healed bar. update()
 * either takes up button events or, while isCuring is set, advances cureStep by one step a frame.
 * The battle values change in step 1 alone; the later steps show the result, and steps 4 and 6
 * wait for an animation callback. A single battle has no choice to make: init() starts the cure of
 * position 0 and the state pops itself afterwards. Otherwise the player may heal one member after
 * another until close() runs.
 */
#include "screen/battle/BattleCureState.h"

#include "app/SE.h"
#include "app/StateManager.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/BattleManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/battle/BattleHud.h"
#include "screen/battle/BattleState.h"
#include "screen/dungeon/DungeonScene.h"
#include "ui/AllySlider.h"
#include "ui/CommonButton.h"
#include "ui/CureButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FractionNumber.h"
#include "view/ShineEffect.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace {

constexpr int kCloseEvent = 1;
constexpr int kZ = 40;

struct Flight {
    engine::Vec2 control1, control2, end;
};

// Offsets from the potion's start, not screen positions. From (70, 60) the flight for target 2
// ends at (520, 160) and the one for target 0 at (320, 80), where shinePlace puts their shine.
Flight flightTo(int target)
{
    switch (target) {
    case 1: return {{-50.f, 33.f}, {-50.f, 66.f}, {0.f, 100.f}};
    case 2: return {{150.f, 150.f}, {300.f, 150.f}, {450.f, 100.f}};
    default: return {{83.f, 150.f}, {166.f, 150.f}, {250.f, 20.f}};
    }
}

engine::Vec2 shinePlace(int target)
{
    return target == 1 ? engine::Vec2(120.f, 160.f) : target == 2 ? engine::Vec2(520.f, 160.f) : engine::Vec2(320.f, 80.f);
}

CureButton* cureButton(BattleState* screen)
{
    auto* hud = battle_hud::hud(screen);
    return hud ? dynamic_cast<CureButton*>(hud->getChildByTag(BattleState::TAG_CURE_BUTTON)) : nullptr;
}

}  // namespace

BattleCureState* BattleCureState::create(BattleState* screen)
{
    return engine::twoPhaseCreate(new BattleCureState(), [&](BattleCureState* s) { return s->init(screen); });
}

bool BattleCureState::init(BattleState* screen)
{
    if (!initView(false)) return false;
    battleState = screen;
    auto* battle = BattleManager::getInstance();
    isSingleBattle = battle->isSingleBattle();
    // Returns before the prompt and buttons are made, so later steps must not count on them being
    // there.
    if (isSingleBattle) {
        isCuring = true;
        step = 1;
        target = 0;
        return true;
    }
    const auto list = battle->getCureEnableList();
    auto* prompt = DefaultLabel::create(MasterGameTextModel::get(list.empty() ? "txt_all_full_health" : "txt_use_potion"), 36.f);
    prompt->setTag(TAG_PROMPT);
    prompt->setPosition(engine::Vec2(320.f, 480.f));
    addChild(prompt, kZ);
    auto* closeButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), kCloseEvent, 0);
    closeButton->setTag(TAG_CLOSE);
    closeButton->setName("close");
    closeButton->setPosition(engine::Vec2(576.f, 896.f));
    addChild(closeButton, kZ);
    for (const int position : list) {
        // Positions 0 to 2 become events 2 to 4, next to the close event 1, and update() subtracts
        // 2 again: position 1 sends event 3 and comes back as target 1. Another position would
        // have no matching event, so it gets no button.
        if (position < 0 || position > 2) continue;
        auto* button = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_triangle.png"), 2 + position);
        button->setTag(TAG_AVATAR + position);
        button->setColliderSize(engine::Size(250.f, 250.f));
        button->setPosition(position == 0 ? engine::Vec2(320.f, 120.f)
                            : position == 1 ? engine::Vec2(120.f, 320.f)
                                            : engine::Vec2(520.f, 320.f));
        addChild(button, kZ);
    }
    // Taps are refused until the battle screen has finished changing to cure mode; without a
    // battle screen there is nothing to wait for.
    setOperable(false);
    AnimIn([] {});
    if (battleState) {
        battleState->inCureMode([this] { setOperable(true); });
    } else {
        setOperable(true);
    }
    return true;
}

void BattleCureState::update(float dt)
{
    State::update(dt);
    // Returning before popEvent keeps a second choice or a close from being taken up in the middle
    // of a cure.
    if (isCuring) {
        cureStep();
        return;
    }
    const auto pending = popEvent();
    if (pending.event >= 2 && pending.event <= 4) {
        target = pending.event - 2;
        isCuring = true;
        step = 1;
        // The button is not shown again in this state, so a member can be chosen once per visit.
        if (auto* button = dynamic_cast<CommonButton*>(getChildByTag(TAG_AVATAR + target))) {
            button->setVisible(false);
            button->setOperable(false);
        }
    } else if (pending.event == kCloseEvent && !isClosing) {
        close();
    }
}

void BattleCureState::close()
{
    // One lock from the start of the closing to the pop, so that the unlock never comes
    // before its lock whichever of the two animations ends first.
    isClosing = true;
    lockScreen(true);
    auto finish = [this] {
        lockScreen(false);
        StateManager::getInstance()->popState();
    };
    // Just one of the two animations gets finish, so the state is popped and the screen unlocked
    // once.
    if (battleState) {
        battleState->outCureMode(finish);
        AnimOut([] {});
    } else {
        AnimOut(finish);
    }
}

void BattleCureState::cureStep()
{
    auto* battle = BattleManager::getInstance();
    switch (step) {
    case 1:
        // In a single battle nobody checked beforehand whether the cure is needed: at full health
        // the state leaves without spending a potion.
        if (isSingleBattle && battle->getAllyHp(target) == battle->getAllyMaxHp(target)) {
            isCuring = false;
            StateManager::getInstance()->popState();
            return;
        }
        battle->cureToAlly(target);
        battle->decrementPotionCount();
        battle->removeCriticalAttackingTo(target);
        TrackingManager::getInstance()->trackUseHeal();
        // The step must move on in the same call, or the next frame would spend another potion.
        step = 2;
        break;
    case 2:
        if (auto* button = cureButton(battleState)) {
            button->setCount(battle->getPotions());
            if (battle->getPotions() < 1) button->setEnabled(false);
        }
        // A single battle skips the potion's flight.
        step = isSingleBattle ? 5 : 3;
        break;
    case 3: {
        auto* potion = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_drink.png"));
        potion->setTag(TAG_POTION);
        potion->setScale(0.6f);
        potion->setPosition(engine::Vec2(70.f, 60.f));
        addChild(potion, kZ);
        const auto flight = flightTo(target);
        // Set before the flight starts, so that the next frame waits instead of launching a second
        // potion. The flight's callback then moves on to step 5.
        step = 4;
        potion->runAction(engine::act::sequence(
            {engine::act::ease(engine::EaseKind::RateIn, engine::act::bezierBy(0.3f, flight.control1, flight.control2, flight.end), 1.0f),
             engine::act::call([this] {
                 step = 5;
                 removeChildByTag(TAG_POTION);
             })}));
        break;
    }
    case 5: {
        step = 6;
        if (target == 0) {
            if (auto* number = battle_hud::avatarNumber(battleState)) number->setCurrent(battle->getAllyHp(0));
        }
        // Ends the cure when the bar has filled, or at once when there is no bar. With the last
        // potion gone it sends the close event itself, so that update() closes the screen the same
        // way as a tap on the button.
        auto done = [this] {
            isCuring = false;
            if (isSingleBattle) {
                StateManager::getInstance()->popState();
            } else if (BattleManager::getInstance()->getPotions() < 1) {
                setEvent(kCloseEvent, 0);
            }
        };
        if (auto* bar = battle_hud::partyBar(battleState, target)) {
            bar->cure(0.5f, done);
        } else {
            done();
        }
        auto* shine = ShineEffect::create(1);
        shine->setPosition(shinePlace(target));
        addChild(shine, kZ);
        auto* scene = battleState ? battleState->getDungeonScene() : nullptr;
        if (target == 1) {
            if (scene) scene->allyGetupLeft();
            // Party position 1 is ally 0 and position 2 is ally 1; onExit() uses these numbers to
            // put the allies that got up into standby.
            revivedAllies.push_back(0);
        } else if (target == 2) {
            if (scene) scene->allyGetupRight();
            revivedAllies.push_back(1);
        }
        // Full health is tested before the potions: if the last potion heals the last wounded
        // member, the prompt speaks of full health and not of missing potions.
        const char* text = battle->getCureEnableList().empty() ? "txt_all_full_health"
                           : battle->getPotions() >= 1         ? "txt_use_potion"
                                                               : "txt_no_potion_left";
        if (!isSingleBattle) {
            if (auto* prompt = dynamic_cast<DefaultLabel*>(getChildByTag(TAG_PROMPT)))
                prompt->setString(MasterGameTextModel::get(text));
        }
        SE::play("se_cure", 0.2f);
        break;
    }
    default:
        break;  // 4 and 6: waiting for the flight or the bar
    }
}

void BattleCureState::onExit()
{
    State::onExit();
    auto* scene = battleState ? battleState->getDungeonScene() : nullptr;
    if (!scene) return;
    // Standby waits until the state is left, so an ally healed early is not switched while other
    // members are still being healed.
    for (const int ally : revivedAllies) {
        if (ally == 0) scene->allyLeftStandby();
        if (ally == 1) scene->allyRightStandby();
    }
}

}  // namespace tovra
