// The avatar and monster-figure test scenes: the avatar's buttons and their states, tints and
// shines; the monster stepper's wrap-round, the held offset buttons and their reset, the
// actions that end idle, the touch toggle and an empty monster table.
#include <string>

#include "debug/AvatarTestScene.h"
#include "debug/EnemyTestScene.h"
#include "master/MasterDataManager.h"
#include "master/MasterMonsterModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "store/SharedJson.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/JsonHelpers.h"
#include "view/Avatar.h"
#include "view/Enemy.h"
#include "view/ShineEffect.h"

namespace debug_test {
namespace {

// Three monsters with their picture offsets, in id order.
constexpr const char* kMonsters = R"({
    "101": {"id": 101, "name": "m101", "px": 5, "py": -3},
    "102": {"id": 102, "name": "m102", "px": 0, "py": 12},
    "103": {"id": 103, "name": "m103", "px": -7, "py": 0}})";

// Takes the running scene's first child and then that node's first child, so the scene under test
// must be pushed and must hold its layer there. The cast gives null for another layer type, which
// the callers compare against before going on.
template <class Layer>
Layer* testLayer() {
    engine::Scene* scene = engine::Director::getInstance()->runningScene();
    return dynamic_cast<Layer*>(scene->getChildren().front()->getChildren().front());
}

// The scenes here post to the event mailbox instead of to a State, so the tests press buttons by
// design point with tap() or by event with sendTo(), and read the results back from the layer's
// tagged children.
class AvatarEnemyTest : public DebugFixture {
protected:
    // The ASSERT returns from this helper alone, not from the test that called it. The tests call
    // it before push(), so that the table is in place when the scene is created.
    static void installMonsters(const char* rows) {
        ASSERT_TRUE(tovra::MasterDataManager::getInstance()->installJsonData("monster", testsupport::parseJson(rows)));
    }
    static std::string label(engine::Node* layer, int tag) {
        auto* l = dynamic_cast<engine::Label*>(layer->getChildByTag(tag));
        return l ? l->getString() : "<none>";
    }
};

// All cases run on one avatar in table order, so what a tap must leave unchanged is what the
// earlier taps made of it: the tap at (520, 360) follows state 13 and has to keep it.
TEST_F(AvatarEnemyTest, AvatarButtonsSetStatesTintsAndShinesAndDropUnknownEvents) {
    push(AvatarTestScene::createScene());
    auto* layer = testLayer<AvatarTestScene>();
    ASSERT_NE(layer, nullptr);
    auto* avatar = dynamic_cast<tovra::Avatar*>(layer->getChildByTag(AvatarTestScene::TAG_AVATAR));
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->getPosition(), engine::Vec2(320, 360));
    struct Case {
        engine::Vec2 at;
        int state;   // -1: unchanged
        int health;  // -1: unchanged
        float shineAbove;  // 0: no shine
        // 0 means no shine, and the layer's child count must then stay the same.
        int shineKind;
    };
    const Case cases[] = {
        {{120, 280}, 4, -1, 0, 0},   {{320, 280}, 14, -1, 0, 0},  {{520, 280}, 15, -1, 0, 0},
        {{120, 200}, 5, -1, 0, 0},   {{320, 200}, 6, -1, 160, 2}, {{520, 200}, 7, -1, 160, 2},
        {{120, 120}, 8, -1, 200, 1}, {{320, 120}, 10, -1, 0, 0},  {{520, 120}, 11, -1, 0, 0},
        {{120, 40}, 9, -1, 0, 0},    {{320, 40}, 12, -1, 0, 0},   {{520, 40}, 13, -1, 0, 0},
        {{520, 360}, -1, 1, 0, 0},   {{120, 360}, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        // Count and state are read before the tap because the checks below compare against them.
        const int before = static_cast<int>(layer->getChildrenCount());
        const int oldState = avatar->getState();
        tap(c.at);
        EXPECT_EQ(mailbox().event, 0);
        EXPECT_EQ(avatar->getState(), c.state >= 0 ? c.state : oldState);
        if (c.health >= 0) {
            // Health is read 0.3 s after the tap, which leaves room for a change spread over
            // several frames; the state above is checked at once.
            seconds(0.3f);
            EXPECT_EQ(avatar->getHealth(), c.health);
        }
        // A shine of an earlier case was removed at that case's end, so one found here comes from
        // this tap.
        ShineEffect* shine = nullptr;
        for (engine::Node* child : layer->getChildren())
            if (auto* s = dynamic_cast<ShineEffect*>(child)) shine = s;
        if (c.shineKind != 0) {
            ASSERT_NE(shine, nullptr);
            EXPECT_EQ(shine->getKind(), c.shineKind);
            // Measured from the avatar's own position: 160 above gives (320, 520), 200 above gives
            // (320, 560).
            EXPECT_EQ(shine->getPosition(), engine::Vec2(320, 360 + c.shineAbove));
            EXPECT_EQ(shine->getLocalZOrder(), 100);
            // Taken away by hand, or the next case would find this shine again.
            shine->removeFromParent();
        } else {
            EXPECT_EQ(static_cast<int>(layer->getChildrenCount()), before);
        }
    }
    tovra::EventManager::getInstance()->setEvent(4242, 1);  // no button posts 4242
    frames(1);
    EXPECT_EQ(mailbox().event, 0) << "an unknown event is removed too";
    // Two scenes are the running one and the pushed one, so the unknown event neither opened nor
    // closed anything.
    EXPECT_EQ(director()->sceneStackDepth(), 2u);
}

