// A whole floor played as a person would: swipes along a path read from the floor model from
// the start to the goal, each battle on the way fought through the battle screen's phases, and
// the goal taken to the next floor.
#include <gtest/gtest.h>

#include "screen/items/StatusUpState.h"

#include <deque>
#include <map>
#include <vector>

#include "manager/BattleManager.h"
#include "net/HttpHeaderUtil.h"
#include "rules/BattleTypes.h"
#include "model/PlayerModel.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/CommandPhase.h"
#include "screen/battle/PhaseBase.h"
#include "screen/dungeon/GoUpstairsDialog.h"
#include "ui/CircleButton.h"
#include "store/UserDefaultManager.h"
#include "ui/FloorMap.h"
#include "tests/manager/dungeon/BattleFixture.h"
#include "tests/screen/dungeon/RoomEventFixture.h"
#include "tests/support/Taps.h"

namespace dungeon_scene_test {
namespace {

class DungeonSceneWalk : public RoomEventFixture {
protected:
    // The directions from the player's room to the goal over passages, or empty.
    static std::vector<int> pathToGoal() {
        auto floor = d()->getFloorData();
        const int width = floor->getWidth(), height = floor->getHeight();
        const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
        std::map<int, std::pair<int, int>> from;  // cell -> (previous cell, direction)
        std::deque<int> queue{d()->getPlayerY() * width + d()->getPlayerX()};
        from[queue.front()] = {-1, -1};
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            if (floor->getRooms().at(static_cast<size_t>(cell))->getType() == tovra::ROOM_TYPE_GOAL) {
                std::vector<int> path;
                for (int c = cell; from[c].first != -1; c = from[c].first) path.insert(path.begin(), from[c].second);
                return path;
            }
            const int x = cell % width, y = cell / width;
            for (int dir = 0; dir < 4; ++dir) {
                const int nx = x + dx[dir], ny = y + dy[dir];
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                if (!floor->getRooms().at(static_cast<size_t>(cell))->isMovable(dir)) continue;
                const int next = ny * width + nx;
                if (from.count(next)) continue;
                from[next] = {cell, dir};
                queue.push_back(next);
            }
        }
        return {};
    }
    // Frames until the floor is back (no state over the explorer), fighting a battle on the way:
    // the fight button while the command phase waits, a tap on the summary, a tap on every
    // dialog the battle opens. False after 60 s.
    bool playUntilFloor(int& battles) {
        tovra::BattleState* seen = nullptr;
        for (int frame = 0; frame < 3600; ++frame) {
            if (atRoot() && !scene->isLock()) return true;
            auto* battle = topAs<tovra::BattleState>();
            if (battle) {
                if (battle != seen) {
                    seen = battle;
                    ++battles;
                    // Every enemy down to 1 hit point, so that the first hits win.
                    auto* manager = tovra::BattleManager::getInstance();
                    for (int e = 0; e < manager->getEnemyCount(); ++e)
                        if (!manager->isDeadEnemy(e)) manager->damageToEnemy(e, manager->getEnemyHp(e) - 1);
                }
                auto phase = battle->getCurrentPhase();
                if (phase && phase->isActive() && phase.get() == battle->getCommandPhase().get()) {
                    tapAt({320.f, 96.f});
                    continue;
                }
                if (phase && phase->isActive() && tovra::BattleManager::getInstance()->getPhase() == tovra::PHASE_COMPLETE) {
                    tapAt({320.f, 480.f});
                    continue;
                }
            } else if (!atRoot() && !top()->isAnimating()) {
                const std::string name = top()->getName();
                if (auto* points = dynamic_cast<tovra::StatusUpState*>(top())) {  // deal the points, then OK
                    if (points->isAnimating()) {
                        frames(1);
                        continue;
                    }
                    bool dealt = false;
                    for (int i = 0; i < tovra::StatusUpState::STATUS_COUNT && points->getDealPoint() > 0 && !dealt; ++i) {
                        if (points->isStatusLocked(i)) continue;
                        const bool each = points->getIsLockAutoDeal();  // the split is forbidden: one press at a time
                        EXPECT_TRUE(test_support::tap(points, each ? tovra::StatusUpState::EVENT_PLUS : tovra::StatusUpState::EVENT_AUTO,
                                                      each ? i : -1));
                        dealt = true;
                    }
                    if (!dealt) {
                        EXPECT_TRUE(test_support::tap(points, tovra::StatusUpState::EVENT_OK));
                    }
                    continue;
                }
                tapAt(name == "tovra::BattleResultDialog" ? engine::Vec2(224.f, 107.f) : engine::Vec2(320.f, 480.f));
                continue;
            }
            frames(1);
        }
        return false;
    }
};

TEST_F(DungeonSceneWalk, AFloorWalkedFromStartToGoalThenUpstairs) {
    ASSERT_EQ(startRun(tovra::TOWER_TYPE_CENTRAL, "0", 1, 9), 0);
    d()->setTurn(40);
    const dungeontest::Stats strong{1000000, 1000000, 100000, 100000, 10, 100};
    d()->getPlayer()->setBaseStatus(dungeontest::makeStatus(strong));
    d()->getPlayer()->setBattleStatus(dungeontest::makeStatus(strong));
    ASSERT_NE(enter(), nullptr);
    seconds(1.f);
    const std::vector<int> path = pathToGoal();
    ASSERT_GE(path.size(), 2u);
    // A monster waits in the first room of the way.
    {
        const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
        auto first = roomAt(d()->getPlayerX() + dx[path[0]], d()->getPlayerY() + dy[path[0]]);
        first->setType(tovra::ROOM_TYPE_MONSTER);
        first->setData(R"({"monster_ids": [1], "drop_coins": [7]})");
    }
    int turns = d()->getTurn();
    int battles = 0;
    const int coinsBefore = d()->getCoins();
    for (size_t i = 0; i < path.size(); ++i) {
        ASSERT_TRUE(playUntilFloor(battles)) << "step " << i;
        if (d()->getCurrentRoom()->getType() == tovra::ROOM_TYPE_GOAL) break;
        ASSERT_TRUE(scene->getIsInputEnabled()) << "step " << i;
        const int beforeX = d()->getPlayerX(), beforeY = d()->getPlayerY();
        step(path[i]);
        EXPECT_NE(std::make_pair(d()->getPlayerX(), d()->getPlayerY()), std::make_pair(beforeX, beforeY)) << "step " << i;
        EXPECT_EQ(d()->getTurn(), --turns) << "step " << i;
        if (topAs<tovra::BattleState>()) {
            ASSERT_TRUE(playUntilFloor(battles)) << "battle at step " << i;
            turns = d()->getTurn();  // a won boss adds its turn
            EXPECT_TRUE(d()->getCurrentRoom()->getFinished());
        }
        EXPECT_EQ(scene->getShownTurn(), d()->getTurn());
    }
    // The goal asks to go up.
    frames(2);
    auto* up = topAs<tovra::GoUpstairsDialog>();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getTextKey(), "txt_next_floor");
    EXPECT_EQ(battles, 1);
    EXPECT_GT(d()->getCoins(), coinsBefore);
    seconds(0.5f);
    tapAt(up->getYesButton()->getPosition());
    pump([] { return d()->getFloorNum() == 2; });
    EXPECT_EQ(d()->getFloorNum(), 2);
    seconds(4.f);
    ASSERT_TRUE(playUntilFloor(battles));  // the new floor's notices tapped away
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(scene->getShownFloorNum(), 2);
    EXPECT_TRUE(scene->getIsInputEnabled());
    expectLocksReturned();
}

