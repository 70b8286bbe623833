/*
 * Builds all pictures of the burst and starts their actions within init, so a caller only has to
 * add the node and place it. Each picture carries its own sequence that ends in its removal. The
 * loop records the longest random life, and the node's own removal waits for exactly that time.
 * All variation comes from the shared random stream for views.
 */
#include "view/ShineEffect.h"

#include <algorithm>
#include <cmath>

#include "Classes/Util/AssetPathLookup.h"
#include "app/RandomManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

ShineEffect* ShineEffect::create(int kind)
{
    return engine::twoPhaseCreate(new ShineEffect(), [&](ShineEffect* e) { return e->init(kind); });
}

bool ShineEffect::init(int k)
{
    if (!Node::init()) {
        return false;
    }
    kind = k;
    namespace act = engine::act;
    using engine::EaseKind;
    tovra::RandomStream& random = tovra::RandomManager::getInstance()->views();
    auto picture = [](const char* name) {
        engine::Sprite* sprite = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(name));
        sprite->setBlendFunc(engine::BlendFunc::Additive);
        return sprite;
    };

    // Starts at the circle's 0.7 s, so the node outlasts the circle even when every beam and
    // particle is shorter.
    float longest = 0.7f;
    engine::Sprite* circle = picture("image/ui/shine_circle.png");
    circle->setScale(0.0f);
    addChild(circle);
    circle->runAction(act::sequence({act::parallel({act::ease(EaseKind::QuadOut, act::scaleTo(0.7f, 1.0f)),
                                                    act::ease(EaseKind::QuadOut, act::fadeOut(0.7f))}),
                                     act::removeNode()}));

    // One burst draws 1 + 4n numbers from the stream: 21 for kind 2, 25 otherwise. Adding or
    // reordering draws changes what later users of the stream get.
    const int n = kind == 2 ? 5 : 6;
    const float a0 = 0.006f * float(random.generate());
    for (int i = 0; i < n; ++i) {
        // Integer division is exact here, 72 or 60 degrees per beam; a count that does not divide
        // 360 would leave a gap.
        const float sum = float(i * (360 / n));
        engine::Sprite* beam = picture("image/ui/shine_beam.png");
        // Anchored at the bottom, so the beam turns and stretches outwards from the centre of the
        // burst.
        beam->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        beam->setRotation(0.06f * float(random.generate()) + sum - 30.0f);
        beam->setScaleY(0.5f);
        const float t = 0.0003f * float(random.generate()) + 0.5f;
        const float turn = 0.04f * float(random.generate()) - 20.0f;
        addChild(beam);
        beam->runAction(act::sequence(
            {act::parallel({act::rotateBy(t, turn), act::scaleTo(t, 1.0f), act::ease(EaseKind::QuadIn, act::fadeOut(t))}),
             act::removeNode()}));

        engine::Sprite* particle = picture(kind == 2 ? "image/ui/shine_flower.png" : "image/ui/twinkle.png");
        // Angles are in radians: with five particles the step is 1.2, with six 1.0, all shifted by
        // the common random start a0.
        const float a = a0 + float(i) * 6.0f / float(n);
        // Particles start 100 from the centre and move straight outwards to 150.
        const engine::Vec2 at(100.0f * std::cos(a), 100.0f * std::sin(a));
        particle->setPosition(at);
        const float u = 0.0003f * float(random.generate()) + 0.5f;
        addChild(particle);
        particle->runAction(act::sequence({act::parallel({act::rotateBy(u, 270.0f), act::fadeOut(u),
                                                          act::ease(EaseKind::QuadOut, act::moveTo(u, at * 1.5f))}),
                                           act::removeNode()}));
        longest = std::max({longest, t, u});
    }
    // After the last child has gone.
    runAction(act::sequence({act::delay(longest), act::removeNode()}));
    return true;
}
