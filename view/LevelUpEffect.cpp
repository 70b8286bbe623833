/*
 * Builds a label node that starts its own flight: init picks the move, straight up or scattered,
 * and fly adds the picture, runs the actions and arranges the clean-up. The node removes itself at
 * the end, so a pointer to it must not be relied on after the flight.
 */
#include "view/LevelUpEffect.h"

#include <cmath>

#include "Classes/Util/AssetPathLookup.h"
#include "app/RandomManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

LevelUpEffect* LevelUpEffect::create(bool scatter) {
    return engine::twoPhaseCreate(new LevelUpEffect(), [&](LevelUpEffect* e) { return e->init(scatter); });
}

bool LevelUpEffect::init(bool scatter) {
    if (!engine::Node::init()) {
        return false;
    }
    engine::Vec2 move(0.f, 140.f);
    if (scatter) {
        tovra::RandomStream& random = tovra::RandomManager::getInstance()->views();
        // A draw of 0 gives -140 and 0.5 gives 0; dy starts at 100.
        const int dx = int(280.f * random.getFloat(0.f, 1.f) - 140.f);
        const int dy = int(100.f + 100.f * random.getFloat(0.f, 1.f));
        // Turns by about half the move's angle from straight up: 140 sideways and 100 up is about
        // 54 degrees, which gives about 27.
        setRotation(float(-90.0 * std::atan2(double(-dx), double(dy)) / 3.14));
        move = engine::Vec2(float(dx), float(dy));
    }
    fly(this, "image/ui/levelup.png", engine::Vec2(0.f, 0.f), move, DURATION);
    return true;
}

void LevelUpEffect::fly(engine::Node* effect, const std::string& picture, const engine::Vec2& start, const engine::Vec2& by,
                        float fadeSeconds) {
    using namespace engine::act;
    auto* label = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(picture));
    label->setBlendFunc(engine::BlendFunc::Additive);
    label->setScale(LABEL_SCALE);
    label->setPosition(start);
    effect->addChild(label);
    effect->setScale(NODE_SCALE);
    engine::Action* flight = parallel({ease(engine::EaseKind::QuadOut, moveBy(DURATION, by)),
                                       ease(engine::EaseKind::QuadOut, scaleTo(DURATION, 1.f)),
                                       ease(engine::EaseKind::ExpoIn, fadeOut(fadeSeconds))});
    // The node runs the whole sequence, but the inner part acts on the label, so the label goes
    // first.
    effect->runAction(sequence({onTarget(label, sequence({flight, removeNode()})), removeNode()}));
}
