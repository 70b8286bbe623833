// The dungeon scene's room view, the swipes that become steps on the floor grid, and the two
// ally figures.
#include <algorithm>
#include <cstdio>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/ImageCacheManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/DecorationModel.h"
#include "model/FloorModel.h"
#include "model/GuardianRegularModel.h"
#include "model/RoomModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Touch.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/KeyDetailDialog.h"
#include "screen/dungeon/MeetsAvatarState.h"
#include "ui/FloorMap.h"
#include "ui/Number.h"
#include "view/Avatar.h"
#include "view/BalconyOutside.h"
#include "view/CommonEffect.h"
#include "view/FogEffect.h"
#include "view/Room.h"

namespace tovra {

namespace {

// Builds the picture of the player's current room, turns finger drags into steps between rooms,
// and moves the two ally figures between their floor, battle, dialog and hidden places. A drag
// ends in move, which asks DungeonManager about the gate and then bumps the wall, opens the door
// and calls itself again, or steps through. The manager's position changes first, createRoom then
// reads the new room from it, and previousRoom holds the old view until its exit animation ends.
// The figures are scene children found by tag, so the placement methods look them up afresh and
// skip an absent one.
DungeonManager* dungeon() { return DungeonManager::getInstance(); }

// Image cache kinds of decoration pictures and of event wallpapers.
constexpr int CACHE_TYPE_DECORATION = 3;
constexpr int CACHE_TYPE_EVENT_WALLPAPER = 5;
// The global event that zooms onto the room's notice board.
constexpr int EVENT_BOARD_ZOOM = 25;

// Avatar states the scene uses.
constexpr int STATE_RESET = 3;
constexpr int STATE_STAND_BY = 4;
constexpr int STATE_WALK = 5;
// The left figure's number; the right figure's is one higher, so lying down is 10 or 11. stepAlly
// relies on this when it adds the index.
constexpr int STATE_DOWN_LEFT = 10;
// Paired like the lying state: 12 for the left figure and 13 for the right.
constexpr int STATE_GET_UP_LEFT = 12;
constexpr int STATE_HOP = 16;
constexpr int HEALTH_TIRED = 1;

// Positions of the two figures by placement (left, right).
const engine::Vec2 kFloor[2] = {{288.f, 96.f}, {352.f, 96.f}};
// playGuardianChangeEffect repeats these x values, 90 and 550, so moving a battle place means
// changing both.
const engine::Vec2 kBattle[2] = {{90.f, 130.f}, {550.f, 130.f}};
const engine::Vec2 kDialog[2] = {{170.f, 350.f}, {470.f, 350.f}};
// Same x as the dialog places but 750 lower, so going from dialog to hidden is a straight drop out
// of view.
const engine::Vec2 kHidden[2] = {{170.f, -400.f}, {470.f, -400.f}};

// Any index but 0 yields the right figure's tag, so the range has to be checked before this is
// called, as getAvatar and addAlly do.
int allyTag(int index) { return index == 0 ? DungeonScene::TAG_ALLY_LEFT : DungeonScene::TAG_ALLY_RIGHT; }

// A missing party record counts as stamina 0, so a figure without one is treated as exhausted
// rather than as healthy.
int staminaOf(int index) {
    auto record = dungeon()->getGuardianParty(static_cast<AllyIndex>(index));
    return record ? record->getStamina() : 0;
}

// Fills one number into a tween description: "x:%.0f, scale:0.3" with 288 gives "x:288,
// scale:0.3". The result is cut at 63 characters, so longer formats need a larger buffer.
std::string spec(const char* format, float a) {
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(a));
    return text;
}

}  // namespace

// --- room view ---------------------------------------------------------------------------------

