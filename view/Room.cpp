// tovra::Room: construction, the layouts, setModel and the decoration. The doors and moves are
// in RoomMotion.cpp, the event objects in RoomEvents.cpp.
#include "view/Room.h"

#include <jansson.h>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/Config.h"
#include "app/SE.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/ImageCacheManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterEventModel.h"
#include "model/DecorationModel.h"
#include "model/DuelFighterInfoModel.h"
#include "model/DuelPartyModel.h"
#include "model/PartyBattleModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/Gate.h"
#include "view/Picture.h"

namespace tovra {

namespace {

engine::Sprite* picture(const std::string& name) {
    return engine::Sprite::create(AssetPathLookup::getAssetPath(name));
}

// Gives a name still to be resolved, such as image/dungeon/room/room_5.png for 5. picture()
// resolves it for init; the later texture changes call getAssetPath themselves.
std::string roomPicture(int image) {
    return "image/dungeon/room/room_" + std::to_string(image) + ".png";
}

bool isWall(const RoomModel& model, int direction) {
    return model.getGate(direction) == RoomModel::GATE_WALL;
}

// The cache type of decoration pictures in the image cache.
constexpr int kDecorationCacheType = 3;

}  // namespace

Room* Room::create(RoomImageType image, bool bigTower, bool balcony, bool raidRoof, bool lastFloor) {
    return engine::twoPhaseCreate(new Room(), [&](Room* r) { return r->init(image, bigTower, balcony, raidRoof, lastFloor); });
}

// Turns a room direction (up, right, down, left) into the gate constant used by Gate and getGate:
// up is the far gate, down the near one. An unknown direction gives -1, for which getGate answers
// null unless a gate constant has that value.
int Room::gateFor(int direction) {
    switch (direction) {
    case DIRECTION_UP:
        return Gate::DIRECTION_FAR;
    case DIRECTION_RIGHT:
        return Gate::DIRECTION_RIGHT;
    case DIRECTION_DOWN:
        return Gate::DIRECTION_NEAR;
    case DIRECTION_LEFT:
        return Gate::DIRECTION_LEFT;
    default:
        return -1;
    }
}

// The balcony flag alone is not enough, as only images 1 and 3 take this layout. A balcony room
// with image 2 falls through to the raid roof or ordinary layout. init and setModel both ask here,
// so they agree on which parts were built.
bool Room::isBalconyLayout() const {
    return balcony && (imageType == 1 || imageType == 3);
}

// Builds one of three layouts, tested in the order balcony, raid roof, ordinary. The gates, walls
// and fade become children of art, which hangs under the tagged view together with the black bar.
// Only the ordinary layout creates far, left and right gates; the other two have just the near
// one. What the neighbouring rooms decide is left to setModel.
bool Room::init(RoomImageType image, bool big, bool balconyFlag, bool raidRoofFlag, bool lastFloorFlag) {
    if (!ViewBase::init()) {
        return false;
    }
    // Stored before anything is built, since isBalconyLayout and the gate lambdas read these
    // members.
    imageType = image;
    bigTower = big;
    balcony = balconyFlag;
    raidRoof = raidRoofFlag;
    lastFloor = lastFloorFlag;

    ViewBase* view = ViewBase::create();
    addChild(view, 0, VIEW_TAG);
    engine::Sprite* bar = engine::Sprite::create();
    // A black strip centred on x 790, so it covers x 760 to 820 of the view. Its z of 1 puts it
    // over the edge of the art, which is added at 0.
    bar->setTextureRect(engine::Rect(0.f, 0.f, 60.f, 2000.f));
    bar->setColor(engine::Rgb(0, 0, 0));
    bar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bar->setPosition(790.f, 480.f);
    view->addChild(bar, 1);

    // This lambda and the next attach their sprite to art, so each layout must assign art before
    // calling them. At z 52 both parts stand in front of the side walls and the other gates, which
    // are at z 1.
    auto makeFade = [this]() {
        fade = picture("image/dungeon/common/room_fade.png");
        fade->setPosition(384.f, -21.f);
        fade->setScaleX(1000.f);
        art->addChild(fade, 52);
    };
    auto makeNearGate = [this]() {
        nearGate = Gate::create(Gate::DIRECTION_NEAR, imageType);
        nearGate->setPosition(384.f, 180.f);
        art->addChild(nearGate, 52);
    };

    if (isBalconyLayout()) {
        const std::string base = "image/dungeon/balcony/balcony_" + std::to_string(imageType);
        art = picture(base + ".png");
        art->setPosition(ART_X, ART_Y);
        view->addChild(art.get(), 0);
        makeNearGate();
        // One wall image serves both sides, mirrored for the left. Both walls start hidden, and
        // setModel shows one only where the room model has a wall on that side.
        balconyLeftWall = picture(base + "_wall.png");
        balconyLeftWall->setFlippedX(true);
        balconyLeftWall->setPosition(63.f, 336.f);
        balconyLeftWall->setVisible(false);
        art->addChild(balconyLeftWall, 1);
        balconyRightWall = picture(base + "_wall.png");
        balconyRightWall->setPosition(706.f, 335.f);
        balconyRightWall->setVisible(false);
        art->addChild(balconyRightWall, 1);
        makeFade();
    } else if (raidRoof) {
        art = picture("image/dungeon/common/raid_roof.png");
        art->setPosition(ART_X, ART_Y);
        art->setScale(artScale);
        view->addChild(art.get(), 0);
        makeNearGate();
        makeFade();
    } else {
        art = picture(lastFloor ? "image/dungeon/last/floor/room.png" : roomPicture(imageType));
        art->setPosition(ART_X, ART_Y);
        art->setScale(artScale);
        view->addChild(art.get(), 0);
        farGate = Gate::create(Gate::DIRECTION_FAR, imageType);
        farGate->setPosition(384.f, 504.f);
        art->addChild(farGate, 1);
        makeNearGate();
        makeFade();
        leftGate = Gate::create(Gate::DIRECTION_LEFT, imageType);
        leftGate->setPosition(50.f, 472.f);
        art->addChild(leftGate, 1);
        rightGate = Gate::create(Gate::DIRECTION_RIGHT, imageType);
        rightGate->setPosition(720.f, 472.f);
        art->addChild(rightGate, 1);
        // Image 10 loses its far gate and fade, image 11 keeps only the near gate. setModel never
        // makes a gate or the fade visible, so what is hidden here is not undone by the room's
        // data.
        if (imageType == 10) {
            farGate->setVisible(false);
            fade->setVisible(false);
        } else if (imageType == 11) {
            farGate->setVisible(false);
            leftGate->setVisible(false);
            rightGate->setVisible(false);
            fade->setVisible(false);
        }
        if (lastFloor) {
            hideAllGates();
            fade->setVisible(false);
        }
    }
    return true;
}

// Found by tag rather than kept in a member, so the view must keep VIEW_TAG. It holds the art and
// the black bar.
engine::Node* Room::getView() const {
    return getChildByTag(VIEW_TAG);
}

Gate* Room::getGate(int gateDirection) const {
    switch (gateDirection) {
    case Gate::DIRECTION_FAR:
        return farGate;
    case Gate::DIRECTION_NEAR:
        return nearGate;
    case Gate::DIRECTION_LEFT:
        return leftGate;
    case Gate::DIRECTION_RIGHT:
        return rightGate;
    default:
        return nullptr;
    }
}

// Fits the built layout to the room's four sides, then places what stands in the room. A null
// model changes nothing. Gates on wall sides are hidden, while balcony walls are shown, because
// init creates gates visible and those walls hidden.
void Room::setModel(std::shared_ptr<RoomModel> model) {
    if (!model) {
        platform::log(platform::Priority::Warn, "room", "setModel without a room model");
        return;
    }
    const RoomModel& room = *model;
    // The near gate and the fade exclude each other. With a wall below, the gate goes and the fade
    // stays as it was; with any other kind of side below, the gate stays and the fade goes.
    auto hideNearOrFade = [&]() {
        if (isWall(room, DIRECTION_DOWN)) {
            if (nearGate != nullptr) nearGate->setVisible(false);
        } else if (fade != nullptr) {
            fade->setVisible(false);
        }
    };
    if (isBalconyLayout()) {
        hideNearOrFade();
        if (isWall(room, DIRECTION_LEFT) && balconyLeftWall != nullptr) balconyLeftWall->setVisible(true);
        if (isWall(room, DIRECTION_RIGHT) && balconyRightWall != nullptr) balconyRightWall->setVisible(true);
    } else if (raidRoof) {
        hideNearOrFade();
    } else {
        if (isWall(room, DIRECTION_UP) && farGate != nullptr) farGate->setVisible(false);
        hideNearOrFade();
        if (isWall(room, DIRECTION_LEFT) && leftGate != nullptr) leftGate->setVisible(false);
        if (isWall(room, DIRECTION_RIGHT) && rightGate != nullptr) rightGate->setVisible(false);
        // Only sides marked GATE_DOOR get a door; walls and other openings are skipped. The door's
        // key comes from the room behind it, not from this one, so the dungeon's current room must
        // already be the one shown here.
        for (int direction : {DIRECTION_UP, DIRECTION_DOWN, DIRECTION_LEFT, DIRECTION_RIGHT}) {
            if (room.getGate(direction) != RoomModel::GATE_DOOR) continue;
            Gate* gate = getGate(gateFor(direction));
            if (gate == nullptr) continue;
            // A neighbour off the floor (or without a key) gives the plain door.
            auto next = DungeonManager::getInstance()->getNextRoom(static_cast<Direction>(direction));
            gate->addDoor(next ? next->getIntData("key_id") : 0);
        }
    }
    placeEvent(model);
}

void Room::placeMeet(const std::shared_ptr<RoomModel>& model) {
    auto player = PlayerModel::createOtherFromJsonString(model->getDumpData("player"), true);
    if (!player) {
        platform::log(platform::Priority::Warn, "room", "meeting room without a readable player");
        return;
    }
    // A level of 0 or none shows the player as stored.
    const int level = model->getIntData("level");
    // Level 1 also leaves the player as stored. From 2 up, the experience added is the total for
    // the level below: level 5 adds getNextTotalExp(4), and the base status is worked out after
    // that.
    if (level >= 2) {
        player->addExp(PlayerModel::getNextTotalExp(level - 1));
        player->addBaseStatusAutomatic();
    }
    addAvatarEvent(player, false);
}

// Chooses the boss in order of precedence: the owner on the top floor of another player's tower,
// then the event's character on the event tower's highest floor, then the enemy in the room's own
// data. If the owner, event or character cannot be had, control falls through to the next choice,
// so the room still gets a boss event.
void Room::placeBoss(const std::shared_ptr<RoomModel>& model) {
    DungeonManager* dungeon = DungeonManager::getInstance();
    const RoomType type = model->getType();
    if (dungeon->isOtherTower(UserDataManager::getInstance()->getUid()) && dungeon->isTopFloor()) {
        if (auto owner = dungeon->getOtherTowerOwner()) {
            addAvatarEvent(owner, true);
            return;
        }
    }
    // With a maximum height of 30 and a character set, floor 30 shows that character, while floor
    // 29 uses the room's own enemy. A character id of 0 also means the room's own enemy.
    if (dungeon->getTowerType() == TOWER_TYPE_EVENT) {
        auto event = MasterEventModel::create(Converter::toInt(dungeon->getTowerId()));
        if (event && event->getMaxTowerHeight() == dungeon->getFloorNum() && event->getCharacterId() > 0) {
            auto character = MasterCharactorModel::create(event->getCharacterId());
            if (auto boss = character ? PlayerModel::createFromCharactorModel(character) : nullptr) {
                addAvatarEvent(boss, true);
                return;
            }
        }
    }
    if (type == ROOM_TYPE_SEQ_BOSS || type == ROOM_TYPE_KEY_SEQ_BOSS) {
        addSequentialEnemyEvent(model, 0);
    } else {
        addEnemyEvent(model);
    }
}

void Room::placeDuelParty() {
    DuelManager* duel = DuelManager::getInstance();
    auto party = duel->getCurrentDuelParty();
    if (!party) return;
    // Fetched once for the whole party, then applied to each fighter's player before its avatar is
    // made. Fighters without a record are skipped and the others still appear.
    const auto abilities = duel->getCurrentDuelPartyAbilities();
    for (const auto& fighter : party->getFighters()) {
        if (!fighter) continue;
        // The fighter's record is built once, so the avatar shows the one the abilities reached.
        auto player = fighter->getPlayerModel();
        if (!player) continue;
        player->updateAbilityEffect(abilities);
        addDuelAvatar(fighter, player);
    }
}

// Maps the room type to the event objects put in the room, once setModel has settled gates and
// walls. Types without a case leave the room empty.
void Room::placeEvent(const std::shared_ptr<RoomModel>& model) {
    switch (model->getType()) {
    case ROOM_TYPE_START:
        if (model->getIntData("tutorial") == 1) addFlickView(model->getIntData("d"), true);
        break;
    case ROOM_TYPE_GOAL:
        addMagicCircle();
        break;
    case ROOM_TYPE_MONSTER:
    case ROOM_TYPE_KEY_MONSTER:
        // A mimic is set up by the same call as an item room and without the encounter sound, so
        // it looks like a treasure here.
        if (model->getBoolData("is_mimic")) {
            addTreasureEvent();
        } else {
            addEnemyEvent(model);
            SE::play("se_encounter", 0.5f);
        }
        break;
    case ROOM_TYPE_MEET:
    case ROOM_TYPE_OTHER_PLAYER:
        placeMeet(model);
        break;
    case ROOM_TYPE_ITEM:
    case ROOM_TYPE_KEY_ITEM:
        addTreasureEvent();
        break;
    case ROOM_TYPE_ITEM_UNNAMED:
        addTreasureEmptyEvent();
        break;
    case ROOM_TYPE_BOSS:
    case ROOM_TYPE_KEY_BOSS:
    case ROOM_TYPE_SEQ_BOSS:
    case ROOM_TYPE_KEY_SEQ_BOSS:
        placeBoss(model);
        SE::play("se_boss", 0.7f);
        break;
    case ROOM_TYPE_BOARD:
        addNoticeBoard(model->getIntData("id"));
        break;
    case ROOM_TYPE_UNNAMED_13:
        addFlickView(model->getIntData("d"), false);
        break;
    case ROOM_TYPE_BATTLE:
    case ROOM_TYPE_BATTLE_COMPANION: {
        if (model->getType() == ROOM_TYPE_BATTLE) SE::play("se_encounter", 0.5f);
        DungeonManager* dungeon = DungeonManager::getInstance();
        // The party is read from the dungeon's current room, not from the model passed in.
        // json_loads returns null for unreadable text and otherwise a reference owned here, hence
        // the decref once the party has been created. A missing player counts as 0 experience. The
        // encounter sound has already played by then, even if the party turns out unreadable.
        auto current = dungeon->getCurrentRoom();
        json_t* data = current ? json_loads(current->getData().c_str(), 0, nullptr) : nullptr;
        auto player = dungeon->getPlayer();
        auto party = data != nullptr ? PartyBattleModel::create(data, player ? player->getExp() : 0) : nullptr;
        if (data != nullptr) json_decref(data);
        if (!party || !party->getPlayer()) {
            platform::log(platform::Priority::Warn, "room", "battle room without a readable party");
            break;
        }
        if (model->getType() == ROOM_TYPE_BATTLE) {
            addPartyBattle(party);
        } else {
            addPartyBattleBoard(party);
        }
        break;
    }
    case ROOM_TYPE_DUNGEON_SHOP:
        addShopEvent(model);
        break;
    case ROOM_TYPE_SPA:
        addSpaEvent();
        break;
    case ROOM_TYPE_MURAL:
        addMural(model->getIntData("mural_id"));
        break;
    case ROOM_TYPE_DECO:
        addDeco(model->getIntData("picture_at"));
        break;
    case ROOM_TYPE_PORTER:
        addPorterEvent(model);
        break;
    case ROOM_TYPE_DUEL:
        placeDuelParty();
        break;
    // The roof bosses bypass placeBoss: neither a tower owner nor an event character can take
    // their place, and no boss sound is played.
    case ROOM_TYPE_ROOF_BOSS:
        addEnemyEvent(model);
        break;
    case ROOM_TYPE_BUYER:
        addBuyerEvent(model);
        break;
    case ROOM_TYPE_ROOF_SEQ_BOSS:
        addSequentialEnemyEvent(model, 0);
        break;
    case ROOM_TYPE_GRAVE:
        addGraveEvent(model);
        break;
    case ROOM_TYPE_FINAL_BOSS:
        addFinalBattleEvent(model);
        break;
    default:
        break;
    }
}

void Room::enableTouch() {
    setOperable(this, true, 0);
}

void Room::disableTouch() {
    setOperable(this, false, 0);
}

// Papers the room with three sprites of one image, blended by multiplication so that the shading
// of the art shows through. `path` must be ready to load, as it is not looked up here. The art
// first changes to a base picture, 5 for image 5 and 0 for the others. Raid roofs take no
// wallpaper.
void Room::setDecorationByPath(const std::string& path, bool translucent) {
    if (raidRoof || !art) return;
    // Takes the old sprites off first; the assignments below would otherwise overwrite the only
    // pointers to them and leave them on the wall.
    removeDecoration();
    art->setTexture(AssetPathLookup::getAssetPath(roomPicture(imageType == 5 ? 5 : 0)));
    auto wall = [&](uint8_t opacity) {
        engine::Sprite* sprite = engine::Sprite::create(path);
        sprite->setBlendFunc(engine::BlendFunc::Multiply);
        sprite->setOpacity(opacity);
        art->addChild(sprite, 0);
        return sprite;
    };
    wallpaper = wall(translucent ? 216 : 255);
    wallpaper->setPosition(384.f, 536.f);
    // Despite the names, wallpaperLeft hangs right of the art's centre (x 611 against 384) and
    // wallpaperRight left of it (x 156). Each is turned about its edge until nearly side-on. The
    // cosine of 89.6 degrees is about 0.007, so the scale of 27 brings the width back to roughly
    // 19 percent, before skew and perspective.
    wallpaperLeft = wall(216);
    wallpaperLeft->setPosition(611.f, 535.f);
    wallpaperLeft->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    wallpaperLeft->setRotation3D(engine::Vec3(0.f, -89.6f, 0.f));
    wallpaperLeft->setRotationSkewY(53.f);
    wallpaperLeft->setScaleX(27.f);
    wallpaperRight = wall(216);
    wallpaperRight->setFlippedX(true);
    wallpaperRight->setPosition(156.f, 535.f);
    wallpaperRight->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    wallpaperRight->setRotation3D(engine::Vec3(0.f, 269.6f, 0.f));
    wallpaperRight->setRotationSkewY(-55.f);
    wallpaperRight->setScaleX(27.f);
}

// Presets run from 1 to DECORATION_PRESET_NUM inclusive; preset 3 loads image/decoration/w3.png.
// Any other id is ignored and leaves the present decoration up.
void Room::setDecoration(int presetId) {
    if (presetId < 1 || presetId > Config::DECORATION_PRESET_NUM) return;
    char name[64];
    std::snprintf(name, sizeof name, "image/decoration/w%d.png", presetId);
    setDecorationByPath(AssetPathLookup::getAssetPath(name), true);
}

void Room::removeDecoration() {
    if (!art) return;
    if (wallpaper == nullptr && wallpaperLeft == nullptr && wallpaperRight == nullptr) {
        // Nothing to take down: the room keeps the picture it was built with.
        return;
    }
    art->setTexture(AssetPathLookup::getAssetPath(roomPicture(imageType)));
    // The members are cleared through their addresses, because the null test above and the next
    // setDecorationByPath must not see sprites already removed.
    for (engine::Sprite** sprite : {&wallpaper, &wallpaperLeft, &wallpaperRight}) {
        if (*sprite != nullptr) (*sprite)->removeFromParent(true);
        *sprite = nullptr;
    }
}

// Hangs the first or second picture of the current decoration, for pictureAt 1 or 2; any other
// value leaves the name empty and shows nothing. An image not yet cached is only requested,
// without a callback, so it does not appear during this call or later in this visit by itself.
void Room::addDeco(int pictureAt) {
    auto decoration = DungeonManager::getInstance()->getCurrentDecoration();
    if (!decoration) return;
    std::string name;
    if (pictureAt == 1) {
        name = decoration->getPicture1();
    } else if (pictureAt == 2) {
        name = decoration->getPicture2();
    }
    if (name.empty()) return;
    ImageCacheManager* cache = ImageCacheManager::getInstance();
    if (!cache->hasCache(name)) {
        // Fetched now for a later visit.
        cache->getAsync(name, kDecorationCacheType, nullptr, "");
        return;
    }
    // The callback may run after the room is gone, so it captures a weak reference and checks it
    // before use. It also gives up when the path is empty or the art no longer hangs in a parent.
    engine::Weak<Room> self(this);
    cache->getAsync(name, kDecorationCacheType,
                    [self](const std::string& path) {
                        Room* room = self.get();
                        if (path.empty() || room == nullptr || !room->art || room->art->getParent() == nullptr) return;
                        Picture* frame = Picture::create();
                        if (frame == nullptr) return;
                        frame->setPosition(384.f, 560.f);
                        room->art->addChild(frame, 2);
                        frame->setPicture(path);
                    },
                    "");
}

void Room::setDecorationEditMode() {
    if (fade != nullptr) fade->setVisible(false);
}

// Gates the layout did not build are null and skipped, so this works for all three layouts. init
// uses it for the last floor.
void Room::hideAllGates() {
    for (Gate* gate : {farGate, nearGate, leftGate, rightGate}) {
        if (gate != nullptr) gate->setVisible(false);
    }
}

// The parent may hold the last reference, so a caller without its own must not use the room
// afterwards.
void Room::remove() {
    removeFromParent(true);
}

}  // namespace tovra