// With three monsters the index stays within 0 to 2: back from 0 gives 2, on from 2 gives 0. The
// id label is padded to seven digits, so 101 reads "id:0000101".
TEST_F(AvatarEnemyTest, EnemySteppersWrapRoundAndDropTheOffsetEdits) {
    installMonsters(kMonsters);
    push(EnemyTestScene::createScene());
    auto* layer = testLayer<EnemyTestScene>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getMonsterIds(), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(label(layer, EnemyTestScene::TAG_LABEL_ID), "id:0000101");
    EXPECT_EQ(label(layer, EnemyTestScene::TAG_LABEL_PX), "px:5");
    EXPECT_EQ(label(layer, EnemyTestScene::TAG_LABEL_PY), "py:-3");

    tap(engine::Vec2(40, 480));  // "<<" on the first
    EXPECT_EQ(layer->getIndex(), 2);
    EXPECT_EQ(label(layer, EnemyTestScene::TAG_LABEL_ID), "id:0000103");
    tap(engine::Vec2(600, 480));  // ">>" on the last
    EXPECT_EQ(layer->getIndex(), 0);
    EXPECT_EQ(layer->getMonster()->getId(), 101);

    tap(engine::Vec2(200, 840));  // px + 1
    tap(engine::Vec2(200, 840));
    EXPECT_EQ(label(layer, EnemyTestScene::TAG_LABEL_PX), "px:7");
    // The same pointer is used again after stepping away and back, so the layer must keep this
    // node and change its picture, not replace it.
    auto* figure = dynamic_cast<tovra::Enemy*>(layer->getChildByTag(EnemyTestScene::TAG_MONSTER));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getMainSprite()->getPosition(), engine::Vec2(7, 3)) << "drawn at (px, -py)";
    // On to 102 and back to 101, which reads the offsets from the master again: px 7 becomes 5.
    tap(engine::Vec2(600, 480));
    tap(engine::Vec2(40, 480));
    EXPECT_EQ(label(layer, EnemyTestScene::TAG_LABEL_PX), "px:5") << "stepping away drops the edits";
    EXPECT_EQ(figure->getMainSprite()->getPosition(), engine::Vec2(5, 3));
    // A model made afresh from the master still has 5, so the edits stayed in the layer's own
    // model.
    EXPECT_EQ(tovra::MasterMonsterModel::create(101)->getPositionX(), 5) << "nothing is written";
}

