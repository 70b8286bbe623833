// The dungeon scene's goal and end of a run: the goal room's offer, the magic-circle escape,
// the golden-ticket sharing, the end request, the result dialogs in their order and the return
// to the tower's home scene.
#include <memory>
#include <string>
#include <vector>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/Compare.h"
#include "Classes/Util/Converter.h"
#include "app/BGM.h"
#include "app/Config.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterFloorEnterModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterScenarioModel.h"
#include "master/MasterSharingPatternModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/DuelPartyModel.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "model/UserTowerVisitsModel.h"
#include "model/UserTowersModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Director.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/Sprite.h"
#include "screen/dungeon/ConfirmSharingDialog.h"
#include "screen/dungeon/DamageRankingScoreState.h"
#include "screen/dungeon/DungeonRewardDialog.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/GameResultDialog.h"
#include "screen/dungeon/GoResultDialog.h"
#include "screen/dungeon/GoUpstairsDialog.h"
#include "screen/dungeon/MagicCircleEscapeDialog.h"
#include "screen/guardians/GetGuardianState.h"
#include "screen/home/HomeScene.h"
#include "screen/home/OtherTowerRankingState.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/social/CentralTowerRankingState.h"
#include "screen/social/ItemSharingListState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/MessageDialog.h"
#include "view/Room.h"

