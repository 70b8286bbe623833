// The home scene's construction per tower kind, its node tree, wallet and accessors.
#include "screen/home/HomeScene.h"

#include <cerrno>
#include <cstdlib>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/SE.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/EventScheduleManager.h"
#include "manager/ImageCacheManager.h"
#include "manager/ScenarioManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterEventModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterInvitationRewardModel.h"
#include "model/DecorationModel.h"
#include "model/GameEnvironmentModel.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "model/UserTowersModel.h"
#include "platform/audio/Sound.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/HomeMainState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/MoneyPanel.h"
#include "ui/ScreenButton.h"
#include "ui/UseGemPanel.h"
#include "view/Avatar.h"
#include "view/Balloon.h"
#include "view/FieldScrollNode.h"
#include "view/NoticeBoard.h"
#include "view/Shop.h"
#include "view/SocialProfileBalloon.h"
#include "view/Tower.h"
#include "view/Warpzone.h"

namespace tovra {

namespace {

// Image cache kinds of the pictures the home loads.
constexpr int CACHE_TYPE_DECORATION = 1;
constexpr int CACHE_TYPE_EVENT = 5;

// Fill of the four squares at the back of the sky node; the sky strip picture is laid over them in
// buildSky.
constexpr engine::Rgb SKY_SQUARE{43, 149, 230};
// The personal tower's y in the field. The scroll height in initPersonalTower is computed from the
// same constant, so moving the tower here also moves the scroll limit.
constexpr float TOWER_Y = -300.f;

// Can return null when the sprite can't be created, so callers test the result before placing or
// adding it.
engine::Sprite* picture(const std::string& name) { return engine::Sprite::create(AssetPathLookup::getAssetPath(name)); }

// Builds a plain coloured square without loading a picture: the texture rectangle gives the sprite
// its size and the colour its fill.
engine::Sprite* square(float size, const engine::Rgb& colour) {
    engine::Sprite* sprite = engine::Sprite::create();
    if (sprite) {
        sprite->setTextureRect(engine::Rect(0.f, 0.f, size, size));
        sprite->setColor(colour);
    }
    return sprite;
}

// Four 1024 x 1024 squares stacked from y 0 to 3072 (centres).
void addSquares(engine::Node* parent, const engine::Rgb& colour) {
    // With centres 1024 apart the squares meet edge to edge. In the parent's coordinates they
    // cover y from -512 (half a square below the first centre) to 3584 (3072 + 512).
    for (int i = 0; i < 4; ++i) {
        if (engine::Sprite* s = square(1024.f, colour)) {
            s->setPosition(engine::Vec2(0.f, 1024.f * float(i)));
            parent->addChild(s, 0);
        }
    }
}

// A tap area posting `event` with a collider of its own rectangle around its place.
ScreenButton* tapArea(float width, float height, int event) {
    // The collider is set to the same size as the rectangle, so both take their size from the two
    // parameters. The caller positions the button and picks its parent, which decides what it
    // moves with.
    ScreenButton* button = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, engine::Rect(0.f, 0.f, width, height), event, 0);
    if (button) {
        button->setIsColliderFromParentPos(true);
        button->setColliderSize(engine::Size(width, height));
    }
    return button;
}

// Two copies of a strip side by side, the second at the first's width.
engine::Node* twoStrips(const std::string& name, float* width) {
    engine::Node* node = engine::Node::create();
    *width = 0.f;
    // The width is read from the picture itself and also tells the caller how far the strip may be
    // shifted. If the picture can't be created, the node stays empty and the width stays 0, which
    // initPersonalTower's placement copes with.
    for (int i = 0; i < 2 && node; ++i) {
        engine::Sprite* s = picture(name);
        if (!s) continue;
        s->setAnchorPoint(engine::Vec2(0.f, 0.f));
        *width = s->getContentSize().width;
        s->setPosition(engine::Vec2(*width * float(i), 0.f));
        node->addChild(s);
    }
    return node;
}

// Shared last step of the scene factories. A layer that failed to initialise gives a null scene
// instead of an empty one; otherwise the layer goes through ScreenManager::createLayer before it
// is added.
engine::Scene* wrap(HomeScene* layer) {
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->addChild(ScreenManager::getInstance()->createLayer(layer));
    return scene;
}

}  // namespace

// No owner model is passed, and init takes that as the mark of a tower that isn't another
// player's. The uid still matters: it fixes the horizontal view of the background.
engine::Scene* HomeScene::createScene(MoveType moveType) {
    return wrap(create(TOWER_TYPE_PLAYER, UserDataManager::getInstance()->getUid(), moveType, nullptr, {},
                       MOVE_EVENT_NONE, 0));
}

// The owner model is what makes this another player's tower. With a null owner, init leaves
// otherTower_ false and the passed decorations are not used, even though ownerId is someone
// else's.
engine::Scene* HomeScene::createOtherTowerScene(const std::string& ownerId, MoveType moveType,
                                                std::shared_ptr<TowerOwnerModel> owner,
                                                std::vector<std::shared_ptr<DecorationModel>> decorations,
                                                MoveEventType moveEvent) {
    return wrap(create(TOWER_TYPE_PLAYER, ownerId, moveType, std::move(owner), std::move(decorations), moveEvent, 0));
}

// Scenes without an owner pass an empty id, which ownerNumber turns into 0, so direction_ starts
// as 1 until startRootState overrides it for some types.
engine::Scene* HomeScene::createUndergroundScene(MoveType moveType) {
    return wrap(create(TOWER_TYPE_UNDERGROUND, "", moveType, nullptr, {}, MOVE_EVENT_NONE, 0));
}