Room* DungeonScene::createRoom() {
    // Everything below is read from the manager's present position, so a caller has to move the
    // player or load the floor before calling. The room is returned without a parent; the caller
    // adds it to the scene.
    DungeonManager* run = dungeon();
    const TowerType tower = run->getTowerType();
    auto config = run->getTowerConfig();
    // The duel tower has its own art number; for the others the tower type's value doubles as the
    // art type, so the two enumerations have to stay in step.
    const Room::RoomImageType art = tower == TOWER_TYPE_DUEL ? 4 : static_cast<int>(tower);
    const bool bigTower = config && config->getIsBigTower();
    // Only the row with y 0 of a balcony floor is drawn as balcony. At y 1 of the same floor the
    // room is an ordinary one and may get a wallpaper.
    const bool balcony = run->getIsInBalcony() && run->getPlayerY() == 0;
    const bool raidRoof = run->getIsInRoof();
    const bool lastFloor = run->isFinalFloor();
    if (raidRoof || lastFloor) {
        if (engine::Node* top = getChildByTag(TAG_BAND_TOP)) top->setVisible(false);
    }
    Room* room = Room::create(art, bigTower, balcony, raidRoof, lastFloor);
    if (!room) return nullptr;
    room->setPosition(engine::Vec2(ROOM_X, ROOM_Y));

    auto model = run->getCurrentRoom();
    // The way back of the duel tower is always open.
    if (model && tower == TOWER_TYPE_DUEL && model->isOpenable(DIRECTION_DOWN)) {
        // This changes the run's own room model, not just the picture, and comes before setModel
        // so that the room receives the gate already open.
        model->setGate(DIRECTION_DOWN, RoomModel::GATE_OPEN);
    }
    room->setModel(model);

    // One outside view is shared by neighbouring rooms: it is kept while it exists, so a sideways
    // step can scroll it. eventWarp removes it, which lets the next floor build its own.
    if ((balcony || raidRoof) && !balconyOutside) {
        balconyOutside = BalconyOutside::create(tower, run->getFloorNum());
        if (balconyOutside) addChild(balconyOutside, -10);
    }
    if (raidRoof) {
        fogEffect = FogEffect::create(8);
        if (fogEffect) {
            fogEffect->setPosition(engine::Vec2(0.f, 100.f));
            // The fog is a child of the room, so it moves and goes away together with it.
            room->addChild(fogEffect);
        }
    }

    if (!balcony) {
        // Wallpaper names come from other players' towers and stored floors: they reach the
        // image cache only as keys, and the room loads only a path the cache returns.
        auto showWallpaper = [room](const std::string& name, int cacheType) {
            ImageCacheManager* cache = ImageCacheManager::getInstance();
            if (cache->hasCache(name)) {
                const std::string path = cache->getTextureCache(name);
                if (!path.empty()) room->setDecorationByPath(path, true);
            } else {
                // The fetch gets no callback, so this room is not redrawn from here when the
                // picture arrives; a room built later finds it in the cache.
                cache->getAsync(name, cacheType, nullptr, "");
            }
        };
        if (tower == TOWER_TYPE_PLAYER) {
            if (auto decoration = run->getCurrentDecoration()) {
                // A named wallpaper wins over a preset. Presets count from 1, so an empty name
                // with preset 0 leaves the room's standard look.
                if (!decoration->getWallpaper().empty()) {
                    showWallpaper(decoration->getWallpaper(), CACHE_TYPE_DECORATION);
                } else if (decoration->getPresetId() >= 1) {
                    room->setDecoration(decoration->getPresetId());
                }
            }
        } else if (tower == TOWER_TYPE_EVENT) {
            // In an event tower the tower id, stored as text, is the event's id.
            auto event = MasterEventModel::create(Converter::toInt(run->getTowerId()));
            if (event && !event->getWallpaperPath().empty()) {
                showWallpaper(event->getWallpaperPath(), CACHE_TYPE_EVENT_WALLPAPER);
            }
        }
    }

    // The tutorial's guide board in the first floor's start room; on the first arrival (not on
    // a resumed run) its zoom opens by itself a second later, the screen locked meanwhile.
    if (run->isDazideveTutorial() && run->getFloorNum() == 1 && model && model->getType() == ROOM_TYPE_START) {
        room->addDazideveGuideBoard();
        // getReached still has to be false here for a first arrival, which is why eventWarp marks
        // the room as reached only after createRoom has returned.
        if (!isResumed && !model->getReached()) {
            lockScreen(true);
            DungeonScene* self = this;
            runAction(engine::act::sequence({engine::act::delay(1.0f), engine::act::call([self] {
                                                 // Pairs with the lock taken above. The lock is
                                                 // released before the event is set, so the zoom does
                                                 // not start on a locked screen.
                                                 self->lockScreen(false);
                                                 EventManager::getInstance()->setEvent(EVENT_BOARD_ZOOM, 0);
                                             })}));
        }
    }
    return room;
}

// --- swipes ------------------------------------------------------------------------------------

bool DungeonScene::onTouchBegan(engine::Touch& touch) {
    // Only the finger with id 0 can start a swipe, so a second finger cannot move the start point
    // of the first.
    if (isLock() || touch.id() != 0 || !isInputEnabled) return false;
    touchStartPoint = touch.location();
    // Arms a single step. Every path through move clears the flag and only a new touch sets it, so
    // a long drag does not run through several rooms.
    isSwipeArmed = true;
    return true;
}

