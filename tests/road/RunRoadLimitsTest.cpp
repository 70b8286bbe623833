// The host's run road on a real dungeon scene (the battle screen fixture: a run started against
// the loopback server, the scene stepped at 1/60 s), stepped once a frame after the frame as the
// host steps it: the limits that stop a stuck run fire on a dead button, and only there; a
// treasure counts once its box took the finger.
#include <gtest/gtest.h>

#include <string>

#include "app/StateManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/battle/CommandPhase.h"
#include "road/HostFinger.h"
#include "road/RunRoad.h"
#include "tests/road/RoadFixture.h"
#include "ui/CommonButton.h"
#include "ui/QuestDialog.h"
#include "road/RoadTap.h"
#include "ui/ScreenButton.h"
#include "view/ClickableNode.h"
#include "view/Room.h"
#include "view/Treasure.h"

namespace battle_screen_test {
namespace {

using tovra::host_road::HostFinger;
using tovra::host_road::RunRoad;

// A screen whose one tap area never does anything: it counts the taps it is sent and stays.
// The tap area stands off the screen until `arrivesAfter` frames have passed, as a button
// that slides in does.
class DeadButtonScreen : public State {
public:
    static constexpr int EVENT_TAP = 1;
    static DeadButtonScreen* create(int arrivesAfter) {
        return engine::twoPhaseCreate(new DeadButtonScreen(),
                                      [&](DeadButtonScreen* s) { return s->init(arrivesAfter); });
    }
    using State::init;
    bool init(int arrivesAfter) {
        if (!initDialog(false)) return false;
        framesLeft = arrivesAfter;
        button = tovra::ScreenButton::create(tovra::ScreenButton::TOUCH_MODE_TAP, engine::Rect(0.f, 0.f, 200.f, 100.f),
                                             EVENT_TAP, 0);
        if (!button) return false;
        button->setIsColliderFromParentPos(true);
        button->setPosition(engine::Vec2(-1000.f, -1000.f));
        addChild(button);
        return true;
    }
    void update(float dt) override {
        State::update(dt);
        if (framesLeft > 0 && --framesLeft == 0) button->setPosition(engine::Vec2(320.f, 480.f));
        if (popEvent().event == EVENT_TAP) ++taps;
    }
    std::string getName() const override { return "DeadButtonScreen"; }

    int taps = 0;

protected:
    DeadButtonScreen() = default;

private:
    tovra::ScreenButton* button = nullptr;
    int framesLeft = 0;
};

class RunRoadLimitsTest : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        startRoad(kWait);
    }

    // One frame, then the road's look at it; its lines join `lines`.
    void frameAndLook() {
        frames(1);
        const std::string& said = road()->step();
        if (!said.empty()) lines += said + "\n";
    }
    // Frames until the road is no longer running or `until` holds; the frames stepped.
    template <class Until>
    int play(int limit, Until until) {
        int n = 0;
        while (n < limit && road()->getOutcome() == RunRoad::Outcome::Running && !until()) {
            frameAndLook();
            ++n;
        }
        return n;
    }
    int count(const std::string& what) const {
        int n = 0;
        for (size_t at = lines.find(what); at != std::string::npos; at = lines.find(what, at + 1)) ++n;
        return n;
    }

    static constexpr int kWait = 600;
    std::string lines;
};

