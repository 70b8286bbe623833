/*
 * Picks where the seed starts and how it moves, then leaves the drawing, fading and removal to
 * LevelUpEffect::fly. Without scatter both vectors stay zero and nothing is drawn from the random
 * stream.
 */
#include "view/TaneEffect.h"

#include <cmath>

#include "app/RandomManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/LevelUpEffect.h"

TaneEffect* TaneEffect::create(bool scatter) {
    return engine::twoPhaseCreate(new TaneEffect(), [&](TaneEffect* e) { return e->init(scatter); });
}

bool TaneEffect::init(bool scatter) {
    if (!engine::Node::init()) {
        return false;
    }
    engine::Vec2 start(0.f, 0.f);
    engine::Vec2 move(0.f, 0.f);
    if (scatter) {
        tovra::RandomStream& random = tovra::RandomManager::getInstance()->views();
        const int e = int(400.f * random.getFloat(0.f, 1.f) - 200.f);
        const int d = int(300.f * random.getFloat(0.f, 1.f) - 150.f);
        setRotation(float(-90.0 * std::atan2(double(-e), double(-d)) / 3.14));
        // Start and move cancel out, so the flight ends at the origin: e = 100 and d = 50 give
        // (100, -50) and (-100, 50).
        start = engine::Vec2(float(e), float(-d));
        move = engine::Vec2(float(-e), float(d));
    }
    LevelUpEffect::fly(this, "image/ui/fx_seed.png", start, move, FADE_SECONDS);
    return true;
}
