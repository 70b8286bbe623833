// tovra::Room: the event objects (enemies, treasure, avatars, shop keepers, spa, mural, grave,
// parties, the magic circle and the swipe hint), the enemy arrangement the battle screen relies
// on, and the guides and labels around an event.
#include <jansson.h>

#include <cmath>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/MasterTextLookup.h"
#include "app/Config.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterMuralModel.h"
#include "model/AchievementAggregateModel.h"
#include "model/DuelFighterInfoModel.h"
#include "model/PartyBattleModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Easing.h"
#include "platform/engine/Sprite.h"
#include "ui/CommonButton.h"
#include "ui/EdgeLabel.h"
#include "ui/ScreenButton.h"
#include "view/Avatar.h"
#include "view/Enemy.h"
#include "view/Gate.h"
#include "view/MagicCircle.h"
#include "view/Room.h"
#include "view/Spa.h"
#include "view/Treasure.h"
#include "view/TutorialNavi.h"

namespace tovra {

namespace act = engine::act;

namespace {

constexpr int kShopMonster = 113000;
constexpr int kBuyerMonster = 127000;
constexpr int kPorterMonster = 114000;
constexpr int kAvatarHello = 6;
const engine::Vec2 kEnemyHolderAt(384.f, 228.f);
const engine::Vec2 kTreasureAt(384.f, 188.f);

// Owns the reference that json_loads returns and gives it back on destruction. Copying is deleted
// because two owners would release the same root twice. Empty or malformed text leaves the root
// null.
struct JsonDoc {
    explicit JsonDoc(const std::string& text) : root(text.empty() ? nullptr : json_loads(text.c_str(), 0, nullptr)) {}
    ~JsonDoc() {
        if (root != nullptr) json_decref(root);
    }
    JsonDoc(const JsonDoc&) = delete;
    JsonDoc& operator=(const JsonDoc&) = delete;
    // The pointer is borrowed from the root, so it is valid only while this JsonDoc lives. A null
    // root, a root that is an array and a missing key all give null, which the callers can pass on
    // unchecked.
    json_t* member(const char* key) const { return json_is_object(root) ? json_object_get(root, key) : nullptr; }
    json_t* root;
};

// The integers of a JSON array (other elements are skipped); false when it is not an array.
bool intArray(const json_t* value, std::vector<int>& out) {
    // A null value also ends here, so a missing key reads the same as a value of the wrong type.
    if (!json_is_array(value)) return false;
    size_t i;
    json_t* element;
    // Numbers are appended and `out` is not cleared first. For example, [101, "x", 102] adds 101
    // and 102 and still returns true.
    json_array_foreach(value, i, element) {
        if (json_is_integer(element)) out.push_back(static_cast<int>(json_integer_value(element)));
    }
    return true;
}

// addEnemyEvent asks this to decide which enemies keep the scale of 1 in a big tower.
bool isBossType(RoomType type) {
    return type == ROOM_TYPE_BOSS || type == ROOM_TYPE_KEY_BOSS || type == ROOM_TYPE_ROOF_BOSS || type == ROOM_TYPE_FINAL_BOSS;
}

// An invisible tap area that posts `event` to the global mailbox, its collider of `size`
// centred on its own position in the parent.
ScreenButton* tapArea(const engine::Rect& rect, int event, const engine::Size& size) {
    // The button comes back without a parent or a position; the caller sets both, and has to
    // handle null.
    ScreenButton* button = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, rect, event, 0);
    if (button == nullptr) return nullptr;
    button->setGlobal(true);
    button->setIsColliderFromParentPos(true);
    button->setColliderSize(size);
    button->setColliderAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setSwallow(false);
    button->setOperable(true);
    return button;
}

Avatar* avatarOf(const std::shared_ptr<PlayerModel>& player) {
    Avatar* avatar = Avatar::create();
    if (avatar != nullptr && player) avatar->setModel(player, true);
    return avatar;
}

}  // namespace

