/*
 * Prepares the complete show in init as one sequence run by the effect node. The burst sprites and
 * their random values are made up front; each step of the sequence then only starts one sprite's
 * own animation. With no bursts, the callback still comes after 1.0 + 2.0 = 3 s.
 */
#include "view/FireWorksEffect.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/Between.h"
#include "app/RandomManager.h"
#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

using tovra::RandomManager;

FireWorksEffect* FireWorksEffect::create(int bursts, std::function<void()> callback)
{
    return engine::twoPhaseCreate(new FireWorksEffect(), [&](FireWorksEffect* e) { return e->init(bursts, std::move(callback)); });
}

bool FireWorksEffect::init(int bursts, std::function<void()> callback)
{
    if (!Node::init()) {
        return false;
    }
    tovra::RandomStream& random = RandomManager::getInstance()->views();
    std::vector<engine::Action*> steps{engine::act::delay(1.0f)};
    for (int i = 0; i < bursts; ++i) {
        engine::Sprite* burst = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(PICTURE));
        const float x = float(random.getInt(0, 400) - 200);
        const float y = float(random.getInt(0, 400) - 200);
        burst->setPosition(x, y);
        burst->setRotation(float(random.getInt(0, 360)));
        burst->setBlendFunc(engine::BlendFunc::Additive);
        // Scale 0 keeps the burst invisible until its step starts it.
        burst->setScale(0.0f);
        addChild(burst, 10);
        const float size = random.getFloat(1.0f, 1.3f);
        // The sprite is captured as a plain pointer, so it must stay a child of this node until
        // its step has run.
        steps.push_back(engine::act::call([burst, size] {
            char grow[48];
            char fade[64];
            std::snprintf(grow, sizeof grow, "scale:%f", size);
            std::snprintf(fade, sizeof fade, "alpha:0, scale:%f", 0.95f * size);
            tovra::SE::play("se_fireworks", 0.5f);
            // Running on the burst lets the main sequence move on: a burst lasts 1.4 s and a pause
            // at most 0.8 s, so neighbours overlap.
            burst->runAction(engine::act::sequence({Between::to(burst, grow, 0.4f, 12), Between::to(burst, fade, 1.0f, 11)}));
        }));
        steps.push_back(engine::act::delay(i % 3 == 0 ? random.getFloat(0.5f, 0.8f) : random.getFloat(0.1f, 0.5f)));
    }
    steps.push_back(engine::act::delay(2.0f));
    steps.push_back(engine::act::call([callback] {
        if (callback) {
            callback();
        }
    }));
    // Comes after the callback, because removal ends the node's sequence.
    steps.push_back(engine::act::removeNode());
    runAction(engine::act::sequence(steps));
    return true;
}