void DungeonScene::onTouchMoved(engine::Touch& touch) {
    if (isLock() || !isInputEnabled || dungeon()->getTowerType() == TOWER_TYPE_DUEL) {
        // Disarming here means that a drag interrupted by a lock stays dead even if the lock ends
        // before the finger is lifted. In the duel tower swipes never become steps.
        isSwipeArmed = false;
        return;
    }
    const engine::Vec2 at = touch.location();
    const float dx = at.x - touchStartPoint.x;
    const float dy = at.y - touchStartPoint.y;
    // The finger's way: down is a step through the far wall. Vertical checks come first.
    if (isSwipeArmed && dy < -SWIPE_DISTANCE) move(DIRECTION_UP);
    // The flag is tested again on each line because move clears it. A diagonal drag that passes
    // the distance on both axes therefore makes one vertical step and no sideways one.
    if (isSwipeArmed && dy > SWIPE_DISTANCE) move(DIRECTION_DOWN);
    if (isSwipeArmed && dx > SWIPE_DISTANCE) move(DIRECTION_LEFT);
    if (isSwipeArmed && dx < -SWIPE_DISTANCE) move(DIRECTION_RIGHT);
}

// --- one step ----------------------------------------------------------------------------------

void DungeonScene::move(Direction direction) {
    // Works in up to two passes. A closed door is opened first and the function is then called
    // again for the same direction, where it is expected to find a passage; only the passage part
    // changes the player's position.
    DungeonManager* run = dungeon();
    auto here = run->getCurrentRoom();
    const bool door = here && here->isOpenable(direction);
    const bool passage = here && here->isMovable(direction);
    // A gate that leads off the grid (a corrupt stored floor) is a wall.
    auto next = (door || passage) ? run->getNextRoom(direction) : nullptr;
    // Catches a plain wall, a missing current room and a gate without a neighbour alike. The room
    // bumps and nothing in the run changes.
    if (!next) {
        if (currentRoom) currentRoom->animCollide(direction, false);
        isSwipeArmed = false;
        return;
    }

    if (door) {
        // The key is named by the room behind the door, not by the gate. Outside the duel tower, 0
        // means the door opens without a key.
        const int keyId = next->getIntData("key_id");
        if (run->getTowerType() == TOWER_TYPE_DUEL && keyId == 0) {
            // A door without a key in the duel tower is a wall that sounds like a door.
            if (currentRoom) currentRoom->animCollide(direction, true);
            isSwipeArmed = false;
            return;
        }
        if (keyId != 0 && !run->hasItemByMasterId(keyId)) {
            if (currentRoom) {
                // The room stays deaf to touches while the key dialog is up; the callback given to
                // pushState turns them on again.
                currentRoom->disableTouch();
                currentRoom->animCollide(direction, true);
            }
            isSwipeArmed = false;
            DungeonScene* self = this;
            StateManager::getInstance()->pushState(KeyDetailDialog::create(keyId), [self](State::StateEvent) {
                if (self->currentRoom) self->currentRoom->enableTouch();
            });
            return;
        }
        // The key is used up before the animation starts. With key_id 0 there is nothing to track
        // or remove.
        if (keyId >= 1) {
            TrackingManager::getInstance()->trackUseKey(keyId);
            run->removeItemByMasterId(keyId);
        }
        // Has to happen before move is called again. If isOpenable still reported this gate, the
        // second pass would take the door branch once more and ask for a key that has just been
        // removed.
        here->setGate(direction, RoomModel::GATE_OPEN);
        isInputEnabled = false;
        isSwipeArmed = false;
        if (currentRoom) currentRoom->disableTouch();
        // A meeting on show keeps its detail button off while the door opens.
        auto meeting = [] { return dynamic_cast<MeetsAvatarState*>(StateManager::getInstance()->getCurrent()); };
        if (MeetsAvatarState* shown = meeting()) shown->disableDetailButton();
        EventManager::getInstance()->setEvent(10, 0);
        Room* opening = currentRoom;
        DungeonScene* self = this;
        // Runs when the door has finished opening. The player has not moved yet, so the manager's
        // x and y still name the room whose door is taken off the map. The meeting is looked up
        // again instead of being kept, as the current state may have changed during the animation.
        auto opened = [self, direction, meeting] {
            self->isInputEnabled = true;
            if (self->currentRoom) self->currentRoom->enableTouch();
            if (MeetsAvatarState* shown = meeting()) shown->enableDetailButton();
            if (FloorMap* map = self->getFloorMap()) {
                map->removeDoor(direction, dungeon()->getPlayerX(), dungeon()->getPlayerY());
            }
            self->move(direction);
        };
        if (opening) {
            opening->openSesame(direction, opened);
        } else {
            // Without a room view there is no animation to wait for; calling directly keeps the
            // step from being lost and input from staying off.
            opened();
        }
        return;
    }

    // A passage.
    run->move(direction);
    isInputEnabled = false;
    lockScreen(true);
    // Records that the screen lock belongs to a step. This function returns with the lock held and
    // input off, since the room animations are still running.
    holdsMoveLock = true;
    // Saved before currentRoom is overwritten, because the old view has to stay on screen while it
    // slides out.
    previousRoom = currentRoom;
    if (previousRoom) {
        DungeonScene* self = this;
        previousRoom->animOut(direction, [self] {
            if (self->previousRoom) {
                self->previousRoom->removeFromParent(true);
                // Cleared along with the removal so that later code does not touch a room that has
                // left the scene.
                self->previousRoom = nullptr;
            }
        });
        previousRoom->disableTouch();
    }
    currentRoom = createRoom();
    // The row number serves as the drawing order, so rooms of different rows have a fixed order
    // while both are on screen.
    roomZOrder = run->getPlayerY();
    if (currentRoom) {
        addChild(currentRoom, roomZOrder);
        currentRoom->animIn(direction);
        currentRoom->disableTouch();
    }
    isSwipeArmed = false;

    if (balconyOutside) {
        // Comes after createRoom, so an outside view created by this very step is shifted too.
        if (direction == DIRECTION_LEFT) balconyOutside->moveLeft();
        if (direction == DIRECTION_RIGHT) balconyOutside->moveRight();
    }
    if (run->isFinalFloor()) {
        if (engine::Node* background = getChildByTag(TAG_LAST_FLOOR_BG)) {
            // Each step up zooms the last floor's background in by 0.2 and each step down zooms it
            // out, within 1 to 2. From 1.9 a step up gives min(2.1, 2) = 2; from 1.1 a step down
            // gives 1.
            const float scale = background->getScale();
            if (direction == DIRECTION_UP) background->runAction(engine::act::scaleTo(0.3f, std::min(scale + 0.2f, 2.f)));
            if (direction == DIRECTION_DOWN) background->runAction(engine::act::scaleTo(0.3f, std::max(scale - 0.2f, 1.f)));
        }
    }
    SE::play("se_move", 0.15f);
    walkAllies();
    if (FloorMap* map = getFloorMap()) map->setPlayer(run->getPlayerX(), run->getPlayerY(), 0.3f);
}