namespace tovra {

namespace {

// Takes a run from the goal to the home scene in stages linked by mailbox events, one asynchronous
// request and the closing callbacks of pushed states. eventGoal picks the offer; the end event
// leads to onEndOfRun, whose answer goes to onEndResult and, on success, to showEndResults. States
// form a stack, so what is pushed last is seen first, and the screens underneath follow as the
// upper ones close. The last callbacks end in setReturnHomeScene. EndResult is copied into
// callbacks because they outlive the method that pushed them.
DungeonManager* dungeon() { return DungeonManager::getInstance(); }
EventManager* mailbox() { return EventManager::getInstance(); }
StateManager* states() { return StateManager::getInstance(); }

constexpr int EVENT_END_OF_RUN = 13;
constexpr int EVENT_GOLDEN_TICKET = 48;
constexpr int GOLDEN_TICKET_ID = 5010000;
constexpr int STATUS_DUEL_OVER_1 = 20310001;
constexpr int STATUS_DUEL_OVER_2 = 20310002;
constexpr int STATUS_TO_TITLE = 20300102;

// The escape, the ways out of ticket sharing and the retry after a failed request meet here, so
// they raise the same event with the same argument.
void postEnd() { mailbox()->setEvent(EVENT_END_OF_RUN, 0); }

// A null scene leaves the current one in place. A fade above zero wraps the new scene in a
// transition of that many seconds; zero swaps it at once.
void replaceWith(engine::Scene* scene, float fade) {
    if (!scene) return;
    engine::Director* director = engine::Director::instance();
    if (fade > 0.f) {
        director->replaceScene(engine::FadeTransition::create(fade, scene));
    } else {
        director->replaceScene(scene);
    }
}

// In a Reward pair, first is the kind of money and second the amount. Callers check that the
// amount is above zero before asking for the dialog.
DungeonRewardDialog* clearReward(const DungeonManager::Reward& cleared) {
    return DungeonRewardDialog::create(DungeonRewardDialog::TYPE_CLEAR, dungeon()->getFloorNum(), cleared.second,
                                       static_cast<MoneyPanel::Type>(cleared.first));
}

// Gives null when there is no ranking or nothing was earned, so callers must test the result
// before pushing it. A new record only changes the dialog type; rank and amount are passed the
// same way.
DungeonRewardDialog* rankingReward(const std::shared_ptr<DungeonManager::RankingInfo>& ranking,
                                   const DungeonManager::Reward& reward) {
    if (!ranking || reward.second <= 0) return nullptr;
    return DungeonRewardDialog::create(ranking->getIsNewRecord() ? DungeonRewardDialog::TYPE_RANK_IN
                                                                  : DungeonRewardDialog::TYPE_SCORE,
                                       ranking->getRank(), reward.second, static_cast<MoneyPanel::Type>(reward.first));
}

}  // namespace

// --- goal ----------------------------------------------------------------------------------------

void DungeonScene::escapeToEnd() {
    dungeon()->setResultType(0);
    // The cast gives null if the current scene is not a dungeon scene; the end is then posted
    // without the warp animation.
    auto* scene = dynamic_cast<DungeonScene*>(states()->getScene());
    if (scene) {
        scene->eventEscape(postEnd);
    } else {
        postEnd();
    }
}

void DungeonScene::eventGoal(TowerType type, bool isLastFloor) {
    DungeonManager* run = dungeon();
    DungeonScene* self = this;
    // A duel floor has no dialog here: after half a second the warp plays, and its callback raises
    // the golden ticket event, which decides about sharing before the end is posted.
    if (type == TOWER_TYPE_DUEL) {
        run->setResultType(0);
        runAction(engine::act::sequence({engine::act::delay(0.5f), engine::act::call([self] {
            self->eventEscape([self] {
                mailbox()->setEvent(EVENT_GOLDEN_TICKET, 0);
                self->isInputEnabled = true;
            });
        })}));
        return;
    }
    const int floor = run->getFloorNum();
    bool scenarioStop = false;
    int condition = 0;
    // Only floors that are a multiple of the separation are looked up, by their block number. If
    // the separation were 10, floor 20 would ask for entry 2 and floor 25 for none.
    if (type == TOWER_TYPE_EVENT && !isLastFloor && floor % Config::FLOOR_SEPARATE_NORMAL == 0) {
        auto entry = MasterFloorEnterModel::get(TOWER_TYPE_EVENT, floor / Config::FLOOR_SEPARATE_NORMAL, 0,
                                                Converter::toInt(run->getTowerId()));
        // The player's own tower scenario has to have reached the required number: with 12
        // required, 11 stops the climb and 12 lets it go on. A requirement below 1 means no
        // condition.
        if (entry && entry->getRequiredScenaioId() >= 1 &&
            ScenarioManager::getInstance()->getCurrentScenarioNumber(TOWER_TYPE_PLAYER, false) <
                entry->getRequiredScenaioId()) {
            scenarioStop = true;
            auto scenario = MasterScenarioModel::create(entry->getRequiredScenaioId());
            condition = scenario ? scenario->getConditionsParam() : 0;
        }
    }
    auto inputBack = [self](State::StateEvent) { self->isInputEnabled = true; };
    // Used for the upstairs dialogs, where the run may go on: the turn is checked before input is
    // given back. The other dialogs only restore input.
    auto upstairsClosed = [self](State::StateEvent) {
        self->checkTurn();
        self->isInputEnabled = true;
    };
    // The order of these tests is the priority. The ending check looks at the next floor, so
    // standing on floor 66 asks about 67, and it wins over the last floor, the scenario stop and
    // the separation floors.
    if (DungeonManager::isEndingFloor(type, floor + 1)) {
        const char* key = DungeonManager::isFinalFloor(type, floor + 1) ? "txt_next_floor_to_68F" : "txt_next_floor_to_67F";
        states()->pushState(GoUpstairsDialog::create(key), upstairsClosed);
    } else if (isLastFloor) {
        run->setResultType(0);
        // A tower without a roof can only end here; with a roof the player gets a choice instead.
        // The result type is set beforehand in both cases.
        if (!run->getIsHasRoof()) {
            states()->pushState(GoResultDialog::create(run->getTowerType(), 0), inputBack);
        } else {
            states()->pushState(MagicCircleEscapeDialog::create(MasterGameTextModel::get("txt_warp_select_roof_boss"),
                                                                run->getTowerConfig()),
                                inputBack);
        }
    } else if (scenarioStop) {
        run->setResultType(0);
        states()->pushState(GoResultDialog::create(run->getTowerType(), condition), inputBack);
    } else if (!run->getIsInBalcony() && floor % Config::FLOOR_SEPARATE_NORMAL == 0) {
        // Unlike the two branches above, this one leaves the result type alone, since the player
        // may still choose to climb on.
        states()->pushState(
            MagicCircleEscapeDialog::create(MasterGameTextModel::get("txt_warp_select"), run->getTowerConfig()),
            inputBack);
    } else {
        states()->pushState(GoUpstairsDialog::create("txt_next_floor"), upstairsClosed);
    }
}

// Plays the warp and then calls done. The room's tween is added only if there is a room view, but
// the callback is always the last step, so callers waiting on it go on after 0.4 seconds even
// without a room. An empty done is allowed.
void DungeonScene::eventEscape(std::function<void()> done) {
    if (currentRoom) currentRoom->circleOn(false);
    SE::play("se_warp1", 0.4f);
    Room* room = currentRoom;
    std::vector<engine::Action*> steps{engine::act::delay(0.4f)};
    if (room) {
        steps.push_back(engine::act::onTarget(
            room, Between::tween(room, "+y:-800, alpha:0", "alpha:1", Config::AIR_DURATION_RATIO * 0.8f, 33)));
    }
    steps.push_back(engine::act::call([done] {
        if (done) done();
    }));
    runAction(engine::act::sequence(steps));
}

// Offers to share the golden ticket before the run ends. Each way out, whether no offer, a
// refusal, no list state or a closed list, posts the end event; a new branch must do so too, or
// the run would stay at the goal.
void DungeonScene::eventGoldenTicketSharing() {
    mailbox()->clear();
    DungeonManager* run = dungeon();
    UserDataManager* user = UserDataManager::getInstance();
    auto pattern = MasterSharingPatternModel::get(GOLDEN_TICKET_ID);
    const bool sharedToday = Compare::isSameDay(static_cast<std::uint32_t>(user->getCurrentTimestamp()),
                                                static_cast<std::uint32_t>(user->getLastSharedAt()));
    // No offer without the ticket, without a sharing pattern for it, or when the last sharing was
    // on the same day.
    if (!run->hasItemByMasterId(GOLDEN_TICKET_ID) || sharedToday || !pattern) {
        postEnd();
        return;
    }
    states()->pushState(ConfirmSharingDialog::create(pattern, 0), [pattern](State::StateEvent event) {
        if (event.event == ConfirmSharingDialog::ANSWER_NO) {
            postEnd();
            return;
        }
        ItemSharingListState* sharing = ItemSharingListState::create();
        if (!sharing) {
            postEnd();
            return;
        }
        sharing->setSharingPatternModel(pattern, 0);
        states()->pushState(sharing, [](State::StateEvent) { postEnd(); });
    });
}

// --- end of the run ------------------------------------------------------------------------------

void DungeonScene::onEndOfRun() {
    mailbox()->clear();
    isInputEnabled = false;
    isSwipeArmed = false;
    DungeonManager* run = dungeon();
    // Taken before the request is sent and carried along to the result dialog. Clearing floor 9
    // after having reached 8 is a record; clearing 8 again is not, nor is a run that was not
    // cleared.
    const bool record = run->getIsCleared() && run->getReachedFloor() < run->getFloorNum();
    // A failed request brings the run through here again; the flag keeps the music from starting
    // over on each retry.
    if (!isGameoverBgmPlaying) {
        BGM::stop(0.f);
        BGM::play("bgm_gameover_intro", false, 0.1f, 9.0f);
        BGM::play("bgm_gameover", true, 0.5f);
        isGameoverBgmPlaying = true;
    }
    if (endRequestPending) return;  // one request at a time; its answer decides
    endRequestPending = true;
    // The answer may come after the scene was replaced (the sender's own routing): then it is
    // dropped.
    engine::Weak<DungeonScene> weak(this);
    run->endAsync(
        [weak, record](int status, std::shared_ptr<DungeonManager::RankingInfo> ranking, int roofDropItemId,
                             DungeonManager::Reward rankingReward, DungeonManager::Reward reachedReward,
                             DungeonManager::Reward clearedReward,
                             std::shared_ptr<DungeonManager::EventTowerResultStruct> eventResult,
                             std::shared_ptr<DungeonManager::ShareEventTicketStruct> shareTicket) {
            DungeonScene* self = weak.get();
            if (!self) return;
            // Reset before the result is handled, because a failure posts the end event again and
            // a pending flag still set would turn that retry away.
            self->endRequestPending = false;
            // The three rewards share one type, so a changed order here or in the callback's
            // parameters would still compile: ranking, reached, cleared.
            EndResult result{status, ranking, roofDropItemId, rankingReward, reachedReward, clearedReward,
                             eventResult, shareTicket, record};
            self->onEndResult(result);
        },
        true);
}

// Routes the answer: the two duel codes lead to the duel tower, the title code to the title, other
// non-zero codes are retried, and only zero shows the results. Branches that accept the end as
// settled reset the failure count.
void DungeonScene::onEndResult(const EndResult& result) {
    DungeonManager* run = dungeon();
    if (result.status == STATUS_DUEL_OVER_1 || result.status == STATUS_DUEL_OVER_2) {
        endFailures = 0;
        // The run counts as over although no result is shown, so the expedition flag is cleared
        // and saved before the scene is replaced.
        run->setIsInExpedition(false);
        run->autoSave();
        replaceWith(HomeScene::createDuelTowerScene(HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE), 1.0f);
        return;
    }
    if (result.status == STATUS_TO_TITLE) {
        endFailures = 0;
        run->setIsInExpedition(false);
        run->autoSave();
        replaceWith(TitleScene::createScene(), 0.f);
        return;
    }
    if (result.status != 0) {
        isInputEnabled = false;
        isSwipeArmed = false;
        // The count rises before the comparison. If the limit were 3, the first and second
        // failures would post the end again and the third would fall through to the title.
        if (++endFailures < MAX_END_FAILURES) {
            postEnd();
            return;
        }
        // A lasting fault: stop asking. The end stays owed and is sent on the next start.
        endFailures = 0;
        // The expedition flag is not cleared on this path, unlike in the branches above, as the
        // end has not been accepted yet.
        UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::KEY_FORCE_END_ASYNC, true);
        replaceWith(TitleScene::createScene(), 0.f);
        return;
    }
    // Success wipes the count, so only failures in a row add up to the limit.
    endFailures = 0;
    showEndResults(result);
}

