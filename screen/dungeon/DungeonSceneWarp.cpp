// The dungeon scene's arrival on a new floor (the warp) and the three NPC screens of a room.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <jansson.h>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/Animation/Recursive.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/LazyJSON.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "screen/dungeon/DungeonBuyerState.h"
#include "screen/dungeon/DungeonPorterState.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/DungeonShopState.h"
#include "ui/EdgeLabel.h"
#include "ui/FloorMap.h"
#include "ui/Gravity.h"
#include "ui/MessageDialog.h"
#include "ui/Number.h"
#include "view/BalconyOutside.h"
#include "view/Room.h"

namespace tovra {

namespace {

// Carries the scene from one floor to the next and opens the shop, buyer and porter screens.
// eventWarp swaps the room views, turns the event dispatcher off and plays one of four arrivals:
// balcony, roof, last floor or any other. Each of them ends in endOfWarp, which turns input on
// again and runs the checks of the new floor. The NPC setters share a frame: input off, footer and
// allies out of the way, a state pushed, and closeNpcScreen called from its callback to undo all
// this.
DungeonManager* dungeon() { return DungeonManager::getInstance(); }

// The tween easing of the warp unless a step names its own.
constexpr int WARP_EASING = 33;
// Monster ids recorded as met when an NPC room is first opened.
constexpr int SHOP_KEEPER_MONSTER_ID = 113000;
constexpr int BUYER_MONSTER_ID = 127000;
// Recorded directly by setPorterScene, whereas the shop and buyer ids are defaults that the room's
// data can replace.
constexpr int PORTER_MONSTER_ID = 114000;

// Writes a whole number into a tween description: "+y:%d, alpha:1" with -800 gives "+y:-800,
// alpha:1".
std::string moveSpec(const char* format, int offset) {
    char text[64];
    std::snprintf(text, sizeof text, format, offset);
    return text;
}

// The pointer owns the JSON tree and releases it with json_decref. Text that does not parse gives
// a null tree. Callers hand out get() only as a loan, so the pointer has to outlive the reading.
std::shared_ptr<json_t> parse(const std::string& text) {
    return std::shared_ptr<json_t>(json_loads(text.c_str(), 0, nullptr), json_decref);
}

}  // namespace

// --- warp ---------------------------------------------------------------------------------------

void DungeonScene::eventWarp() {
    DungeonManager* run = dungeon();
    auto config = run->getTowerConfig();
    EventManager::getInstance()->clear();
    // Kept before createRoom supplies the new view; the arrival animation needs both rooms at
    // once.
    previousRoom = currentRoom;
    isInputEnabled = false;
    isSwipeArmed = false;
    if (balconyOutside) {
        balconyOutside->removeFromParent(true);
        // Has to be null before createRoom, which builds an outside view only when there is none;
        // otherwise the old floor's view would stay.
        balconyOutside = nullptr;
    }
    run->playBGM(2.0f, false);
    const bool balcony = run->getIsInBalcony();
    const bool roof = run->getIsInRoof();
    const bool ending = run->isEndingFloor();
    // The turn counter is hidden on balcony, roof and ending floors.
    showTurn(!(balcony || roof || ending));

    currentRoom = createRoom();
    roomZOrder = run->getPlayerY();
    if (currentRoom) addChild(currentRoom, roomZOrder);
    // Comes after createRoom on purpose: the tutorial board there opens by itself only while the
    // room is not yet marked as reached.
    if (auto room = run->getCurrentRoom()) room->setReached(true);
    if (FloorMap* map = getFloorMap()) {
        if (auto floor = run->getFloorData()) {
            map->configure(floor->getWidth(), floor->getHeight());
            map->setModel(floor->getRooms());
        }
        // The map gets its size and rooms before the player's mark is placed on it.
        map->initPlayer(run->getPlayerX(), run->getPlayerY());
        map->setVisible(!ending);
    }

    // How far from its final place the new room starts. An ordinary floor starts at +800 and comes
    // down; a tower that leads down starts at -800 and comes up. Balcony and roof use 0 and do not
    // slide.
    int offset = (balcony || roof) ? 0 : 800;
    if (config && config->getIsDown()) offset = -offset;
    Room* arriving = currentRoom;
    if (arriving) {
        arriving->setPositionY(arriving->getPositionY() + static_cast<float>(offset));
        arriving->setOpacity(0);
        arriving->addMagicCircle();
    }

    // These actions are built once and placed by the branch that runs. The first three branches
    // return, so exactly one sequence is started.
    engine::Action* floorCount = engine::act::call([this] { updateFloorCount(); });
    engine::Action* arrivalSound = engine::act::call([arriving] {
        SE::play("se_warp2", 0.4f);
        // Ends the magic circle that was added to the room before the animation.
        if (arriving) arriving->circleOff();
    });
    engine::Action* dropOld = engine::act::call([this] {
        if (previousRoom) {
            previousRoom->removeFromParent(true);
            // Cleared with the removal, so the pointer does not outlive the old view.
            previousRoom = nullptr;
        }
    });
    engine::Action* endWarp = engine::act::call([this] { endOfWarp(); });
    // Nothing takes touches or keys until the end of the warp.
    eventDispatcher()->setEnabled(false);

    Room* leaving = previousRoom;
    engine::Action* leaveFade = Between::tween(leaving, "alpha:0", "alpha:1", 0.8f, WARP_EASING);
    // Moves by the opposite of the starting shift, so the room ends where createRoom put it:
    // placed at +800, it moves by -800.
    const std::string into = moveSpec("+y:%d, alpha:1", -offset);

    // The old room fades for 0.8 seconds, 0.5 pass, then the new one fades in for 0.8 and rests
    // 0.8, so input returns after about 2.9 seconds. Roof and last floor keep the same timing.
    if (balcony) {
        runAction(engine::act::sequence({
            engine::act::parallel({leaveFade, floorCount}),
            engine::act::delay(0.5f),
            engine::act::parallel({
                engine::act::sequence({engine::act::delay(0.3f), arrivalSound}),
                engine::act::sequence({dropOld, Between::tween(arriving, "alpha:1", "alpha:0", 0.8f, WARP_EASING),
                                       engine::act::delay(0.8f), endWarp}),
            }),
        }));
        return;
    }
    if (roof) {
        // On the roof the room is opaque from the start, and a black layer that fades away reveals
        // it.
        if (arriving) arriving->setOpacity(255);
        engine::LayerColor* black = ScreenManager::getInstance()->createLayerColor(engine::Rgba(0, 0, 0, 255));
        if (black) {
            black->setName("fadein");
            addChild(black, roomZOrder);
        }
        runAction(engine::act::sequence({
            engine::act::parallel({leaveFade, floorCount}),
            engine::act::delay(0.5f),
            engine::act::parallel({
                engine::act::sequence({engine::act::delay(0.3f), arrivalSound}),
                engine::act::sequence({dropOld, Between::tween(black, "alpha:0", "alpha:1", 0.8f, WARP_EASING),
                                       engine::act::delay(0.8f), endWarp}),
            }),
        }));
        return;
    }
    if (run->isFinalFloor()) {
        // An older background is dropped first, so that the tag names a single node when move
        // looks it up to zoom.
        removeChildByTag(TAG_LAST_FLOOR_BG);
        engine::Sprite* background =
            engine::Sprite::create(AssetPathLookup::getAssetPath("image/dungeon/last/floor/background.png"));
        if (background) {
            background->setGlobalZOrder(-3.f);
            background->setPosition(engine::Vec2(320.f, 604.f));
            background->setOpacity(0);
            addChild(background, -50, TAG_LAST_FLOOR_BG);
        }
        engine::Node* bottom = getChildByTag(TAG_BAND_BOTTOM);
        engine::Node* strip = getChildByTag(TAG_STRIP);
        // The extra parts finish together with the room's 0.8 second arrival: the background
        // starts at 0.4 and takes 0.4, the tints start at 0.7 and take 0.1.
        runAction(engine::act::sequence({
            engine::act::parallel({leaveFade, floorCount}),
            engine::act::delay(0.5f),
            engine::act::parallel({
                engine::act::sequence({engine::act::delay(0.3f), arrivalSound}),
                engine::act::sequence({dropOld, Between::tween(arriving, into, "alpha:0", 0.8f, WARP_EASING),
                                       engine::act::delay(0.8f), endWarp}),
                engine::act::sequence({engine::act::delay(0.4f), Between::tween(background, "alpha:1", "alpha:0", 0.4f, 31)}),
                engine::act::sequence({engine::act::delay(0.7f),
                                       engine::act::parallel({Between::tintTo(bottom, 0.1f, ColorCode::WHITE),
                                                              Between::tintTo(strip, 0.1f, ColorCode::WHITE)})}),
            }),
        }));
        return;
    }

    // Any other floor: the floor number grows to the middle with the bonus and boss labels.
    EdgeLabel* bonus = nullptr;
    if (config) {
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_turn_bonus_arrival"));
        text->assign("#1#", config->getFloorBonusTurn());
        bonus = EdgeLabel::create(text->toString(), 36.f);
        if (bonus) {
            bonus->setMainColor(ColorCode::WHITE);
            bonus->setPosition(engine::Vec2(320.f, 380.f));
            bonus->setOpacity(0);
            // The label exists whenever there is a config, so the tweens below can address it, but
            // it shows only where turns are limited, the bonus is above 0 and the floor is not an
            // ending.
            bonus->setVisible(!config->getIsFreeTurn() && config->getFloorBonusTurn() > 0 && !ending);
            addChild(bonus, 98);
        }
    }
    engine::Sprite* boss = nullptr;
    // Boss floors alone get this label; elsewhere the pointer stays null.
    if (auto floor = run->getFloorData(); floor && floor->getIsBossFloor()) {
        boss = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_boss_floor.png"));
        if (boss) {
            boss->setPosition(engine::Vec2(320.f, 500.f));
            boss->setOpacity(0);
            addChild(boss, 98);
        }
    }
    engine::Node* footer = getFooter();
    // The floor number lies inside the footer and its front inside the number, so each lookup
    // depends on the one before.
    engine::Node* number = footer ? footer->getChildByTag(TAG_FLOOR_NUMBER) : nullptr;
    engine::Node* numberFront = number ? number->getChildByTag(Number::FRONT_TAG) : nullptr;
    // Both rooms move by the same distance in the same 0.8 seconds, so the floors scroll past as
    // one strip. The number and labels are ready after 0.3 and wait for the rooms.
    std::vector<engine::Action*> first = {
        Between::tween(leaving, moveSpec("+y:%d, alpha:0", -offset), "alpha:1", 0.8f, WARP_EASING),
        Between::tween(arriving, into, "alpha:0", 0.8f, WARP_EASING),
        Between::to(number, "y:480, scale:2.8", 0.3f, 12),
        Between::tintTo(numberFront, 0.3f, ColorCode::WHITE),
        Between::tween(bonus, "alpha:1", "alpha:0", 0.3f, 12),
        Between::to(boss, "y:540, alpha:1", 0.3f, 12),
        engine::act::sequence({engine::act::delay(0.5f), arrivalSound}),
        floorCount,
    };
    // Takes the number back to its footer place and grey colour and fades the labels within 0.3
    // seconds, so input returns about 1.1 seconds after the start.
    std::vector<engine::Action*> second = {
        Between::to(number, "y:64, scale:2", 0.3f, 11),
        Between::tintTo(numberFront, 0.3f, 96, 96, 96),
        Between::to(bonus, "alpha:0", 0.2f, 12),
        Between::to(boss, "alpha:0", 0.2f, 12),
    };
    runAction(engine::act::sequence({
        engine::act::parallel(first),
        engine::act::parallel(second),
        endWarp,
        dropOld,
        engine::act::call([bonus, boss] {
            // The labels are only transparent by now; removing them keeps them from piling up with
            // each warp.
            if (bonus) bonus->removeFromParent(true);
            if (boss) boss->removeFromParent(true);
        }),
    }));
}

// Has to run at the end of every arrival, as it is what turns the event dispatcher back on. Input
// is restored first, then come the turn check, a possible dialog and the roof's event.
void DungeonScene::endOfWarp() {
    DungeonManager* run = dungeon();
    auto config = run->getTowerConfig();
    isInputEnabled = true;
    eventDispatcher()->setEnabled(true);
    const bool freeTurns = config && config->getIsFreeTurn();
    // An ending floor is checked even on a balcony or with free turns; elsewhere either of these
    // skips the check.
    if ((!run->getIsInBalcony() && !freeTurns) || run->isEndingFloor()) checkTurn();
    auto floor = run->getFloorData();
    auto room = run->getCurrentRoom();
    // Needs turns left, a floor that has such a room, and the current room's own consent, so the
    // message does not appear on every arrival.
    if (run->getTurn() > 0 && floor && floor->existTanuponRoom() && room && room->showTanuponSmellDialog()) {
        StateManager::getInstance()->pushState(MessageDialog::create(MasterGameTextModel::get("txt_tanupon_smell"),
                                                                     GRAVITY_DEFAULT),
                                               nullptr);
    }
    // On the roof the room's event starts by itself on arrival, without a step into the room.
    if (run->getIsInRoof()) triggerRoomEvent();
}

// --- NPC screens -------------------------------------------------------------------------------

DungeonScene::NpcTexts DungeonScene::readNpcTexts(int defaultMonster, const char* defaultArrival,
                                                  const char* defaultLeaving) {
    // Without a current room the result keeps the initial values of NpcTexts, and no encounter is
    // recorded.
    NpcTexts texts;
    auto room = dungeon()->getCurrentRoom();
    if (!room) return texts;
    // Dump data that is missing or not JSON reads as 0 and empty texts.
    const auto current = parse(room->getDumpData("current"));
    texts.monsterId = LazyJSON::getIntegerByPath(current.get(), "assets_monster_id");
    texts.groupId = LazyJSON::getIntegerByPath(current.get(), "group_id");
    texts.arrival = LazyJSON::getStringByPath(current.get(), "pre_game_text_id");
    texts.leaving = LazyJSON::getStringByPath(current.get(), "post_game_text_id");
    // Settled before the encounter is recorded, so that id 0 never gets into the record.
    if (texts.monsterId == 0) texts.monsterId = defaultMonster;
    // The finished flag limits the record to the first opening; coming back to the room only reads
    // the texts again.
    if (!room->getFinished()) {
        dungeon()->addEncountered(texts.monsterId, 1);
        room->setFinished(true);
    }
    if (texts.arrival.empty()) texts.arrival = defaultArrival;
    const auto next = parse(room->getDumpData("next"));
    texts.nextFloor = LazyJSON::getIntegerByPath(next.get(), "floor");
    // The standard farewell is used only when there is a next floor. With floor 0 an empty text
    // stays empty.
    if (texts.nextFloor > 0 && texts.leaving.empty()) texts.leaving = defaultLeaving;
    return texts;
}

// Undoes what the setters did before pushing their state. The caller's extra step runs after the
// save and before the allies return.
void DungeonScene::closeNpcScreen(std::function<void()> then) {
    if (engine::Node* footer = getFooter()) {
        // Input comes back only after the footer's 0.3 second slide, and the callback then pins it
        // to exactly 0, 0.
        footer->runAction(engine::act::sequence({Between::to(footer, "x:0, y:0", 0.3f, 0), engine::act::call([this, footer] {
                                                     isInputEnabled = true;
                                                     footer->setPosition(engine::Vec2(0.f, 0.f));
                                                 })}));
    } else {
        // With no footer there is no slide to wait for, and input would otherwise stay off.
        isInputEnabled = true;
    }
    // Saves on leaving, so what was done on the NPC screen is part of the stored run.
    dungeon()->autoSave();
    if (then) then();
    // Brings the figures up from their hidden place and also renews the footer's item count.
    setAllyDungeonMode(true);
}

void DungeonScene::setShopScene() {
    isInputEnabled = false;
    hideFooter();
    // More than a read: the first call in a room also records the encounter and marks the room
    // finished.
    const NpcTexts texts = readNpcTexts(SHOP_KEEPER_MONSTER_ID, "txt_meet_dungeon_shop", "txt_leave_dungeon_shop");
    setAllyHideMode();
    StateManager::getInstance()->pushState(
        DungeonShopState::create(texts.groupId, texts.nextFloor, texts.arrival, texts.leaving), [this](State::StateEvent) {
            // The shop passes no extra step; the item count is still renewed by
            // setAllyDungeonMode.
            closeNpcScreen(nullptr);
            // Only the shop brings its own music; the floor's comes back.
            dungeon()->playBGM(0.1f, false);
        });
}

void DungeonScene::setBuyerScene() {
    isInputEnabled = false;
    hideFooter();
    // Same reading as for the shop, with the buyer's own id and texts as fallback.
    const NpcTexts texts = readNpcTexts(BUYER_MONSTER_ID, "txt_meet_dungeon_buyer", "txt_leave_dungeon_buyer");
    setAllyHideMode();
    StateManager::getInstance()->pushState(
        DungeonBuyerState::create(texts.groupId, texts.nextFloor, texts.arrival, texts.leaving),
        [this](State::StateEvent) { closeNpcScreen([this] { updateItemCount(); }); });
}

void DungeonScene::setPorterScene() {
    isInputEnabled = false;
    hideFooter();
    setAllyHideMode();
    // The porter takes no texts or floor from the room's data, so the encounter is recorded here,
    // under the same once per room rule as in readNpcTexts.
    if (auto room = dungeon()->getCurrentRoom(); room && !room->getFinished()) {
        dungeon()->addEncountered(PORTER_MONSTER_ID, 1);
        room->setFinished(true);
    }
    StateManager::getInstance()->pushState(DungeonPorterState::create(), [this](State::StateEvent) {
        // The count is updated once the screen has closed, because the porter's state may have
        // changed the items carried.
        closeNpcScreen([this] { updateItemCount(); });
    });
}

}  // namespace tovra