// --- ally figures ------------------------------------------------------------------------------

Avatar* DungeonScene::getAvatar(int index) const {
    // Needed because allyTag would turn any other index into the right figure.
    if (index != 0 && index != 1) return nullptr;
    return dynamic_cast<Avatar*>(getChildByTag(allyTag(index)));
}

void DungeonScene::walkAllies() {
    for (int i = 0; i < 2; ++i) {
        // An exhausted figure keeps its state instead of walking along.
        if (Avatar* ally = getAvatar(i); ally && staminaOf(i) > 0) ally->setState(STATE_WALK, false);
    }
}

// Does nothing if that side already has a figure, so a replacement needs the old one removed
// first. The mode chooses the entrance; the stamina check at the end applies to all modes.
void DungeonScene::addAlly(AllyIndex index, GuardianAddMode mode) {
    if ((index != 0 && index != 1) || getAvatar(index)) return;
    DungeonManager* run = dungeon();
    if (run->getTowerType() == TOWER_TYPE_DUEL) {
        if (index == 0) DuelManager::getInstance()->setAlly1(run->getAlly(index));
        if (index == 1) DuelManager::getInstance()->setAlly2(run->getAlly(index));
    }
    Avatar* ally = Avatar::create();
    if (!ally) return;
    if (auto model = run->getAlly(index)) ally->setModel(model, true);
    addChild(ally, 30, allyTag(index));
    switch (mode) {
    case GUARDIAN_ADD_MODE_FLOOR:
        ally->setPosition(kFloor[index]);
        // Grows from nothing to 0.3, the same scale setAllyDungeonMode returns the figures to.
        ally->setScale(0.f);
        ally->runAction(engine::act::scaleTo(0.4f, 0.3f));
        break;
    case GUARDIAN_ADD_MODE_BATTLE:
        ally->setPosition(kBattle[index]);
        ally->setScale(0.5f);
        ally->setCascadeColorEnabled(true);
        ally->setColor(ColorCode::BLACK);
        // The figure fades in as a black silhouette for 0.4 seconds; the tint of zero length then
        // restores its colours at once.
        ally->runAction(engine::act::sequence({Between::tween(ally, "alpha:1", "alpha:0", 0.4f, 11),
                                               engine::act::tintTo(0.f, ColorCode::WHITE)}));
        playGuardianChangeEffect(index);
        break;
    case GUARDIAN_ADD_MODE_DIALOG:
        ally->setLocalZOrder(300);
        // Starts below the view without an action of its own; setAllyDialogMode brings it up to
        // the same x.
        ally->setPosition(kHidden[index]);
        ally->setScale(1.f);
        break;
    }
    if (staminaOf(index) == 0) {
        ally->setHealth(HEALTH_TIRED);
        ally->setState(STATE_RESET, false);
    }
}