// --- event objects ---------------------------------------------------------------------------

void Room::addMagicCircle() {
    // The circle has a tag of its own, so it can stand beside an event object and is not touched
    // when that event is removed.
    if (!art) return;
    MagicCircle* circle = MagicCircle::create();
    if (circle == nullptr) return;
    circle->setSwallow(false);
    circle->setPosition(384.f, 148.f);
    art->addChild(circle, EVENT_Z, MAGIC_CIRCLE_TAG);
}

void Room::addAvatarEvent(std::shared_ptr<PlayerModel> player, bool boss) {
    // The avatar goes into a holder under tag 0, and the holder gets the event tag; getAvatarEvent
    // relies on both steps. Unlike setEnemyNode, this does not first take off an event that is
    // already there.
    if (!art || !player) return;
    Avatar* avatar = avatarOf(player);
    if (avatar == nullptr) return;
    if (boss) {
        // The boss scale replaces the avatar's own scale and wins over the big tower, while the
        // big tower factor multiplies the scale the avatar already has.
        avatar->setScale(Config::BOSS_AVATAR_SCALE);
    } else if (bigTower) {
        avatar->setScale(avatar->getScale() * Config::BIG_TOWER_OBJECT_SCALE);
    }
    ViewBase* holder = ViewBase::create();
    holder->setPosition(384.f, 248.f);
    holder->addChild(avatar, 0, 0);
    art->addChild(holder, EVENT_Z, EVENT_TAG);
}

void Room::addTreasure(int state, bool swallow) {
    // The box itself carries the event tag, with no holder around it, because openTreasureBox and
    // closeTreasureBox cast the tagged node straight to Treasure.
    if (!art) return;
    Treasure* box = Treasure::create();
    if (box == nullptr) return;
    box->setSwallow(swallow);
    box->setPosition(kTreasureAt);
    if (bigTower) box->setScale(box->getScale() * Config::BIG_TOWER_OBJECT_SCALE);
    // A negative state, as addTreasureEvent passes, keeps the state the box was created with.
    if (state >= 0) box->setState(state);
    // At z 51 the box is above the other events at z 2, yet below the guides at 53, so the finger
    // is drawn over it.
    art->addChild(box, TREASURE_Z, EVENT_TAG);
}

void Room::addTreasureEvent() {
    addTreasure(-1, false);
    // This has to follow addTreasure, as the guide reads its place from the box already on the
    // art.
    if (DungeonManager::getInstance()->getIsTutorialTreasureOpen() && UserDataManager::getInstance()->isTutorial()) {
        addForceTreasureOpenGuide();
    }
}

void Room::addTreasureEmptyEvent() {
    // An empty box shows open and takes no taps.
    addTreasure(Treasure::STATE_OPENED, true);
}

void Room::addEnemyEvent(std::shared_ptr<RoomModel> model) {
    if (!model) return;
    // Text that cannot be parsed makes both lookups below null. The id list then stays empty, and
    // setEnemyNode still removes the old event.
    JsonDoc data(model->getData());
    std::vector<int> ids;
    // A "boss_id" that is there but not an array gives no enemy (no fall-back).
    if (json_t* boss = data.member("boss_id")) {
        if (!intArray(boss, ids)) {
            platform::log(platform::Priority::Warn, "room", "\"boss_id\" is not an array");
        }
    } else {
        intArray(data.member("monster_ids"), ids);
    }
    const RoomType type = model->getType();
    // Only enemies that are not bosses take the big tower scale; a boss stays at 1 in a tower of
    // either size.
    const float scale = bigTower && !isBossType(type) ? Config::BIG_TOWER_ENEMY_SCALE : 1.f;
    setEnemyNode(ids, scale, type != ROOM_TYPE_FINAL_BOSS);
}