engine::Scene* HomeScene::createCentralTowerScene(MoveType moveType) {
    return wrap(create(TOWER_TYPE_CENTRAL, "", moveType, nullptr, {}, MOVE_EVENT_NONE, 0));
}

// The event id ends up in eventTowerId_, from which the height, the event master data, the
// exterior, the boss figure and the root state are looked up. The other factories pass 0.
engine::Scene* HomeScene::createEventTowerScene(int eventId, MoveType moveType, MoveEventType moveEvent) {
    return wrap(create(TOWER_TYPE_EVENT, "", moveType, nullptr, {}, moveEvent, eventId));
}

engine::Scene* HomeScene::createDuelTowerScene(MoveType moveType, MoveEventType moveEvent) {
    return wrap(create(TOWER_TYPE_DUEL, "", moveType, nullptr, {}, moveEvent, 0));
}

// The type goes through unchecked. initPersonalTower and startRootState treat values from
// TOWER_TYPE_GOLDEN upwards as bonus towers, so the order of the enum matters to them.
engine::Scene* HomeScene::createBonusTowerScene(TowerType type, MoveType moveType, MoveEventType moveEvent) {
    return wrap(create(type, "", moveType, nullptr, {}, moveEvent, 0));
}

HomeScene* HomeScene::create(TowerType type, const std::string& ownerId, MoveType moveType,
                             std::shared_ptr<TowerOwnerModel> owner,
                             std::vector<std::shared_ptr<DecorationModel>> decorations, MoveEventType moveEvent,
                             int eventId) {
    // The lambda moves owner and decorations out of this function's parameters, so it can hand
    // them on only once; a second call would pass an empty owner and list.
    return engine::twoPhaseCreate(new HomeScene(), [&](HomeScene* s) {
        return s->init(type, ownerId, moveType, std::move(owner), std::move(decorations), moveEvent, eventId);
    });
}

HomeScene::~HomeScene() {
    decorations_.clear();
    towerOwnerInfo_.reset();
}

// Ids below 1 skip the master lookup. Both they and ids without a master entry get the default
// player with avatar 1, so callers can pass an unset or unparsable id.
std::shared_ptr<PlayerModel> HomeScene::characterPlayer(int characterId) {
    auto character = characterId >= 1 ? MasterCharactorModel::create(characterId) : nullptr;
    return character ? PlayerModel::createFromCharactorModel(character) : PlayerModel::createWithAvatar(1);
}

// Reads the leading decimal digits of an id: "1234" gives 1234, "12ab" gives 12, and an empty or
// non-numeric id gives 0. The result seeds the background placement and also serves to parse a
// character id.
std::int64_t HomeScene::ownerNumber(const std::string& ownerId) {
    // strtoll sets errno on overflow but doesn't clear it on success, so an old ERANGE would make
    // a good number look out of range.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(ownerId.c_str(), &end, 10);
    // An end pointer still at the start means no digit was read. An overflowing id also gives 0
    // rather than the clamped limit that strtoll returns.
    if (end == ownerId.c_str() || errno == ERANGE) return 0;
    return value;
}

// Remainder that is never negative, in the range 0 to modulus - 1: 250 with modulus 100 gives 50,
// and -30 gives 70, because % keeps the sign of k and the modulus is then added.
std::int64_t HomeScene::placementOffset(std::int64_t k, std::int64_t modulus) {
    // Guards the division. A strip picture that failed to load has width 0, so the modulus becomes
    // 2 * 0 - 800 = -800 and the offset is simply 0.
    if (modulus < 1) return 0;
    const std::int64_t r = k % modulus;
    return r < 0 ? r + modulus : r;
}

// Stores all parameters first, since the builders below read them from the members. Then come the
// field, scroll node and UI layer, the tower, the props, buttons and wallet, and last the root
// state that runs on top of them.
bool HomeScene::init(TowerType type, const std::string& ownerId, MoveType moveType,
                     std::shared_ptr<TowerOwnerModel> owner,
                     std::vector<std::shared_ptr<DecorationModel>> decorations, MoveEventType moveEvent,
                     int eventId) {
    if (!SceneBase::init(true)) return false;
    type_ = type;
    ownerId_ = ownerId;
    moveType_ = moveType;
    towerOwnerInfo_ = std::move(owner);
    // Tests the member, not the parameter, which is empty after the move above.
    otherTower_ = towerOwnerInfo_ != nullptr;
    decorations_ = std::move(decorations);
    moveEvent_ = moveEvent;
    eventTowerId_ = eventId;

    // The full rectangle can start away from 0,0, so the sky takes both its size and its origin.
    // At depth -1 it stays behind the field.
    const engine::Rect full = ScreenManager::getInstance()->getFullScreenRect();
    if (engine::LayerColor* sky = engine::LayerColor::create(engine::Rgba(ColorCode::DEFAULT_SKY, 255))) {
        sky->setContentSize(full.size);
        sky->setPosition(full.origin);
        addChild(sky, -1);
    }
    auto environment = UserDataManager::getInstance()->getGameEnvironmentModel();
    // Without an environment model the flag is false.
    isFadeHome_ = environment && environment->getIsFadeHome();

    ViewBase* field = ViewBase::create();
    fieldScroll_ = FieldScrollNode::create();
    ViewBase* ui = ViewBase::create();
    // The builders below use the field, the scroll node and the UI layer without testing them, so
    // init gives up here if one is missing.
    if (!field || !fieldScroll_ || !ui) return false;
    field->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    field->setPosition(engine::Vec2(320.f, 480.f));
    addChild(field, 0, TAG_FIELD);
    fieldScroll_->setContentSize(full.size);
    // The scroll node is a sibling of the field and drives it as its target. Its scroll height
    // isn't known yet; the tower builders set it once the tower has its blocks.
    fieldScroll_->setTarget(field);
    addChild(fieldScroll_, 1);
    // Depth 9000 keeps the UI layer over the field and the scroll node, yet under the black cover
    // at 10000 and the login title picture at 10001.
    addChild(ui, 9000, TAG_UI);

    buildSky();
    // An empty holder between the sky at depth 1 and the far tower at 15. It is made here because
    // both tower builders need it, while each makes its own front cloud holder.
    if (engine::Node* back = engine::Node::create()) field->addChild(back, 10, TAG_BACK_CLOUDS);

    const std::int64_t k = ownerNumber(ownerId_);
    // Splits players evenly by the last two digits of their number: 1220 gives 20 and so 1, 1250
    // gives 50 and so -1. It must be set before initPersonalTower, which uses it to pick the far
    // tower's side.
    direction_ = placementOffset(k, 100) < 50 ? 1 : -1;
    if (type_ == TOWER_TYPE_CENTRAL) {
        initCentralTower();
    } else {
        initPersonalTower();
    }
    buildCommonProps();
    buildInvitationAvatar();
    buildButtons();
    buildWallet();
    // Comes after the builders, so the tower, board, buttons and panels are already in the tree
    // when the root state starts.
    startRootState();
    // After the duel tower's clearing the fireworks bring the clouds back themselves.
    if (moveEvent_ != MOVE_EVENT_DUEL_CLEARED) resetClouds(true);
    scheduleUpdate();
    UserDataManager::getInstance()->loadBigMaster();
    return true;
}