void DungeonScene::allyRemoveLeft() {
    // The party record and the figure go together. If the figure stayed, addAlly would refuse a
    // new ally on this side.
    dungeon()->removeAllyAt(ALLY_INDEX_LEFT);
    removeChildByTag(TAG_ALLY_LEFT);
}

void DungeonScene::allyRemoveRight() {
    dungeon()->removeAllyAt(ALLY_INDEX_RIGHT);
    removeChildByTag(TAG_ALLY_RIGHT);
}

// Sets a state, filtered by whether the figure is lying down. For the right figure lying is 10 + 1
// = 11: a hop is then ignored (unlessDown), while getting up works in that state alone
// (onlyWhenDown).
void DungeonScene::stepAlly(AllyIndex index, int state, bool onlyWhenDown, bool unlessDown) {
    Avatar* ally = getAvatar(index);
    if (!ally) return;
    const bool down = ally->getState() == STATE_DOWN_LEFT + index;
    if ((onlyWhenDown && !down) || (unlessDown && down)) return;
    ally->setState(state, false);
}

void DungeonScene::allyDeadLeft() { stepAlly(ALLY_INDEX_LEFT, STATE_DOWN_LEFT, false, false); }
void DungeonScene::allyDeadRight() { stepAlly(ALLY_INDEX_RIGHT, STATE_DOWN_LEFT + 1, false, false); }
void DungeonScene::allyGetupLeft() { stepAlly(ALLY_INDEX_LEFT, STATE_GET_UP_LEFT, true, false); }
void DungeonScene::allyGetupRight() { stepAlly(ALLY_INDEX_RIGHT, STATE_GET_UP_LEFT + 1, true, false); }

void DungeonScene::allyGetup(int index) {
    if (index == 0) allyGetupLeft();
    if (index == 1) allyGetupRight();
}

void DungeonScene::allyHopLeft() { stepAlly(ALLY_INDEX_LEFT, STATE_HOP, false, true); }
void DungeonScene::allyHopRight() { stepAlly(ALLY_INDEX_RIGHT, STATE_HOP, false, true); }
void DungeonScene::allyLeftStandby() { stepAlly(ALLY_INDEX_LEFT, STATE_STAND_BY, false, false); }
void DungeonScene::allyRightStandby() { stepAlly(ALLY_INDEX_RIGHT, STATE_STAND_BY, false, false); }

void DungeonScene::changeAlliesZOrder(int z) {
    for (int i = 0; i < 2; ++i)
        if (Avatar* ally = getAvatar(i)) ally->setLocalZOrder(z);
}

void DungeonScene::changeAlliesGlobalZOrder(int z) {
    for (int i = 0; i < 2; ++i)
        if (Avatar* ally = getAvatar(i)) ally->setGlobalZOrder(static_cast<float>(z));
}