void Room::addSequentialEnemyEvent(std::shared_ptr<RoomModel> model, int wave) {
    if (!model) return;
    JsonDoc data(model->getData());
    json_t* waves = data.member("seq_monster_ids");
    // The sign is tested before the cast because a negative wave would turn into a huge index. A
    // wave past the end gives null from json_array_get. With [[1, 2], [3]], wave 1 gives enemy 3
    // and wave 2 is refused.
    json_t* ids = json_is_array(waves) && wave >= 0 ? json_array_get(waves, static_cast<size_t>(wave)) : nullptr;
    std::vector<int> monsterIds;
    if (!intArray(ids, monsterIds)) {
        platform::log(platform::Priority::Warn, "room", "no wave %d in \"seq_monster_ids\"", wave);
        // Leaving here keeps the enemies of the previous wave in place. A wave that is there but
        // empty gets past this test, and setEnemyNode then clears them.
        return;
    }
    // Here the big tower scale applies whatever the room type, without the boss exception of
    // addEnemyEvent.
    const float scale = bigTower ? Config::BIG_TOWER_ENEMY_SCALE : 1.f;
    setEnemyNode(monsterIds, scale, model->getType() != ROOM_TYPE_FINAL_BOSS);
}

void Room::addFinalBattleEvent(std::shared_ptr<RoomModel> model) {
    engine::Node* view = getView();
    if (view == nullptr) return;
    // No room picture, gate or fade: the final battle stands on its own backdrop.
    if (art) art->removeFromParent(true);
    // These are plain pointers to children of the old art, which may be destroyed once `art` is
    // assigned below. They are cleared first so that no later call reaches a dead node.
    farGate = nearGate = leftGate = rightGate = nullptr;
    fade = balconyLeftWall = balconyRightWall = nullptr;
    wallpaper = wallpaperLeft = wallpaperRight = nullptr;
    suggestEquipLabel = nullptr;
    // The empty sprite stands where the old art stood, so positions in art coordinates keep their
    // meaning. It must be in place before the enemies are added, because setEnemyNode does nothing
    // without an art.
    art = engine::Sprite::create();
    art->setPosition(ART_X, ART_Y);
    view->addChild(art.get(), 0);
    addSequentialEnemyEvent(std::move(model), 0);
}

void Room::addPartyBattle(std::shared_ptr<PartyBattleModel> party) {
    if (!art || !party) return;
    ViewBase* holder = ViewBase::create();
    holder->setPosition(384.f, 228.f);
    const auto guardians = party->getGuardians();
    // Listed from left to right, with the player between the two guardians. A missing guardian
    // leaves a gap and the others do not move up.
    const std::shared_ptr<PlayerModel> members[] = {guardians.size() > 0 ? guardians[0] : nullptr, party->getPlayer(),
                                                    guardians.size() > 1 ? guardians[1] : nullptr};
    for (int i = 0; i < 3; ++i) {
        if (!members[i]) continue;
        Avatar* avatar = avatarOf(members[i]);
        if (avatar == nullptr) continue;
        avatar->setScale(Config::BIG_TOWER_OBJECT_SCALE);
        // Relative to the holder at x 384, the three places are -200, 0 and 200, which are 184,
        // 384 and 584 in the art.
        avatar->setPosition(200.f * float(i - 1), 0.f);
        holder->addChild(avatar, 0, i);
    }
    art->addChild(holder, EVENT_Z, EVENT_TAG);
}

void Room::addFlickView(int direction, bool withText) {
    if (!art) return;
    TutorialNavi* navi = TutorialNavi::create(direction, withText);
    if (navi == nullptr) {
        platform::log(platform::Priority::Warn, "room", "no swipe hint for direction %d", direction);
        return;
    }
    navi->setPosition(384.f, 328.f);
    // The hint takes the event tag although it lies at the guide level, so exitEvent removes it
    // and getEnemyEvent returns it while it shows.
    art->addChild(navi, GUIDE_Z, EVENT_TAG);
}

