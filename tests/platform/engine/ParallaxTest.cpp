// The parallax node: children follow its movement by their ratios, from set positions and
// from move actions, and removed children are dropped from its list.
#include "EngineFixture.h"

#include "platform/engine/Parallax.h"

using namespace engine;
using namespace engine_test;

namespace {

Vec2 inParent(const Node* child) { return child->getParent()->getPosition() + child->getPosition(); }

}  // namespace

TEST_F(EngineTest, ParallaxChildrenMoveByTheirRatios) {
    Scene* scene = runScene();
    Parallax* parallax = Parallax::create();
    scene->addChild(parallax);
    Node* far = Node::create();
    Node* middle = Node::create();
    Node* near = Node::create();
    Node* plain = Node::create();
    plain->setPosition(5, 5);
    parallax->addChild(far, 0, {0.3f, 1.0f}, {320, 710});
    parallax->addChild(middle, 10, {0.6f, 1.0f}, {320, 710});
    parallax->addChild(near, 20, {1.0f, 1.0f}, {320, 710});
    parallax->addChild(plain);
    for (Node* n : {far, middle, near}) EXPECT_EQ(inParent(n), Vec2(320, 710));
    EXPECT_EQ(middle->getLocalZOrder(), 10);

    struct Case {
        Vec2 at, far, middle, near;
    };
    for (const Case& c : {Case{{-20, 0}, {314, 710}, {308, 710}, {300, 710}},
                          Case{{20, 0}, {326, 710}, {332, 710}, {340, 710}},
                          Case{{0, 100}, {320, 810}, {320, 810}, {320, 810}}}) {
        parallax->setPosition(c.at);
        EXPECT_NEAR(inParent(far).x, c.far.x, 1e-3f);
        EXPECT_NEAR(inParent(far).y, c.far.y, 1e-3f);
        EXPECT_NEAR(inParent(middle).x, c.middle.x, 1e-3f);
        EXPECT_NEAR(inParent(near).x, c.near.x, 1e-3f);
    }
    // A plain child keeps its own position.
    EXPECT_EQ(plain->getPosition(), Vec2(5, 5));

    // A move action carries the children along, frame by frame.
    parallax->setPosition(0, 0);
    parallax->runAction(act::moveTo(0.3f, {-20, 0}));
    step(20);
    EXPECT_NEAR(inParent(far).x, 314.f, 1e-3f);
    EXPECT_NEAR(inParent(middle).x, 308.f, 1e-3f);
    EXPECT_NEAR(inParent(near).x, 300.f, 1e-3f);

    // Removed children leave the list; the others still follow.
    middle->removeFromParent();
    EXPECT_EQ(parallax->ratioOf(middle), Vec2(0, 0));
    parallax->setPosition(0, 0);
    EXPECT_EQ(inParent(near), Vec2(320, 710));
    parallax->removeAllChildren();
    parallax->setPosition(40, 0);
    EXPECT_TRUE(parallax->getChildren().empty());
}