void DungeonScene::setAllyDungeonMode(bool animated) {
    for (int i = 0; i < 2; ++i) {
        Avatar* ally = getAvatar(i);
        if (!ally) continue;
        // Stops a movement still under way, which would pull against the new one, and with it any
        // closing callback it had.
        ally->stopAllActions();
        engine::Action* placing = nullptr;
        if (animated) {
            // x with scale and y run as separate tweens with different easings, so the figure
            // travels in a curve rather than a straight line.
            placing = engine::act::parallel({Between::to(ally, spec("x:%.0f, scale:0.3", kFloor[i].x), 0.5f, 12),
                                             Between::to(ally, "y:96", 0.5f, 41)});
            // Has an effect only on a figure that is lying down; others keep their state until the
            // closing callback.
            allyGetup(i);
        } else {
            ally->setState(STATE_STAND_BY, true);
            placing = engine::act::parallel({engine::act::moveTo(0.2f, kFloor[i]), engine::act::scaleTo(0.2f, 0.3f)});
        }
        const int index = i;
        ally->runAction(engine::act::sequence({placing, engine::act::call([ally, index] {
                                                   // Stamina is read when the figure arrives, not when
                                                   // it sets off, so a change on the way still counts.
                                                   if (staminaOf(index) < 1) {
                                                       ally->setState(STATE_RESET, false);
                                                   } else if (ally->getState() != STATE_STAND_BY) {
                                                       ally->setState(STATE_STAND_BY, false);
                                                   }
                                                   // Undoes the order of 150 or 300 set by the dialog
                                                   // and hide modes, and only after the movement, so
                                                   // the figure does not drop behind other nodes on its
                                                   // way.
                                                   ally->setLocalZOrder(50);
                                               })}));
    }
    // Refreshed even when no ally is present, so a return to the floor also shows items gained or
    // lost meanwhile.
    if (engine::Node* footer = getFooter()) {
        if (auto* count = dynamic_cast<Number*>(footer->getChildByTag(TAG_ITEM_COUNT))) {
            char text[32];
            std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(dungeon()->getItems().size()),
                          Config::DUNGEON_ITEM_SIZE);
            count->setString(text);
        }
    }
}

void DungeonScene::setAllyBattleMode() {
    for (int i = 0; i < 2; ++i) {
        Avatar* ally = getAvatar(i);
        if (!ally) continue;
        ally->stopAllActions();
        // Only place and size change; state and drawing order stay as they were, unlike in the
        // dungeon mode.
        ally->runAction(engine::act::parallel({Between::to(ally, spec("x:%.0f, scale:0.5", kBattle[i].x), 0.5f, 12),
                                               Between::to(ally, "y:130", 0.5f, 41)}));
    }
}

// Replaces whatever the figure was doing. The pointer is used unchecked, so callers pass only a
// figure they have found.
void DungeonScene::placeAlly(Avatar* ally, const engine::Vec2& at, float scale, float duration) {
    ally->stopAllActions();
    ally->runAction(engine::act::parallel({engine::act::moveTo(duration, at), engine::act::scaleTo(duration, scale)}));
}

void DungeonScene::setAllyDialogMode(bool animated) {
    for (int i = 0; i < 2; ++i) {
        Avatar* ally = getAvatar(i);
        if (!ally) continue;
        ally->setLocalZOrder(150);
        if (animated) {
            placeAlly(ally, kDialog[i], 1.f, 0.2f);
        } else {
            ally->setScale(1.f);
            ally->setPosition(kDialog[i]);
        }
    }
}

void DungeonScene::setAllyHideMode() {
    for (int i = 0; i < 2; ++i) {
        Avatar* ally = getAvatar(i);
        if (!ally) continue;
        ally->setLocalZOrder(300);
        placeAlly(ally, kHidden[i], 1.f, 0.2f);
    }
}

void DungeonScene::playGuardianChangeEffect(AllyIndex index) {
    // The battle x of that side, 60 above the figure's base at y 130.
    const engine::Vec2 at(index == 0 ? 90.f : 550.f, 190.f);
    if (CommonEffect* burst = CommonEffect::create(3, true)) {
        burst->setResetDuration(0.3f);
        burst->setScale(0.5f);
        burst->setPosition(at);
        addChild(burst, 40);
        // After the burst has played it grows from 0.5 to 1.5 and removes itself, so no pointer to
        // it needs to be kept.
        burst->runAction(engine::act::sequence({engine::act::delay(0.2f), burst->getPlayAction(),
                                                Between::to(burst, "scale:1.5", 0.3f, 12), engine::act::removeNode()}));
    }
    if (CommonEffect* rise = CommonEffect::create(1, true)) {
        rise->setResetDuration(0.5f);
        // Anchored at the middle of its lower edge, so the effect stands on the point and extends
        // upward.
        rise->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        rise->setScale(0.5f);
        rise->setPosition(at);
        addChild(rise, 40);
        rise->runAction(engine::act::sequence({rise->getPlayAction(), engine::act::removeNode()}));
    }
}

}  // namespace tovra