// Reports the finished floor, marks the run as over, saves it, and then darkens the host. The
// tracking call reads player, items, coins and turn from the run, so it stays ahead of the change.
void DungeonScene::closeEndedRun(engine::Node* host) {
    DungeonManager* run = DungeonManager::getInstance();
    TrackingManager::getInstance()->trackEndFloor(run->getPlayer(), run->getItems(), run->getCoins(), run->getTurn(),
                                                  UserDataManager::getInstance()->getCurrentTimestamp());
    run->setIsInExpedition(false);
    run->autoSave();
    if (engine::Sprite* black = engine::Sprite::create()) {
        const engine::Rect screen = ScreenManager::getInstance()->getFullScreenRect();
        black->setTextureRect(engine::Rect(0.f, 0.f, screen.size.width, screen.size.height));
        black->setColor(engine::Rgb{0, 0, 0});
        black->setPosition(engine::Vec2(320.f, 480.f));
        black->setOpacity(0);
        State* current = StateManager::getInstance()->getCurrent();
        // Placed 100 above the current state, or at 100 when there is none: a state at 50 puts the
        // black sprite at 150. It starts fully transparent and fades to opaque in half a second.
        host->addChild(black, (current ? current->getLocalZOrder() : 0) + 100);
        black->runAction(engine::act::ease(engine::EaseKind::QuartOut, engine::act::fadeTo(0.5f, 255)));
    }
}