TEST_F(AvatarEnemyTest, HeldOffsetButtonRepeatsFasterAndResetRestoresTheMaster) {
    installMonsters(kMonsters);
    push(EnemyTestScene::createScene());
    auto* layer = testLayer<EnemyTestScene>();
    ASSERT_NE(layer, nullptr);
    const engine::Vec2 up(120, 920);  // py - 1
    engine::testing::touchDown(0, up);
    // Six frames at 1/60 s end before the first repeat, so py goes from -3 to -4 and no further.
    frames(6);  // 0.1 s: the press alone
    const int afterPress = layer->getMonster()->getPositionY();
    EXPECT_EQ(afterPress, -4);
    seconds(0.2f);
    // py falls while the button is held, so the older value comes first to give a positive count:
    // from -4 to -6 is 2 steps.
    const int early = afterPress - layer->getMonster()->getPositionY();
    seconds(0.2f);
    // Taking off the early steps as well leaves those of the second 0.2 s: with early 2 and py now
    // -11, -4 - 2 + 11 is 5. The two spans are equally long, so a larger count means a faster
    // repeat.
    const int late = afterPress - early - layer->getMonster()->getPositionY();
    // Released before the label is compared, so that no further repeat changes py in between.
    engine::testing::touchUp(0, up);
    frames(2);
    EXPECT_GT(early, 0);
    EXPECT_GT(late, early) << "the repeat accelerates";
    EXPECT_EQ(label(layer, EnemyTestScene::TAG_LABEL_PY), "py:" + std::to_string(layer->getMonster()->getPositionY()));

    tap(engine::Vec2(120, 840));  // "c"
    EXPECT_EQ(label(layer, EnemyTestScene::TAG_LABEL_PY), "py:-3");
    EXPECT_EQ(label(layer, EnemyTestScene::TAG_LABEL_PX), "px:5");
}

TEST_F(AvatarEnemyTest, EveryActionEndsInTheIdleLoopShown) {
    installMonsters(kMonsters);
    push(EnemyTestScene::createScene());
    auto* layer = testLayer<EnemyTestScene>();
    auto* figure = dynamic_cast<tovra::Enemy*>(layer->getChildByTag(EnemyTestScene::TAG_MONSTER));
    ASSERT_NE(figure, nullptr);
    // The actions run one after another on the same figure, so what one leaves behind is also the
    // start of the next.
    for (int event : {EnemyTestScene::EVENT_ATTACK, EnemyTestScene::EVENT_DAMAGED, EnemyTestScene::EVENT_DEAD_NORMAL,
                      EnemyTestScene::EVENT_DEAD_BOSS}) {
        SCOPED_TRACE(event);
        sendTo(layer, event);
        // Five seconds let the action play out; the checks look at what follows it. Whatever a
        // death did to the sprite, it must be visible and opaque again.
        seconds(5.f);
        EXPECT_TRUE(figure->getMainSprite()->isVisible());
        EXPECT_EQ(figure->getMainSprite()->getOpacity(), 255);
        EXPECT_GT(figure->getMainSprite()->numberOfRunningActions(), 0u) << "the idle loop runs";
    }
}

TEST_F(AvatarEnemyTest, TouchesInOneFrameToggleTheButtonsOnce) {
    installMonsters(kMonsters);
    push(EnemyTestScene::createScene());
    auto* layer = testLayer<EnemyTestScene>();
    ASSERT_TRUE(layer->getButtonsShown());
    // Both touches begin before a frame runs. A toggle for each would flip twice and leave the
    // buttons shown, so false proves that they count as one.
    engine::testing::touchDown(0, engine::Vec2(480, 640));
    engine::testing::touchDown(1, engine::Vec2(400, 700));
    frames(1);
    EXPECT_FALSE(layer->getButtonsShown());
    for (int tag : {1, 3, 4, 5, 6, 7, 8, 9}) EXPECT_FALSE(layer->getChildByTag(tag)->isVisible()) << tag;
    EXPECT_TRUE(layer->getChildByTag(EnemyTestScene::TAG_LABEL_ID)->isVisible());
    // tap() uses touch 0 itself, so the earlier touches have to end first.
    engine::testing::touchUp(0, engine::Vec2(480, 640));
    engine::testing::touchUp(1, engine::Vec2(400, 700));
    tap(engine::Vec2(480, 640));
    EXPECT_TRUE(layer->getButtonsShown());
}

TEST_F(AvatarEnemyTest, WithoutMonstersThereIsNoFigureAndNothingBreaks) {
    installMonsters("{}");
    push(EnemyTestScene::createScene());
    auto* layer = testLayer<EnemyTestScene>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildByTag(EnemyTestScene::TAG_MONSTER), nullptr);
    // Walks the events as one run of numbers, which holds as long as the enum keeps EVENT_IDLE to
    // EVENT_RESET together.
    for (int event = EnemyTestScene::EVENT_IDLE; event <= EnemyTestScene::EVENT_RESET; ++event) {
        sendTo(layer, event);
    }
    EXPECT_EQ(layer->getIndex(), 0);
    EXPECT_EQ(mailbox().event, 0);
}

}  // namespace
}  // namespace debug_test
