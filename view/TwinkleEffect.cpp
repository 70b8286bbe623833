/*
 * Keeps a set of star sprites that each run their own loop: setStarPosition places a star, shrinks
 * it and calls itself again when the shrink ends. The playing flag is what keeps the loops alive,
 * so stop merely clears it and each loop ends at its next turn. reset has to come before play, as
 * it creates the stars.
 */
#include "view/TwinkleEffect.h"

#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "app/RandomManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

TwinkleEffect* TwinkleEffect::create() {
    return engine::twoPhaseCreate(new TwinkleEffect());
}

bool TwinkleEffect::init() {
    return engine::Node::init();
}

// Stars added while playing stay hidden until a stop and a new play. Existing stars take on the
// new area, scale and duration at their next placement.
void TwinkleEffect::reset(int width, int height, int count, float scale, float duration) {
    width_ = width;
    height_ = height;
    starCount_ = count;
    scale_ = scale;
    duration_ = duration;
    const std::string path = tovra::AssetPathLookup::getAssetPath(STAR);
    for (int i = 0; i < count; ++i) {
        auto* star = engine::Sprite::create(path);
        star->setVisible(false);
        addChild(star);
    }
}

void TwinkleEffect::play() {
    if (playing_) {
        return;
    }
    // Set before the loop, because setStarPosition does nothing while the flag is false.
    playing_ = true;
    for (engine::Node* child : getChildren()) {
        if (auto* star = dynamic_cast<engine::Sprite*>(child)) {
            setStarPosition(star);
        }
        child->setVisible(true);
    }
}

void TwinkleEffect::stop() {
    playing_ = false;
}

void TwinkleEffect::setStarPosition(engine::Sprite* star) {
    if (!playing_ || star == nullptr) {
        return;
    }
    tovra::RandomStream& random = tovra::RandomManager::getInstance()->views();
    const float r1 = random.getFloat(0.f, 1.f);
    const float r2 = random.getFloat(0.f, 1.f);
    const float r3 = random.getFloat(0.f, 1.f);
    // Subtracting 0.5 centres the area on the node: with width 200, r1 = 0.75 gives x = 50.
    star->setPosition(float(width_) * (r1 - 0.5f), float(height_) * (r2 - 0.5f));
    star->setScale(scale_);
    // One shrink at a time: a star still shrinking from before a stop starts over here.
    star->stopAllActions();
    using namespace engine::act;
    // For a duration of 2 the shrink lasts 1 to 3 s, so the stars drift out of step.
    star->runAction(sequence({scaleTo(duration_ * (r3 + 0.5f), 0.f), call([this, star] { setStarPosition(star); })}));
}
