#include "road/RunRoad.h"
#include "road/ScreenSettle.h"
#include "road/RunRoadShared.h"

#include <jansson.h>

#include <algorithm>
#include <type_traits>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/Config.h"
#include "app/RandomManager.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDungeonBuyerItemModel.h"
#include "master/MasterDungeonShopItemModel.h"
#include "model/FighterModel.h"
#include "model/FloorGenerator.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "model/UserTowerVisitsModel.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/files/Files.h"
#include "rules/BattleTypes.h"
#include "rules/DungeonGenerator.h"
#include "screen/battle/BattleResultDialog.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/CommandPhase.h"
#include "screen/battle/PhaseBase.h"
#include "screen/battle/PhotoShootDialog.h"
#include "screen/dungeon/ContinueDialog.h"
#include "screen/dungeon/DamageRankingScoreState.h"
#include "screen/dungeon/DungeonRewardDialog.h"
#include "screen/dungeon/DungeonBuyerConfirmDialog.h"
#include "screen/dungeon/DungeonBuyerItemListState.h"
#include "screen/dungeon/DungeonBuyerState.h"
#include "screen/dungeon/DungeonPorterConfirmDialog.h"
#include "screen/dungeon/DungeonPorterItemListState.h"
#include "screen/dungeon/DungeonPorterState.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/DungeonShopItemListState.h"
#include "screen/dungeon/DungeonShopOpenDialog.h"
#include "screen/dungeon/ExplorerState.h"
#include "screen/dungeon/GameResultDialog.h"
#include "screen/dungeon/MagicCircleEscapeDialog.h"
#include "screen/dungeon/MeetsAvatarState.h"
#include "screen/home/EnterTowerState.h"
#include "manager/ScenarioManager.h"
#include "master/MasterFloorEnterModel.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "screen/home/HomeMainState.h"
#include "screen/home/HomeScene.h"
#include "road/HostFinger.h"
#include "road/HomeHostHooks.h"
#include "road/MainRoadHook.h"
#include "screen/home/NoticeBoardState.h"
#include "screen/home/SpaDialog.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/items/StatusUpState.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "ui/AvatarSerifButton.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/CounterButton.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/QuestDialog.h"
#include "road/RoadTap.h"
#include "ui/ScreenButton.h"
#include "view/MagicCircle.h"
#include "view/Room.h"
#include "view/Treasure.h"