// Adds three layers: the sky itself at the back, a white tint and a fade strip. The last two start
// transparent and are kept in members so that they can be changed later without a tag lookup.
void HomeScene::buildSky() {
    engine::Node* field = getFieldNode();
    const bool central = type_ == TOWER_TYPE_CENTRAL;
    skyNode_ = engine::Node::create();
    if (skyNode_) {
        skyNode_->setPosition(engine::Vec2(0.f, -290.f));
        addSquares(skyNode_, SKY_SQUARE);
        if (engine::Sprite* sky = picture("image/home/common/home_sky.png")) {
            sky->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            sky->setScaleX(400.f);
            // Depth 1 puts the stretched strip over the plain squares, which are added at depth 0
            // and fill the height above it.
            skyNode_->addChild(sky, 1);
        }
        field->addChild(skyNode_, 1);
    }
    skyTint_ = engine::Node::create();
    if (skyTint_) {
        // White squares leave a colour set on the node unaltered, because cascading multiplies the
        // node's colour with the child's own.
        addSquares(skyTint_, ColorCode::WHITE);
        // The tint starts transparent; its squares follow its opacity and colour.
        skyTint_->setCascadeColorEnabled(true);
        skyTint_->setCascadeOpacityEnabled(true);
        skyTint_->setOpacity(0);
        // Outside the central tower the shift of 512 makes the lowest square start at field y 0
        // and the stack end at 4096. At the central tower the stack covers -512 to 3584.
        skyTint_->setPosition(engine::Vec2(0.f, central ? 0.f : 512.f));
        // At 31 the tint lies just over the central tower, which has depth 30. Elsewhere 25 puts
        // it over the far tower and mountains but behind the grass, the road and the tower.
        field->addChild(skyTint_, central ? 31 : 25);
    }
    skyFade_ = picture("image/home/common/home_sky_fade.png");
    if (skyFade_) {
        skyFade_->setScaleX(2000.f);
        skyFade_->setColor(ColorCode::WHITE);
        skyFade_->setOpacity(0);
        // The central tower keeps the node but hides it, so getSkyFade still returns it there.
        // Elsewhere the anchor at the top edge makes the strip hang down from its position.
        if (central) {
            skyFade_->setVisible(false);
        } else {
            skyFade_->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        }
        field->addChild(skyFade_, 25);
    }
}