TEST_F(DungeonSceneWalk, ARunKilledDuringAStepResumesInTheRoomItSavedAndReachesTheGoal) {
    // A client new enough for its saved runs to be resumed.
    tovra::HttpHeaderUtil::setValues("3.1.0", "3.1.0", "13", "TestAgent/1", "client-key");
    struct Restore {
        ~Restore() { tovra::HttpHeaderUtil::setValues("", "", "", "", ""); }
    } restore;
    ASSERT_EQ(startRun(tovra::TOWER_TYPE_CENTRAL, "0", 1, 9), 0);
    d()->setTurn(40);
    const dungeontest::Stats strong{1000000, 1000000, 100000, 100000, 10, 100};
    d()->getPlayer()->setBaseStatus(dungeontest::makeStatus(strong));
    d()->getPlayer()->setBattleStatus(dungeontest::makeStatus(strong));
    ASSERT_NE(enter(), nullptr);
    seconds(1.f);
    std::vector<int> path = pathToGoal();
    ASSERT_GE(path.size(), 2u);
    int battles = 0;
    ASSERT_TRUE(playUntilFloor(battles));
    step(path[0]);
    ASSERT_TRUE(playUntilFloor(battles));
    const int fromX = d()->getPlayerX(), fromY = d()->getPlayerY();
    // The next step's slide has begun when the process dies: all it had in memory is lost.
    swipe(engine::Vec2(320.f, 600.f), fingerFor(path[1]));
    const int savedX = d()->getPlayerX(), savedY = d()->getPlayerY(), savedTurn = d()->getTurn();
    ASSERT_NE(std::make_pair(savedX, savedY), std::make_pair(fromX, fromY)) << "the step did not start";
    d()->setPosition(0, 0);
    d()->setTurn(99);
    d()->setFloorData(nullptr);
    d()->autoLoad();
    ASSERT_NE(d()->getFloorData(), nullptr);
    ASSERT_NE(enter(true), nullptr);
    EXPECT_EQ(d()->getPlayerX(), savedX);
    EXPECT_EQ(d()->getPlayerY(), savedY);
    EXPECT_EQ(d()->getTurn(), savedTurn);
    EXPECT_EQ(scene->getFloorMap()->getPlayerX(), savedX);
    // The resume's intro (tower name and floor over the cover, which holds the touches) plays
    // for two seconds; then the floor takes swipes again.
    seconds(2.5f);
    ASSERT_TRUE(scene->getIsInputEnabled());
    // From there the floor is walked to its goal as before.
    path = pathToGoal();
    ASSERT_FALSE(path.empty());
    for (size_t i = 0; i < path.size(); ++i) {
        ASSERT_TRUE(playUntilFloor(battles)) << "step " << i;
        if (d()->getCurrentRoom()->getType() == tovra::ROOM_TYPE_GOAL) break;
        const int beforeX = d()->getPlayerX(), beforeY = d()->getPlayerY();
        step(path[i]);
        ASSERT_NE(std::make_pair(d()->getPlayerX(), d()->getPlayerY()), std::make_pair(beforeX, beforeY))
            << "step " << i << " of " << path.size() << " from " << beforeX << "," << beforeY << " top "
            << top()->getName() << " input " << scene->getIsInputEnabled() << " lock " << scene->isLock();
        if (topAs<tovra::BattleState>()) {
            ASSERT_TRUE(playUntilFloor(battles)) << "battle at step " << i;
        }
    }
    frames(2);
    EXPECT_EQ(d()->getCurrentRoom()->getType(), tovra::ROOM_TYPE_GOAL);
    EXPECT_NE(topAs<tovra::GoUpstairsDialog>(), nullptr);
}

}  // namespace
}  // namespace dungeon_scene_test
