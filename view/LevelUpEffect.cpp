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
    auto* label = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/levelup.png"));
    if (label == nullptr) {
        return false;
    }
    label->setBlendFunc(engine::BlendFunc::Additive);
    label->setScale(0.4f);
    addChild(label);
    setScale(0.85f);

    engine::Vec2 move(0.f, 140.f);
    if (scatter) {
        auto* random = tovra::RandomManager::getInstance();
        const int dx = int(280.f * random->getFloat(0.f, 1.f) - 140.f);
        const int dy = int(100.f + 100.f * random->getFloat(0.f, 1.f));
        setRotation(float(-90.0 * std::atan2(double(-dx), double(dy)) / 3.14));
        move = engine::Vec2(float(dx), float(dy));
    }
    using namespace engine::act;
    label->runAction(parallel({ease(engine::EaseKind::QuadOut, moveBy(DURATION, move)),
                               ease(engine::EaseKind::QuadOut, scaleTo(DURATION, 1.f)),
                               ease(engine::EaseKind::ExpoIn, fadeOut(DURATION))}));
    runAction(sequence({delay(DURATION), removeNode()}));
    return true;
}
