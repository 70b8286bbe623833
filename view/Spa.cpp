/*
 * Keeps steam rising by letting each cloud start the next one. init fills the slots through
 * resetCloud, which draws a random cloud and gives it a timed rise and fade; the end of that
 * action calls resetCloud again for the same slot. The slot number travels in the cloud's tag,
 * which getCloudCount also uses to tell clouds from the picture.
 */
#include "view/Spa.h"

#include <cstdio>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/RandomManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

namespace {
// Clouds carry their slot as tag CLOUD_TAG_BASE + index.
constexpr int kCloudTagBase = 100;
}  // namespace

Spa* Spa::create() {
    return engine::twoPhaseCreate(new Spa());
}

bool Spa::init() {
    if (!ViewBase::init()) {
        return false;
    }
    addChild(engine::Sprite::create(AssetPathLookup::getAssetPath("image/dungeon/common/spa.png")), 0, PICTURE_TAG);
    for (int i = 0; i < CLOUD_COUNT; ++i) resetCloud(i, true);
    return true;
}

int Spa::getCloudCount() const {
    int count = 0;
    for (const engine::Node* child : getChildren()) {
        if (child->getTag() >= kCloudTagBase) ++count;
    }
    return count;
}

void Spa::resetCloud(int index, bool initial) {
    RandomStream& random = RandomManager::getInstance()->views();
    // The order of the draws below decides which cloud a given state of the stream produces, so
    // moving a line changes the result.
    auto r = [&random]() { return random.getFloat(0.f, 1.f); };

    char name[64];
    std::snprintf(name, sizeof name, "image/home/common/home_cloud%02d.png", random.getInt(1, 4));
    engine::Sprite* cloud = engine::Sprite::create(AssetPathLookup::getAssetPath(name));
    cloud->setOpacity(0);
    const float x = 200.f * r() - 100.f;
    float y = 50.f * r() + 50.f;
    const float scale = 0.5f * r() + 0.5f;
    cloud->setScale(scale);
    const float width = cloud->getContentSize().width * scale;
    // Only the width is squeezed: a picture 500 wide at scale 0.8 would be 400, so scaleX becomes
    // 0.7 and scaleY stays 0.8.
    if (width > MAX_CLOUD_WIDTH) cloud->setScaleX(MAX_CLOUD_WIDTH / cloud->getContentSize().width);
    cloud->setRotation(20.f * r() - 100.f);
    const float peak = 0.3f * r() + 0.4f;
    const float top = 100.f * r() + 200.f;
    float duration = r() + 5.f;
    if (initial) {
        // With index 1 the fraction is 0.4: a cloud from y 60 to 260 starts at 140, and 5 s become
        // 3 s.
        const float fraction = float(index + 1) / float(CLOUD_COUNT);
        y += (top - y) * fraction;
        duration *= 1.f - fraction;
    }
    // The last slot has fraction 1 and so no time left; this keeps its duration above zero.
    if (duration <= 0.f) duration = 0.001f;
    cloud->setPosition(x, y);
    addChild(cloud, 0, kCloudTagBase + index);

    char alpha[32];
    std::snprintf(alpha, sizeof alpha, "alpha:%f", peak);
    char rise[32];
    std::snprintf(rise, sizeof rise, "y:%f", top);
    // The callback runs seconds later, so it holds the spa weakly and does nothing once the spa is
    // gone.
    engine::Weak<Spa> self(this);
    cloud->runAction(engine::act::sequence({
        engine::act::parallel({
            engine::act::sequence({Between::to(cloud, alpha, 0.3f * duration, 0),
                                   Between::to(cloud, "alpha:0", 0.7f * duration, 31)}),
            Between::to(cloud, rise, duration, 11),
        }),
        engine::act::call([self, index]() {
            if (Spa* spa = self.get()) spa->resetCloud(index, false);
        }),
        engine::act::removeNode(),
    }));
}

}  // namespace tovra