void Room::addFigureEvent(int monsterId, int event) {
    // The figure is set up as a group of one enemy, so it replaces the current event and stands in
    // the middle of the holder.
    std::vector<int> ids{monsterId};
    setEnemyNode(ids, Config::BIG_TOWER_OBJECT_SCALE, true);
    engine::Node* holder = getEnemyEvent();
    // With one id setEnemyNode makes a holder whenever there is an art, so null here means that
    // the room has none.
    if (holder == nullptr) return;
    if (ScreenButton* area = tapArea(engine::Rect(0.f, 0.f, 160.f, 120.f), event, engine::Size(250.f, 400.f))) {
        // As a child of the holder, the area leaves together with the figure. The holder is at
        // (384, 228), so the area is centred on (384, 378) in the art, and its collider of 250 by
        // 400 covers x 259 to 509 and y 178 to 578.
        area->setPosition(0.f, 150.f);
        holder->addChild(area);
    }
}

namespace {

// The figure of a shop keeper or buyer: "assets_monster_id" of the JSON in data "current".
int figureOf(const RoomModel& model, int fallback) {
    std::string current = model.getDumpData("current");
    // The second source is read only when the first is empty. Text that is there but malformed
    // does not lead to it, and ends in the fallback figure.
    if (current.empty()) current = model.getStringData("current");
    JsonDoc doc(current);
    json_t* id = doc.member("assets_monster_id");
    // A missing id, a number written as a string, zero and negative values all give the fallback.
    return json_is_integer(id) && json_integer_value(id) > 0 ? static_cast<int>(json_integer_value(id)) : fallback;
}

}  // namespace

void Room::addShopEvent(std::shared_ptr<RoomModel> model) {
    addFigureEvent(model ? figureOf(*model, kShopMonster) : kShopMonster, EVENT_SHOP);
}

void Room::addBuyerEvent(std::shared_ptr<RoomModel> model) {
    // A buyer posts the same event as a shop keeper, so a listener cannot tell the two apart by
    // the event number.
    addFigureEvent(model ? figureOf(*model, kBuyerMonster) : kBuyerMonster, EVENT_SHOP);
}

void Room::addPorterEvent(std::shared_ptr<RoomModel> model) {
    (void)model;
    addFigureEvent(kPorterMonster, EVENT_PORTER);
}

void Room::addSpaEvent() {
    if (!art) return;
    // The spa is made before its holder, so a failure leaves no empty holder on the art under the
    // event tag.
    Spa* spa = Spa::create();
    if (spa == nullptr) return;
    ViewBase* holder = ViewBase::create();
    holder->setPosition(384.f, 196.f);
    holder->addChild(spa);
    art->addChild(holder, EVENT_Z, EVENT_TAG);
}

void Room::addMural(int muralId) {
    if (!art) return;
    auto mural = MasterMuralModel::create(muralId);
    // The id is compared as well, so a model that comes back with another id counts as not found.
    if (!mural || mural->getId() != muralId) {
        platform::log(platform::Priority::Warn, "room", "no mural %d", muralId);
        return;
    }
    engine::Sprite* sprite = engine::Sprite::create(
        AssetPathLookup::getAssetPath("image/dungeon/mural/mural" + std::to_string(mural->getMuralFileName()) + ".png"));
    sprite->setPosition(384.f, 560.f);
    art->addChild(sprite, EVENT_Z, EVENT_TAG);
}

void Room::addDuelAvatarEvent(std::shared_ptr<DuelFighterInfoModel> fighter) {
    // Meant to be called once for each fighter: the first call makes the shared holder and the
    // later ones add to it.
    if (!fighter) return;
    addDuelAvatar(fighter, fighter->getPlayerModel());
}