void DungeonScene::showEndResults(const EndResult& result) {
    DungeonManager* run = dungeon();
    if (currentRoom) currentRoom->disableTouch();
    // The run is closed and saved before the first dialog, so quitting between dialogs does not
    // leave the expedition flag set in that save.
    closeEndedRun(this);

    auto config = run->getTowerConfig();
    const auto& ranking = result.ranking;
    const bool mostCoins = ranking && ranking->getIsMaxCoins();
    DungeonScene* self = this;
    // Captures by reference, which is fine only because it is called before this method returns;
    // it must not be kept for a closing callback.
    auto fill = [&](GameResultDialog* dialog) {
        dialog->setRankPoint(result.reachedReward.second);
        dialog->setReachedFloor(run->getReachedFloor(), run->getFloorNum());
    };

    // The first branch covers player towers, the user's own and others'. For others the owner is
    // kept in offeredGuardian, since afterOtherTowerResult needs it once this dialog has closed. A
    // missing owner or an empty name falls back to the general text for friends.
    if (run->isMyTower() || (config && config->getTowerType() == TOWER_TYPE_PLAYER)) {
        const bool own = run->isMyTower();
        std::string name = MasterGameTextModel::get("txt_myself");
        if (!own) {
            offeredGuardian = run->getOtherTowerOwner();
            name = offeredGuardian && !offeredGuardian->getName().empty() ? offeredGuardian->getName()
                                                                           : MasterGameTextModel::get("txt_friends");
        }
        GameResultDialog* dialog = GameResultDialog::create(config, name, mostCoins, result.record, run->getIsCleared(),
                                                            run->getIsRetired(), nullptr, nullptr);
        if (!dialog) return;
        fill(dialog);
        dialog->setCoins(run->getCoins(), run->getTurnBonusCoins());
        const EndResult kept = result;
        states()->pushState(dialog, [self, own, kept](State::StateEvent) {
            DungeonManager* r = dungeon();
            if (own) {
                self->setReturnHomeScene(r->getTowerType(), r->getTowerId());
            } else {
                self->afterOtherTowerResult(kept);
            }
        });
        // Pushed after the result dialog, so the clear reward is seen first and the result appears
        // when it closes.
        if (result.clearedReward.second > 0) states()->pushState(clearReward(result.clearedReward), nullptr);
    } else {
        std::shared_ptr<PlayerModel> loser;
        DuelManager* duel = DuelManager::getInstance();
        const bool inDuel = run->getTowerType() == TOWER_TYPE_DUEL;
        // Only a duel run has an opponent to show: the leader of the current duel party. It stays
        // null in other towers, or when there is no party.
        if (inDuel) {
            if (auto party = duel->getCurrentDuelParty()) loser = party->getLeader();
        }
        GameResultDialog* dialog = GameResultDialog::create(config, "", mostCoins, result.record, run->getIsCleared(),
                                                            run->getIsRetired(), run->getPlayer(), loser);
        if (!dialog) return;
        fill(dialog);
        if (inDuel) {
            // The first number is the battles fought, the second the wins: 3 wins and 1 loss are
            // passed as 4 and 3.
            dialog->setBattleTowerMessage(duel->getDuelWins() + duel->getDuelLoses(), duel->getDuelWins());
            removeTimer();
        }
        // Coins are left out for free-turn towers; with no config the tower is treated as an
        // ordinary one and they are shown.
        if (!config || !config->getIsFreeTurn()) dialog->setCoins(run->getCoins(), run->getTurnBonusCoins());
        const EndResult kept = result;
        states()->pushState(dialog, [self, kept](State::StateEvent) { self->afterTowerResult(kept); });
        // The item dialog lies on top, and its callback opens the clear reward, giving the order
        // item, reward, result. Without an item the reward is pushed directly, so it is opened
        // once in either case.
        if (result.roofDropItemId >= 1) {
            const DungeonManager::Reward cleared = result.clearedReward;
            states()->pushState(ItemGetDialog::create(result.roofDropItemId, 1, false, ItemGetDialog::Type(7), false, false, 1),
                                [cleared](State::StateEvent) {
                                    if (cleared.second > 0) states()->pushState(clearReward(cleared), nullptr);
                                });
        } else if (result.clearedReward.second > 0) {
            states()->pushState(clearReward(result.clearedReward), nullptr);
        }
        if (run->getTowerType() == TOWER_TYPE_EVENT && result.eventResult &&
            result.eventResult->getEventTowerStatus() == 2) {
            states()->pushState(MessageDialog::create(MasterGameTextModel::get("txt_event_ranking_expired"), true,
                                                      GRAVITY_DEFAULT),
                                nullptr);
        }
    }

    // Share ticket notices, on top of everything.
    if (const auto& ticket = result.shareTicket) {
        // Status 0 offers the sharing if the dropped ticket has a pattern, and 1 only tells that
        // the ticket has expired. Other values show nothing. Neither notice leads home, so closing
        // them uncovers the result dialogs below.
        if (ticket->getEventStatus() == 0) {
            auto item = run->getDropTicket();
            auto pattern = item ? MasterSharingPatternModel::get(item->getMasterItemId()) : nullptr;
            if (pattern) {
                const int endTime = ticket->getEndTime();
                states()->pushState(ConfirmSharingDialog::create(pattern, endTime), [pattern, endTime](State::StateEvent e) {
                    if (e.event == ConfirmSharingDialog::ANSWER_NO) return;
                    if (ItemSharingListState* sharing = ItemSharingListState::create()) {
                        sharing->setSharingPatternModel(pattern, endTime);
                        states()->pushState(sharing, nullptr);
                    }
                });
            }
        } else if (ticket->getEventStatus() == 1) {
            states()->pushState(
                MessageDialog::create(MasterGameTextModel::get("txt_event_ticket_expired"), true, GRAVITY_DEFAULT),
                nullptr);
        }
    }
}

