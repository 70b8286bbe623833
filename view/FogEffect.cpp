/*
 * Lays out a row of clouds at creation and sends them all to the right edge when played. makeCloud
 * places each cloud and records it in a list; play walks that list, and a separate delay on the
 * effect node times the callback.
 */
#include "view/FogEffect.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/RandomManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

FogEffect* FogEffect::create(int clouds)
{
    return engine::twoPhaseCreate(new FogEffect(), [&](FogEffect* e) { return e->init(clouds); });
}

bool FogEffect::init(int count)
{
    if (!Node::init()) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        makeCloud(true, count, i);
    }
    return true;
}

float FogEffect::edgeOf(const engine::Sprite* cloud)
{
    // A cloud 300 wide at scale 4 gives 300 * 4 / 2 + 400 = 1000, so the scale must be set before
    // this is called.
    return cloud->getContentSize().width * cloud->getScaleX() / 2.0f + 400.0f;
}

void FogEffect::makeCloud(bool spread, int count, int index)
{
    RandomStream& random = RandomManager::getInstance()->views();
    engine::Sprite* cloud = engine::Sprite::create(AssetPathLookup::getAssetPath(CLOUD));
    cloud->setScale(4.0f);
    cloud->setPositionY(480.0f);
    if (random.getInt(0, 2) == 1) {
        cloud->setFlippedX(true);
    }
    cloud->setRotation(random.getFloat(-10.0f, 10.0f));
    const float edge = edgeOf(cloud);
    // With edge 1000 and 4 clouds, x is -1000, -500, 0 and 500; the right edge itself stays empty.
    cloud->setPositionX(spread ? 2.0f * edge * (float(index) / float(count)) - edge : -edge);
    clouds.emplace_back(cloud);
    addChild(cloud);
}

void FogEffect::play(engine::Action* callback)
{
    RandomStream& random = RandomManager::getInstance()->views();
    for (const auto& cloud : clouds) {
        cloud->stopAllActions();
        const float seconds = random.getFloat(2.0f, 3.0f);
        cloud->runAction(engine::act::sequence(
            {engine::act::ease(engine::EaseKind::QuadIn,
                               engine::act::moveTo(seconds, engine::Vec2(edgeOf(cloud.get()), cloud->getPositionY()))),
             engine::act::removeNode()}));
    }
    // The wait matches the longest flight of 3.0 s and does not depend on the clouds' random
    // times.
    runAction(engine::act::sequence({engine::act::delay(CALLBACK_DELAY), callback}));
}

}  // namespace tovra