void Room::addDuelAvatar(const std::shared_ptr<DuelFighterInfoModel>& fighter, std::shared_ptr<PlayerModel> player) {
    if (!art || !player) return;
    // Whatever node has the event tag is taken as the holder. An event of another kind has to be
    // gone before the first fighter, or the avatars would become its children.
    engine::Node* holder = art->getChildByTag(EVENT_TAG);
    if (holder == nullptr) {
        holder = ViewBase::create();
        holder->setPosition(384.f, 228.f);
        art->addChild(holder, EVENT_Z, EVENT_TAG);
    }
    const int id = fighter->getFighterId();
    // Fighter 0 gets slot 1 in the middle (x 0), fighter 2 slot 2 on the right (x 200), and any
    // other id, such as 1, slot 0 on the left (x -200).
    const int slot = id == 0 ? 1 : (id == 2 ? 2 : 0);
    Avatar* avatar = avatarOf(player);
    if (avatar == nullptr) return;
    avatar->setScale(Config::BIG_TOWER_OBJECT_SCALE);
    avatar->setPosition(200.f * float(slot) - 200.f, 0.f);
    // The slot is also the tag, so getAvatarEvent, which looks for tag 0, finds the fighter on the
    // left and not fighter 0.
    holder->addChild(avatar, 0, slot);
}

void Room::addGraveEvent(std::shared_ptr<RoomModel> model) {
    (void)model;
    if (!art) return;
    engine::Sprite* grave = engine::Sprite::create(AssetPathLookup::getAssetPath("image/dungeon/common/grave.png"));
    grave->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    grave->setPosition(384.f, 340.f);
    if (bigTower) grave->setScale(grave->getScale() * Config::BIG_TOWER_OBJECT_SCALE);
    art->addChild(grave, EVENT_Z, EVENT_TAG);
    if (ScreenButton* area = tapArea(engine::Rect(0.f, 0.f, 160.f, 120.f), EVENT_GRAVE, engine::Size(520.f, 580.f))) {
        // The area is a child of the art and not of the grave, so the big tower scale does not
        // change it. Its collider of 520 by 580 covers x 124 to 644 and y 130 to 710.
        area->setPosition(384.f, 420.f);
        art->addChild(area, GUIDE_Z);
    }
}

// --- enemies ---------------------------------------------------------------------------------

void Room::setEnemyNode(std::vector<int>& monsterIds, float scale, bool shadowVisible) {
    if (!art) return;
    // The old event goes before the count is tested, so an empty list clears the room's event,
    // whatever kind it was.
    art->removeChildByTag(EVENT_TAG, true);
    const int n = static_cast<int>(monsterIds.size());
    if (n == 0) return;
    ViewBase* holder = ViewBase::create();
    holder->setPosition(kEnemyHolderAt);
    // The middle slot, rounded to the left for an even count: 0 for one or two enemies, 1 for
    // three or four, 2 for five.
    const int middle = static_cast<int>(std::ceil(n / 2.0)) - 1;
    // Slots are 200 apart and centred on the holder: -100 and 100 for two enemies, -200, 0 and 200
    // for three.
    auto slotX = [n](int k) { return 200.f * float(k) - 100.f * float(n - 1); };
    const bool bossBackground = raidRoof && DungeonManager::getInstance()->getRequireBossBackground();
    int nextSlot = 0;
    for (int i = 0; i < n; ++i) {
        Enemy* enemy = Enemy::create();
        if (enemy == nullptr) continue;
        enemy->setMonsterId(monsterIds[static_cast<size_t>(i)]);
        enemy->setScale(enemy->getScale() * scale);
        enemy->setShadowVisible(shadowVisible);
        // The first id leads the group: it takes the middle slot and z 1, which draws it over the
        // others at z 0. Without a shadow it also stands 150 lower.
        if (i == 0) {
            enemy->setPosition(slotX(middle), shadowVisible ? 0.f : -150.f);
            if (bossBackground) {
                for (const char* name : {"main", "shadow"}) {
                    // Global Z outranks the order in the node tree, so -1 puts these parts behind
                    // everything drawn at the default 0.
                    if (engine::Node* part = enemy->getChildByName(name)) part->setGlobalZOrder(-1.f);
                }
            }
            holder->addChild(enemy, 1, 0);
            continue;
        }
        // The others fill the slots from the left and step over the leader's. Ids a, b, c stand as
        // b, a, c; ids a, b, c, d stand as b, a, c, d.
        if (nextSlot == middle) ++nextSlot;
        enemy->setPosition(slotX(nextSlot), 0.f);
        ++nextSlot;
        // The tag is the index in monsterIds, which marshalEnemyNode matches against. If an enemy
        // after the first cannot be made, its tag stays unused but the next one takes its slot.
        holder->addChild(enemy, 0, i);
    }
    art->addChild(holder, EVENT_Z, EVENT_TAG);
}