namespace tovra::host_road {

RunRoad* RunRoad::getInstance() {
    static RunRoad road;
    return &road;
}

void RunRoad::reset() {
    const Options options = options_;
    *this = RunRoad();
    options_ = options;
}

unsigned RunRoad::serialOf(Seen& seen, engine::RefCounted* node) {
    // A node freed since is gone from the weak handle, so a new one at its address is new.
    const bool same = node ? !seen.empty && node == seen.node.get() : seen.empty;
    if (!same) {
        seen.node = node;
        seen.empty = node == nullptr;
        ++seen.serial;
    }
    return seen.serial;
}

std::string RunRoad::sight(SceneBase* layer, State* top) {
    std::string seen = std::to_string(serialOf(layerSeen_, layer)) + "/" + std::to_string(serialOf(topSeen_, top));
    if (auto* scene = dynamic_cast<DungeonScene*>(layer)) {
        auto room = run()->getCurrentRoom();
        seen += "/" + std::to_string(run()->getFloorNum()) + "/" + std::to_string(run()->getPlayerX()) + "," +
                std::to_string(run()->getPlayerY()) + "/" + std::to_string(room ? room->getType() : -1) + "/" +
                std::to_string(scene->getIsInputEnabled()) + "/" + std::to_string(run()->getTurn()) + "/" +
                std::to_string(run()->getCoins()) + "/" + std::to_string(run()->getItems().size());
        // The black cover of the scene's entrance and of a resumed run's intro, which fades by time.
        const engine::Node* cover = scene->getChildByTag(DungeonScene::TAG_COVER);
        seen += "/cover " + std::to_string(cover && cover->isVisible() ? cover->getOpacity() : 0);
        if (dynamic_cast<BattleState*>(top)) {
            BattleManager* fight = BattleManager::getInstance();
            seen += "/phase " + std::to_string(fight->getPhase()) + "/hp";
            for (int a = 0; a < 3; ++a) seen += " " + std::to_string(fight->getAllyHp(a));
            for (int e = 0; e < fight->getEnemyCount(); ++e) seen += " " + std::to_string(fight->getEnemyHp(e));
        }
    }
    if (auto* story = dynamic_cast<QuestDialog*>(top))
        seen += "/page " + std::to_string(story->getPage()) + (story->isTyping() ? " typing" : "");
    if (auto* points = dynamic_cast<StatusUpState*>(top)) seen += "/points " + std::to_string(points->getDealPoint());
    if (dynamic_cast<TitleScene*>(layer)) {
        // The sign-in moves on by its steps and its download bar.
        seen += std::string("/") + tovra_host_describe_title() + "/" + std::to_string(tovra_host_title_progress());
    }
    return seen;
}

bool RunRoad::mayPress(const std::string& screen, Button* button) {
    if (idlePresses_ < kMaxIdlePresses) return true;
    stop("pressing the " + HostFinger::describe(button) + " of " + screen + " " + std::to_string(idlePresses_) +
         " times changed nothing");
    return false;
}

void RunRoad::say(const std::string& line) {
    if (!text_.empty()) text_ += "\n";
    text_ += "run: " + line;
}

void RunRoad::stop(const std::string& why) {
    say("stopped: " + why);
    outcome_ = Outcome::Stopped;
}

void RunRoad::finish(const std::string& line) {
    wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    after_ = playerWallet();
    afterJson_ = walletJson();
    say(line);
    outcome_ = Outcome::Finished;
}

bool RunRoad::settled(State* top) { return settle_.settled(top); }

const std::string& RunRoad::step() {
    text_.clear();
    if (outcome_ != Outcome::Running) return text_;
    finger()->step();
    const std::string miss = finger()->takeMiss();
    if (!miss.empty()) say(miss);
    if (finger()->takeClaim()) {
        if (aim_ == Aim::Entry) entered_ = true;
        if (aim_ == Aim::Treasure) awaitAnswer("treasure");
        if (aim_ == Aim::Room) roomAnswered();
        aim_ = Aim::None;
    } else if (!miss.empty()) {
        aim_ = Aim::None;  // the tap went elsewhere: nothing entered, nothing opened
    }
    StateManager* states = StateManager::getInstance();
    SceneBase* layer = states->getScene();
    State* top = states->getCurrent();
    if (inDungeon_) ++runFrames_;

    // The watchdog: what a player sees, unchanged for too long, stops the road; any change
    // of it is progress, which also clears the count of presses to no effect.
    if (std::string seen = sight(layer, top); seen != lastSight_) {
        lastSight_ = std::move(seen);
        unchanged_ = 0;
        idlePresses_ = 0;
    } else if (++unchanged_ > options_.maxWaitFrames) {
        stop("no change for " + std::to_string(options_.maxWaitFrames) + " frames on " +
             (top ? top->getName() : std::string("no screen")));
        return text_;
    }

    if (finger()->busy()) return text_;
    if (cooldown_ > 0) {
        --cooldown_;
        return text_;
    }
    if (dynamic_cast<TitleScene*>(layer)) {
        // An error the run cannot settle leads back to the title, which signs in again and
        // resumes what the run still owes (the watchdog bounds the wait).
        if (inDungeon_ && !atTitle_) say("back at the title; the sign-in runs again");
        atTitle_ = inDungeon_;
        return text_;
    }
    if (atTitle_) {
        atTitle_ = false;
        say(std::string("signed in again: ") + (dynamic_cast<DungeonScene*>(layer) ? "the saved run resumes" : "home"));
    }
    if (dynamic_cast<HomeScene*>(layer)) {
        onHome();
    } else if (auto* scene = dynamic_cast<DungeonScene*>(layer)) {
        onDungeon(scene);
        remember();
    }
    return text_;
}

void RunRoad::onHome() {
    StateManager* states = StateManager::getInstance();
    auto* home = dynamic_cast<HomeScene*>(states->getScene());
    State* top = states->getCurrent();
    State* root = ScreenSettle::rootOf(home);
    if (inDungeon_) {
        if (!settled(top)) return;
        if (home->isMyTower() && top == root) return finish("back home (" + playerWallet() + ")");
        if (top != root) pressDialog(top);  // what the home opens on the way back
        return;
    }
    if (auto* window = dynamic_cast<EnterTowerState*>(top)) {
        if (!settled(top)) return;
        if (!windowLogged_) {
            windowLogged_ = true;
            say("entry window open (" + window->getTowerName() + ", start floor " +
                std::to_string(window->getStartFloor()) + " of " + std::to_string(window->getTowerHeight()) + ")");
        }
        Button* ok = tovra::RoadTap::findButton(window, [](Button* b) {
            auto* c = dynamic_cast<CircleButton*>(b);
            return c && c->getType() == CircleButton::YES && c->getEvent() == EnterTowerState::EVENT_OK;
        });
        if (!ok) return stop("the entry window shows no OK button");
        // The potions asked for: the plus pressed (one press at a time) until the count shows them.
        if (window->getPotionCount() < options_.potions) {
            CommonButton* plus = window->getPotionPlusButton();
            if (!plus || !plus->isVisible() || !plus->getActive())
                return stop("the entry window offers no more potions than " + std::to_string(window->getPotionCount()));
            if (!finger()->press(plus)) return;
            cooldown_ = kPressFrames;
            settle_.hold();
            say("pressed the entry window's potion plus (" + std::to_string(window->getPotionCount() + 1) + " asked)");
            return;
        }
        // The price is what the window shows (its paying panel's price, hidden in the layout
        // without potions), checked against the master data: the floor-entry row the home reads for the
        // tower's height, its entrance coins (the own tower's entrance is free) and its potion
        // coins for each potion the window counts.
        const PayingCoinsDialogPanel* panel = window->getPanel();
        const MoneyPanel* shown = panel ? panel->getPriceMoney() : nullptr;
        if (shown && shown->getCurrent() != shown->getTarget()) return;  // its digits still counting
        // (The panel shows the price as the coins it takes: a minus amount.)
        const long long shownPrice = shown && shown->isVisible() ? -shown->getCurrent() : 0;
        const auto row = ScenarioManager::getInstance()->getCurrentFloorEnterModel(
            window->getTowerType(), window->isOwnTower() ? "0" : window->getTowerId(), window->getTowerHeight());
        const long long masterPrice =
            row ? (window->isOwnTower() ? 0 : row->getEnterCoins()) +
                      static_cast<long long>(row->getPotionCoins()) * window->getPotionCount()
                : 0;
        if (shownPrice != masterPrice) {
            return stop("the entry window shows a price of " + std::to_string(shownPrice) +
                        " coins; the master data prices the entrance and " + std::to_string(window->getPotionCount()) +
                        " potions at " + std::to_string(masterPrice));
        }
        if (!finger()->press(ok)) return;  // not on the screen yet
        aim_ = Aim::Entry;  // entered once the button takes the finger
        entryPrice_ = shownPrice;
        cooldown_ = kPressFrames;
        settle_.hold();
        say("pressed the entry window's OK");
        return;
    }
    if (entered_) {
        // The start request is out; an error it met is shown over the home and closed, and a
        // start refused leaves the player home.
        if (!settled(top)) return;
        if (top == root) return stop("the run's start was refused; back home");
        if (!dynamic_cast<EnterTowerState*>(top)) pressDialog(top);
        return;
    }
    if (!home->isMyTower()) return;
    if (top != root) {
        // A story screen the arrival opened over the home: closed by its own button.
        if (!settled(top)) return;
        pressDialog(top);
        return;
    }
    if (!settled(top)) return;
    Button* block = towerBlockButton(1);
    if (!block) return stop("the own tower shows no block 1");
    const std::string wallet = playerWallet();
    if (!finger()->press(block)) return;  // the camera has not shown it yet
    if (before_.empty()) {
        before_ = wallet;
        beforeJson_ = walletJson();
        start_ = std::chrono::steady_clock::now();
        say("home (" + before_ + ")");
    }
    cooldown_ = kPressFrames;
    settle_.hold();
    say("pressed block 1 of the own tower");
}

void RunRoad::onDungeon(DungeonScene* scene) {
    StateManager* states = StateManager::getInstance();
    State* top = states->getCurrent();
    if (!inDungeon_) {
        inDungeon_ = true;
        g_towerType = static_cast<int>(run()->getTowerType());
        g_towerId = run()->getTowerId();
        if (before_.empty()) {
            before_ = playerWallet();
            beforeJson_ = walletJson();
            start_ = std::chrono::steady_clock::now();
        }
        resumed_ = scene->getIsResumed();
        if (resumed_) {
            // The blocks synchronised before the resume are the server's already; what the
            // present block found so far was shown by the process that died.
            creditedCoins_ = run()->getStartCoins();
            std::multiset<int> credited;
            json_t* start = json_loads(run()->getStartItems().c_str(), 0, nullptr);
            size_t i;
            json_t* item;
            json_array_foreach(start, i, item) {
                if (!json_is_true(json_object_get(item, "is_user_item")))
                    credited.insert(static_cast<int>(json_integer_value(json_object_get(item, "item_id"))));
            }
            json_decref(start);
            for (const auto& carriedItem : run()->getItems()) {
                if (!carriedItem || carriedItem->getIsUserItem()) continue;
                if (auto it = credited.find(carriedItem->getMasterItemId()); it != credited.end())
                    credited.erase(it);
                else
                    shownItems_.push_back(carriedItem->getMasterItemId());
            }
            recall();
            say("resumed the saved run at " + where() + "; " + standing());
        }
        say("main road: dungeon scene reached (tower " + std::to_string(g_towerType) + ", floor " +
            std::to_string(run()->getFloorNum()) + " of " + std::to_string(run()->getFloorMaxNum()) + ")");
        lastFloor_ = run()->getFloorNum();
    }
    if (run()->getFloorNum() != lastFloor_) {
        floorsCleared_ += run()->getFloorNum() > lastFloor_ ? run()->getFloorNum() - lastFloor_ : 0;
        lastFloor_ = run()->getFloorNum();
        lastX_ = lastY_ = -1;
        visitedCells_.clear();
        goalAsks_ = 0;
        say("floor " + std::to_string(lastFloor_) + " of " + std::to_string(run()->getFloorMaxNum()) + " (" +
            std::to_string(run()->getTurn()) + " turns, " + std::to_string(run()->getCoins()) + " coins, " +
            carried() + ")");
    }
    turnsLeft_ = run()->getTurn();
    runCoins_ = run()->getCoins();
    noteContinue(scene, top);
    noteContinueApplied(top);
    noteRoomKind();
    noteAnswer();
    noteRoomMoves();
    noteCoinStep(scene);
    if (auto* battle = dynamic_cast<BattleState*>(top)) return onBattle(battle);
    // A dialog over the battle (the continue offer, a result) belongs to it.
    BattleState* below = nullptr;
    for (State* state : scene->getStack())
        if (auto* b = dynamic_cast<BattleState*>(state)) below = b;
    if (inBattle_ && (!below || below != battle_.get())) noteBattleEnd();
    if (dynamic_cast<ExplorerState*>(top)) {
        noteRoom();
        if (!settled(top) || scene->isLock()) return;
        if (introCovers(scene)) return;
        if (closeZoom(scene) || !scene->getIsInputEnabled()) return;
        explore(scene);
        return;
    }
    if (!settled(top) || introCovers(scene)) return;
    pressDialog(top);
}

bool RunRoad::introCovers(DungeonScene* scene) {
    // A resumed run's intro holds a tap catcher over the room (and a resumed battle) until the
    // cover has faded.
    engine::Node* cover = scene ? scene->getChildByTag(DungeonScene::TAG_COVER) : nullptr;
    return cover && cover->isVisible() &&
           tovra::RoadTap::findButton(cover, [](Button* b) { return dynamic_cast<ScreenButton*>(b) != nullptr; });
}

void RunRoad::noteRoom() {
    const int x = run()->getPlayerX(), y = run()->getPlayerY();
    if (x == lastX_ && y == lastY_) return;
    const bool first = lastX_ < 0;
    lastX_ = x;
    lastY_ = y;
    auto room = run()->getCurrentRoom();
    say(where() + " " + roomName(room ? room->getType() : 0) + (first ? " (entered)" : "") + "; " +
        std::to_string(run()->getTurn()) + " turns, " + std::to_string(run()->getCoins()) + " coins, " + carried());
}

void RunRoad::explore(DungeonScene* scene) {
    if (tapRoomEvent(scene)) return;
    auto room = run()->getCurrentRoom();
    if (room && room->getType() == ROOM_TYPE_ITEM && !roomsDone_.count(roomKey("left treasure"))) {
        ClickableNode* box = HostFinger::findClickable(scene->getCurrentRoom(), [](ClickableNode* c) {
            auto* t = dynamic_cast<Treasure*>(c);
            return t && !t->getOpened();
        });
        if (box && finger()->press(box)) {
            aim_ = Aim::Treasure;  // awaited once the box takes the finger
            cooldown_ = kPressFrames;
            settle_.hold();
            say(where() + ": tapped the treasure box");
            return;
        }
    }
    if (room && room->getType() == ROOM_TYPE_GOAL) {
        // Standing on the goal with the input back: its question was answered and the climb
        // refused (the next floors' request met an error). A player taps the magic circle,
        // which asks again; a climb refused every time stops the road after a few asks.
        if (goalAsks_ >= kMaxGoalAsks)
            return stop("the climb from the goal of floor " + std::to_string(run()->getFloorNum()) + " was refused " +
                        std::to_string(goalAsks_ + 1) + " times");
        ClickableNode* circle = HostFinger::findClickable(scene->getCurrentRoom(),
                                                          [](ClickableNode* c) { return dynamic_cast<MagicCircle*>(c); });
        if (!circle) return stop("the goal room shows no magic circle to tap");
        if (!finger()->press(circle)) return;
        ++goalAsks_;
        cooldown_ = kPressFrames;
        settle_.hold();
        say(where() + ": tapped the magic circle (the goal asks again)");
        return;
    }
    std::string why, target;
    const int dir = nextDirection(why, target);
    if (dir < 0) return stop(why);
    // The stroke starts on the middle of the room's picture as a player sees it; the scene's
    // listener takes it.
    Room* roomView = scene->getCurrentRoom();
    const engine::Rect view = roomView ? engine::testing::visibleWorldRect(roomView->getArt()) : engine::Rect();
    if (view.size.width <= 0.f || view.size.height <= 0.f) return stop("the room view is not on the screen");
    noteDoorAhead(dir);
    finger()->swipeNode(scene, engine::Vec2(view.midX(), view.midY()), kSwipeWays[dir], "room view");
    ++moves_;
    cooldown_ = kPressFrames;
    settle_.hold();
    say(where() + ": swiped " + kDirectionNames[dir] + " toward the " + target);
}

int RunRoad::nextDirection(std::string& why, std::string& target) {
    auto floor = run()->getFloorData();
    if (!floor) {
        why = "the scene holds no floor";
        return -1;
    }
    const int width = floor->getWidth(), height = floor->getHeight();
    const auto rooms = floor->getRooms();
    auto at = [&](int cell) { return cell >= 0 && cell < static_cast<int>(rooms.size()) ? rooms[static_cast<size_t>(cell)] : nullptr; };
    // Breadth-first from the player over passages and the doors whose key is carried.
    const int startCell = run()->getPlayerY() * width + run()->getPlayerX();
    std::map<int, std::pair<int, int>> from;  // cell -> (previous cell, direction)
    std::vector<int> order;
    std::deque<int> queue{startCell};
    from[startCell] = {-1, -1};
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop_front();
        order.push_back(cell);
        auto here = at(cell);
        if (!here) continue;
        if (cell != startCell && (here->getType() == ROOM_TYPE_GOAL)) continue;  // no way through the goal
        const int x = cell % width, y = cell / width;
        for (int d = 0; d < 4; ++d) {
            const int nx = x + kDx[d], ny = y + kDy[d];
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const int next = ny * width + nx;
            auto there = at(next);
            if (!there || from.count(next)) continue;
            const int gate = here->getGate(d);
            if (gate == RoomModel::GATE_WALL) continue;
            if (gate == RoomModel::GATE_DOOR) {
                const int key = there->getIntData("key_id");
                if (key != 0 && !run()->hasItemByMasterId(key)) continue;
            }
            from[next] = {cell, d};
            queue.push_back(next);
        }
    }
    auto distance = [&](int cell) {
        int n = 0;
        for (int c = cell; from[c].first != -1; c = from[c].first) ++n;
        return n;
    };
    auto firstStep = [&](int cell) {
        int c = cell;
        while (from[c].first != startCell) c = from[c].first;
        return from[c].second;
    };
    int goal = -1;
    int treasure = -1;
    int key = -1;
    int event = -1;
    int monster = -1;
    for (int cell : order) {
        auto room = at(cell);
        if (!room || cell == startCell) continue;
        if (goal < 0 && room->getType() == ROOM_TYPE_GOAL) goal = cell;
        if (treasure < 0 && room->getType() == ROOM_TYPE_ITEM &&
            !roomsDone_.count(cellKey(cell % width, cell / width, "left treasure")))
            treasure = cell;
        if (key < 0 && isKeyRoom(room->getType()) && !room->getFinished()) key = cell;
        if (event < 0 && wantsVisit(cell, room->getType())) event = cell;
        if (monster < 0 && room->getType() == ROOM_TYPE_MONSTER && !room->getBoolData("is_mimic")) monster = cell;
    }
    // One of the floor's other rooms is worth its detour while the turns allow the goal after it
    // (or, behind a locked door, the key, the boss and the goal).
    if (event >= 0 && (goal >= 0 || key >= 0)) {
        const int after = goal >= 0 ? distance(goal) : 2 * distance(key) + 6;
        if (run()->getTurn() > 2 * distance(event) + after + 2) {
            target = roomName(at(event)->getType());
            return firstStep(event);
        }
    }
    // So is a monster: its coins pay the shop, and what the party learns wins the boss.
    if (monster >= 0 && goal >= 0 && run()->getTurn() > 2 * distance(monster) + distance(goal) + 2) {
        target = "monster";
        return firstStep(monster);
    }
    // A treasure on the way is worth its detour while the turns allow the goal after it.
    if (treasure >= 0 && goal >= 0 && run()->getTurn() > 2 * distance(treasure) + distance(goal) + 2) {
        target = "treasure";
        return firstStep(treasure);
    }
    if (goal >= 0) {
        target = "goal";
        return firstStep(goal);
    }
    if (key >= 0) {
        target = "key";
        return firstStep(key);
    }
    // The floor as the road saw it: per room its type and its gates up, right, down, left.
    std::string map;
    for (int cell = 0; cell < static_cast<int>(rooms.size()); ++cell) {
        auto room = at(cell);
        map += (cell % width ? " " : "; ") + std::to_string(room ? room->getType() : -1) + ":";
        for (int d = 0; d < 4; ++d) map += std::to_string(room ? room->getGate(d) : 9);
    }
    why = "no way to the goal (floor " + std::to_string(width) + "x" + std::to_string(height) + map + ") from room (" + std::to_string(run()->getPlayerX()) + "," +
          std::to_string(run()->getPlayerY()) + ")";
    return -1;
}

