// The home field's life: clouds in two depths with their shadows, the fog banks, the
// earthquake, the flying shop's first flight and its standby, the warp gate's first appearance
// and the growth of a tower block. Cosmetic draws come from the views' random stream.
#include <cstdio>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/RandomManager.h"
#include "app/SE.h"
#include "manager/EventScheduleManager.h"
#include "manager/ImageCacheManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterEventModel.h"
#include "model/UserTowersModel.h"
#include "platform/audio/Sound.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "screen/home/HomeScene.h"
#include "view/DeadEffect.h"
#include "view/FieldScrollNode.h"
#include "view/Shop.h"
#include "view/SmokeEffect.h"
#include "view/Tower.h"
#include "view/TwinkleEffect.h"
#include "view/Warpzone.h"

namespace tovra {

namespace act = engine::act;
using engine::EaseKind;
using engine::Vec2;

namespace {

constexpr Easing QUAD_IN = 11;
constexpr Easing QUAD_OUT = 12;
constexpr int CLOUDS_PER_RESET = 8;
constexpr int FOG_BANKS = 5;

RandomStream& views() { return RandomManager::getInstance()->views(); }

// The distance from the field's centre at which a sprite of this width and scale is just
// outside the field, signed by the drift direction.
float edgeDistance(const engine::Sprite* sprite, int direction) {
    // A sprite 400 wide at scale 0.7 gives 140 + 400 = 540, or -540 when the drift direction is
    // -1. Sprites start at the negated value and leave at this one, so the scale must be set
    // before this is called.
    return (sprite->getContentSize().width * sprite->getScale() * 0.5f + 400.f) * float(direction);
}

bool showsShopBoard() {
    // Both conditions are asked at the moment of the call, so the delayed callbacks below go by
    // the state at the end of the flight and not at its start.
    return EventScheduleManager::getInstance()->hasNewShopEvent() && ScenarioManager::getInstance()->checkVisibleEventPopupIcon();
}

}  // namespace

// Takes the pointer by reference so that the member itself becomes null; a second release then
// does nothing and no dangling handle stays behind.
void HomeScene::releaseSound(audio::Sound*& sound) {
    if (sound == nullptr) return;
    sound->stop();
    sound->destroy();
    sound = nullptr;
}

// Starts the clouds only; each one creates its successor when it has crossed the field, which
// keeps the number up. The central tower gets a second set of eight.
void HomeScene::resetClouds(bool spread) {
    for (int i = 0; i < CLOUDS_PER_RESET; ++i) createCloud(spread, false);
    if (type_ != TOWER_TYPE_CENTRAL) return;
    for (int i = 0; i < CLOUDS_PER_RESET; ++i) createCloud(spread, true);
}

// Makes one cloud and sends it across the field. With spread it starts somewhere along the way, as
// if it had been drifting for a while; without it, it starts just outside the edge.
void HomeScene::createCloud(bool spread, bool central) {
    engine::Node* field = getFieldNode();
    if (!field) return;
    char name[64];
    std::snprintf(name, sizeof name, "image/home/common/home_cloud%02d.png", views().getInt(1, 4));
    engine::Sprite* cloud = engine::Sprite::create(AssetPathLookup::getAssetPath(name));
    if (!cloud) return;
    const int range = central ? 200 : 400;
    const int depth = views().getInt(0, range);
    float y = float(depth);
    if (central) {
        cloud->setScale(views().getFloat(0.5f, 1.f));
        // Clouds of the central set share one fixed height and vary in scale instead.
        y = -300.f;
    } else {
        cloud->setScale(0.7f);
    }
    const bool mirrored = views().getInt(0, 2) == 1;
    cloud->setFlippedX(mirrored);
    cloud->setRotation(views().getFloat(-5.f, 5.f));
    // Outside the central set, a depth under 200 puts the cloud in the front layer, where it
    // crosses in 60 to 70 seconds; the others take 120 to 130. The difference in speed gives the
    // impression of distance.
    const bool front = central || depth < range / 2;
    float time = views().getFloat(0.f, 10.f) + (front ? 60.f : 120.f);
    const float d = edgeDistance(cloud, direction_);
    float x = -d;
    if (spread) {
        const float a = views().getFloat(0.f, 1.f);
        // With d = 540 and a = 0.25 the cloud starts at 270 - 540 = -270. It has 810 of 1080 left
        // to go, which is 75 percent, and the time is cut to the same share, so its speed matches
        // that of a cloud starting at the edge.
        x = 2.f * d * a - d;
        time *= 1.f - a;
    }
    cloud->setPosition(Vec2(x, y));
    engine::Node* layer = field->getChildByTag(front ? TAG_FRONT_CLOUDS : TAG_BACK_CLOUDS);
    // A cloud without its layer is given up before any action starts, so it has no successor
    // either.
    if (!layer) return;
    layer->addChild(cloud);

    engine::Node* shadows = field->getChildByTag(TAG_CLOUD_SHADOWS);
    // Only the lowest front clouds, with a depth under 400 / 5 = 80, cast a shadow, and none do on
    // the central tower's field.
    if (type_ != TOWER_TYPE_CENTRAL && depth < range / 5 && shadows) {
        if (engine::Sprite* shadow = engine::Sprite::create(AssetPathLookup::getAssetPath(name))) {
            shadow->setColor(ColorCode::BLACK);
            shadow->setOpacity(60);
            shadow->setFlippedX(mirrored);
            shadow->setFlippedY(true);
            shadow->setScale(cloud->getScale());
            // The shadow runs 400 below its cloud with the same start, end and time, so the two
            // stay in step all the way across.
            shadow->setPosition(Vec2(x, y - 400.f));
            shadows->addChild(shadow);
            // The shadow just removes itself; the cloud's successor decides anew whether it casts
            // one.
            shadow->runAction(act::sequence({act::moveTo(time, Vec2(d, y - 400.f)), act::removeNode()}));
        }
    }
    engine::Weak<HomeScene> self(this);
    cloud->runAction(act::sequence({act::moveTo(time, Vec2(d, y)), act::removeNode(), act::call([self, central] {
                                        // The successor stays in the same set but starts at the
                                        // edge with fresh draws. It also reads direction_ again,
                                        // so a change of wind reaches the clouds one by one.
                                        if (HomeScene* scene = self.get()) scene->createCloud(false, central);
                                    })}));
}

void HomeScene::resetFog() {
    engine::Node* fog = getFieldNode()->getChildByTag(TAG_FOG);
    if (!fog) return;
    // Old banks go first, otherwise every reset would add five more to the layer.
    fog->removeAllChildren();
    for (int index = FOG_BANKS - 1; index >= 0; --index) createFog(true, FOG_BANKS, index);
}

// Works like createCloud but spaces the banks evenly by index instead of at random, so the fog has
// no chance gaps at the start.
void HomeScene::createFog(bool spread, int count, int index) {
    engine::Node* layer = getFieldNode()->getChildByTag(TAG_FOG);
    if (!layer || count < 1) return;
    engine::Sprite* fog = engine::Sprite::create(AssetPathLookup::getAssetPath("image/home/common/home_cloud02.png"));
    if (!fog) return;
    fog->setScale(4.f);
    fog->setFlippedX(views().getInt(0, 2) == 1);
    fog->setRotation(views().getFloat(-10.f, 10.f));
    float time = views().getFloat(0.f, 10.f) + 240.f;
    const float d = edgeDistance(fog, direction_);
    float x = -d;
    if (spread) {
        // Index 2 of 5 gives v = 0.4: the bank starts at 0.8 * d - d = -0.2 * d and has 60 percent
        // of the way and of the time left. The integers must be cast first, or the division would
        // give 0 for every index.
        const float v = float(index) / float(count);
        x = 2.f * d * v - d;
        time *= 1.f - v;
    }
    fog->setPosition(Vec2(x, 480.f));
    layer->addChild(fog);
    engine::Weak<HomeScene> self(this);
    fog->runAction(act::sequence({act::moveTo(time, Vec2(d, 480.f)), act::removeNode(), act::call([self, count, index] {
                                      // With spread off, index and count no longer affect the
                                      // position; they are only handed on.
                                      if (HomeScene* scene = self.get()) scene->createFog(false, count, index);
                                  })}));
}

void HomeScene::clearFog() {
    engine::Node* layer = getFieldNode()->getChildByTag(TAG_FOG);
    if (!layer) return;
    for (engine::Node* child : layer->getChildren()) {
        auto* fog = dynamic_cast<engine::Sprite*>(child);
        if (!fog) continue;
        // Stopping the slow drift also drops the successor call at the end of its sequence, so no
        // new bank appears while the fog clears.
        fog->stopAllActions();
        const float d = edgeDistance(fog, direction_);
        // The bank leaves from wherever it is now, within 2 to 3 seconds. Removal is left to the
        // action, so the child list does not change while this loop walks it.
        fog->runAction(act::sequence({act::ease(EaseKind::QuadIn, act::moveTo(views().getFloat(2.f, 3.f), Vec2(d, fog->getPositionY()))),
                                      act::removeNode()}));
    }
}

// Lasts about four seconds: one to lurch up to 500, ten shakes of 0.2 seconds between 480 and 490,
// and one to settle. The targets are absolute, so the field ends at (320, 480) whatever its scroll
// position was before.
void HomeScene::quake(std::function<void()> done) {
    SE::play("se_quake", 1.f);
    engine::Action* shake = act::sequence({act::ease(EaseKind::QuadOut, act::moveTo(0.1f, Vec2(320.f, 480.f))),
                                           act::ease(EaseKind::QuadIn, act::moveTo(0.1f, Vec2(320.f, 490.f)))});
    getFieldNode()->runAction(act::sequence({act::ease(EaseKind::ElasticIn, act::moveTo(1.f, Vec2(320.f, 500.f))), act::repeat(shake, 10),
                                             act::ease(EaseKind::ElasticOut, act::moveTo(1.f, Vec2(320.f, 480.f))),
                                             // The elastic curve may end a hair off its target.
                                             act::setPosition(Vec2(320.f, 480.f)),
                                             act::call([done = std::move(done)] {
                                                 if (done) done();
                                             })}));
}

// Marks the touchdown for both shopFirst and shopStandby. The shop must exist; the callers check
// their weak handle first.
void HomeScene::landing(Shop* shop) {
    if (SmokeEffect* smoke = SmokeEffect::create()) {
        smoke->setScale(0.3f);
        smoke->setPosition(shop->getPosition());
        getFieldNode()->addChild(smoke, shop->getLocalZOrder() + 1);
        smoke->play(nullptr, 0.5f);
    }
    // Squashes the shop on impact. Both callers follow with an elastic scale back to 1, which
    // makes the bounce; without that step it would stay flattened.
    shop->setScale(1.1f, 0.9f);
    SE::play("se_landing", 0.1f);
}

// Plays the whole arrival as one sequence on the shop, about 14 seconds long: a small, tinted pass
// in the distance, a nearer pass back, a turn outside the left edge, the approach, the drop onto
// the base and the bounce.
void HomeScene::shopFirst(std::function<void()> done) {
    Shop* shop = getShop();
    engine::Node* base = getShopBase();
    engine::Node* field = getFieldNode();
    if (!shop) {
        // With no shop to show, the callback still runs at once, so whoever waits for the flight
        // can go on.
        if (done) done();
        return;
    }
    if (base) {
        // The base stays hidden at scale 0 until the drop, when it grows under the shop.
        base->setScale(0.f);
        base->setVisible(false);
    }
    shop->stopAllActions();
    shop->spinPropeller();
    shop->setScale(0.3f);
    shop->setRotation(10.f);
    shop->setPosition(Vec2(-450.f, 400.f));
    // The bluish tint, the small scale and a place just above the back clouds make the first pass
    // look far away.
    shop->setColor(engine::Rgb{204, 204, 255});
    engine::Node* back = field->getChildByTag(TAG_BACK_CLOUDS);
    field->reorderChild(shop, (back ? back->getLocalZOrder() : 10) + 1);

    // A sound still held from an earlier flight is released before the member is overwritten, or
    // nothing could stop it any more.
    releaseSound(flightSound_);
    flightSound_ = SE::getSound("se_propeller", 0.001f);
    if (flightSound_) flightSound_->setLoopCount(-1);

    engine::Weak<HomeScene> self(this);
    engine::Weak<Shop> weakShop(shop);
    // Wraps a volume change as an action so that it can stand between two moves. The level climbs
    // from 0.001 through 0.01 to 0.04 as the shop comes nearer; the sound is checked each time
    // because it may be missing or already released.
    auto volume = [self](float v) {
        return act::call([self, v] {
            HomeScene* scene = self.get();
            if (scene && scene->flightSound_) scene->flightSound_->setVolume(v);
        });
    };
    // Lets the shop's sequence drive the base as well. Without a base a zero delay takes its
    // place, so the parallel stays valid.
    auto onBase = [base](engine::Action* action) { return base ? act::onTarget(base, action) : act::delay(0.f); };
    shop->runAction(act::sequence({
        act::moveTo(5.f, Vec2(450.f, 400.f)),
        act::call([self, weakShop] {
            HomeScene* scene = self.get();
            Shop* s = weakShop.get();
            if (!scene || !s) return;
            // The change from far to near happens while the shop is outside the field at x 450:
            // full colour, larger, lower and moved up to order 100.
            s->setColor(ColorCode::WHITE);
            s->setScale(0.5f);
            s->setRotation(-10.f);
            s->setPositionY(300.f);
            scene->getFieldNode()->reorderChild(s, 100);
        }),
        volume(0.01f),
        act::ease(EaseKind::BackOut, act::parallel({act::moveTo(3.f, Vec2(0.f, 300.f)), act::rotateTo(3.f, 0.f)})),
        act::ease(EaseKind::QuadIn, act::parallel({act::moveTo(1.f, Vec2(-450.f, 300.f)), act::rotateTo(1.f, -30.f)})),
        act::parallel({act::moveTo(1.f, Vec2(-450.f, 100.f)), act::rotateTo(1.f, 10.f), act::scaleTo(1.f, 1.f)}),
        volume(0.04f),
        act::ease(EaseKind::BackOut, act::parallel({act::moveTo(3.f, Vec2(230.f, 200.f)), act::rotateTo(3.f, 0.f)})),
        act::call([self] {
            // The engine sound ends before the drop starts, together with the propeller in the
            // next step.
            if (HomeScene* scene = self.get()) releaseSound(scene->flightSound_);
        }),
        act::call([weakShop, base] {
            if (Shop* s = weakShop.get()) s->stopPropeller(true);
            // Still at scale 0 at this point; the following parallel grows it in the same half
            // second as the shop falls.
            if (base) base->setVisible(true);
        }),
        act::parallel({act::ease(EaseKind::ExpoIn, act::moveTo(0.5f, Vec2(230.f, -280.f))),
                       onBase(act::ease(EaseKind::ExpoIn, act::scaleTo(0.5f, 1.f)))}),
        act::call([self, weakShop] {
            HomeScene* scene = self.get();
            Shop* s = weakShop.get();
            if (scene && s) scene->landing(s);
        }),
        act::parallel({act::ease(EaseKind::ElasticOut, act::scaleTo(0.6f, 1.f)), act::sequence({act::delay(0.2f), act::call([weakShop] {
                                                                                                    // Folding starts 0.2 seconds into the 0.6 second
                                                                                                    // bounce, so the two overlap.
                                                                                                    if (Shop* s = weakShop.get()) s->foldPropeller();
                                                                                                })})}),
        act::call([done = std::move(done)] {
            if (done) done();
        }),
    }));
}

// Puts the shop into the given state by position, propeller and base. The state is stored even
// when there is no shop node yet.
void HomeScene::shopStandby(ShopState state) {
    shopState_ = state;
    Shop* shop = getShop();
    engine::Node* base = getShopBase();
    if (!shop) return;
    engine::Weak<HomeScene> self(this);
    engine::Weak<Shop> weakShop(shop);
    switch (int(state)) {
        case SHOP_STATE_PARKED:
            shop->stopPropeller(false);
            // The same pose in which the LANDING branch ends, set directly without any flight.
            shop->setPosition(Vec2(230.f, -280.f));
            shop->setRotation(0.f);
            if (base) {
                base->setScale(1.f);
                base->setVisible(true);
            }
            if (showsShopBoard()) shop->showBoard(false);
            break;
        case SHOP_STATE_LANDING:
            // Earlier moves are stopped first, since they would pull the shop away from the start
            // position set below.
            shop->stopAllActions();
            shop->spinPropeller();
            shop->setPosition(Vec2(450.f, 180.f));
            shop->setRotation(-20.f);
            shop->setVisible(true);
            // Taps are refused during the glide in; the callback after it allows them again.
            shop->setOperable(false);
            if (base) {
                base->setScale(0.f);
                base->setVisible(false);
            }
            shop->runAction(act::sequence({
                act::ease(EaseKind::QuadOut, act::parallel({act::moveTo(0.7f, Vec2(230.f, 180.f)), act::rotateTo(0.7f, 0.f)})),
                act::call([self, weakShop, base] {
                    HomeScene* scene = self.get();
                    Shop* s = weakShop.get();
                    if (!scene || !s) return;
                    s->stopPropeller(true);
                    // The state becomes PARKED after the 0.7 second glide and before the drop, so
                    // code that reads shopState_ during the fall and the bounce already sees a
                    // parked shop.
                    scene->shopState_ = SHOP_STATE_PARKED;
                    if (base) base->setVisible(true);
                    s->setOperable(true);
                }),
                act::parallel({act::ease(EaseKind::ExpoIn, act::moveTo(0.5f, Vec2(230.f, -280.f))),
                               base ? act::onTarget(base, act::ease(EaseKind::ExpoIn, act::scaleTo(0.5f, 1.f))) : act::delay(0.f)}),
                act::call([self, weakShop] {
                    HomeScene* scene = self.get();
                    Shop* s = weakShop.get();
                    if (scene && s) scene->landing(s);
                }),
                act::parallel({act::ease(EaseKind::ElasticOut, act::scaleTo(0.6f, 1.f)),
                               act::sequence({act::delay(0.2f), act::call([weakShop] {
                                                  Shop* s = weakShop.get();
                                                  if (!s) return;
                                                  s->foldPropeller();
                                                  // The board comes only after the propeller is
                                                  // folded, and only if it is wanted at that moment.
                                                  if (showsShopBoard()) s->showBoard(false);
                                              })})}),
            }));
            break;
        case SHOP_STATE_HOVERING:
            // A second standby takes a fresh sound; the held one is freed first.
            releaseSound(propellerSound_);
            propellerSound_ = SE::getSound("se_propeller", 0.01f);
            if (propellerSound_) propellerSound_->setLoopCount(-1);
            shop->stopAllActions();
            shop->spinPropeller();
            shop->setPosition(Vec2(450.f, -265.f));
            shop->setRotation(-20.f);
            shop->setVisible(true);
            // The curve ends where it began, so repeating it bobs the shop without drifting. It
            // runs beside the slide below, and both are relative moves so that neither overrides
            // the other.
            shop->runAction(act::repeatForever(act::bezierBy(2.f, Vec2(0.f, 15.f), Vec2(0.f, -15.f), Vec2(0.f, 0.f))));
            // Slides in from 450 by -220 to x 230, the same x as the parking place.
            shop->runAction(act::sequence({act::ease(EaseKind::QuadOut, act::parallel({act::moveBy(1.f, Vec2(-220.f, 0.f)), act::rotateTo(1.f, 0.f)})),
                                           act::call([weakShop] {
                                               Shop* s = weakShop.get();
                                               if (s && showsShopBoard()) s->showBoard(true);
                                           })}));
            break;
        default:
            break;
    }
}

// Shows the gate for the first time: the camera zooms in, the gate grows from nothing, the camera
// returns and done is called after a short pause. Without a gate done is called at once.
void HomeScene::warpzoneFirst(std::function<void()> done) {
    Warpzone* gate = getWarpzone();
    if (!gate) {
        if (done) done();
        return;
    }
    gate->setVisible(true);
    if (TwinkleEffect* twinkle = TwinkleEffect::create()) {
        const engine::Size size = gate->getTextureContentSize();
        gate->addChild(twinkle, 10);
        // The twinkle area is the texture size times the gate's scale: 200 wide at scale 0.5 gives
        // 100. This must come before the gate is set to scale 0 below, or the area would be empty.
        twinkle->reset(int(size.width * gate->getScaleX()), int(size.height * gate->getScaleY()), 2, 0.8f, 0.3f);
        twinkle->play();
    }
    gate->setScale(0.f);
    // The sequence runs on the scene, because it moves two nodes: the zooms carry the field as
    // their own target and the growth is bound to the gate through onTarget.
    runAction(act::sequence({getZoomInWarpAction(),
                             act::parallel({act::onTarget(gate, gate->getEndAction()),
                                            act::onTarget(gate, act::ease(EaseKind::QuadOut, act::scaleTo(0.6f, 1.f)))}),
                             getZoomOutAction(0), act::delay(0.3f), act::call([done = std::move(done)] {
                                 if (done) done();
                             })}));
}

// Adds a block to the tower and plays its arrival: the ring and the effect open above the tower,
// the camera zooms in, the block comes down, and the camera returns to the old scroll position.
// Input is locked from the start until the last callback.
void HomeScene::addTower(TowerType type, std::function<void()> done) {
    Tower* tower = getTower();
    engine::Node* field = getFieldNode();
    if (!tower) {
        // This exit comes before lockScreen, so a missing tower cannot leave the screen locked.
        if (done) done();
        return;
    }
    lockScreen(true);
    showUI(false);
    if (type != TOWER_TYPE_PLAYER) runOutAction();

    // The spot lies 340 above the next free slot; the same 340 is passed to getAddFloorAction
    // below, so the block's arrival and the ring agree.
    const Vec2 place(0.f, tower->getPositionY() + tower->positionOfNext().y + 340.f);
    engine::Sprite* ring = engine::Sprite::create(AssetPathLookup::getAssetPath("image/home/common/tower_circle.png"));
    if (ring) {
        ring->setPosition(place);
        ring->setScale(0.f);
        // The ring goes one order behind the tower and the effect one in front, so the tower is
        // drawn between them.
        field->addChild(ring, tower->getLocalZOrder() - 1);
    }
    DeadEffect* effect = DeadEffect::create();
    if (effect) {
        effect->setPosition(place);
        effect->setScale(0.f);
        field->addChild(effect, tower->getLocalZOrder() + 1);
        effect->play(99, nullptr);
    }
    SE::play("se_warp2", 0.4f);
    // Must come before the sequence starts, because the zoom changes the field's y and the old
    // value would be lost.
    memorizeScrollPosition();

    UserDataManager* user = UserDataManager::getInstance();
    int height = 0;
    if (type == TOWER_TYPE_PLAYER) {
        height = user->getTowerHeight();
    } else {
        // Only the event tower is looked up by its id; other types pass 0.
        auto towers = user->getUserTowersModel(type, type == TOWER_TYPE_EVENT ? eventTowerId_ : 0);
        height = towers ? towers->getCurrentHeight() : 0;
    }
    // Three floors make one block, so a height of 9 gives 3 blocks and the topmost has index 2,
    // the one decorated below.
    const int blocks = height / 3;
    // The block is added before the sequence is built, because the zoom target is worked out from
    // the tower's block positions at build time.
    tower->addTower(true);
    if (auto event = MasterEventModel::create(eventTowerId_); event && !event->getExteriorPath().empty()) {
        ImageCacheManager* cache = ImageCacheManager::getInstance();
        const std::string key = ImageCacheManager::getKeyname(event->getExteriorPath());
        // The decoration is used only if its texture is already in the cache; nothing is loaded
        // here, and otherwise the block stays plain.
        if (cache->hasCache(key)) tower->setDecorationAt(blocks - 1, cache->getTextureCache(key), false);
    }

    // Tweens ring and effect alike. A sprite that could not be created is replaced by a delay of
    // the same length, so the timing of the sequence does not change.
    auto both = [ring, effect](const char* spec, float duration, Easing easing) {
        return act::parallel({ring ? Between::to(ring, spec, duration, easing) : act::delay(duration),
                              effect ? Between::to(effect, spec, duration, easing) : act::delay(duration)});
    };
    engine::Weak<HomeScene> self(this);
    engine::Weak<engine::Node> weakRing(ring);
    engine::Weak<engine::Node> weakEffect(effect);
    runAction(act::sequence({
        act::delay(0.3f),
        act::parallel({getZoomInAddFloorAction(blocks), ring ? Between::to(ring, "scale:0.55", 0.6f, QUAD_OUT) : act::delay(0.6f),
                       effect ? Between::to(effect, "scaleX:2.4, scaleY:0.6", 0.6f, QUAD_OUT) : act::delay(0.6f)}),
        tower->getAddFloorAction(field, 340),
        act::call([] { SE::play("se_warp2", 0.4f); }),
        act::parallel({getZoomOutAction(480 - int(memorizedHeight_)), both("scale:0", 0.4f, QUAD_IN)}),
        act::call([self, weakRing, weakEffect, type, done = std::move(done)] {
            // The ring and the effect are removed even if the scene has gone; everything after the
            // scene check, done included, needs the scene.
            if (engine::Node* r = weakRing.get()) r->removeFromParent();
            if (engine::Node* e = weakEffect.get()) e->removeFromParent();
            HomeScene* scene = self.get();
            if (!scene) return;
            scene->lockScreen(false);
            scene->showUI(true);
            // The next free slot has moved up by now, so the add button has to be placed again.
            scene->initAddButtonPosition();
            // For these types the buttons were run out at the start, so done waits until they are
            // back. For the player's tower they never left and done is called directly.
            if (type != TOWER_TYPE_PLAYER) {
                scene->runAction(act::sequence({scene->getRunInAction(), act::call([done] {
                                                    if (done) done();
                                                })}));
                return;
            }
            if (done) done();
        }),
    }));

    // This part runs as soon as the sequence has been started, not after it. With the tower at y
    // 100, 1000 high and blocks of 100, the central tower's field becomes 100 + 480 + 1000 - 500 +
    // 220 = 1300 high and another tower's 1700.
    if (type == TOWER_TYPE_CENTRAL) {
        fieldScroll_->setHeight(int(tower->getPositionY() + 480.f + tower->getHeight() - 5.f * float(tower->getBlockHeight()) + 220.f));
    } else {
        fieldScroll_->setHeight(int(tower->getPositionY() + 480.f + tower->getHeight() + 120.f));
    }
    // Gives the scroller the same y on which the closing zoom-out ends, so that the field and the
    // scroller agree when input returns.
    fieldScroll_->setCurrentY(memorizedHeight_);
}

}  // namespace tovra
