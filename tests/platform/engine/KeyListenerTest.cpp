// Device keys: every key listener that takes part gets each key, in order of addition, with no
// claiming; listeners of nodes off the stage and the dispatcher's off switch stop them.
#include "EngineFixture.h"

using namespace engine;
using namespace engine_test;

namespace {

class KeyListenerTest : public EngineTest {
protected:
    KeyListener* listen(Node* node, const std::string& name) {
        auto* l = KeyListener::create();
        l->onKeyPressed = [this, name](KeyCode code) { log.push_back(name + ".pressed." + std::to_string(int(code))); };
        l->onKeyReleased = [this, name](KeyCode code) { log.push_back(name + ".released." + std::to_string(int(code))); };
        node->eventDispatcher()->addListener(l, node);
        return l;
    }
};

}  // namespace

TEST_F(KeyListenerTest, EveryTakingPartListenerGetsEachKeyInOrderOfAddition) {
    Scene* scene = runScene();
    Node* first = Node::create();
    Node* second = Node::create();
    Node* offStage = Node::create();
    scene->addChild(second, 5);  // z-order does not matter: no claiming
    scene->addChild(first, 0);
    listen(second, "second");
    listen(first, "first");
    listen(offStage, "off");
    KeyListener* silent = KeyListener::create();  // no callbacks: skipped
    scene->eventDispatcher()->addListener(silent, scene);
    engine::testing::pressKey(KeyCode::Back);
    EXPECT_EQ(log, (std::vector<std::string>{"second.pressed.6", "first.pressed.6", "second.released.6",
                                             "first.released.6"}));

    log.clear();
    scene->eventDispatcher()->setEnabled(false);
    engine::testing::pressKey(KeyCode::Menu);
    EXPECT_TRUE(log.empty());
    scene->eventDispatcher()->setEnabled(true);
    first->removeFromParent();  // its listeners go with it
    engine::testing::pressKey(KeyCode::Menu);
    EXPECT_EQ(log, (std::vector<std::string>{"second.pressed.15", "second.released.15"}));
}