// Shows the guardian first and goes home only when that state closes; tower type and id are read
// from the run at that moment.
void DungeonScene::returnHomeWithGuardian(int characterId, const std::string& textId) {
    DungeonScene* self = this;
    states()->pushState(GetGuardianState::create(characterId, textId), [self](State::StateEvent) {
        self->setReturnHomeScene(dungeon()->getTowerType(), dungeon()->getTowerId());
    });
}

void DungeonScene::afterTowerResult(const EndResult& result) {
    DungeonManager* run = dungeon();
    auto config = run->getTowerConfig();
    // The tower config's type takes precedence; the run's own type serves only when there is no
    // config.
    const TowerType type = config ? static_cast<TowerType>(config->getTowerType()) : run->getTowerType();
    const auto& eventResult = result.eventResult;
    const bool guardianOffer = eventResult && eventResult->getEventGuardianGetStatus() == 1;
    auto event = MasterEventModel::create(Converter::toInt(run->getTowerId()));
    DungeonScene* self = this;
    // An event tower without an event entry, or with ranking type 0, has no ranking to show, so it
    // goes straight to the guardian or home.
    if (type == TOWER_TYPE_EVENT && (!event || event->getRankingType() == 0)) {
        if (guardianOffer) {
            returnHomeWithGuardian(eventResult->getBonusGuardianId(), eventResult->getBonusGuardianTextId());
        } else {
            setReturnHomeScene(run->getTowerType(), run->getTowerId());
        }
        return;
    }
    const auto& ranking = result.ranking;
    const auto rows = ranking ? ranking->getRankingList() : DungeonManager::RankingInfo::RankingList{};
    // A duel takes its rows from the duel manager and passes rank 0; other towers use the answer's
    // list and rank, or an empty list and 0 without a ranking.
    CentralTowerRankingState* screen =
        type == TOWER_TYPE_DUEL
            ? CentralTowerRankingState::create(TOWER_TYPE_DUEL, 0, DuelManager::getInstance()->getBattleEndRanking(), 0, false)
            : CentralTowerRankingState::create(type, Converter::toInt(run->getTowerId()), rows,
                                               ranking ? ranking->getRank() : 0, true);
    // Copied out as plain values, because the callback runs after this method has returned and
    // should not depend on the result reference.
    const int bonusId = guardianOffer ? eventResult->getBonusGuardianId() : 0;
    const std::string bonusText = guardianOffer ? eventResult->getBonusGuardianTextId() : std::string();
    states()->pushState(screen, [self, type, guardianOffer, bonusId, bonusText](State::StateEvent) {
        if (type == TOWER_TYPE_DUEL) DuelManager::getInstance()->setInDuel(false);
        if (type == TOWER_TYPE_EVENT && guardianOffer) {
            self->returnHomeWithGuardian(bonusId, bonusText);
        } else {
            self->setReturnHomeScene(dungeon()->getTowerType(), dungeon()->getTowerId());
        }
    });

    DamageRankingScoreState* damage = nullptr;
    // The damage score needs an event of ranking type 2 with status 1, and a cleared run whose
    // floor is the event's full height. With a height of 50, clearing floor 40 does not show it.
    if (type == TOWER_TYPE_EVENT && event && event->getRankingType() == 2 && eventResult &&
        eventResult->getEventTowerStatus() == 1 && run->getIsCleared() &&
        event->getMaxTowerHeight() == run->getFloorNum()) {
        UserDefaultManager* settings = UserDefaultManager::getInstance();
        using K = UserDefaultKeys;
        // The stored command count must be exactly 1, and where the tower has a roof the roof boss
        // must be beaten as well.
        const bool bossDone = settings->getIntegerForKey(K::KEY_RANKING_BOSS_BATTLE_COMMAND_COUNT, 0) == 1 &&
                              (!run->getIsHasRoof() || run->getIsRoofBossWin());
        if (bossDone) {
            damage = DamageRankingScoreState::create(
                event->getId(), settings->getIntegerForKey(K::KEY_RANKING_BOSS_ID, 0),
                ranking ? ranking->getAttackScore() : 0, ranking ? ranking->getGuardScore() : 0,
                ranking ? ranking->getTurnScore() : 0, settings->getIntegerForKey(K::KEY_RANKING_ATTACK_SCORE, 0),
                settings->getIntegerForKey(K::KEY_RANKING_GUARD_SCORE, 0),
                settings->getIntegerForKey(K::KEY_RANKING_TURN_SCORE, 0), ranking && ranking->getIsNewRecord());
        }
    }
    DungeonRewardDialog* reward = rankingReward(ranking, result.rankingReward);
    if (damage) {
        // The reward waits until the damage screen closes. The RefPtr keeps it alive until then,
        // as nothing else here holds a dialog that has not been pushed.
        engine::RefPtr<DungeonRewardDialog> held(reward);
        states()->pushState(damage, [held](State::StateEvent) {
            if (held) states()->pushState(held.get(), nullptr);
        });
    } else if (reward) {
        states()->pushState(reward, nullptr);
    }
}