// Builds the field for all types except the central tower: first the height and block count, then
// the background from back to front, then the tower and what depends on it.
void HomeScene::initPersonalTower() {
    engine::Node* field = getFieldNode();
    UserDataManager* user = UserDataManager::getInstance();
    // A missing towers model counts as height 0 instead of failing, as for a tower not yet begun.
    auto currentOf = [user](int type, int id) {
        auto towers = user->getUserTowersModel(type, id);
        return towers ? towers->getCurrentHeight() : 0;
    };
    if (type_ == TOWER_TYPE_DUEL) {
        towerHeight_ = currentOf(TOWER_TYPE_DUEL, 0);
    } else if (type_ == TOWER_TYPE_PLAYER) {
        // Another player's height comes from the owner model handed to the scene; the user's own
        // comes from the local user data.
        towerHeight_ = otherTower_ ? towerOwnerInfo_->getMaxHeight() : user->getTowerHeight();
    } else if (type_ >= TOWER_TYPE_GOLDEN) {
        towerHeight_ = currentOf(type_, 0);
    } else if (type_ == TOWER_TYPE_EVENT) {
        towerHeight_ = currentOf(TOWER_TYPE_EVENT, eventTowerId_);
    }
    // Integer division: floors that don't fill a whole block are not shown as one.
    int blocks = towerHeight_ / Config::FLOOR_SEPARATE_NORMAL;
    // A tower that has just grown is first built one block short of its stored height.
    // towerHeight_ itself keeps the full value.
    if (moveEvent_ == MOVE_EVENT_TOWER_GROWN) blocks -= 1;

    // The far tower: its pieces first, the top drawn over them.
    engine::Node* farTower = engine::Node::create();
    // Ties the far tower's height to the real one, with a minimum: 7 blocks give 3, 8 give 4, 20
    // give 10. The loop runs down to 0 inclusive, so one more sprite than this number is made.
    const int pieces = blocks < 8 ? 3 : blocks / 2;
    // Runs from the highest piece down. Siblings of equal depth are drawn in the order they were
    // added, so each piece covers the lower edge of the one above it.
    for (int i = pieces; i >= 0 && farTower; --i) {
        engine::Sprite* piece = picture("image/home/common/bigtower02.png");
        if (!piece) continue;
        piece->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        // Each step is 7 less than the picture's height, so neighbouring pieces overlap by 7 and
        // no gap shows. The lowest piece starts at y 289.
        piece->setPosition(engine::Vec2(0.f, float(i) * (piece->getContentSize().height - 7.f) + 289.f));
        farTower->addChild(piece);
    }
    // Despite its variable name this picture stands at y 0, under the lowest piece at 289. Being
    // added last, it is drawn over the pieces where they overlap.
    if (engine::Sprite* top = picture("image/home/common/bigtower01.png"); top && farTower) {
        top->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        farTower->addChild(top);
    }

    float mountainWidth = 0.f;
    float grassWidth = 0.f;
    engine::Node* mountains = twoStrips("image/home/common/home_mountain.png", &mountainWidth);
    engine::Node* fog = engine::Node::create();
    engine::Node* grass = twoStrips("image/home/common/home_grassland.png", &grassWidth);

    // Horizontal placement: every player's home has its own fixed view.
    float mountainX = -400.f, grassX = -400.f, farX = 300.f;
    const std::int64_t k = ownerNumber(ownerId_);
    if (type_ == TOWER_TYPE_PLAYER) {
        // The modulus keeps x from -400 covered to 400 on the right. With a strip width of 1000 it
        // is 1200: number 2500 gives offset 100 and x -500, and the largest offset, 1199, gives x
        // -1599, where the 2000 wide pair still ends at 401.
        mountainX = float(-400 - placementOffset(k, std::int64_t(2 * mountainWidth - 800)));
        grassX = float(-400 - placementOffset(k, std::int64_t(2 * grassWidth - 800)));
        // The distance from the centre is 200 to 399, so the far tower never stands straight
        // behind the player's tower at x 0. Number 1210 gives 10 + 200 to the right, 1250 gives 50
        // + 200 to the left.
        farX = float(direction_ * (placementOffset(k, 200) + 200));
    } else if (type_ == TOWER_TYPE_UNDERGROUND || type_ == TOWER_TYPE_EVENT || type_ >= TOWER_TYPE_GOLDEN) {
        // These types have no owner number to vary the view, so they use fixed places; what isn't
        // set here keeps the defaults above.
        grassX = -800.f;
        farX = -300.f;
    } else if (type_ == TOWER_TYPE_DUEL) {
        mountainX = -800.f;
    }
    if (farTower) {
        farTower->setPosition(engine::Vec2(farX, -80.f));
        // The depths in this method set what hides what: far tower 15, mountains 20, fog 25, grass
        // 30, road 31, tower base 35, shop base 40, cloud shadows 45, tower 50, front clouds 55.
        field->addChild(farTower, 15);
    }
    if (mountains) {
        mountains->setPosition(engine::Vec2(mountainX, -185.f));
        field->addChild(mountains, 20);
    }
    // The fog node is added empty; its tag is how it can be found and filled later.
    if (fog) field->addChild(fog, 25, TAG_FOG);
    if (grass) {
        grass->setPosition(engine::Vec2(grassX, -395.f));
        field->addChild(grass, 30);
    }
    if (engine::Sprite* road = picture("image/home/common/home_road.png")) {
        road->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        road->setPosition(engine::Vec2(20.f, -375.f));
        field->addChild(road, 31);
    }
    if (engine::Sprite* base = picture("image/home/common/tower_base.png")) {
        base->setPosition(engine::Vec2(0.f, -290.f));
        field->addChild(base, 35);
    }
    if (engine::Sprite* shopBase = picture("image/home/common/shop_base.png")) {
        // Same place as the shop itself in buildCommonProps, so the two must be moved together.
        shopBase->setPosition(engine::Vec2(230.f, -280.f));
        field->addChild(shopBase, 40, TAG_SHOP_BASE);
    }
    if (engine::Node* shadows = engine::Node::create()) field->addChild(shadows, 45, TAG_CLOUD_SHADOWS);

    Tower* tower = Tower::create(type_, int(type_));
    if (tower) {
        // The block count must be set before decorateTower reads it back and before getHeight is
        // used for the scroll range.
        tower->setTowerCount(blocks);
        tower->setPosition(engine::Vec2(0.f, TOWER_Y));
        field->addChild(tower, 50, TAG_TOWER);
        decorateTower(tower);
        // The constants add up to 380 (-300 + 480 + 120 + 80), so a tower 1000 high gives a scroll
        // height of 1380.
        fieldScroll_->setHeight(int(TOWER_Y + 480.f + tower->getHeight() + 120.f + 80.f));
        if (otherTower_) addOwnerFigure(tower);
    }
    // The boss stands on an event tower only once its height equals the event's maximum exactly.
    // Right after growth it isn't placed here, and an event without a character has none.
    if (type_ == TOWER_TYPE_EVENT && moveEvent_ != MOVE_EVENT_TOWER_GROWN) {
        auto event = MasterEventModel::create(eventTowerId_);
        if (event && event->getMaxTowerHeight() == towerHeight_ && event->getCharacterId() >= 1) {
            // Finds the tower through its tag in the field, so this must stay after the tower has
            // been added.
            addEventTowerBossAvatar(false);
        }
    }
    if (engine::Node* front = engine::Node::create()) field->addChild(front, 55, TAG_FRONT_CLOUDS);
    createBalloon();
    if (isMyTower()) {
        if (CommonButton* add = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_add.png"), EVENT_ADD_FLOOR)) {
            // The button is made even when the tower can't be extended yet, only hidden, so it can
            // be found by its tag and shown later.
            add->setVisible(ScenarioManager::getInstance()->checkExpandTowerHeight());
            add->setName("home.add-floor");
            field->addChild(add, 150, TAG_ADD_FLOOR);
        }
    }
}

