#include "road/RunRoad.h"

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

namespace {

// Frames a screen must stand still (not sliding, not locked) before the road presses on it.
constexpr int kSettleFrames = 30;
// Frames a settled screen is given to offer a button the road knows before the road stops.
constexpr int kNoButtonFrames = 600;
// Presses in a row, each leaving what a player sees as it was, after which the road stops: the
// button does not take the finger, or the screen does not answer it.
constexpr int kMaxIdlePresses = 6;
// Frames left to a press to take effect before the road looks again.
constexpr int kPressFrames = 8;
// A finger stroke that steps in a direction (up, right, down, left): the finger drags the room
// the other way, from the middle of the part of the room view a player sees.
const engine::Vec2 kSwipeWays[4] = {{0.f, -60.f}, {-60.f, 0.f}, {0.f, 60.f}, {60.f, 0.f}};
const char* const kDirectionNames[4] = {"up", "right", "down", "left"};
const int kDx[4] = {0, 1, 0, -1};
const int kDy[4] = {-1, 0, 1, 0};

DungeonManager* run() { return DungeonManager::getInstance(); }
HostFinger* finger() { return HostFinger::getInstance(); }

// "T turns, C coins, items N [masters]": what the run holds where it stands.
std::string standing() {
    std::vector<int> ids;
    for (const auto& item : run()->getItems())
        if (item) ids.push_back(item->getMasterItemId());
    std::sort(ids.begin(), ids.end());
    std::string text = std::to_string(run()->getTurn()) + " turns, " + std::to_string(run()->getCoins()) + " coins, items " +
                       std::to_string(ids.size()) + " [";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? " " : "") + std::to_string(ids[i]);
    return text + "]";
}

// "floor F, room (x,y)": where the run stands, as every line names it.
std::string where() {
    return "floor " + std::to_string(run()->getFloorNum()) + ", room (" + std::to_string(run()->getPlayerX()) + "," +
           std::to_string(run()->getPlayerY()) + ")";
}

State* rootOf(SceneBase* layer) {
    if (!layer) return nullptr;
    return layer->getStack().empty() ? layer->getCurrentState() : layer->getStack().front();
}

std::string roomName(int type) {
    switch (type) {
        case ROOM_TYPE_NONE: return "empty";
        case ROOM_TYPE_START: return "start";
        case ROOM_TYPE_GOAL: return "goal";
        case ROOM_TYPE_MONSTER: return "monster";
        case ROOM_TYPE_ITEM: return "treasure";
        case ROOM_TYPE_ITEM_UNNAMED: return "opened treasure";
        case ROOM_TYPE_BOSS: return "boss";
        case ROOM_TYPE_KEY_ITEM: return "key";
        case ROOM_TYPE_KEY_MONSTER: return "key monster";
        case ROOM_TYPE_KEY_BOSS: return "key boss";
        case ROOM_TYPE_SPA: return "spa";
        case ROOM_TYPE_MURAL: return "mural";
        case ROOM_TYPE_MEET: return "meeting";
        case ROOM_TYPE_OTHER_PLAYER: return "other player";
        case ROOM_TYPE_BOARD: return "board";
        case ROOM_TYPE_DUNGEON_SHOP: return "shop";
        case ROOM_TYPE_DECO: return "deco";
        case ROOM_TYPE_PORTER: return "porter";
        case ROOM_TYPE_BUYER: return "buyer";
        case ROOM_TYPE_GRAVE: return "grave";
        case ROOM_TYPE_SEQ_BOSS: return "sequence boss";
        default: return "type " + std::to_string(type);
    }
}

bool isKeyRoom(int type) {
    return type == ROOM_TYPE_KEY_ITEM || type == ROOM_TYPE_KEY_MONSTER || type == ROOM_TYPE_KEY_BOSS ||
           type == ROOM_TYPE_KEY_SEQ_BOSS;
}

std::string carried() {
    const auto items = run()->getItems();
    std::string text = std::to_string(items.size()) + " item" + (items.size() == 1 ? "" : "s");
    return text;
}

std::string itemsText(std::vector<int> ids);

std::string itemsText(const std::vector<std::shared_ptr<UserItemModel>>& items) {
    std::vector<int> ids;
    for (const auto& item : items)
        if (item) ids.push_back(item->getMasterItemId());
    return itemsText(std::move(ids));
}

std::string itemsText(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    std::string text = std::to_string(ids.size()) + " [";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? " " : "") + std::to_string(ids[i]);
    return text + "]";
}

// The tower of the road's run, for the data check once it has ended.
int g_towerType = 0;
std::string g_towerId;

}  // namespace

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

std::string RunRoad::playerWallet() const {
    UserDataManager* user = UserDataManager::getInstance();
    return "coins " + std::to_string(user->getCoins()) + ", gems " + std::to_string(user->getTotalGems()) + ", items " +
           itemsText(user->getAllItems());
}

std::string RunRoad::walletJson() {
    UserDataManager* user = UserDataManager::getInstance();
    std::string items;
    for (const auto& item : user->getAllItems())
        if (item) items += (items.empty() ? "" : ",") + std::to_string(item->getMasterItemId());
    return "{\"coins\":" + std::to_string(user->getCoins()) + ",\"gems\":" + std::to_string(user->getTotalGems()) +
           ",\"items\":[" + items + "]}";
}