void DungeonScene::afterOtherTowerResult(const EndResult& result) {
    DungeonManager* run = dungeon();
    const auto& ranking = result.ranking;
    const std::string name = offeredGuardian && !offeredGuardian->getName().empty()
                                 ? offeredGuardian->getName()
                                 : MasterGameTextModel::get("txt_friends");
    DungeonScene* self = this;
    // The ranking goes in first and the reward, if there is one, on top of it, so the reward is
    // seen before the ranking. Closing the ranking leads to the guardian or home.
    states()->pushState(
        OtherTowerRankingState::create(ranking ? ranking->getRankingList() : DungeonManager::RankingInfo::RankingList{},
                                       name, ranking ? ranking->getRank() : 0),
        [self](State::StateEvent) {
            DungeonManager* r = dungeon();
            // Both are needed: the run must allow the guardian and the owner must be known.
            // Otherwise the way home starts directly.
            if (r->shouldAddGuardian() && self->offeredGuardian) {
                states()->pushState(GetGuardianState::create(self->offeredGuardian), [self](State::StateEvent) {
                    self->setReturnHomeScene(dungeon()->getTowerType(), dungeon()->getTowerId());
                });
                return;
            }
            self->setReturnHomeScene(r->getTowerType(), r->getTowerId());
        });
    (void)run;
    if (DungeonRewardDialog* reward = rankingReward(ranking, result.rankingReward)) states()->pushState(reward, nullptr);
}