// Puts pictures on the tower's blocks: the user's own decorations or those handed over with
// another player's tower, and for event towers one exterior for all blocks. Pictures that must be
// fetched arrive later through callbacks.
void HomeScene::decorateTower(Tower* tower) {
    std::vector<std::shared_ptr<DecorationModel>> list;
    if (isMyTower()) {
        list = UserDataManager::getInstance()->getDecorationModels();
    } else if (otherTower_) {
        list = decorations_;
    }
    // A picture may arrive after the tower is gone. The callbacks therefore hold a weak reference
    // and do nothing once it is empty.
    engine::Weak<Tower> weakTower(tower);
    // Makes one handler for each requested picture and adds it to the scene, which ties its
    // lifetime to the scene's. If none can be created, that picture is left out.
    auto handler = [this]() {
        AsyncSpriteHandler* h = AsyncSpriteHandler::create();
        if (h) addChild(h);
        return h;
    };
    for (const auto& decoration : list) {
        if (!decoration) continue;
        // Floor indexes in the models start at 1, those of the tower at 0: floor 1 becomes index
        // 0.
        const int index = decoration->getFloorIndex() - 1;
        const std::string exterior = decoration->getExterior();
        // A picture path wins over a preset. If that picture then arrives with an empty path, the
        // block stays as it is and the preset is not tried.
        if (!exterior.empty()) {
            if (AsyncSpriteHandler* h = handler()) {
                h->getAsync(exterior, CACHE_TYPE_DECORATION, [weakTower, index](const std::string& path) {
                    if (Tower* t = weakTower.get(); t && !path.empty()) t->setDecorationAt(index, path, true);
                });
            }
        } else if (decoration->getPresetId() >= 1) {
            // Presets are applied at once, so the plain pointer is enough here.
            tower->setDecorationAt(index, decoration->getPresetId());
        }
    }
    if (type_ != TOWER_TYPE_EVENT) return;
    auto event = MasterEventModel::create(eventTowerId_);
    if (!event) return;
    // Counted now and copied into the callback, so blocks added before the picture arrives don't
    // get it from this request.
    const int blocks = tower->getBlockCount();
    if (!event->getExteriorPath().empty()) {
        if (AsyncSpriteHandler* h = handler()) {
            h->getAsync(event->getExteriorPath(), CACHE_TYPE_EVENT, [weakTower, blocks](const std::string& path) {
                Tower* t = weakTower.get();
                if (!t || path.empty()) return;
                for (int i = 0; i < blocks; ++i) t->setDecorationAt(i, path, false);
            });
        }
    }
    if (!event->getWallpaperPath().empty()) {
        // Requested without a callback: this only gets the wallpaper into the image cache, and
        // nothing is drawn here.
        ImageCacheManager::getInstance()->getAsync(event->getWallpaperPath(), CACHE_TYPE_EVENT, nullptr, "");
    }
}

// Places the owner on top of their tower with a tap area. Called only when otherTower_ is set, so
// towerOwnerInfo_ isn't null here.
void HomeScene::addOwnerFigure(Tower* tower) {
    Avatar* avatar = Avatar::create();
    if (!avatar) return;
    auto player = towerOwnerInfo_->getPlayer();
    if (!player) player = PlayerModel::createWithAvatar(1);
    avatar->setModel(player, true);
    // The avatar joins the tower before its y is read for the balloon below.
    tower->setAvatar(avatar, false);
    if (ScreenButton* button = tapArea(100.f, 150.f, EVENT_OWNER_FIGURE)) {
        button->setPosition(engine::Vec2(0.f, 125.f));
        // As a child of the avatar, the tap area follows it wherever the tower puts it.
        avatar->addChild(button);
    }
    // The balloon appears only if the owner is in the cached list of the user's friends. It goes
    // into the field, not onto the avatar, at depth 1000 and so over the other props.
    if (auto friendModel = SocialManager::getInstance()->getMyGameFriendCache(player->getSocialId())) {
        if (SocialProfileBalloon* balloon = SocialProfileBalloon::create(friendModel, avatar->getPositionY() - 130.f, false)) {
            getFieldNode()->addChild(balloon, 1000);
        }
    }
}