std::string RunRoad::results() const {
    auto ids = [](const std::vector<int>& list) {
        std::string text;
        for (int id : list) text += (text.empty() ? "" : ",") + std::to_string(id);
        return "[" + text + "]";
    };
    auto field = [](const char* key, long long value) { return std::string("\"") + key + "\":" + std::to_string(value) + ","; };
    std::string out = "{";
    out += std::string("\"finished\":") + (outcome_ == Outcome::Finished ? "true" : "false") + ",";
    out += field("shown_coins", shownCoins_) + field("entry_price", entryPrice_) +
           field("credited_before", resumed_ ? creditedCoins_ : 0);
    out += "\"shown_items\":" + ids(shownItems_) + ",";
    out += "\"before\":" + (beforeJson_.empty() ? std::string("null") : beforeJson_) + ",";
    out += "\"after\":" + (afterJson_.empty() ? std::string("null") : afterJson_) + ",";
    out += "\"bought\":" + ids(bought_) + "," + field("bought_coins", boughtCoins_);
    out += "\"sold\":" + ids(sold_) + "," + field("sold_coins", soldCoins_);
    out += "\"sent_home\":" + ids(sentHome_) + "," + field("sent_gems", sentGems_);
    out += "\"keys_used\":" + ids(keysUsed_) + ",";
    out += field("continues_offered", continuesOffered_) + field("continues_paid", continuesPaid_) +
           field("continues_applied", continuesApplied_) + field("continue_gems", continueGemsPaid_);
    out += "\"reward_gems\":" + std::to_string(shownRewardGems_) + "}";
    return out;
}

bool RunRoad::settled(State* top) {
    // `top` is the screen on top this step, whose serial the step's look gave it.
    if (topSeen_.serial != settledSerial_) {
        settledSerial_ = topSeen_.serial;
        stillFrames_ = 0;
        return false;
    }
    SceneBase* layer = StateManager::getInstance()->getScene();
    if (!top || top->isAnimating() || top->getLockCount() != 0 || (layer && layer->getLockCount() != 0)) {
        stillFrames_ = 0;
        return false;
    }
    return ++stillFrames_ >= kSettleFrames;
}