engine::Node* Room::getEnemyEvent() const {
    // Despite the name, this returns whichever object has the event tag, be it a box, a board or a
    // hint. Callers that need a certain type cast the result and test it.
    return art ? art->getChildByTag(EVENT_TAG) : nullptr;
}

void Room::marshalEnemyNode(int index) {
    // The same condition under which setEnemyNode gives the leader a global Z; the order is then
    // left as it was built.
    if (raidRoof && DungeonManager::getInstance()->getRequireBossBackground()) return;
    engine::Node* holder = getEnemyEvent();
    if (holder == nullptr) {
        platform::log(platform::Priority::Warn, "room", "marshalEnemyNode without enemies");
        return;
    }
    // The loop works on a copy because reorderChild may change the holder's own list. An index
    // that matches no tag puts all the children back to z 0.
    const std::vector<engine::Node*> children = holder->getChildren();
    for (engine::Node* child : children) holder->reorderChild(child, child->getTag() == index ? 1 : 0);
}

void Room::changeEnemyToDropTreasureEvent(std::shared_ptr<RoomModel> model) {
    if (!model || !art) return;
    const RoomType type = model->getType();
    // Both roof boss types, and rooms without an item, keep their enemies on the art, and the
    // model is not changed.
    if (type == ROOM_TYPE_ROOF_BOSS || type == ROOM_TYPE_ROOF_SEQ_BOSS || model->getIntData("item_id") < 1) return;
    art->removeChildByTag(EVENT_TAG, true);
    // The model is shared, so its other holders see an item room from here on, too.
    model->setType(ROOM_TYPE_ITEM);
    addTreasure(Treasure::STATE_DROP, false);
    if (auto counters = DungeonManager::getInstance()->getAchievementAggregator()) counters->setEnemyDropTrasure();
}

// --- other event access ----------------------------------------------------------------------

void Room::exitEvent() {
    // Only the node with the event tag goes. The finger, the detail button, the magic circle and
    // the balloon have tags of their own and stay.
    if (art) art->removeChildByTag(EVENT_TAG, true);
}

Avatar* Room::getAvatarEvent() const {
    engine::Node* event = getEnemyEvent();
    // The first enemy of a group also has tag 0; the cast turns it into null, so an enemy is never
    // returned as an avatar.
    return event != nullptr ? dynamic_cast<Avatar*>(event->getChildByTag(0)) : nullptr;
}

void Room::actionAvatar() {
    if (Avatar* avatar = getAvatarEvent()) avatar->setState(kAvatarHello, false);
}

void Room::openTreasureBox() {
    auto* box = dynamic_cast<Treasure*>(getEnemyEvent());
    if (box == nullptr) {
        platform::log(platform::Priority::Warn, "room", "openTreasureBox without a treasure box");
        return;
    }
    // Opening goes through the box's press handler, while closeTreasureBox sets the state
    // directly.
    box->onPress(false);
}

void Room::closeTreasureBox() {
    auto* box = dynamic_cast<Treasure*>(getEnemyEvent());
    if (box == nullptr) {
        platform::log(platform::Priority::Warn, "room", "closeTreasureBox without a treasure box");
        return;
    }
    box->setState(Treasure::STATE_CLOSE);
}

void Room::circleOn(bool red) {
    auto* circle = art ? dynamic_cast<MagicCircle*>(art->getChildByTag(MAGIC_CIRCLE_TAG)) : nullptr;
    if (circle == nullptr) {
        platform::log(platform::Priority::Warn, "room", "circleOn without a magic circle");
        return;
    }
    circle->animAction(nullptr, red);
}