// The central tower has a simpler field without far tower, fog, grass, road, shop base or
// add-floor button, so lookups of those tags give null here. The navigation finger exists only
// here.
void HomeScene::initCentralTower() {
    engine::Node* field = getFieldNode();
    if (engine::Sprite* mountain = picture("image/home/common/home_mountain.png")) {
        mountain->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        mountain->setPosition(engine::Vec2(0.f, -185.f));
        field->addChild(mountain, 2);
    }
    if (engine::Sprite* base = picture("image/home/tower/tower_3_base.png")) {
        base->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        base->setPosition(engine::Vec2(0.f, -385.f));
        field->addChild(base, 29);
    }
    // This height comes from the scenario's progress, not from the user's towers.
    towerHeight_ = ScenarioManager::getInstance()->getCentralTowerHeight();
    if (Tower* tower = Tower::create(TOWER_TYPE_CENTRAL, TOWER_TYPE_CENTRAL)) {
        // Five blocks are built beyond the reached height. The scroll height below takes their
        // height off again, so they extend the tower without extending the scroll range by the
        // same amount.
        tower->setTowerCount(towerHeight_ / Config::FLOOR_SEPARATE_NORMAL + 5);
        tower->createCloud();
        tower->setPosition(engine::Vec2(0.f, -63.f));
        field->addChild(tower, 30, TAG_TOWER);
        // The constants give 637 (-63 + 480 + 220). With blocks 100 high and 12 in all, a tower
        // height of 1200 would give 637 + 1200 - 500 = 1337.
        fieldScroll_->setHeight(int(-63.f + 480.f + tower->getHeight() - 5.f * float(tower->getBlockHeight()) + 220.f));
    }
    if (engine::Node* front = engine::Node::create()) field->addChild(front, 50, TAG_FRONT_CLOUDS);
    createBalloon();
    if (engine::Sprite* finger = picture("image/ui/navi_finger.png")) {
        // The anchor makes the position refer to a point near the picture's upper left corner, and
        // the scaling keeps that point in place.
        finger->setAnchorPoint(engine::Vec2(0.22f, 0.87f));
        finger->setScale(0.6f);
        finger->setPosition(engine::Vec2(80.f, -20.f));
        finger->setVisible(false);
        field->addChild(finger, 55, TAG_NAVI_FINGER);
    }
}

// Adds what all tower kinds share. The shop, hill, warp zone and board belong to the field and
// scroll with it; the title picture and the black cover sit on the scene and stay put.
void HomeScene::buildCommonProps() {
    engine::Node* field = getFieldNode();
    if (Shop* shop = Shop::create()) {
        shop->setPosition(engine::Vec2(230.f, -280.f));
        field->addChild(shop, 100, TAG_SHOP);
    }
    if (engine::Sprite* hill = picture("image/home/common/home_hill.png")) {
        hill->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        hill->setPosition(engine::Vec2(0.f, -905.f));
        field->addChild(hill, 200);
    }
    if (Warpzone* warp = Warpzone::create()) {
        warp->setPosition(engine::Vec2(0.f, -410.f));
        field->addChild(warp, 201, TAG_WARPZONE);
    }
    // Another player's tower has the type of a player tower too, so the type alone couldn't tell
    // the board whose it is; it gets its own board type.
    NoticeBoard* board = otherTower_ ? NoticeBoard::create(NoticeBoard::BoardType(NoticeBoard::BOARD_TYPE_OTHER), this)
                                     : NoticeBoard::create(type_, this);
    if (board) {
        board->setPosition(engine::Vec2(-305.f, -510.f));
        board->setScale(0.22f);
        field->addChild(board, 202, TAG_NOTICE_BOARD);
    }
    const engine::Rect full = ScreenManager::getInstance()->getFullScreenRect();
    // Only a login puts the title picture on top, and it has to lie above the black cover, hence
    // 10001 against 10000.
    if (moveType_ == MOVE_TYPE_LOGIN) {
        if (engine::Sprite* title = picture("image/title.png")) {
            title->setPosition(engine::Vec2(320.f, 480.f));
            addChild(title, 10001, TAG_TITLE_PICTURE);
        }
    }
    if (engine::Sprite* cover = engine::Sprite::create()) {
        cover->setTextureRect(engine::Rect(0.f, 0.f, full.size.width, full.size.height));
        cover->setColor(ColorCode::BLACK);
        cover->setPosition(engine::Vec2(320.f, 480.f));
        // Built hidden and found by its tag when the screen is to be covered.
        cover->setVisible(false);
        addChild(cover, 10000, TAG_BLACK_COVER);
    }
}

// Picks the character for the invitation figure and adds the figure and its tap area. The figure
// starts hidden.
void HomeScene::buildInvitationAvatar() {
    EventScheduleManager* schedules = EventScheduleManager::getInstance();
    int characterId = 0;
    // The schedule's own character is used only when schedules are visible, it asks for the figure
    // and its id is at least 1; otherwise the guardian from the first invitation reward is taken.
    if (ScenarioManager::getInstance()->checkVisibleEventSchedule() && schedules->showInvitationAvatar() &&
        schedules->getInvitationAvatar() >= 1) {
        characterId = schedules->getInvitationAvatar();
    } else {
        // The master gives this id as text. One that can't be parsed becomes 0, for which
        // characterPlayer supplies the default avatar.
        characterId = int(ownerNumber(MasterInvitationRewardModel::findFirstRewardGuardianId()));
    }
    engine::Node* field = getFieldNode();
    if (Avatar* avatar = Avatar::create()) {
        avatar->setModel(characterPlayer(characterId), true);
        avatar->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        avatar->setPosition(engine::Vec2(-230.f, -280.f));
        avatar->setScale(0.3f);
        avatar->setVisible(false);
        field->addChild(avatar, 201, TAG_INVITATION_AVATAR);
    }
    // A sibling of the figure, not its child, so the figure's scale of 0.3 doesn't shrink the tap
    // area. Its y is 40 higher because the figure is anchored at its feet.
    if (ScreenButton* button = tapArea(90.f, 100.f, EVENT_INVITATION)) {
        button->setPosition(engine::Vec2(-230.f, -240.f));
        field->addChild(button, 0, TAG_INVITATION_BUTTON);
    }
}

