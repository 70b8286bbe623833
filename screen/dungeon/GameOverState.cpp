/*
 * Plays the end of a run as one timed chain: music, heading, optional tip, fade, end event.
 * onEnter calls chooseTip before it starts the heading's actions, since the last of those actions
 * branches on the tip stored there. A text or item tip is pushed as a state of its own, and its
 * closing callback calls finish, which fades the heading and posts the event. The heading carries
 * both action sequences, so it has to exist for the chain to reach its end.
 */
#include "screen/dungeon/GameOverState.h"

#include "Classes/Util/Converter.h"
#include "app/BGM.h"
#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "manager/ScenarioManager.h"
#include "master/MasterBossLoseTipsModel.h"
#include "master/MasterTipsTextModel.h"
#include "master/MasterTurnOverTipsModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/ItemAdviceState.h"
#include "ui/MessageDialog.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace act = engine::act;

GameOverState* GameOverState::create(GameOverType type) {
    return engine::twoPhaseCreate(new GameOverState(), [&](GameOverState* s) { return s->init(type); });
}

bool GameOverState::init(GameOverType t) {
    if (!initView(true)) return false;
    type = t;
    return true;
}

void GameOverState::onExit() { State::onExit(); }

void GameOverState::update(float) {}

// The old tip is cleared first, so every path that finds no usable row leaves NONE and the screen
// goes on without a tip.
void GameOverState::chooseTip() {
    DungeonManager* run = DungeonManager::getInstance();
    tip = Tip::NONE;
    tipText.clear();
    suggestedItems.clear();
    if (type == GAME_OVER_TYPE_DEFEAT) {
        run->setResultType(1);
        // Tips are grouped by three floors: floors 1 to 3 give index 0, 4 to 6 give 1, and floor
        // 10 gives (10 - 1) / 3 = 3.
        const int floorIndex = (run->getFloorNum() - 1) / 3;
        const auto row = MasterBossLoseTipsModel::get(run->getTowerType(), Converter::toInt(run->getTowerId()), floorIndex);
        if (!row) return;
        // A message id of 1 or more wins over suggested items. A row with neither keeps NONE.
        if (row->getMessageId() >= 1) {
            tip = Tip::TEXT;
            tipText = MasterTipsTextModel::get(row->getMessageId());
        } else if (!row->getSuggestItemIds().empty()) {
            tip = Tip::ITEMS;
            suggestedItems = row->getSuggestItemIds();
        }
        return;
    }
    run->setResultType(2);
    // For lost turns the row depends on the scenario number alone, not on the tower or floor of
    // the run.
    const int scenario = ScenarioManager::getInstance()->getCurrentScenarioNumber(TOWER_TYPE_PLAYER, false);
    if (const auto row = MasterTurnOverTipsModel::get(scenario)) {
        // An empty text is still a tip: the dialog shows.
        tip = Tip::TEXT;
        tipText = MasterTipsTextModel::get(row->getMessageId());
    }
}

void GameOverState::onEnter() {
    State::onEnter();
    if (entered) return;  // the heading and the tip come once, not on every re-entry
    entered = true;
    BGM::stop(0.f);
    BGM::play("bgm_gameover_intro", false, 0.1f, 9.0f);
    BGM::play("bgm_gameover", true, 0.5f);
    if (auto* scene = dynamic_cast<DungeonScene*>(StateManager::getInstance()->getScene()))
        scene->setIsGameoverBgmPlaying(true);

    heading = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_gameover.png"));
    // An empty sprite stands in for a missing image, because the tip and the end event hang on
    // this node's actions.
    if (!heading) heading = engine::Sprite::create();
    heading->setPosition(engine::Vec2(320.f, 380.f));
    heading->setOpacity(0);
    addChild(heading, 1, TAG_HEADING);

    chooseTip();

    // The callbacks below run after animations or after a pushed state closes, when this state may
    // already be gone, so each one checks the weak reference before using it.
    engine::Weak<GameOverState> weak(this);
    auto afterEntry = [weak] {
        GameOverState* self = weak.get();
        if (!self) return;
        switch (self->tip) {
        case Tip::NONE:
            self->finish(1.0f);
            break;
        case Tip::TEXT:
            self->AnimIn([weak] {
                GameOverState* s = weak.get();
                if (!s) return;
                StateManager::getInstance()->pushState(MessageDialog::create(s->tipText, GRAVITY_BOTTOM),
                                                       [weak](State::StateEvent) {
                                                           if (GameOverState* o = weak.get()) o->finish(0.5f);
                                                       });
            });
            break;
        case Tip::ITEMS:
            self->AnimIn([weak] {
                GameOverState* s = weak.get();
                if (!s) return;
                StateManager::getInstance()->pushState(ItemAdviceState::create(s->suggestedItems),
                                                       [weak](State::StateEvent) {
                                                           if (GameOverState* o = weak.get()) o->finish(0.5f);
                                                       });
            });
            break;
        }
    };
    // The heading waits 0.3 s, then fades in while moving from y 380 to 480 over 1 s, so the tip
    // step comes about 1.3 s after entry.
    heading->runAction(act::sequence(
        {act::delay(0.3f),
         act::parallel({act::ease(engine::EaseKind::ExpoOut, act::fadeIn(1.0f)),
                        act::ease(engine::EaseKind::ExpoOut, act::moveTo(1.0f, engine::Vec2(320.f, 480.f)))}),
         act::call(afterEntry)}));
}

void GameOverState::finish(float seconds) {
    // The heading is null until onEnter has created it.
    if (!heading) return;
    heading->runAction(act::sequence({act::ease(engine::EaseKind::ExpoIn, act::fadeOut(seconds)),
                                      act::call([] { EventManager::getInstance()->setEvent(EVENT_END_OF_RUN, 0); })}));
}

}  // namespace tovra
