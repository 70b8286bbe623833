// The host roads' finger: a press counts when the aimed node or a node inside it took the
// touch-down, also behind a claimer that lets touches through; otherwise its line names what
// took it, read safely even when that node left the scene and was freed in the same frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Touch.h"
#include "platform/engine/TouchListener.h"
#include "road/HostFinger.h"
#include "tests/screen/home/TestScene.h"

namespace hostfinger_test {

// A node over the button that takes the finger (swallowing it or not); one that leaves the
// scene as the finger comes down is gone by the end of that frame.
class Cover : public engine::Node {
public:
    static Cover* create(bool swallow, bool leaves) {
        auto* c = new Cover();
        c->releaseLater();
        c->setContentSize(engine::Size(200, 200));
        auto* l = engine::TouchListener::create();
        l->setSwallow(swallow);
        l->onBegan = [c, leaves](engine::Touch& t) {
            if (!c->worldAreaRect().containsPoint(t.location())) return false;
            if (leaves) c->removeFromParent();
            return true;
        };
        c->eventDispatcher()->addListener(l, c);
        return c;
    }
};

namespace {

engine::Node* taker(engine::Node* parent, const engine::Vec2& at, const engine::Size& size) {
    engine::Node* n = engine::Node::create();
    n->setPosition(at);
    n->setContentSize(size);
    parent->addChild(n);
    auto* l = engine::TouchListener::create();
    l->setSwallow(true);
    l->onBegan = [n](engine::Touch& t) { return n->worldAreaRect().containsPoint(t.location()); };
    n->eventDispatcher()->addListener(l, n);
    return n;
}

// Taps `aimed` at `at` through the finger, a touch a frame as the host delivers them, and
// returns its line about the claim.
std::string press(engine::Node* aimed, const engine::Vec2& at) {
    auto* finger = tovra::host_road::HostFinger::getInstance();
    finger->tapNode(aimed, at, "aimed button");
    for (int i = 0; i < 4; ++i) {
        finger->step();
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    finger->step();
    return finger->takeMiss();
}

}  // namespace

TEST(HostFingerTest, APressCountsOnlyWhenTheAimedNodeOrOneInsideItTookTheTouch) {
    // Each builds the scene around a button at (100, 100), 150 wide and high, and returns the
    // node the finger aims at.
    auto button = [](engine::Node* scene) { return taker(scene, engine::Vec2(100, 100), engine::Size(150, 150)); };
    struct Case {
        const char* what;
        std::function<engine::Node*(engine::Node* scene)> build;
        const char* miss;
    };
    const std::vector<Case> cases = {
        {"the aimed node itself", button, ""},
        {"a node inside it",
         [&](engine::Node* scene) {
             engine::Node* aimed = button(scene);
             taker(aimed, engine::Vec2(0, 0), engine::Size(100, 100));
             return aimed;
         },
         ""},
        {"behind a claimer that lets the touch through",
         [&](engine::Node* scene) {
             engine::Node* aimed = button(scene);
             scene->addChild(Cover::create(false, false), 10);
             return aimed;
         },
         ""},
        {"a cover that swallows it",
         [&](engine::Node* scene) {
             engine::Node* aimed = button(scene);
             scene->addChild(Cover::create(true, false), 10);
             return aimed;
         },
         "the finger on the aimed button was taken by hostfinger_test::Cover"},
        {"a cover that leaves the scene as it takes it",
         [&](engine::Node* scene) {
             engine::Node* aimed = button(scene);
             scene->addChild(Cover::create(true, true), 10);
             return aimed;
         },
         "the finger on the aimed button was taken by hostfinger_test::Cover"},
        {"the button a caption lies in",
         [&](engine::Node* scene) {
             engine::Node* caption = engine::Node::create();
             caption->setContentSize(engine::Size(50, 50));
             button(scene)->addChild(caption);
             return caption;
         },
         "the finger on the aimed button was taken by Node"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tovra::home_test::TestScene::start();
        engine::Node* aimed = c.build(engine::Director::instance()->runningScene());
        EXPECT_EQ(press(aimed, engine::Vec2(120, 120)), c.miss);
    }
    engine::testing::resetDirector();
}

}  // namespace hostfinger_test