Button* RunRoad::answerButton(State* top, bool acceptContinue, std::string& what) {
    auto byEvent = [top](auto* typeTag, int event) -> Button* {
        using T = std::remove_pointer_t<decltype(typeTag)>;
        return tovra::RoadTap::findButton(top, [event](Button* b) {
            auto* c = dynamic_cast<T*>(b);
            return c && c->getEvent() == event;
        });
    };
    Button* button = nullptr;
    if (dynamic_cast<StatusUpState*>(top)) {
        button = byEvent(static_cast<CommonButton*>(nullptr), StatusUpState::EVENT_OK);
    } else if (dynamic_cast<ContinueDialog*>(top)) {
        button = byEvent(static_cast<CircleButton*>(nullptr),
                         acceptContinue ? ContinueDialog::EVENT_PAY : ContinueDialog::EVENT_GIVE_UP);
        what = acceptContinue ? "the continue offer: paid" : "the continue offer: gave up";
    } else if (dynamic_cast<BattleResultDialog*>(top)) {
        button = byEvent(static_cast<CircleButton*>(nullptr), BattleResultDialog::EVENT_CLOSE);
    } else if (dynamic_cast<PhotoShootDialog*>(top)) {
        button = byEvent(static_cast<CircleButton*>(nullptr), PhotoShootDialog::EVENT_CLOSE);
    } else if (dynamic_cast<GameResultDialog*>(top)) {
        button = byEvent(static_cast<CommonButton*>(nullptr), GameResultDialog::EVENT_OK);
    } else if (dynamic_cast<DamageRankingScoreState*>(top)) {
        button = byEvent(static_cast<CommonButton*>(nullptr), DamageRankingScoreState::EVENT_OK);
    } else if (dynamic_cast<NoticeBoardState*>(top)) {
        button = byEvent(static_cast<CommonButton*>(nullptr), NoticeBoardState::EVENT_CLOSE);
    } else if (dynamic_cast<MagicCircleEscapeDialog*>(top)) {
        // The magic circle between two blocks: the run climbs on to the tower's top.
        button = byEvent(static_cast<CircleButton*>(nullptr), MagicCircleEscapeDialog::EVENT_RIGHT);
        what = "the magic circle: climbed on";
    }
    // A question is answered yes; a notice is closed by its close button or its tap area.
    if (!button) button = ScreenSettle::closeButton(top);
    return button;
}