TEST_F(RunRoadLimitsTest, AFightButtonThatTakesNoFingerStopsTheRunWithinTheWait) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    ASSERT_NE(pushBattle(), nullptr);
    // The command phase lays out new buttons each time it comes; each fight button stays shown
    // and pressable, but its touches go past it to the screen.
    std::string fightName;
    auto deadFight = [&] {
        if (!battle || !battle->getCommandPhase()->isActive()) return false;
        Button* fight = tovra::RoadTap::findButton(battle, [](Button* b) {
            auto* c = dynamic_cast<CommonButton*>(b);
            return c && c->getEvent() == tovra::CommandPhase::EVENT_FIGHT;
        });
        if (fight) {
            engine::Director::instance()->eventDispatcher()->removeListenersForTarget(fight);
            fightName = HostFinger::describe(fight);
        }
        return false;
    };
    for (int frame = 0; frame < 600 && fightName.empty(); ++frame) {
        frames(1);
        deadFight();
    }
    ASSERT_FALSE(fightName.empty());

    const int stepped = play(4 * kWait, deadFight);
    EXPECT_EQ(road()->getOutcome(), RunRoad::Outcome::Stopped) << lines;
    EXPECT_LE(stepped, kWait) << lines;
    EXPECT_EQ(count("run: stopped: pressing the " + fightName + " of tovra::BattleState 6 times changed nothing"), 1)
        << lines;
    EXPECT_EQ(count(": pressed fight"), 6) << lines;
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->getCommandPhase()->isActive());
}

TEST_F(RunRoadLimitsTest, ASevenPageStoryIsReadToItsEnd) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    engine::Weak<State> story = tovra::QuestDialog::create("1^2^3^4^5^6^7", tovra::GRAVITY_BOTTOM,
                                                           tovra::QuestDialog::SPEED_FAST);
    ASSERT_TRUE(story);
    StateManager::getInstance()->pushState(story.get(), [](State::StateEvent) {});

    play(20 * kWait, [&] { return !story || StateManager::getInstance()->getCurrent() != story.get(); });
    EXPECT_EQ(road()->getOutcome(), RunRoad::Outcome::Running) << lines;
    EXPECT_EQ(count("run: tovra::QuestDialog: pressed its tap area"), 7) << lines;
    EXPECT_TRUE(!story || StateManager::getInstance()->getCurrent() != story.get());
}

TEST_F(RunRoadLimitsTest, AButtonThatNeverAnswersStopsTheRunAfterSixPresses) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    // Off the screen for the road's first looks, which press nothing.
    DeadButtonScreen* dead = DeadButtonScreen::create(120);
    ASSERT_NE(dead, nullptr);
    engine::RefPtr<DeadButtonScreen> keep(dead);
    StateManager::getInstance()->pushState(dead, [](State::StateEvent) {});

    play(4 * kWait, [] { return false; });
    EXPECT_EQ(road()->getOutcome(), RunRoad::Outcome::Stopped) << lines;
    EXPECT_EQ(count("run: stopped: pressing the tap area (event 1) of DeadButtonScreen 6 times changed nothing"), 1)
        << lines;
    EXPECT_EQ(count("run: DeadButtonScreen: pressed its tap area"), 6) << lines;
    EXPECT_EQ(dead->taps, 6);
}

TEST_F(RunRoadLimitsTest, ATreasureIsCountedOnlyWhenItsBoxTakesTheFinger) {
    ASSERT_EQ(startRun(tovra::TOWER_TYPE_PLAYER, "1", 1, 3), 0);
    openFloor(3, 1, 0, 0);
    roomAt(0, 0)->setType(tovra::ROOM_TYPE_ITEM);
    roomAt(0, 0)->setData(R"({"item_id": 1000002})");
    ASSERT_NE(enter(), nullptr);
    // The box stays shown and tappable, but its touches go past it to the scene.
    ::ClickableNode* box = nullptr;
    for (int frame = 0; frame < 600 && !box; ++frame) {
        frames(1);
        box = HostFinger::findClickable(scene->getCurrentRoom(), [](::ClickableNode* c) {
            return dynamic_cast<tovra::Treasure*>(c) != nullptr;
        });
    }
    ASSERT_NE(box, nullptr);
    engine::Director::instance()->eventDispatcher()->removeListenersForTarget(box);

    play(4 * kWait, [&] { return count("was taken by") > 0; });
    EXPECT_EQ(count("tapped the treasure box"), 1) << lines;
    EXPECT_EQ(count("run: the finger on the tovra::Treasure was taken by"), 1) << lines;
    EXPECT_NE(road()->summary().find(" 0 treasures opened"), std::string::npos) << road()->summary();
}

}  // namespace
}  // namespace battle_screen_test
