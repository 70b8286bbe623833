// The host's run road answering the continue offer over a real dungeon scene (the battle screen
// fixture, against the loopback server), stepped once a frame after the frame as the host steps
// it: it pays only when told to, once a run, and only an offer the gems reach (it buys no gems);
// a paid offer counts once its retry was answered, and a refused one not at all.
#include <gtest/gtest.h>

#include <string>

#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "platform/dispatch/Dispatch.h"
#include "screen/dungeon/ContinueDialog.h"
#include "road/HostFinger.h"
#include "road/RunRoad.h"
#include "tests/road/RoadFixture.h"

namespace battle_screen_test {
namespace {

using tovra::ContinueDialog;
using tovra::host_road::HostFinger;
using tovra::host_road::RunRoad;

constexpr int kPrice = 50;  // the sample "continue_gem_cost"

class RunRoadContinueTest : public RoadFixture {
protected:

    // The turn form's offer pushed over the room; the road looks after every frame until the
    // offer has left the stack (or `limit` frames have passed), and a few frames more to see it
    // gone, fewer than it waits before it walks on.
    void offer(int limit = 1200) {
        engine::Weak<State> dialog = ContinueDialog::create(tovra::CONTINUE_TYPE_TURN);
        ASSERT_TRUE(dialog);
        StateManager::getInstance()->pushState(dialog.get(), [](State::StateEvent) {});
        auto stacked = [&] {
            if (!dialog) return false;
            SceneBase* layer = StateManager::getInstance()->getScene();
            if (layer->getCurrentState() == dialog.get()) return true;
            for (State* state : layer->getStack())
                if (state == dialog.get()) return true;
            return false;
        };
        // Each frame after the background work, as the host steps: the retry's answer is in
        // before the frame that reads it, however slow the machine.
        const auto frame = [&] {
            dispatch::testing::waitBackgroundIdle();
            frames(1);
            lines += road()->step();
        };
        for (int n = 0; n < limit && road()->getOutcome() == RunRoad::Outcome::Running && stacked(); ++n) frame();
        for (int n = 0; n < 5; ++n) frame();
    }
    int retries() const {
        int n = 0;
        for (const auto& r : server.requests()) n += r.action == "dungeon/retry";
        return n;
    }
    bool said(const std::string& what) const { return lines.find(what) != std::string::npos; }
    int count(const std::string& what) const {
        int n = 0;
        for (size_t at = lines.find(what); at != std::string::npos; at = lines.find(what, at + 1)) ++n;
        return n;
    }

    std::string lines;
};

TEST_F(RunRoadContinueTest, PaysWhenToldOnceARunAndOnlyWhatTheGemsReach) {
    struct Case {
        const char* what;
        bool accept;
        int gems;
        bool refusedFirst;  // the first retry is answered with an error list
        bool pays;
    };
    const Case cases[] = {
        {"told no", false, kPrice, false, false},
        {"told yes, the gems one short", true, kPrice - 1, false, false},
        {"told yes, the first retry refused", true, kPrice, true, true},
        {"told yes, the gems exactly the price", true, kPrice, false, true},
    };
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        road()->configure({c.accept, 600});
        road()->reset();
        tovra::UserDataManager::getInstance()->setTotalGems(c.gems);
        const int before = retries();
        if (c.refusedFirst) server.queueAnswer("dungeon/retry", Answer::errorList("30001"));
        if (c.pays) server.queueAnswer("dungeon/retry", Answer::json("{}"));
        offer();
        EXPECT_TRUE(said(std::string("the road ") + (c.pays ? "pays" : "gives up"))) << lines;
        EXPECT_TRUE(said(c.pays ? "(the continue offer: paid)" : "(the continue offer: gave up)")) << lines;
        // A refused retry leaves the offer up, unpaid: the road pays it again.
        EXPECT_EQ(retries(), before + (c.pays ? 1 : 0) + (c.refusedFirst ? 1 : 0)) << lines;
        EXPECT_EQ(count("continue paid: 50 gems"), c.pays ? 1 : 0) << lines;
        EXPECT_NE(road()->summary().find(std::string("1 offered, ") + (c.pays ? "1" : "0") + " paid"), std::string::npos)
            << road()->summary();
        if (!c.pays || c.refusedFirst) continue;
        // A second offer of the same run is given up, though the gems reach it again.
        tovra::UserDataManager::getInstance()->setTotalGems(kPrice);
        lines.clear();
        offer();
        EXPECT_TRUE(said("continue offer 2 (the turns ran out): 50 gems, the player holds 50; the road gives up")) << lines;
        EXPECT_EQ(retries(), before + 1);
        EXPECT_NE(road()->summary().find("2 offered, 1 paid"), std::string::npos) << road()->summary();
        EXPECT_NE(road()->summary().find("50 paid for continues"), std::string::npos) << road()->summary();
    }
}

}  // namespace
}  // namespace battle_screen_test