void RunRoad::readDialog(State* top) {
    // A notice is told by the serial the road gave the screen on top (a new one at a freed one's
    // address is new).
    if (auto* notice = dynamic_cast<ItemGetDialog*>(top); notice && topSeen_.serial != readNotice_ && inDungeon_) {
        // An item the run found (one beyond the bag's limit asks whether to keep it instead).
        readNotice_ = topSeen_.serial;
        if (!notice->isOverLimit()) {
            shownItems_.push_back(notice->getItemId());
            if (dynamic_cast<DungeonScene*>(StateManager::getInstance()->getScene()))
                noteRoomStep(false, notice->getItemId());
        }
    }
    if (auto* reward = dynamic_cast<DungeonRewardDialog*>(top); reward && topSeen_.serial != readReward_) {
        // A reward notice of the end: the gems its money line shows (told by its serial too).
        readReward_ = topSeen_.serial;
        engine::Node* line = tovra::RoadTap::findTopmost(reward, [](engine::Node* n) {
            auto* money = dynamic_cast<MoneyPanel*>(n);
            return money && money->getType() == MoneyPanel::GEM;
        });
        if (line) shownRewardGems_ += static_cast<int>(static_cast<MoneyPanel*>(line)->getTarget());
    }
    if (auto* results = dynamic_cast<GameResultDialog*>(top); results && results->getTotalNumber()) {
        std::string digits;
        for (char c : results->getTotalNumber()->getFront()->getString())
            if (c >= '0' && c <= '9') digits += c;
        shownCoins_ = digits.empty() ? -1 : std::atoll(digits.c_str());
    }
}

