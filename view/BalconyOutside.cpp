/*
 * Assembles the scenery outside a balcony from three layers under one parallax node, then keeps it
 * moving with clouds and a periodic tint. init picks the pictures by tower type, so sky,
 * mountains, grassland and bigTower can stay null and need a check before use. Each cloud carries
 * its own action, which creates a successor when the crossing ends. The tower number sets both the
 * horizontal shifts and the wind direction, while cloud shapes, heights and speeds are random.
 */
#include "view/BalconyOutside.h"

#include <cstdio>

#include "Classes/Util/Animation/Recursive.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/RandomManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "model/GameEnvironmentModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Parallax.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/LandscapeStrip.h"

namespace tovra {

namespace act = engine::act;
using engine::EaseKind;

namespace {

RandomStream& views() { return RandomManager::getInstance()->views(); }

engine::Sprite* picture(const char* name) { return engine::Sprite::create(AssetPathLookup::getAssetPath(name)); }

// The shift of a strip for a tower: its x runs over one picture width less the 800 px shown;
// a strip too narrow for that stays unshifted.
float stripShift(int tower, const LandscapeStrip* strip) {
    // With a picture width of 1000 the modulus is 1200, so tower 12345 gives a shift of 345. At a
    // width of 400 the modulus is 0, and the check below also prevents a division by zero.
    const int modulus = int(2 * strip->getPictureWidth() - 800);
    if (modulus < 1) return 0;
    return float(tower % modulus);
}

}  // namespace

BalconyOutside* BalconyOutside::create(TowerType type, int floor) {
    return engine::twoPhaseCreate(new BalconyOutside(), [&](BalconyOutside* b) { return b->init(type, floor); });
}

// The integer division makes steps: floors 0 to 2 give 710, floors 3 to 5 give 650, and floor 10
// gives 530.
int BalconyOutside::heightOffsetOf(int floor) { return 710 - 60 * (floor / 3); }

int BalconyOutside::towerNumber() { return Converter::toInt(DungeonManager::getInstance()->getTowerId()); }

// Sets the z of the given node only, so a strip has to pass its pieces one by one. bossBackground
// must be decided before the first call.
void BalconyOutside::markBoss(engine::Node* node) const {
    if (bossBackground) node->setGlobalZOrder(BOSS_BACKGROUND_Z);
}

bool BalconyOutside::init(TowerType type, int floor) {
    if (!Node::init()) return false;
    const auto environment = UserDataManager::getInstance()->getGameEnvironmentModel();
    tintByTime = environment && environment->getIsFadeHome();
    towerType = type;
    farLayer = engine::Node::create();
    middleLayer = engine::Node::create();
    nearLayer = engine::Node::create();
    farClouds = engine::Node::create();
    nearClouds = engine::Node::create();
    farLayer->addChild(farClouds);
    nearLayer->addChild(nearClouds);
    // Can be true only for an event tower, so the pictures made just for player or central towers
    // are not passed to markBoss.
    bossBackground = type == TOWER_TYPE_EVENT && DungeonManager::getInstance()->getRequireBossBackground();

    auto strip = [this](const char* name, engine::Vec2 at, engine::Node* layer, int z) {
        LandscapeStrip* s = LandscapeStrip::create(name);
        s->setPosition(at);
        for (engine::Node* piece : s->getChildren()) markBoss(piece);
        layer->addChild(s, z);
        return s;
    };
    auto makeSky = [this] {
        sky = picture("image/home/common/home_sky.png");
        sky->setAnchorPoint({0.5f, 0});
        sky->setScaleX(400);
        sky->setPosition(0, -290);
        markBoss(sky);
        farLayer->addChild(sky, 1);
    };
    if (type == TOWER_TYPE_PLAYER || type == TOWER_TYPE_EVENT) {
        makeSky();
        mountains = strip("image/home/common/home_mountain.png", {-400, -185}, middleLayer, 20);
        grassland = strip("image/home/common/home_grassland.png", {-400, -395}, nearLayer, 30);
        if (type == TOWER_TYPE_PLAYER) {
            bigTower = engine::Node::create();
            bigTower->setPosition(300, -80);
            farLayer->addChild(bigTower, 15);
            // Stacks nine copies from the top down, each overlapping its neighbour by 7 px. A
            // piece 107 px high gives steps of 100: y runs from 1089 at k = 8 down to 289 at k =
            // 0.
            for (int k = 8; k >= 0; --k) {
                engine::Sprite* piece = picture("image/home/common/bigtower02.png");
                piece->setAnchorPoint({0.5f, 0});
                piece->setPositionY(289 + float(k) * (piece->getContentSize().height - 7));
                bigTower->addChild(piece);
            }
            engine::Sprite* base = picture("image/home/common/bigtower01.png");
            base->setAnchorPoint({0.5f, 0});
            bigTower->addChild(base);
            const int v = towerNumber();
            mountains->setPositionX(-400 - stripShift(v, mountains));
            grassland->setPositionX(-400 - stripShift(v, grassland));
            // Replaces the provisional x of 300 with one from 200 to 399: tower 1234 stands at
            // 234.
            bigTower->setPositionX(float(v % 200) + 200);
        }
    } else if (type == TOWER_TYPE_CENTRAL) {
        makeSky();
        engine::Sprite* ground = picture("image/dungeon/balcony/balcony_ground.png");
        ground->setPosition(0, -30);
        farLayer->addChild(ground, 10);
        engine::Sprite* object = picture("image/dungeon/balcony/balcony_obj1.png");
        object->setAnchorPoint({0.5f, 0});
        object->setPosition(140, 240);
        middleLayer->addChild(object, 20);
    }

    overlay = engine::Sprite::create();
    overlay->setTextureRect(engine::Rect(0, 0, 1000, 3000));
    overlay->setColor(engine::Rgb{255, 255, 255});
    overlay->setOpacity(0);
    markBoss(overlay);
    nearLayer->addChild(overlay, 100);

    createCloud(CLOUD_COUNT);

    parallax = engine::Parallax::create();
    const engine::Vec2 offset(320, float(heightOffsetOf(floor)));
    parallax->addChild(farLayer, 0, {0.3f, 1.0f}, offset);
    parallax->addChild(middleLayer, 10, {0.6f, 1.0f}, offset);
    parallax->addChild(nearLayer, 20, {1.0f, 1.0f}, offset);
    addChild(parallax, 0);

    // Runs once the layers and first clouds are attached, so that the fade from black and
    // transparent set up below reaches the whole tree.
    Recursive::setCascadeColorEnabled(parallax, true);
    Recursive::setCascadeOpacityEnabled(parallax, true);
    parallax->setColor(engine::Rgb{0, 0, 0});
    parallax->setOpacity(0);
    parallax->runAction(act::parallel({
        act::ease(EaseKind::QuadIn, act::tintTo(0.35f, engine::Rgb{255, 255, 255})),
        act::ease(EaseKind::ExpoOut, act::fadeTo(0.35f, 255)),
    }));
    return true;
}

void BalconyOutside::createCloud(int count) {
    // The bool argument selects the other overload; an int here would call this method again.
    for (int i = 0; i < count; ++i) createCloud(true);
}

void BalconyOutside::createCloud(bool initial) {
    char name[64];
    std::snprintf(name, sizeof name, "image/home/common/home_cloud%02d.png", views().getInt(1, 4));
    engine::Sprite* cloud = picture(name);
    markBoss(cloud);
    const float d = float(views().getInt(0, 1000));
    // Clouds of a central tower move right. Elsewhere the last two digits decide: tower 1234 (34)
    // blows right, tower 1275 (75) left.
    const float direction = towerType == TOWER_TYPE_CENTRAL ? 1.f : (towerNumber() % 100 < 50 ? 1.f : -1.f);
    cloud->setScale(0.7f);
    cloud->setFlippedX(views().getInt(0, 2) == 1);
    cloud->setRotation(views().getFloat(-5, 5));
    // The distance from the centre at which the scaled cloud lies just beyond the 800 px view. A
    // picture 200 px wide gives 70 + 400 = 470; the sign makes the cloud start on the side the
    // wind comes from.
    const float reach = direction * (cloud->getContentSize().width * 0.7f * 0.5f + 400);
    cloud->setPosition(-reach, d);
    float crossing;
    engine::Node* holder;
    // High clouds are far and slow, low ones near and fast.
    if (d < 500) {
        holder = nearClouds;
        crossing = 60 + views().getFloat(0, 10);
    } else {
        holder = farClouds;
        crossing = 120 + views().getFloat(0, 10);
    }
    if (initial) {
        const float b = views().getFloat(0, 1);
        // Starts a first cloud part of the way across and shortens its time to match, so its speed
        // is unchanged. With reach 470, b 0.25 and a crossing of 60 s, it starts at -235 and takes
        // 45 s for the remaining 705 of 940 px.
        cloud->setPositionX(2 * reach * b - reach);
        crossing *= 1 - b;
    }
    holder->addChild(cloud);
    // The successor is created before this cloud is removed, and starts at the edge. It draws its
    // own height, so it may join the other holder.
    cloud->runAction(act::sequence({
        act::moveTo(crossing, {reach, d}),
        act::call([this] { createCloud(false); }),
        act::removeNode(),
    }));
}

int BalconyOutside::getCloudCount() const {
    return int(farClouds->getChildren().size() + nearClouds->getChildren().size());
}

void BalconyOutside::updateDelta(float dt) {
    if (!tintByTime) return;
    tintTimer += dt;
    // tintTimer starts at 1, so the first positive dt passes this test at once. Later the excess
    // is discarded: steps of 0.3 s tint again after 1.2 s.
    if (tintTimer <= 1.f) return;
    tintTimer = 0;
    const int64_t now = UserDataManager::getInstance()->getCurrentTimestamp();
    overlay->setOpacity(ColorCode::getFadeOpacityByTime(now));
    overlay->setColor(ColorCode::getFadeColorByTime(now));
    if (sky) sky->setColor(ColorCode::getSkyColorByTime(now));
}

void BalconyOutside::moveLeft() {
    // The scenery slides against the player's step: a step left moves it right.
    parallax->runAction(act::ease(EaseKind::QuadInOut, act::moveTo(0.3f, {parallax->getPositionX() + SLIDE, 0})));
}

void BalconyOutside::moveRight() {
    parallax->runAction(act::ease(EaseKind::QuadInOut, act::moveTo(0.3f, {parallax->getPositionX() - SLIDE, 0})));
}

}  // namespace tovra