// --- back home -----------------------------------------------------------------------------------

void DungeonScene::setReturnHomeScene(TowerType type, const std::string& towerId) {
    lockScreen(true);
    BGM::stop(0.f);
    DungeonManager* run = dungeon();
    UserDataManager* user = UserDataManager::getInstance();
    constexpr HomeScene::MoveType back = HomeScene::MOVE_TYPE_DUNGEON;
    switch (type) {
    case TOWER_TYPE_PLAYER: {
        if (towerId == user->getUid()) {
            replaceWith(HomeScene::createScene(back), 1.0f);
            return;
        }
        // Read before the request and captured by value, so the arrival event does not depend on
        // the run's state when the answer comes.
        const bool cleared = run->getIsCleared();
        user->getNormalTowerInfoAsync(
            towerId, [towerId, cleared](int status, std::shared_ptr<TowerOwnerModel> owner,
                                                    std::vector<std::shared_ptr<DecorationModel>> decorations) {
                // If the owner's data cannot be had, the player's own home is shown instead, which
                // also ends the locked screen.
                if (status != 0) {
                    replaceWith(HomeScene::createScene(back), 1.0f);
                    return;
                }
                replaceWith(HomeScene::createOtherTowerScene(towerId, back, owner, decorations,
                                                             cleared ? HomeScene::MOVE_EVENT_BACK_TO_HOME
                                                                     : HomeScene::MOVE_EVENT_NONE),
                            1.0f);
            });
        return;
    }
    case TOWER_TYPE_UNDERGROUND:
        replaceWith(HomeScene::createUndergroundScene(back), 1.0f);
        return;
    case TOWER_TYPE_CENTRAL:
        replaceWith(HomeScene::createCentralTowerScene(back), 1.0f);
        return;
    case TOWER_TYPE_EVENT: {
        const int eventId = Converter::toInt(towerId);
        int arrival = 0;
        if (auto towers = user->getUserTowersModel(TOWER_TYPE_EVENT, eventId)) {
            // The tower has grown since the run was set up: 30 floors in the run against a current
            // height of 35 gives arrival 1.
            if (run->getFloorMaxNum() < towers->getCurrentHeight()) arrival = 1;
        }
        auto visits = user->getUserTowerVisitsModel(TOWER_TYPE_EVENT, run->getTowerId());
        auto event = MasterEventModel::create(eventId);
        // Replaces an arrival of 1 when this run first reached the top and another event requires
        // this one. With a height of 50 and visits at 50, a run that started with 42 reached gives
        // 2, while one that had already reached 50 does not.
        if (visits && event && MasterEventModel::getByRequiredEventId(eventId) &&
            event->getMaxTowerHeight() == visits->getMaxReachedFloor() &&
            run->getReachedFloor() < event->getMaxTowerHeight()) {
            arrival = 2;
        }
        replaceWith(HomeScene::createEventTowerScene(eventId, back, static_cast<HomeScene::MoveEventType>(arrival)), 1.0f);
        return;
    }
    case TOWER_TYPE_DUEL: {
        int arrival = 0;
        auto towers = user->getUserTowersModel(TOWER_TYPE_DUEL, 0);
        // Growth is tested first: a cleared top floor gives 3 only if the tower has not become
        // higher in the meantime.
        if (towers && run->getFloorMaxNum() < towers->getCurrentHeight()) {
            arrival = 1;
        } else if (run->getIsCleared() && run->getFloorNum() == run->getFloorMaxNum()) {
            arrival = 3;
        }
        // The duel data is reset only at this late point, because the result dialog and the
        // ranking screen read wins, losses and the final ranking from the same manager.
        DuelManager::getInstance()->reset(false);
        replaceWith(HomeScene::createDuelTowerScene(back, static_cast<HomeScene::MoveEventType>(arrival)), 1.0f);
        return;
    }
    case TOWER_TYPE_GOLDEN: {
        auto towers = user->getUserTowersModel(TOWER_TYPE_GOLDEN, 0);
        // Same height comparison as for the event tower; without a tower entry it counts as not
        // grown.
        const bool grown = towers && run->getFloorMaxNum() < towers->getCurrentHeight();
        replaceWith(HomeScene::createBonusTowerScene(TOWER_TYPE_GOLDEN, back,
                                                     grown ? HomeScene::MOVE_EVENT_TOWER_GROWN : HomeScene::MOVE_EVENT_NONE),
                    1.0f);
        return;
    }
    default:
        // An unknown tower must not leave the screen locked for ever: the player's own home.
        replaceWith(HomeScene::createScene(back), 1.0f);
        return;
    }
}

}  // namespace tovra