void Room::circleOff() {
    auto* circle = art ? dynamic_cast<MagicCircle*>(art->getChildByTag(MAGIC_CIRCLE_TAG)) : nullptr;
    if (circle == nullptr) {
        platform::log(platform::Priority::Warn, "room", "circleOff without a magic circle");
        return;
    }
    circle->animOut();
}

// --- guides and labels -----------------------------------------------------------------------

void Room::addNaviFinger(const engine::Vec2& at) {
    if (!art) return;
    engine::Sprite* finger = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/navi_finger.png"));
    // The anchor lies near the upper left of the picture, so this point, and not the centre, is
    // what stands at `at`; the scale works around it as well.
    finger->setAnchorPoint(engine::Vec2(0.22f, 0.87f));
    finger->setScale(0.6f);
    finger->setPosition(at);
    art->addChild(finger, GUIDE_Z, NAVI_FINGER_TAG);
    // Each round moves the finger by (5, -10) in half a second and then jumps back. moveBy is
    // relative, so without the reset the finger would drift further away every round.
    finger->runAction(act::repeatForever(act::sequence(
        {act::ease(engine::EaseKind::QuadOut, act::moveBy(0.5f, engine::Vec2(5.f, -10.f))), act::setPosition(at)})));
}

void Room::addForceTreasureOpenGuide() {
    engine::Node* box = getEnemyEvent();
    if (box == nullptr) return;
    // Relative to the box, which puts the finger at (439, 188) for a box from addTreasure. Without
    // an event no finger is added.
    addNaviFinger(box->getPosition() + engine::Vec2(55.f, 0.f));
}

void Room::hideNaviFinger() {
    if (!art) return;
    // The finger is only hidden; it stays on the art under its tag.
    if (engine::Node* finger = art->getChildByTag(NAVI_FINGER_TAG)) finger->setVisible(false);
}

void Room::addDetailGlass() {
    if (!art) return;
    CommonButton* button = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_detail.png"), EVENT_DETAIL);
    if (button == nullptr) return;
    button->setGlobal(true);
    button->setPosition(bigTower ? engine::Vec2(476.f, 460.f) : engine::Vec2(486.f, 510.f));
    art->addChild(button, GUIDE_Z, DETAIL_BUTTON_TAG);
}

void Room::addSuggestEquipLabel() {
    if (!art) return;
    // Clears an earlier label first, so repeated calls leave a single one. The label has no tag,
    // and the member is the only way to reach it later.
    removeSuggestEquipLabel();
    suggestEquipLabel = EdgeLabel::create(MasterTextLookup::gameText("txt_suggest_equip"), 46.f);
    if (suggestEquipLabel == nullptr) return;
    suggestEquipLabel->setPosition(384.f, 500.f);
    suggestEquipLabel->setMainColor(engine::Rgb(255, 255, 255));
    suggestEquipLabel->setEdgeColor(engine::Rgb(0, 0, 0));
    art->addChild(suggestEquipLabel, GUIDE_Z);
}

void Room::removeSuggestEquipLabel() {
    if (suggestEquipLabel == nullptr) return;
    suggestEquipLabel->removeFromParent(true);
    // The art owned the label, so the pointer may be dead after the removal. Null also makes a
    // second call do nothing.
    suggestEquipLabel = nullptr;
}

engine::Node* Room::getBoardScreenButton() {
    ScreenButton* button = tapArea(engine::Rect(0.f, 0.f, 220.f, 240.f), EVENT_BOARD, engine::Size(220.f, 240.f));
    // The position is meant for a parent in art coordinates, as in addRoomBoard. The collider then
    // covers x 294 to 514 and y 208 to 448. The caller adds the button to its parent.
    if (button != nullptr) button->setPosition(404.f, 328.f);
    return button;
}

}  // namespace tovra