void RunRoad::pressDialog(State* top) {
    const std::string name = top->getName();
    readDialog(top);
    if (name == "tovra::GoResultDialog") lastFloorCleared_ = true;  // the goal of the top floor
    Button* button = nullptr;
    std::string what;
    if (auto* points = dynamic_cast<StatusUpState*>(top); points && points->getDealPoint() > 0) {
        // The level's points go to attack and hit points by turns, a press of plus each.
        const int wanted[] = {1, 0};
        for (int k = 0; k < 2 && !button; ++k) {
            const int index = wanted[(dealPresses_ + k) % 2];
            if (points->isStatusLocked(index)) continue;
            button = tovra::RoadTap::findButton(top, [index](Button* b) {
                auto* c = dynamic_cast<CounterButton*>(b);
                return c && c->getEvent() == StatusUpState::EVENT_PLUS && c->getParam() == index;
            });
        }
        if (button && finger()->press(button)) {
            if (dealPresses_++ == 0)
                say(name + ": dealing " + std::to_string(points->getDealPoint()) + " status points by its plus buttons");
            cooldown_ = 1;
            return;
        }
    } else {
        dealPresses_ = 0;
    }
    nextAimRoom_.clear();
    if (scrollSack(top)) return;
    if (!button) button = bagButton(top, what);
    if (!button) button = roomScreenButton(top, what);
    if (!button) button = answerButton(top, paysContinue(top), what);
    if (auto* notice = dynamic_cast<ItemGetDialog*>(top); notice && what.empty())
        what = "item " + std::to_string(notice->getItemId()) + (notice->isOverLimit() ? ", beyond the bag's limit" : "");
    if (!button && ++noButtonFrames_ < kNoButtonFrames) return;  // its buttons may still be on their way
    if (!button) {
        // Names what the screen does offer, pressable or not, for the one who reads the line.
        std::string offered;
        tovra::RoadTap::eachButton(top, [&offered](Button* b, bool pressable) {
            offered += (offered.empty() ? "" : ", ") + HostFinger::describe(b) + (pressable ? "" : " (not pressable)");
        });
        stop("no button known on " + name + (offered.empty() ? " (it shows none)" : " (it shows " + offered + ")"));
        return;
    }
    noButtonFrames_ = 0;
    if (!mayPress(name, button)) return;
    if (!finger()->press(button)) return;  // none of it shows yet
    if (nextAimRoom_ == "meeting") greetedScreen_ = topSeen_.serial;  // greeted once a screen
    if (!nextAimRoom_.empty()) {
        aim_ = Aim::Room;  // answered once the button takes the finger
        aimRoom_ = nextAimRoom_;
        aimKey_ = roomKey(nextAimRoom_);
    }
    ++idlePresses_;
    cooldown_ = kPressFrames;
    settle_.hold();
    say(name + ": pressed its " + HostFinger::describe(button) + (what.empty() ? "" : " (" + what + ")"));
    notePress(top, button);
}

}  // namespace tovra::host_road