void HomeScene::buildButtons() {
    // The board's tap area is a separate node in the field, so it scrolls along with the board and
    // isn't affected by the board's scale of 0.22.
    if (ScreenButton* boardArea = tapArea(140.f, 140.f, EVENT_BOARD)) {
        boardArea->setPosition(engine::Vec2(-235.f, -380.f));
        boardArea->setName("home.board");
        getFieldNode()->addChild(boardArea, 202);
    }
    if (CommonButton* menu = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_menu.png"), EVENT_MENU)) {
        menu->setPosition(engine::Vec2(564.f, 80.f));
        menu->setName("home.menu");
        addChild(menu, 0, TAG_MENU_BUTTON);
        // The icon hangs on the menu button and moves with it. If the button or the picture can't
        // be created, updateIcon_ isn't set here and the visibility update below has nothing to
        // do.
        updateIcon_ = picture("image/ui/icon_update.png");
        if (updateIcon_) {
            updateIcon_->setPosition(engine::Vec2(20.f, 21.f));
            updateIcon_->setAnchorPoint(engine::Vec2(0.348f, 0.289f));
            updateIcon_->setScale(1.1f);
            updateIcon_->runAction(AnimationFactory::notify());
            menu->addChild(updateIcon_);
        }
    }
    if (CircleButton* event = CircleButton::create(9, EVENT_SCHEDULE, MasterGameTextModel::get("txt_event_schedule_btn"), 0, true)) {
        event->setPosition(engine::Vec2(580.f, 840.f));
        event->setName("home.events");
        event->setScale(0.646f);
        event->setOnPressSound("se_click", 0.3f);
        addChild(event, 0, TAG_EVENT_BUTTON);
    }
    // Must follow the creation of the icon, whose visibility it sets for the first time.
    setMenuUpdateIconVisibility();
}

void HomeScene::buildWallet() {
    engine::Node* ui = getUINode();
    UserDataManager* user = UserDataManager::getInstance();
    // Panels are placed down from the upper edge of the full screen, so they keep their distance
    // from it on taller screens.
    const float top = ScreenManager::getInstance()->getFullScreenRect().maxY();
    if (MoneyPanel* coins = MoneyPanel::create(MoneyPanel::COIN, user->getCoins(), MoneyPanel::LEFT, false, "")) {
        coins->setPosition(engine::Vec2(8.f, top - 24.f));
        ui->addChild(coins, 0, TAG_COIN_PANEL);
    }
    if (CommonButton* help = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_help.png"), EVENT_WALLET_HELP)) {
        help->setGlobal(true);
        help->setPosition(engine::Vec2(8.f, top - 30.f));
        help->setScale(0.8f);
        // Hidden until setCoin finds the wallet full; setCoin also sets its x from the coin
        // panel's width.
        help->setVisible(false);
        ui->addChild(help, 0, TAG_WALLET_HELP);
    }
    if (UseGemPanel* gems = UseGemPanel::create()) {
        gems->setGem(user->getTotalGems(), false);
        gems->setPosition(engine::Vec2(600.f, top - 32.f));
        ui->addChild(gems, 0, TAG_GEM_PANEL);
    }
    setCoin(user->getCoins(), user->getMaxWalletCoins());
    gems_ = user->getTotalGems();
    coinEnabled_ = true;
}

// Chooses the main state by tower type and hands it to the StateManager. Some types also replace
// the direction_ taken from the owner's number; the far tower is not affected, as it uses
// direction_ only for player towers.
void HomeScene::startRootState() {
    State* root = nullptr;
    if (type_ == TOWER_TYPE_PLAYER) {
        root = otherTower_ ? HomeMainState::createOthersTower(towerOwnerInfo_, moveType_)
                           : HomeMainState::createMyTower(this, moveType_);
    } else if (type_ == TOWER_TYPE_UNDERGROUND) {
        root = HomeMainState::createUnderground(moveType_);
        direction_ = -1;
    } else if (type_ == TOWER_TYPE_CENTRAL) {
        root = HomeMainState::createCentralTower(moveType_);
        direction_ = 1;
    } else if (type_ == TOWER_TYPE_EVENT) {
        root = HomeMainState::createEventTower(eventTowerId_, moveType_);
    } else if (type_ == TOWER_TYPE_DUEL) {
        root = HomeMainState::createDuelTower(moveType_);
        direction_ = 1;
    } else if (type_ >= TOWER_TYPE_GOLDEN) {
        root = HomeMainState::createBonusTower(type_, moveType_);
    }
    StateManager::getInstance()->init(this, root, 80);
}

void HomeScene::onExit() {
    // Bank sounds are the scene's own: stop and free them, so none loops into the next scene.
    releaseSound(propellerSound_);
    releaseSound(flightSound_);
    SceneBase::onExit();
}

void HomeScene::setPropellerVolume(float volume) {
    // Without a loaded propeller sound the call is ignored.
    if (propellerSound_) propellerSound_->setVolume(volume);
}

engine::Node* HomeScene::getSkyFade() const { return skyFade_; }

// Looked up by tag on each call. After a successful init both layers exist, since init fails
// without them.
engine::Node* HomeScene::getFieldNode() const { return getChildByTag(TAG_FIELD); }
engine::Node* HomeScene::getUINode() const { return getChildByTag(TAG_UI); }

namespace {
// Finds a direct child of the field by tag. The result is null if the node was never built for
// this tower type or if it isn't of the requested class, so callers must test it.
template <class T>
T* fieldChild(const HomeScene* scene, int tag) {
    engine::Node* field = scene->getFieldNode();
    return field ? dynamic_cast<T*>(field->getChildByTag(tag)) : nullptr;
}
template <class T>
T* uiChild(const HomeScene* scene, int tag) {
    engine::Node* ui = scene->getUINode();
    return ui ? dynamic_cast<T*>(ui->getChildByTag(tag)) : nullptr;
}
}  // namespace

