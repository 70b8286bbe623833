// A running scene for tween tests: nodes added to it are on stage, so their actions advance
// when frames are stepped.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

namespace anim_test {

class AnimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::resetDirector();
        scene = engine::Scene::create();
        engine::testing::setRunningScene(scene);
    }
    void TearDown() override { engine::testing::resetDirector(); }

    engine::Node* addNode() {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        return node;
    }
    // Frames of 1/100 s (exact in the action clock's tolerance) for `seconds`.
    static void run(double seconds) {
        engine::testing::stepFrames(static_cast<int>(seconds * 100.0 + 0.5), 0.01f);
    }

    engine::Scene* scene = nullptr;
};

}  // namespace anim_test