const std::string& RunRoad::step() {
    text_.clear();
    if (outcome_ != Outcome::Running) return text_;
    finger()->step();
    const std::string miss = finger()->takeMiss();
    if (!miss.empty()) say(miss);
    if (finger()->takeClaim()) {
        if (aim_ == Aim::Entry) entered_ = true;
        if (aim_ == Aim::Treasure) ++treasures_;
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
    State* root = rootOf(home);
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
        if (!finger()->press(ok)) return;  // not on the screen yet
        aim_ = Aim::Entry;  // entered once the button takes the finger
        entryPrice_ = window->getEnterCoins() + window->getPotionCoins() * window->getPotionCount();
        cooldown_ = kPressFrames;
        stillFrames_ = 0;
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
    stillFrames_ = 0;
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
        say("floor " + std::to_string(lastFloor_) + " of " + std::to_string(run()->getFloorMaxNum()) + " (" +
            std::to_string(run()->getTurn()) + " turns, " + std::to_string(run()->getCoins()) + " coins, " +
            carried() + ")");
    }
    turnsLeft_ = run()->getTurn();
    runCoins_ = run()->getCoins();
    noteContinue(scene, top);
    noteContinueApplied(top);
    noteRoomKind();
    noteRoomMoves();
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

void RunRoad::onBattle(BattleState* battle) {
    BattleManager* fight = BattleManager::getInstance();
    if (!inBattle_ || battle != battle_.get()) {
        if (inBattle_) noteBattleEnd();
        battle_ = battle;
        inBattle_ = true;
        battleCommands_ = 0;
        battleRoom_ = where();
        auto room = run()->getCurrentRoom();
        battleKind_ = roomKind(room ? room->getType() : 0);
        std::string enemies;
        for (int e = 0; e < fight->getEnemyCount(); ++e) {
            auto enemy = fight->getEnemy(e);
            enemies += (e ? " " : "") + std::to_string(enemy ? enemy->getId() : 0);
        }
        say(battleRoom_ + ": battle against " + std::to_string(fight->getEnemyCount()) + " (monsters " + enemies + ")");
    }
    if (fight->getPhase() == PHASE_WIN || fight->getPhase() == PHASE_COMPLETE) battleWon_ = true;
    if (fight->getPhase() == PHASE_DEFEAT || fight->getPhase() == PHASE_BOSS_CONTINUE) battleWon_ = false;
    if (!settled(battle) || introCovers(dynamic_cast<DungeonScene*>(StateManager::getInstance()->getScene()))) return;
    auto phase = battle->getCurrentPhase();
    if (!phase || !phase->isActive()) return;
    if (phase.get() == battle->getCommandPhase().get()) {
        Button* fightButton = tovra::RoadTap::findButton(battle, [](Button* b) {
            auto* c = dynamic_cast<CommonButton*>(b);
            return c && c->getEvent() == CommandPhase::EVENT_FIGHT;
        });
        if (!fightButton) return;  // the command phase is still laying out its buttons
        if (!mayPress(battle->getName(), fightButton) || !finger()->press(fightButton)) return;
        ++idlePresses_;
        ++battleCommands_;
        ++commands_;
        cooldown_ = kPressFrames;
        stillFrames_ = 0;
        std::string hp = "party hp";
        for (int a = 0; a < 3; ++a) hp += " " + std::to_string(fight->getAllyHp(a)) + "/" + std::to_string(fight->getAllyMaxHp(a));
        hp += ", enemy hp";
        for (int e = 0; e < fight->getEnemyCount(); ++e) hp += " " + std::to_string(fight->getEnemyHp(e));
        say(battleRoom_ + ": pressed fight (command " + std::to_string(battleCommands_) + "; " + hp + ")");
        return;
    }
    // Results and summaries wait for a tap anywhere: their full-screen catcher.
    Button* catcher = tovra::RoadTap::findButton(battle, [](Button* b) {
        auto* s = dynamic_cast<ScreenButton*>(b);
        if (!s) return false;
        const engine::Rect r = s->getCollider();
        return r.size.width >= 600.f && r.size.height >= 900.f;
    });
    if (!catcher || !finger()->press(catcher)) return;
    cooldown_ = kPressFrames;
    stillFrames_ = 0;
}

void RunRoad::noteBattleEnd() {
    auto room = run()->getCurrentRoom();
    const bool won = battleWon_;
    battleWon_ = false;
    if (won)
        ++battlesWon_;
    else
        ++battlesLost_;
    // A key monster, a key boss and a sequence boss are answered by the battle won.
    if (won && (battleKind_ == "key monster" || battleKind_ == "key boss" || battleKind_ == "sequence boss"))
        ++roomsAnswered_[battleKind_];
    battleKind_.clear();
    say(battleRoom_ + ": battle " + (won ? "won" : "lost") + " after " + std::to_string(battleCommands_) +
        " command" + (battleCommands_ == 1 ? "" : "s") + "; " + std::to_string(run()->getCoins()) + " coins, " +
        carried());
    battle_ = nullptr;
    inBattle_ = false;
}

void RunRoad::explore(DungeonScene* scene) {
    if (tapRoomEvent(scene)) return;
    auto room = run()->getCurrentRoom();
    if (room && room->getType() == ROOM_TYPE_ITEM) {
        ClickableNode* box = HostFinger::findClickable(scene->getCurrentRoom(), [](ClickableNode* c) {
            auto* t = dynamic_cast<Treasure*>(c);
            return t && !t->getOpened();
        });
        if (box && finger()->press(box)) {
            aim_ = Aim::Treasure;  // opened once the box takes the finger
            cooldown_ = kPressFrames;
            stillFrames_ = 0;
            say(where() + ": tapped the treasure box");
            return;
        }
    }
    if (room && room->getType() == ROOM_TYPE_GOAL) {
        // Standing on the goal with the input back: its question was answered and the climb
        // refused (the next floors' request met an error). A player taps the magic circle,
        // which asks again.
        ClickableNode* circle = HostFinger::findClickable(scene->getCurrentRoom(),
                                                          [](ClickableNode* c) { return dynamic_cast<MagicCircle*>(c); });
        if (!circle) return stop("the goal room shows no magic circle to tap");
        if (!finger()->press(circle)) return;
        cooldown_ = kPressFrames;
        stillFrames_ = 0;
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
    stillFrames_ = 0;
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
        if (treasure < 0 && room->getType() == ROOM_TYPE_ITEM) treasure = cell;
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
    if (!button) {
        // A question is answered yes; a notice is closed by its tap area or its close button.
        button = tovra::RoadTap::findButton(top, [](Button* b) {
            auto* c = dynamic_cast<CircleButton*>(b);
            return c && c->getType() == CircleButton::YES;
        });
    }
    if (!button) {
        button = tovra::RoadTap::findButton(top, [](Button* b) {
            const std::string picture = HostFinger::pictureOf(dynamic_cast<CommonButton*>(b));
            return picture == "btn_close" || picture == "btn_back" || picture == "btn_ok";
        });
    }
    if (!button) {
        button = tovra::RoadTap::findButton(top, [](Button* b) { return dynamic_cast<ScreenButton*>(b) != nullptr; });
    }
    return button;
}

void RunRoad::readDialog(State* top) {
    // A notice is told by the serial the road gave the screen on top (a new one at a freed one's
    // address is new).
    if (auto* notice = dynamic_cast<ItemGetDialog*>(top); notice && topSeen_.serial != readNotice_ && inDungeon_) {
        // An item the run found (one beyond the bag's limit asks whether to keep it instead).
        readNotice_ = topSeen_.serial;
        if (!notice->isOverLimit()) shownItems_.push_back(notice->getItemId());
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
    if (!nextAimRoom_.empty()) {
        aim_ = Aim::Room;  // answered once the button takes the finger
        aimRoom_ = nextAimRoom_;
        aimKey_ = roomKey(nextAimRoom_);
    }
    ++idlePresses_;
    cooldown_ = kPressFrames;
    stillFrames_ = 0;
    say(name + ": pressed its " + HostFinger::describe(button) + (what.empty() ? "" : " (" + what + ")"));
    notePress(top, button);
}

bool RunRoad::paysContinue(State* top) const {
    auto* offer = dynamic_cast<ContinueDialog*>(top);
    if (!offer) return options_.acceptContinue;
    return options_.acceptContinue && continuesPaid_ + continuesPaidBefore_ == 0 &&
           UserDataManager::getInstance()->getTotalGems() >= offer->getPayingGems();
}

void RunRoad::notePress(State* top, Button* button) {
    auto* offer = dynamic_cast<ContinueDialog*>(top);
    if (!offer || tovra::RoadTap::eventOf(button) != ContinueDialog::EVENT_PAY) return;
    offerPaid_ = true;
    offerPrice_ = offer->getPayingGems();
}

void RunRoad::noteContinue(DungeonScene* scene, State* top) {
    UserDataManager* user = UserDataManager::getInstance();
    if (auto* offer = dynamic_cast<ContinueDialog*>(top); offer && offer != offer_.get()) {
        offer_ = offer;
        offerPaid_ = false;
        ++continuesOffered_;
        gemsAtOffer_ = user->getTotalGems();
        // What the continue must give back: the turns, or the battle at the enemies' hit points.
        offerForTurns_ = offer->getType() == CONTINUE_TYPE_TURN;
        turnsAtOffer_ = run()->getTurn();
        enemyHpAtOffer_.clear();
        BattleManager* fight = BattleManager::getInstance();
        if (!offerForTurns_)
            for (int e = 0; e < fight->getEnemyCount(); ++e) enemyHpAtOffer_.push_back(fight->getEnemyHp(e));
        const char* form = offer->getType() == CONTINUE_TYPE_TURN ? "the turns ran out" : "a lost boss battle";
        say("continue offer " + std::to_string(continuesOffered_) + " (" + form + "): " +
            std::to_string(offer->getPayingGems()) + " gems, the player holds " + std::to_string(gemsAtOffer_) +
            "; the road " + (paysContinue(offer) ? "pays" : "gives up"));
    }
    if (!offerPaid_) return;
    // A paid offer stays (on top, or under the loading screen) while its retry is out, and
    // again after a refused one.
    if (offer_.get() && scene->getCurrentState() == offer_.get()) return;
    for (State* state : scene->getStack())
        if (state == offer_.get()) return;
    offerPaid_ = false;
    ++continuesPaid_;
    continueGemsPaid_ += offerPrice_;
    BattleManager* fight = BattleManager::getInstance();
    std::string goesOn = std::to_string(run()->getTurn()) + " turns";
    if (inBattle_) {
        goesOn = "the battle goes on, party hp";
        for (int a = 0; a < 3; ++a)
            goesOn += " " + std::to_string(fight->getAllyHp(a)) + "/" + std::to_string(fight->getAllyMaxHp(a));
    }
    say("continue paid: " + std::to_string(offerPrice_) + " gems (gems " + std::to_string(gemsAtOffer_) + " -> " +
        std::to_string(user->getTotalGems()) + "); " + goesOn);
    awaitingContinue_ = true;
}

void RunRoad::noteContinueApplied(State* top) {
    // A paid continue goes on as the game promises: the turns given, or the battle fought on
    // with the party revived and the enemies at the hit points they had (also after a cut
    // answer, once the resumed scene has settled the pending continue).
    if (!awaitingContinue_) return;
    if (offerForTurns_) {
        if (run()->getTurn() <= turnsAtOffer_) return;
        awaitingContinue_ = false;
        ++continuesApplied_;
        say("continue applied: " + std::to_string(turnsAtOffer_) + " -> " + std::to_string(run()->getTurn()) + " turns");
        return;
    }
    BattleManager* fight = BattleManager::getInstance();
    if (!dynamic_cast<BattleState*>(top) || fight->getEnemyCount() == 0) return;
    awaitingContinue_ = false;
    std::string party, enemies, wanted;
    bool revived = true;
    for (int a = 0; a < 3; ++a) {
        party += " " + std::to_string(fight->getAllyHp(a)) + "/" + std::to_string(fight->getAllyMaxHp(a));
        revived = revived && fight->getAllyHp(a) == fight->getAllyMaxHp(a);
    }
    std::vector<int> hp;
    for (int e = 0; e < fight->getEnemyCount(); ++e) hp.push_back(fight->getEnemyHp(e));
    for (int v : hp) enemies += " " + std::to_string(v);
    for (int v : enemyHpAtOffer_) wanted += " " + std::to_string(v);
    if (revived && hp == enemyHpAtOffer_) {
        ++continuesApplied_;
        say("continue applied: the battle goes on, party hp" + party + ", enemy hp" + enemies + " as at the offer");
    } else {
        say("continue not applied: party hp" + party + ", enemy hp" + enemies + " (at the offer" + wanted + ")");
    }
}

// --- the floor's other rooms ---------------------------------------------------------------------

std::string RunRoad::roomKind(int type) {
    switch (type) {
        case ROOM_TYPE_MEET: return "meeting";
        case ROOM_TYPE_OTHER_PLAYER: return "other player";
        case ROOM_TYPE_BOARD: return "board";
        case ROOM_TYPE_KEY_ITEM: return "key item";
        case ROOM_TYPE_KEY_MONSTER: return "key monster";
        case ROOM_TYPE_KEY_BOSS: return "key boss";
        case ROOM_TYPE_SEQ_BOSS: return "sequence boss";
        case ROOM_TYPE_DUNGEON_SHOP: return "shop";
        case ROOM_TYPE_SPA: return "spa";
        case ROOM_TYPE_MURAL: return "mural";
        case ROOM_TYPE_DECO: return "deco";
        case ROOM_TYPE_PORTER: return "porter";
        case ROOM_TYPE_BUYER: return "buyer";
        case ROOM_TYPE_GRAVE: return "grave";
        default: return "";
    }
}

std::string RunRoad::roomKey(const std::string& kind) const {
    return std::to_string(run()->getFloorNum()) + "/" + std::to_string(run()->getPlayerX()) + "," +
           std::to_string(run()->getPlayerY()) + "/" + kind;
}

void RunRoad::noteRoomKind() {
    auto floor = run()->getFloorData();
    auto room = run()->getCurrentRoom();
    if (!floor || !room) return;
    visitedCells_.insert(run()->getPlayerY() * floor->getWidth() + run()->getPlayerX());
    const std::string here = where();
    // A locked door the road's swipe went through: answered once the road stands behind it with
    // its key spent. A door opened before a resume was spent by the process that died.
    if (!doorRoom_.empty() && doorRoom_ == roomKey("locked door")) {
        if (carriedCount(doorKey_) < doorKeysBefore_ && roomsDone_.insert(doorRoom_).second) {
            ++roomsAnswered_["locked door"];
            keysUsed_.push_back(doorKey_);
            say(here + ": the locked door opened by key " + std::to_string(doorKey_) + "; " + carried());
        }
        doorRoom_.clear();
    }
    // Murals and decorations offer nothing to press: passing through is all a player does, so
    // one is answered once the road has stepped out of it.
    const std::string standing = roomKey("");
    if (standing != standingIn_) {
        if (!passing_.empty() && roomsDone_.insert(passing_).second) {
            ++roomsAnswered_[passing_.substr(passing_.rfind('/') + 1)];
        }
        passing_.clear();
        standingIn_ = standing;
    }
    const std::string kind = roomKind(room->getType());
    if ((kind == "mural" || kind == "deco") && !roomsDone_.count(roomKey(kind))) passing_ = roomKey(kind);
    if (kind.empty() || !roomsSeen_.insert(roomKey(kind)).second) return;
    ++roomsMet_[kind];
}

int RunRoad::carriedCount(int master) {
    int n = 0;
    for (const auto& item : run()->getItems())
        if (item && item->getMasterItemId() == master) ++n;
    return n;
}

void RunRoad::noteDoorAhead(int dir) {
    // A swipe through a locked door whose key the run carries: the door is met here, and
    // answered once the road stands behind it (noteRoomKind).
    doorRoom_.clear();
    auto room = run()->getCurrentRoom();
    auto next = run()->getNextRoom(static_cast<Direction>(dir));
    if (!room || !next || room->getGate(dir) != RoomModel::GATE_DOOR) return;
    const int key = next->getIntData("key_id");
    if (key == 0 || !run()->hasItemByMasterId(key)) return;
    doorRoom_ = std::to_string(run()->getFloorNum()) + "/" + std::to_string(run()->getPlayerX() + kDx[dir]) + "," +
                std::to_string(run()->getPlayerY() + kDy[dir]) + "/locked door";
    doorKey_ = key;
    doorKeysBefore_ = carriedCount(key);
    if (roomsSeen_.insert(doorRoom_).second) {
        ++roomsMet_["locked door"];
    }
}

bool RunRoad::wantsVisit(int cell, int type) const {
    const std::string kind = roomKind(type);
    if (visitedCells_.count(cell)) return false;
    // One of each kind answered is the road's errand; a key room is the key's target.
    if (kind.empty() || kind == "other player" || kind == "sequence boss" || kind.rfind("key ", 0) == 0) return false;
    auto count = [kind](const std::map<std::string, int>& counts) {
        auto it = counts.find(kind);
        return it == counts.end() ? 0 : it->second;
    };
    // The mural or decoration the road stands in is answered as it steps out.
    const bool passingOne = !passing_.empty() && passing_.substr(passing_.rfind('/') + 1) == kind;
    return count(roomsAnswered_) + count(answeredBefore_) == 0 && !passingOne;
}

bool RunRoad::pressForRoom(Button* button, const std::string& kind, const std::string& line) {
    if (!button || !finger()->press(button)) return false;
    aim_ = Aim::Room;
    aimRoom_ = kind;
    aimKey_ = roomKey(kind);
    cooldown_ = kPressFrames;
    stillFrames_ = 0;
    say(where() + ": " + line);
    return true;
}

void RunRoad::roomAnswered() {
    if (aimRoom_.empty() || !roomsDone_.insert(aimKey_).second) return;
    ++roomsAnswered_[aimRoom_];
    // The sales wait for their screens to say what they moved.
    if (aimRoom_ == "shop" || aimRoom_ == "buyer" || aimRoom_ == "porter") {
        pendingKind_ = aimRoom_;
        coinsBefore_ = run()->getCoins();
        gemsBefore_ = UserDataManager::getInstance()->getTotalGems();
    }
    aimRoom_.clear();
}

bool RunRoad::tapRoomEvent(DungeonScene* scene) {
    auto room = run()->getCurrentRoom();
    Room* view = scene->getCurrentRoom();
    if (!room || !view) return false;
    const std::string kind = roomKind(room->getType());
    if (kind.empty() || roomsDone_.count(roomKey(kind))) return false;
    if (kind == "key item") {
        ClickableNode* box = HostFinger::findClickable(view, [](ClickableNode* c) {
            auto* t = dynamic_cast<Treasure*>(c);
            return t && !t->getOpened();
        });
        if (!box || !finger()->press(box)) return false;
        aim_ = Aim::Room;  // answered once the box takes the finger
        aimRoom_ = kind;
        aimKey_ = roomKey(kind);
        cooldown_ = kPressFrames;
        stillFrames_ = 0;
        say(where() + ": tapped the key's treasure box");
        return true;
    }
    if (kind == "board") return pressForRoom(tovra::RoadTap::find(view, Room::EVENT_BOARD), "", "tapped the notice board");
    if (kind == "grave") return pressForRoom(tovra::RoadTap::find(view, Room::EVENT_GRAVE), kind, "tapped the grave");
    if (kind == "other player")
        return pressForRoom(tovra::RoadTap::find(view, Room::EVENT_DETAIL), kind, "tapped the met player's detail glass");
    return false;
}

bool RunRoad::closeZoom(DungeonScene* scene) {
    // The notice board of the room the run stands in, zoomed in: its catcher and its close button.
    auto room = run()->getCurrentRoom();
    if (!room || room->getType() != ROOM_TYPE_BOARD || !scene->getChildByTag(DungeonScene::TAG_ZOOM_CATCHER)) return false;
    auto* close = dynamic_cast<Button*>(scene->getChildByTag(DungeonScene::TAG_ZOOM_CLOSE));
    if (!close || !tovra::RoadTap::pressable(close)) return false;
    return pressForRoom(close, "board", "closed the zoomed board by its " + HostFinger::describe(close));
}

std::string RunRoad::chooseItem(bool forBuyer) const {
    // The finds the block carried in, by master id.
    std::map<int, int> carriedIn;
    json_t* start = json_loads(run()->getStartItems().c_str(), 0, nullptr);
    size_t i;
    json_t* item;
    json_array_foreach(start, i, item) {
        if (!json_is_true(json_object_get(item, "is_user_item")))
            ++carriedIn[static_cast<int>(json_integer_value(json_object_get(item, "item_id")))];
    }
    json_decref(start);
    std::set<int> takes;
    if (forBuyer) {
        auto room = run()->getCurrentRoom();
        json_t* current = room ? json_loads(room->getDumpData("current").c_str(), 0, nullptr) : nullptr;
        const int group = static_cast<int>(json_integer_value(json_object_get(current, "group_id")));
        json_decref(current);
        for (const auto& offer : MasterDungeonBuyerItemModel::select(group))
            if (offer) takes.insert(offer->getItemId());
    }
    const auto items = forBuyer ? run()->getItems() : run()->getItemsWithoutSpecial();
    std::map<int, int> count;
    for (const auto& carriedItem : items)
        if (carriedItem && !carriedItem->getIsUserItem()) ++count[carriedItem->getMasterItemId()];
    // The newest item of a master id the block found more of than it carried in.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const auto& candidate = *it;
        if (!candidate || candidate->getIsUserItem()) continue;
        const int master = candidate->getMasterItemId();
        if (count[master] <= carriedIn[master]) continue;
        if (forBuyer && !takes.count(master)) continue;
        return candidate->getUserItemId();
    }
    return "";
}

Button* RunRoad::listButton(State* top, const ListEvents& events, bool forBuyer, std::string& what) {
    // A list: tick the chosen item, then OK; once answered, or with nothing to tick, cancel.
    const char* kind = forBuyer ? "buyer" : "porter";
    if (roomsDone_.count(roomKey(kind))) return tovra::RoadTap::find(top, events.cancel);
    if (!chosenItem_.empty()) {
        if (Button* ok = tovra::RoadTap::find(top, events.ok)) return ok;
    }
    const std::string id = chooseItem(forBuyer);
    Button* box = id.empty() ? nullptr : tovra::RoadTap::find(top, events.check, std::atoi(id.c_str()));
    if (!box) {
        what = std::string("nothing from this block the ") + kind + " takes";
        return tovra::RoadTap::find(top, events.cancel);
    }
    // The choice is the road's: kept until the sale's screen has closed (noteRoomMoves).
    chosenItem_ = id;
    for (const auto& item : run()->getItems())
        if (item && item->getUserItemId() == id) chosenMaster_ = item->getMasterItemId();
    what = "ticked item " + std::to_string(chosenMaster_);
    return box;
}

Button* RunRoad::roomScreenButton(State* top, std::string& what) {
    SceneBase* layer = StateManager::getInstance()->getScene();
    if (!dynamic_cast<DungeonScene*>(layer)) return nullptr;
    auto circle = [top](int type) {
        return tovra::RoadTap::findButton(top, [type](Button* b) {
            auto* c = dynamic_cast<CircleButton*>(b);
            return c && c->getType() == type;
        });
    };
    // The screen under `top` (the current state; the stack holds those below it): whose question
    // a confirm dialog asks.
    State* under = nullptr;
    if (top == layer->getCurrentState() && !layer->getStack().empty()) under = layer->getStack().back();
    auto done = [this](const char* kind) { return roomsDone_.count(roomKey(kind)) > 0; };
    if (dynamic_cast<DungeonShopOpenDialog*>(top)) {
        what = done("shop") ? "the shop: passed by again" : "the shop: came in";
        return circle(done("shop") ? CircleButton::NO : CircleButton::YES);
    }
    if (dynamic_cast<ConfirmDialog*>(top) && (dynamic_cast<DungeonBuyerState*>(under) || dynamic_cast<DungeonPorterState*>(under))) {
        const char* kind = dynamic_cast<DungeonBuyerState*>(under) ? "buyer" : "porter";
        chosenItem_.clear();
        what = std::string("the ") + kind + (done(kind) ? ": passed by again" : ": came in");
        return circle(done(kind) ? CircleButton::NO : CircleButton::YES);
    }
    if (dynamic_cast<DungeonShopItemListState*>(top)) {
        const bool full = static_cast<int>(run()->getItems().size()) >= Config::DUNGEON_ITEM_SIZE;
        if (!done("shop") && !full) {
            Button* buy = tovra::RoadTap::find(top, DungeonShopItemListState::EVENT_BUY_NORMAL);
            if (!buy) buy = tovra::RoadTap::find(top, DungeonShopItemListState::EVENT_BUY_DAILY);
            if (buy && !roomsSeen_.count(roomKey("shop offer"))) {  // one offer tried
                what = "the shop: the first offer";
                return buy;
            }
        }
        what = full ? "the shop: the bag is full" : "the shop: closed";
        return tovra::RoadTap::find(top, DungeonShopItemListState::EVENT_CLOSE);
    }
    if (auto* buy = dynamic_cast<ShopItemBuyDialog*>(top); buy && buy->getMode() == ShopItemBuyDialog::MODE_DUNGEON) {
        roomsSeen_.insert(roomKey("shop offer"));
        if (Button* yes = circle(CircleButton::YES)) {
            const auto offer = buy->getDungeonOffer();
            pendingSale_ = offer ? offer->getItemId() : 0;
            what = "the shop: bought item " + std::to_string(pendingSale_);
            nextAimRoom_ = "shop";
            return yes;
        }
        what = "the shop: the run cannot pay for it";
        return circle(CircleButton::NO);
    }
    if (dynamic_cast<DungeonBuyerItemListState*>(top)) {
        return listButton(top, {DungeonBuyerItemListState::EVENT_CHECK, DungeonBuyerItemListState::EVENT_OK,
                                DungeonBuyerItemListState::EVENT_CANCEL}, true, what);
    }
    if (dynamic_cast<DungeonBuyerConfirmDialog*>(top)) {
        if (done("buyer") || chosenItem_.empty()) return tovra::RoadTap::find(top, DungeonBuyerConfirmDialog::EVENT_NO);
        pendingSale_ = chosenMaster_;
        what = "the buyer: sold item " + std::to_string(chosenMaster_);
        nextAimRoom_ = "buyer";
        return tovra::RoadTap::find(top, DungeonBuyerConfirmDialog::EVENT_YES);
    }
    if (dynamic_cast<DungeonPorterItemListState*>(top)) {
        return listButton(top, {DungeonPorterItemListState::EVENT_CHECK, DungeonPorterItemListState::EVENT_OK,
                                DungeonPorterItemListState::EVENT_CANCEL}, false, what);
    }
    if (auto* confirm = dynamic_cast<DungeonPorterConfirmDialog*>(top)) {
        const int gems = UserDataManager::getInstance()->getTotalGems();
        if (done("porter") || chosenItem_.empty() || gems < confirm->getPrice()) {
            what = "the porter: " + std::to_string(gems) + " gems do not pay " + std::to_string(confirm->getPrice());
            roomsDone_.insert(roomKey("porter"));  // its list is closed next, nothing sent
            return tovra::RoadTap::find(top, DungeonPorterConfirmDialog::EVENT_NO);
        }
        pendingSale_ = chosenMaster_;
        what = "the porter: sent item " + std::to_string(chosenMaster_) + " home for " +
               std::to_string(confirm->getPrice()) + " gems";
        nextAimRoom_ = "porter";
        return tovra::RoadTap::find(top, DungeonPorterConfirmDialog::EVENT_YES);
    }
    if (dynamic_cast<MeetsAvatarState*>(top)) {
        if (done("meeting")) return nullptr;
        what = "the meeting: greeted";
        nextAimRoom_ = "meeting";
        return tovra::RoadTap::findButton(top, [](Button* b) {
            auto* serif = dynamic_cast<AvatarSerifButton*>(b);
            return serif && serif->getEvent() == MeetsAvatarState::EVENT_HELLO;
        });
    }
    if (dynamic_cast<SpaDialog*>(top) && !done("spa")) {
        auto room = run()->getCurrentRoom();
        if (!room || room->getType() != ROOM_TYPE_SPA) return nullptr;
        nextAimRoom_ = "spa";
        what = "the spa: rested";
        return answerButton(top, options_.acceptContinue, what);
    }
    return nullptr;
}

void RunRoad::noteRoomMoves() {
    if (pendingKind_.empty()) return;
    const int coins = run()->getCoins();
    const int gems = UserDataManager::getInstance()->getTotalGems();
    const std::string here = where() + ": ";
    if (pendingKind_ == "shop" && coins < coinsBefore_) {
        bought_.push_back(pendingSale_);
        boughtCoins_ += coinsBefore_ - coins;
        say(here + "the shop sold item " + std::to_string(pendingSale_) + " for " + std::to_string(coinsBefore_ - coins) +
            " coins; " + std::to_string(coins) + " coins, " + carried());
    } else if (pendingKind_ == "buyer" && coins > coinsBefore_) {
        sold_.push_back(pendingSale_);
        soldCoins_ += coins - coinsBefore_;
        say(here + "the buyer paid " + std::to_string(coins - coinsBefore_) + " coins for item " +
            std::to_string(pendingSale_) + "; " + std::to_string(coins) + " coins, " + carried());
    } else if (pendingKind_ == "porter" && gems < gemsBefore_) {
        sentHome_.push_back(pendingSale_);
        sentGems_ += gemsBefore_ - gems;
        say(here + "the porter took item " + std::to_string(pendingSale_) + " home for " +
            std::to_string(gemsBefore_ - gems) + " gems; " + std::to_string(gems) + " gems, " + carried());
    } else {
        return;
    }
    pendingKind_.clear();
    chosenItem_.clear();
}

// --- what the road did, kept in the data folder ----------------------------------------------

namespace {

std::string memoryFile() { return engine::Files::instance().writablePath() + "run-road-memory.json"; }

json_t* keysJson(const std::set<std::string>& keys) {
    json_t* list = json_array();
    for (const auto& key : keys) json_array_append_new(list, json_string(key.c_str()));
    return list;
}

void readKeys(json_t* list, std::set<std::string>& into) {
    size_t i;
    json_t* key;
    json_array_foreach(list, i, key) {
        if (json_is_string(key)) into.insert(json_string_value(key));
    }
}

}  // namespace

std::string RunRoad::memoryText() const {
    json_t* memory = json_object();
    json_object_set_new(memory, "tower_id", json_string(g_towerId.c_str()));
    json_object_set_new(memory, "seen", keysJson(roomsSeen_));
    json_object_set_new(memory, "done", keysJson(roomsDone_));
    json_object_set_new(memory, "floor", json_integer(lastFloor_));
    json_t* cells = json_array();
    for (int cell : visitedCells_) json_array_append_new(cells, json_integer(cell));
    json_object_set_new(memory, "visited", cells);
    json_t* answered = json_object();
    for (const auto& [kind, n] : roomsAnswered_) json_object_set_new(answered, kind.c_str(), json_integer(n));
    for (const auto& [kind, n] : answeredBefore_) {
        json_t* now = json_object_get(answered, kind.c_str());
        json_object_set_new(answered, kind.c_str(), json_integer(n + (now ? json_integer_value(now) : 0)));
    }
    json_object_set_new(memory, "answered", answered);
    json_object_set_new(memory, "continues_paid", json_integer(continuesPaid_ + continuesPaidBefore_));
    char* text = json_dumps(memory, JSON_SORT_KEYS | JSON_COMPACT);
    json_decref(memory);
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

void RunRoad::remember() {
    if (!inDungeon_) return;
    std::string text = memoryText();
    if (text == remembered_) return;
    // Written beside and renamed over, so a kill leaves the old memory or the new one whole.
    const std::string path = memoryFile();
    {
        std::ofstream out(path + ".new", std::ios::trunc);
        out << text;
        if (!out) return;
    }
    std::error_code ignored;
    std::filesystem::rename(path + ".new", path, ignored);
    remembered_ = std::move(text);
}

void RunRoad::recall() {
    std::ifstream in(memoryFile());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    json_t* memory = json_loads(text.c_str(), 0, nullptr);
    if (!memory) return;
    const char* tower = json_string_value(json_object_get(memory, "tower_id"));
    if (tower && g_towerId == tower) {
        readKeys(json_object_get(memory, "seen"), roomsSeen_);
        readKeys(json_object_get(memory, "done"), roomsDone_);
        if (json_integer_value(json_object_get(memory, "floor")) == run()->getFloorNum()) {
            size_t i;
            json_t* cell;
            json_array_foreach(json_object_get(memory, "visited"), i, cell) {
                visitedCells_.insert(static_cast<int>(json_integer_value(cell)));
            }
        }
        const char* kind;
        json_t* n;
        json_object_foreach(json_object_get(memory, "answered"), kind, n) {
            answeredBefore_[kind] = static_cast<int>(json_integer_value(n));
        }
        continuesPaidBefore_ = static_cast<int>(json_integer_value(json_object_get(memory, "continues_paid")));
        say("recalled what the road did before the resume: " + std::to_string(roomsDone_.size()) +
            " rooms answered, " + std::to_string(visitedCells_.size()) + " cells of this floor visited");
    }
    json_decref(memory);
}

std::string RunRoad::roomsSummary() const {
    auto counts = [](const std::map<std::string, int>& kinds) {
        std::string text;
        for (const auto& [kind, n] : kinds) text += (text.empty() ? "" : ", ") + kind + " " + std::to_string(n);
        return text.empty() ? std::string("none") : text;
    };
    std::ostringstream out;
    out << "  rooms met        " << counts(roomsMet_) << "\n";
    out << "  rooms answered   " << counts(roomsAnswered_) << "\n";
    out << "  rooms moved      bought " << itemsText(bought_) << " for " << boughtCoins_ << " coins, sold "
        << itemsText(sold_) << " for " << soldCoins_ << " coins, sent home " << itemsText(sentHome_) << " for "
        << sentGems_ << " gems, keys used " << itemsText(keysUsed_) << "\n";
    return out.str();
}

std::string RunRoad::summary() const {
    std::ostringstream out;
    out << "  run              " << (outcome_ == Outcome::Finished ? "finished" : outcome_ == Outcome::Stopped ? "stopped" : "not finished")
        << (resumed_ ? " (resumed)" : "") << "\n";
    out << "  floors cleared   " << floorsCleared_ + (lastFloorCleared_ ? 1 : 0) << "\n";
    out << "  battles          " << battlesWon_ << " won, " << battlesLost_ << " lost, " << commands_ << " commands\n";
    out << "  turns            " << moves_ << " steps, " << turnsLeft_ << " turns left, " << treasures_
        << " treasure" << (treasures_ == 1 ? "" : "s") << " opened, " << runCoins_ << " run coins\n";
    out << "  results shown    coins " << shownCoins_ << " less the entry price " << entryPrice_;
    if (resumed_) out << " and the " << creditedCoins_ << " credited before the resume";
    out << ", items " << itemsText(shownItems_) << "\n";
    out << "  continues        " << continuesOffered_ << " offered, " << continuesPaid_ << " paid, " << continuesApplied_
        << " applied\n";
    out << "  gems shown       " << continueGemsPaid_ << " paid for continues, " << shownRewardGems_
        << " rewarded\n";
    out << roomsSummary();
    out << "  before the run   " << (before_.empty() ? "(never home)" : before_) << "\n";
    out << "  after the run    " << (after_.empty() ? "(not back home)" : after_) << "\n";
    if (outcome_ == Outcome::Finished) {
        char wall[64];
        std::snprintf(wall, sizeof wall, "%.2f s wall", wallSeconds_);
        out << "  run time         " << wall << "\n";
    }
    return out.str();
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