Tower* HomeScene::getTower() const { return fieldChild<Tower>(this, TAG_TOWER); }
NoticeBoard* HomeScene::getNoticeBoard() const { return fieldChild<NoticeBoard>(this, TAG_NOTICE_BOARD); }
Shop* HomeScene::getShop() const { return fieldChild<Shop>(this, TAG_SHOP); }
// Null at the central tower, which has a shop but no shop base.
engine::Node* HomeScene::getShopBase() const { return fieldChild<engine::Node>(this, TAG_SHOP_BASE); }
Warpzone* HomeScene::getWarpzone() const { return fieldChild<Warpzone>(this, TAG_WARPZONE); }
Balloon* HomeScene::getBalloon() const { return fieldChild<Balloon>(this, TAG_BALLOON); }
// Null everywhere but at the central tower.
engine::Node* HomeScene::getNaviFinger() const { return fieldChild<engine::Node>(this, TAG_NAVI_FINGER); }
Avatar* HomeScene::getTowerAvatar() const {
    Tower* tower = getTower();
    return tower ? tower->getAvatar() : nullptr;
}
MoneyPanel* HomeScene::getCoinPanel() const { return uiChild<MoneyPanel>(this, TAG_COIN_PANEL); }
CommonButton* HomeScene::getWalletHelpButton() const { return uiChild<CommonButton>(this, TAG_WALLET_HELP); }
UseGemPanel* HomeScene::getGemPanel() const { return uiChild<UseGemPanel>(this, TAG_GEM_PANEL); }
// Looked up on the scene itself, since the menu button isn't in the UI layer.
CommonButton* HomeScene::getMenuButton() const { return dynamic_cast<CommonButton*>(getChildByTag(TAG_MENU_BUTTON)); }

// Adds the UI layer's position to the panel's to get the panel's place in the scene. Without a
// panel the result is the layer's position, and without a layer the zero point.
engine::Vec2 HomeScene::getCoinPosition() const {
    engine::Vec2 position = getUINode() ? getUINode()->getPosition() : engine::Vec2();
    if (MoneyPanel* panel = getCoinPanel()) position = position + panel->getPosition();
    return position;
}

void HomeScene::setCoin(int coins, int max) {
    // While disabled, the whole call is dropped: the panel, coins_ and maxCoins_ all keep their
    // old values.
    if (!coinEnabled_) return;
    const bool atMax = coins >= max;
    if (MoneyPanel* panel = getCoinPanel()) {
        panel->countTo(coins);
        panel->setIsMax(atMax);
        if (CommonButton* help = getWalletHelpButton()) {
            // Places the help button 44 to the right of the panel's width: a panel 150 wide puts
            // it at x 194. It is worked out on each call, as the width is read from the panel.
            help->setPositionX(panel->getContentSize().width + 8.f + 36.f);
            // Help is offered only when the wallet is full, which includes holding more than the
            // maximum.
            help->setVisible(atMax);
        }
    }
    coins_ = coins;
    maxCoins_ = max;
}

void HomeScene::setGem(int gems) {
    if (UseGemPanel* panel = getGemPanel()) panel->setGem(gems, true);
    // The number is kept even when there is no panel to show it.
    gems_ = gems;
}

void HomeScene::setEnableWalletAndGemButton(bool enabled) {
    if (CommonButton* help = getWalletHelpButton()) help->setActive(enabled);
    if (UseGemPanel* panel = getGemPanel()) panel->setEnablePlusButton(enabled);
}

// Decides whether the menu button carries its update mark. It is worked out afresh from the
// current state, so it has to be called again when one of the conditions changes.
void HomeScene::setMenuUpdateIconVisibility() {
    if (!updateIcon_) return;
    ScenarioManager* scenario = ScenarioManager::getInstance();
    EventScheduleManager* schedules = EventScheduleManager::getInstance();
    const bool invitationOpen = scenario->checkUnlockInvitation();
    // Outranks the three reasons below: once the user can invite no more, or while invitations are
    // still locked, the mark stays hidden.
    const bool blocked = UserDataManager::getInstance()->isInviteMax() || !invitationOpen;
    const bool firstWindow =
        UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::IS_FIRST_SHOW_INVITATION_WINDOW, true) &&
        invitationOpen;
    const bool newEvent = schedules->hasNewEventSchedule() && scenario->checkVisibleEventTower();
    const bool newInvitation = schedules->hasNewInvitationEvent() && invitationOpen;
    updateIcon_->setVisible(!blocked && (firstWindow || newEvent || newInvitation));
}

// Puts the event's character on the tower with a tap area like that of an owner's figure, but
// posting its own event. Without a tower or event data it does nothing.
void HomeScene::addEventTowerBossAvatar(bool animate) {
    Tower* tower = getTower();
    auto event = MasterEventModel::create(eventTowerId_);
    if (!tower || !event) return;
    Avatar* avatar = Avatar::create();
    if (!avatar) return;
    avatar->setModel(characterPlayer(event->getCharacterId()), true);
    tower->setAvatar(avatar, animate);
    if (ScreenButton* button = tapArea(100.f, 150.f, EVENT_BOSS_FIGURE)) {
        button->setPosition(engine::Vec2(0.f, 125.f));
        avatar->addChild(button);
    }
}

// Called by both tower builders, so getBalloon finds one at all tower kinds. It starts hidden at x
// -500, left of the field's middle.
void HomeScene::createBalloon() {
    Balloon* balloon = Balloon::create();
    if (!balloon) return;
    balloon->setPosition(engine::Vec2(-500.f, 140.f));
    balloon->setVisible(false);
    getFieldNode()->addChild(balloon, 150, TAG_BALLOON);
}

}  // namespace tovra
