/*
 * Turns button presses into direct changes to the dungeon run. init lays out labels, buttons and
 * steppers, each control carrying an event number; update takes one pending event per frame and
 * act carries it out. Steppers change only the targets levelTarget, coinDelta and turnTarget and
 * redraw the labels, while the apply buttons read those targets and call the dungeon manager.
 * Labels and the warp button are found again by tag.
 */
#include "debug/DungeonTestState.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "Classes/Util/AssetPathLookup.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterTowerConfigModel.h"
#include "model/FloorModel.h"
#include "model/GuardianRegularModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/StatusUpState.h"
#include "ui/CounterButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"

namespace tovra {

namespace {

bool isBossRoom(RoomType type) {
    return type == ROOM_TYPE_BOSS || type == ROOM_TYPE_KEY_BOSS || type == ROOM_TYPE_SEQ_BOSS ||
           type == ROOM_TYPE_KEY_SEQ_BOSS;
}

// False as well when no floor is loaded, which keeps the warp button disabled then.
bool onBossFloor() {
    const auto floor = DungeonManager::getInstance()->getFloorData();
    return floor && floor->getIsBossFloor();
}

}  // namespace

DungeonTestState* DungeonTestState::create() { return engine::twoPhaseCreate(new DungeonTestState()); }

// The fraction is cut off, not rounded: 3725.9 becomes 3725 and prints as 1:02:05.
std::string DungeonTestState::formatPlayTime(float seconds) {
    const long t = static_cast<long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", t / 3600, (t / 60) % 60, t % 60);
    return text;
}

bool DungeonTestState::init() {
    if (!initView(true)) return false;
    DungeonManager* dungeon = DungeonManager::getInstance();
    // Starting from the run's own turn means that applying the target untouched gives a difference
    // of 0.
    turnTarget = dungeon->getTurn();

    // A label that cannot be made is left out and init goes on, unlike the buttons below, whose
    // failure ends init. Readers of these tags therefore check for null.
    auto label = [this](float size, const engine::Vec2& at, const engine::Vec2& anchor, int tag) {
        DefaultLabel* l = DefaultLabel::create("", size);
        if (l == nullptr) return;
        l->setAnchorPoint(anchor);
        l->setPosition(at);
        l->setTag(tag);
        addChild(l);
    };
    label(33, {20, 860}, {0, 0}, TAG_FLOOR);
    label(33, {320, 860}, {0.5f, 0}, TAG_PLAY_TIME);
    label(30, {320, 600}, {0.5f, 0.5f}, TAG_LEVEL);
    label(30, {320, 400}, {0.5f, 0.5f}, TAG_COINS);
    label(30, {320, 200}, {0.5f, 0.5f}, TAG_TURN);
    // Written once: writeLabels leaves this label alone, so it keeps the time at which the panel
    // was opened.
    if (auto* time = dynamic_cast<DefaultLabel*>(getChildByTag(TAG_PLAY_TIME)))
        time->setString(formatPlayTime(dungeon->getDungeonTime()));

    const struct {
        const char* text;
        float x, y, w;
        int event;
        int tag;
    } buttons[] = {
        {"Warp Boss", 520, 800, 180, EVENT_WARP_BOSS, TAG_WARP}, {"Next Floor", 320, 800, 180, EVENT_NEXT_FLOOR, 0},
        {"Reach All", 120, 800, 180, EVENT_REACH_ALL, 0},        {"Change level", 320, 700, 300, EVENT_CHANGE_LEVEL, 0},
        {"Modify coins", 320, 500, 300, EVENT_MODIFY_COINS, 0},  {"Change Turn", 320, 300, 300, EVENT_CHANGE_TURN, 0},
        {"Add Key", 200, 100, 140, EVENT_ADD_KEY, 0},            {"Onsen", 400, 100, 140, EVENT_ONSEN, 0},
        {"Tired", 540, 100, 140, EVENT_TIRED, 0},
    };
    for (const auto& b : buttons) {
        MessageButton* button = MessageButton::create(b.text, b.event, engine::Size(b.w, 80));
        if (button == nullptr) return false;
        button->setPosition(engine::Vec2(b.x, b.y));
        // Tag 0 marks a button that is not looked up again; the warp button needs its tag because
        // its enabled state changes later.
        if (b.tag != 0) button->setTag(b.tag);
        addChild(button);
    }
    if (auto* warp = dynamic_cast<MessageButton*>(getChildByTag(TAG_WARP))) warp->setEnabled(onBossFloor());

    // The sign of value depends on the event. Level steps are positive both ways, since act
    // subtracts them for down; coin steps carry their own sign, since act adds them both ways.
    // Turn steps pass 0 because act ignores the value and moves by one.
    const struct {
        bool plus;
        float x, y;
        int event;
        int value;
        bool sound;
    } steppers[] = {
        {false, 20, 600, EVENT_LEVEL_DOWN, 10000, false}, {false, 100, 600, EVENT_LEVEL_DOWN, 100, false},
        {false, 180, 600, EVENT_LEVEL_DOWN, 1, false},    {true, 460, 600, EVENT_LEVEL_UP, 1, false},
        {true, 540, 600, EVENT_LEVEL_UP, 100, false},     {true, 620, 600, EVENT_LEVEL_UP, 10000, false},
        {false, 100, 400, EVENT_COINS_DOWN, -1000, false}, {false, 180, 400, EVENT_COINS_DOWN, -1, false},
        {true, 460, 400, EVENT_COINS_UP, 1, false},       {true, 540, 400, EVENT_COINS_UP, 1000, false},
        {false, 180, 200, EVENT_TURN_DOWN, 0, true},      {true, 460, 200, EVENT_TURN_UP, 0, true},
    };
    for (const auto& s : steppers) {
        CounterButton* button = CounterButton::create(
            AssetPathLookup::getAssetPath(s.plus ? "image/ui/btn_plus.png" : "image/ui/btn_minus.png"), s.event, s.value,
            s.sound);
        if (button == nullptr) return false;
        button->setPosition(engine::Vec2(s.x, s.y));
        addChild(button);
    }
    writeLabels();
    return true;
}

void DungeonTestState::writeLabels() {
    DungeonManager* dungeon = DungeonManager::getInstance();
    // Both numbers go to every pattern. One with a single %d uses the first and ignores the
    // second, which snprintf allows.
    auto set = [this](int tag, const char* pattern, int a, int b) {
        auto* l = dynamic_cast<DefaultLabel*>(getChildByTag(tag));
        if (l == nullptr) return;
        char text[64];
        std::snprintf(text, sizeof text, pattern, a, b);
        l->setString(text);
    };
    set(TAG_FLOOR, "%d / %d F", dungeon->getFloorNum(), dungeon->getFloorMaxNum());
    set(TAG_LEVEL, "Lv to:%d", levelTarget, 0);
    set(TAG_COINS, "%d", coinDelta, 0);
    set(TAG_TURN, "Turn : %d", turnTarget, 0);
}

// Run after a floor change: the new floor may or may not be a boss floor, and warpToBoss may have
// disabled the button on the old one.
void DungeonTestState::refreshFloor() {
    writeLabels();
    if (auto* warp = dynamic_cast<MessageButton*>(getChildByTag(TAG_WARP))) warp->setEnabled(onBossFloor());
}

void DungeonTestState::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    if (pending.event != 0) act(pending.event, pending.value);
}