extern "C" void tovra_host_run_road_configure(const char* options) {
    tovra::host_road::RunRoad::Options o;
    std::string text = options ? options : "";
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ';')) {
        const size_t eq = item.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        if (key == "continue") o.acceptContinue = value == "1";
        if (key == "potions") o.potions = std::max(0, std::atoi(value.c_str()));
        if (key == "wait") o.maxWaitFrames = std::max(60, std::atoi(value.c_str()));
    }
    tovra::host_road::RunRoad::getInstance()->configure(o);
}

extern "C" const char* tovra_host_run_road() { return tovra::host_road::RunRoad::getInstance()->step().c_str(); }

extern "C" int tovra_host_run_road_outcome() {
    return static_cast<int>(tovra::host_road::RunRoad::getInstance()->getOutcome());
}

extern "C" long tovra_host_run_road_frames() { return tovra::host_road::RunRoad::getInstance()->getRunFrames(); }

extern "C" const char* tovra_host_run_road_where() {
    static std::string text;
    text = tovra::host_road::where();
    return text.c_str();
}

extern "C" const char* tovra_host_run_road_results() {
    static std::string text;
    text = tovra::host_road::RunRoad::getInstance()->results();
    return text.c_str();
}

extern "C" const char* tovra_host_run_road_standing() {
    static std::string text;
    text = tovra::host_road::standing();
    return text.c_str();
}

