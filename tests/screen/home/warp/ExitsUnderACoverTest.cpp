// Home screens whose own close is under way when another state is pushed over them (a notice
// opened by a timer or an answer): the notice stays until its own tap closes it, and then the
// screen leaves, or is replaced by the screen it was leaving for, instead of standing inert on
// top. Over a real home scene, closed by taps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/LoadingState.h"
#include "app/StateManager.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Plugins.h"
#include "platform/engine/RefCounted.h"
#include "screen/home/EnterTowerChangeDialog.h"
#include "screen/home/GameOptionState.h"
#include "screen/home/HomeScene.h"
#include "screen/home/NoticeBoardState.h"
#include "screen/home/WarpzoneState.h"
#include "screen/items/EquipmentState.h"
#include "tests/screen/home/warp/WarpFixture.h"
#include "tests/support/MenuRowTaps.h"
#include "tests/support/Taps.h"
#include "ui/Gravity.h"
#include "ui/MessageDialog.h"
#include "ui/ToggleButton.h"

namespace warp_test {
namespace {

using tovra::HomeScene;

class ExitsUnderACoverTest : public WarpFixture {
protected:
    HomeScene* home = nullptr;
    void SetUp() override {
        WarpFixture::SetUp();
        engine::plugins::testing::reset();
        home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
        ASSERT_NE(home, nullptr);
        settle(30);
    }
    void TearDown() override {
        engine::plugins::testing::reset();
        WarpFixture::TearDown();
    }
};

TEST_F(ExitsUnderACoverTest, AScreenCoveredWhileItLeavesGoesOnceTheCoverIsTappedAway) {
    struct Case {
        std::string name;
        std::function<State*()> make;
        // The player's way out (taps), or for the warp map's shop the event its entry posts.
        std::function<::testing::AssertionResult(State*)> leave;
        // What is on top once it has gone: the controller, or the screen it was leaving for.
        std::function<bool(State* top)> after;
        // The spinner of the options' login leaves, not the screen: the notice comes with the
        // spinner (the platform's answer may come in the very frame that pushed it).
        bool spinner = false;
    };
    auto controllerOnTop = [](State* top) { return top == root(); };
    const std::vector<Case> cases = {
        {"warp map close", [] { return tovra::WarpzoneState::create(); },
         [](State* s) { return test_support::tap(s, tovra::WarpzoneState::EVENT_CLOSE); }, controllerOnTop},
        {"warp map to the shop", [] { return tovra::WarpzoneState::create(); },
         [](State* s) {
             // The map has no shop button of its own: its shop entry posts the event.
             s->setEvent(tovra::WarpzoneState::EVENT_SHOP, 0);
             return ::testing::AssertionSuccess();
         },
         [](State* top) { return top && top->getName().find("Shop") != std::string::npos; }},
        {"notice board close", [] { return tovra::NoticeBoardState::create(); },
         [](State* s) { return test_support::tap(s, tovra::NoticeBoardState::EVENT_CLOSE); }, controllerOnTop},
        {"tower entry change close", [] { return tovra::EnterTowerChangeDialog::create(); },
         [](State* s) { return test_support::tap(s, tovra::EnterTowerChangeDialog::EVENT_CLOSE); }, controllerOnTop},
        {"tower entry change to the equipment sheet", [] { return tovra::EnterTowerChangeDialog::create(); },
         [](State* s) { return test_support::tapMenuRow(s, tovra::EnterTowerChangeDialog::EVENT_EQUIPMENT); },
         [](State* top) { return dynamic_cast<tovra::EquipmentState*>(top) != nullptr; }},
        {"options' social login spinner", [] { return tovra::GameOptionState::create(); },
         [](State* s) {
             engine::plugins::testing::script("SocialAgent", {0, "Success", true});
             engine::Node* box = static_cast<tovra::GameOptionState*>(s)->getToggle(tovra::GameOptionState::ROW_SOCIAL);
             const auto outcome = engine::testing::tapNode(box);
             return outcome.delivered ? ::testing::AssertionSuccess()
                                      : ::testing::AssertionFailure() << "the login box took no tap";
         },
         [](State* top) { return dynamic_cast<tovra::GameOptionState*>(top) != nullptr; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(top(), root());
        State* made = c.make();
        ASSERT_NE(made, nullptr);
        push(made);
        settle(40);
        ASSERT_EQ(top(), made);
        // Opened by a timer or an answer, not by a button of the leaving screen.
        auto* notice = tovra::MessageDialog::create("notice", tovra::GRAVITY_DEFAULT);
        ASSERT_NE(notice, nullptr);
        engine::Weak<State> leaving;
        if (c.spinner) {
            StateManager::getInstance()->setListener([&](StateManager::Change change, State* now, int) {
                if (change != StateManager::Change::Push || dynamic_cast<tovra::LoadingState*>(now) == nullptr) return;
                leaving = now;
                StateManager::getInstance()->setListener(nullptr);
                StateManager::getInstance()->pushState(notice, nullptr);
            });
        } else {
            leaving = made;
        }
        ASSERT_TRUE(c.leave(made));
        if (!c.spinner) {
            // Its exit (a zoom-out or an out-animation) has begun.
            pump([&] { return leaving && (leaving->isAnimating() || leaving->getLockCount() > 0); }, 20);
            ASSERT_TRUE(leaving && (leaving->isAnimating() || leaving->getLockCount() > 0)) << "no exit began";
            StateManager::getInstance()->pushState(notice, nullptr);
        }
        settle(60);
        StateManager::getInstance()->setListener(nullptr);
        ASSERT_EQ(top(), notice) << "the screen's close took the notice";
        ASSERT_FALSE(leaving.expired()) << "it left with the notice on top";

        ASSERT_TRUE(test_support::tap(notice, tovra::MessageDialog::EVENT_CLOSE));
        settle(60);
        EXPECT_TRUE(leaving.expired()) << "it stands inert under where the notice was";
        EXPECT_TRUE(c.after(top())) << top()->getName();
        EXPECT_EQ(home->getLockCount(), 0);
        // Back to the controller for the next case.
        while (top() != root() && StateManager::getInstance()->getDepth() > 0) {
            StateManager::getInstance()->popState();
            settle(20);
        }
        settle(30);
    }
}

}  // namespace
}  // namespace warp_test