void DungeonTestState::act(int event, int value) {
    DungeonManager* dungeon = DungeonManager::getInstance();
    switch (event) {
        case EVENT_CHANGE_LEVEL:
            changeLevel();
            return;
        case EVENT_LEVEL_DOWN:
            // Stops at level 1: 150 less 100 gives 50, and another 100 gives 1, not -50.
            levelTarget = levelTarget - value > 0 ? levelTarget - value : 1;
            writeLabels();
            return;
        case EVENT_LEVEL_UP:
            // Steps add to the current target, so 10000 from level 1 gives 10001. The cap keeps
            // the sum far from int overflow.
            levelTarget = std::min(levelTarget + value, MAX_LEVEL_TARGET);
            writeLabels();
            return;
        case EVENT_WARP_BOSS:
            warpToBoss();
            return;
        case EVENT_NEXT_FLOOR:
            nextFloor();
            return;
        case EVENT_MODIFY_COINS:
            // The manager has separate calls for giving and taking, so a delta of -5 becomes
            // subtractCoins(5). The delta is kept, and pressing again applies it again.
            if (coinDelta < 0) {
                dungeon->subtractCoins(-coinDelta);
            } else {
                dungeon->addCoins(coinDelta);
            }
            return;
        case EVENT_COINS_DOWN:
            // The limit is tested before the step, and value is already negative: from -999999 a
            // step of -1000 still goes through to -1000999, after which down steps do nothing.
            if (coinDelta >= -COIN_DELTA_LIMIT) {
                coinDelta += value;
                writeLabels();
            }
            return;
        case EVENT_COINS_UP:
            if (coinDelta <= COIN_DELTA_LIMIT) {
                coinDelta += value;
                writeLabels();
            }
            return;
        case EVENT_CHANGE_TURN: {
            // The run is moved by the difference, not set: a target of 5 at turn 8 gives -3 and
            // calls minusTurn(3).
            const int difference = turnTarget - dungeon->getTurn();
            if (difference < 0) {
                dungeon->minusTurn(-difference);
            } else {
                dungeon->plusTurn(difference);
            }
            return;
        }
        case EVENT_TURN_DOWN:
            if (turnTarget > MIN_TURN_TARGET) --turnTarget;
            writeLabels();
            return;
        case EVENT_TURN_UP:
            if (turnTarget < MAX_TURN_TARGET) ++turnTarget;
            writeLabels();
            return;
        case EVENT_ONSEN:
            dungeon->recoveryAllStamina();
            return;
        case EVENT_TIRED:
            drainGuardians();
            return;
        case EVENT_REACH_ALL:
            if (const auto floor = dungeon->getFloorData())
                for (const auto& room : floor->getRooms())
                    if (room) room->setReached(true);
            return;
        case EVENT_ADD_KEY:
            addKeys();
            return;
        default:
            return;
    }
}