extern "C" const char* tovra_host_run_road_summary() {
    static std::string text;
    text = tovra::host_road::RunRoad::getInstance()->summary();
    return text.c_str();
}

extern "C" const char* tovra_host_describe_player_data() {
    static std::string text;
    tovra::UserDataManager* user = tovra::UserDataManager::getInstance();
    text = "coins " + std::to_string(user->getCoins()) + "; gems " + std::to_string(user->getTotalGems()) + "; items " +
           tovra::host_road::itemsText(user->getAllItems());
    if (tovra::host_road::g_towerType != 0) {
        auto visit = user->getUserTowerVisitsModel(tovra::host_road::g_towerType, tovra::host_road::g_towerId);
        text += "; tower " + std::to_string(tovra::host_road::g_towerType) + "/" + tovra::host_road::g_towerId +
                " cleared " + std::to_string(visit ? visit->getMaxClearedFloor() : 0) + ", reached " +
                std::to_string(visit ? visit->getMaxReachedFloor() : 0);
    }
    return text.c_str();
}

namespace {

// FNV-1a over the text, from `basis`.
uint32_t mixed(uint32_t basis, const std::string& text) {
    uint32_t h = basis ^ 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

}  // namespace

extern "C" void tovra_host_seed_random(unsigned seed) {
    tovra::RandomManager::getInstance()->seed(seed);
    tovra::RandomManager::getInstance()->views().seed(seed ^ 0x9e3779b9u);
    // Each floor is laid out from a stream state of its own, drawn from the seed and the floor's
    // records as the server served them (the server draws a block's floors from the seed and the
    // block's number), not from where the stream stood: a process that resumes a saved run lays
    // out the block's later floors again and meets the floors the straight run met.
    tovra::FloorGenerator::install([seed](const tovra::FloorGenerator::Rooms& statics,
                                          const tovra::FloorGenerator::Rooms& floatings, int width, int height) {
        std::string records = std::to_string(width) + "x" + std::to_string(height);
        for (const auto* rooms : {&statics, &floatings}) {
            records += "|";
            for (const auto& room : *rooms)
                if (room) records += std::to_string(room->getType()) + ":" + room->getData() + ";";
        }
        tovra::RandomManager::getInstance()->seed(mixed(seed, records));
        return tovra::DungeonGenerator::generate(statics, floatings, width, height);
    });
}