// The player is set up anew before the experience is added, because addExp adds to what is there.
// A target of 10 asks for the total at the end of level 9.
void DungeonTestState::changeLevel() {
    DungeonManager* dungeon = DungeonManager::getInstance();
    const auto player = dungeon->getPlayer();
    if (!player) return;
    player->initStatus();
    player->updateStatus();
    // Above MAX_APPLIED_LEVEL the end of experience of the level below no longer fits an int.
    const int level = std::min(levelTarget, MAX_APPLIED_LEVEL);
    player->addExp(PlayerModel::getNextTotalExp(level - 1));
    // Without a gained level there are no points to hand out, so the status screen is skipped; the
    // player has been rebuilt all the same.
    if (player->getDiffLevel() < 1) return;
    StatusUpState* status = StatusUpState::create(dungeon->loadStatusLockModel());
    if (status == nullptr) return;
    status->setDealPoint(player->popStatusPoint());
    status->setBattleStatus(player->getBattleStatus());
    StateManager::getInstance()->pushState(status, [](StateEvent) {});
}

void DungeonTestState::warpToBoss() {
    DungeonManager* dungeon = DungeonManager::getInstance();
    if (const auto floor = dungeon->getFloorData()) {
        const auto rooms = floor->getRooms();
        const int width = floor->getWidth();
        const int height = floor->getHeight();
        bool found = false;
        for (int x = 0; x < width && !found; ++x) {
            for (int y = 0; y < height && !found; ++y) {
                // Rooms are stored row by row: with a width of 5, x 2 and y 3 give index 17. The
                // size check covers a room list shorter than width times height. The scan runs
                // down each column, so among several boss rooms the lowest x wins, then the lowest
                // y.
                const size_t at = static_cast<size_t>(width * y + x);
                if (at < rooms.size() && rooms[at] && isBossRoom(rooms[at]->getType())) {
                    dungeon->setPosition(x, y);
                    // Saved after the move so that the save holds the new position.
                    dungeon->autoSave();
                    found = true;
                }
            }
        }
    }
    // Disabled even when no boss room was found; refreshFloor decides again after the next floor
    // change.
    if (auto* warp = dynamic_cast<MessageButton*>(getChildByTag(TAG_WARP))) warp->setEnabled(false);
}

void DungeonTestState::nextFloor() {
    DungeonManager* dungeon = DungeonManager::getInstance();
    if (dungeon->getFloorNum() >= dungeon->getFloorMaxNum()) return;
    // The climb finishes later, possibly after the scene was closed. The captured reference keeps
    // this state alive until the callback has run; a bare this could dangle.
    engine::RefPtr<DungeonTestState> self(this);
    dungeon->goUpstairsAsync([self](int) { self->refreshFloor(); });
}

void DungeonTestState::addKeys() {
    DungeonManager* dungeon = DungeonManager::getInstance();
    const auto floor = dungeon->getFloorData();
    if (!floor) return;
    // The set drops repeats: rooms asking for keys 7, 7 and 9 yield one 7 and one 9. Ids of 0 or
    // below count as no key.
    std::set<int> keys;
    for (const auto& room : floor->getRooms()) {
        if (!room) continue;
        const int key = room->getIntData("key_id");
        if (key > 0) keys.insert(key);
    }
    for (int key : keys) {
        const std::string obtainedAt = std::to_string(UserDataManager::getInstance()->getCurrentTimestamp());
        // Each key becomes an item of its own with a fresh user item id. Keys already held are not
        // checked, so a second press adds another set.
        dungeon->addItem(UserItemModel::create(dungeon->getNewUserItemID(), key, 1, false, obtainedAt, false));
    }
}

// Does nothing unless the tower's configuration allows guardian allies. Each guardian is charged
// exactly the stamina it has left, so the amount fits whatever its maximum is.
void DungeonTestState::drainGuardians() {
    DungeonManager* dungeon = DungeonManager::getInstance();
    const auto config = dungeon->getTowerConfig();
    if (!config || !config->getIsGuardianAlly()) return;
    for (const auto& entry : dungeon->getGuardiansRegularMap()) {
        if (entry.second) entry.second->useStamina(entry.second->getStamina());
    }
}

}  // namespace tovra
