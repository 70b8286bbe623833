// The floor builder: which factory builds which floor number per tower kind (tutorial, duel,
// central with murals and the ending floors, player towers), balconies, the boss roof, the
// stored texts, and a block that cannot be built leaving the old one in place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "manager/DungeonManager.h"
#include "manager/FloorManager.h"
#include "manager/UserDataManager.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "tests/manager/dungeon/DungeonFixture.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/RandomDraws.h"

namespace {

using tovra::DungeonManager;
using tovra::FloorManager;
using tovra::FloorModel;

// The tests set the tower kind and id on DungeonManager first, because the builder takes its
// factories from there, then hand generateFloor a first floor number and a parsed array of floors.
// Results are read back by absolute floor number through getFloor. A balcony or a boss roof is
// built by its own call after generateFloor, from an answer object holding that part under its
// key. The managers are singletons, so a test picks its tower before it builds. The fixture's
// random source counts draws, which shows how much chance a build used.
const char* const kThreeFloors = R"([
    {"width": 3, "height": 3, "rooms": [{"type": "monster"}, {"type": "item"}]},
    {"width": 4, "height": 3, "rooms": [{"type": "dungeon_shop"}]},
    {"width": 3, "height": 4, "rooms": [{"type": "boss"}, {"type": "monster"}]}])";

// jansson's default form, as the builder keeps its texts.
std::string defaultText(const json_t* value)
{
    // json_dumps returns a malloc'd buffer that the caller must free, or null on failure, which
    // becomes an empty string here. Without a compact or indent flag jansson writes ", " and ": "
    // on one line.
    char* text = json_dumps(value, JSON_ENCODE_ANY);
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

int countType(const FloorModel& floor, int type)
{
    int count = 0;
    // The comparison is a bool, so each matching room adds 1.
    for (const auto& room : floor.getRooms()) count += room->getType() == type;
    return count;
}

class FloorManagerTest : public dungeontest::DungeonFixture {
protected:
    void SetUp() override
    {
        DungeonFixture::SetUp();
        // A block is three floors, so floor 64 lies in block (64 - 1) / 3 = 21, which has a row,
        // and floor 7 in block 2, which has none. The mural_id of the third row differs from its
        // id, so a test can tell which of the two was used.
        mastertest::installShared("mural_pattern", R"({
            "1": {"id": 1, "tower_type": 3, "floor_block_index": 0, "mural_id": 1},
            "2": {"id": 2, "tower_type": 3, "floor_block_index": 1, "mural_id": 2},
            "3": {"id": 3, "tower_type": 3, "floor_block_index": 21, "mural_id": 9}})");
        floors_ = testsupport::parseJson(kThreeFloors);
    }

    // Both values stay on the singleton until the next call. The tutorial test passes the user's
    // own id, since isMyTower must hold there; the other tests keep the default.
    void setTower(tovra::TowerType type, const std::string& id = "4711")
    {
        DungeonManager::getInstance()->setTowerType(type);
        DungeonManager::getInstance()->setTowerId(id);
    }

    // Not to be confused with floors_: this is the builder under test, floors_ the answer fed to
    // it.
    FloorManager* floors() { return FloorManager::getInstance(); }

    // Owns the parsed answer; generateFloor gets only the raw pointer.
    std::shared_ptr<json_t> floors_;
};

TEST_F(FloorManagerTest, TutorialFloorsInTheOwnTowerWhateverTheAnswer)
{
    // The fixed floors need both the own tower and a running tutorial, so both are asserted before
    // anything is built.
    setTower(tovra::TOWER_TYPE_PLAYER, tovra::UserDataManager::getInstance()->getUid());
    ASSERT_TRUE(DungeonManager::getInstance()->isMyTower());
    ASSERT_TRUE(tovra::UserDataManager::getInstance()->isTutorial());
    ASSERT_TRUE(floors()->generateFloor(10, floors_.get()));
    // The answer's floors are 3x3, 4x3 and 3x4. The first size agrees with the static floor, so it
    // is floors 2 and 3 that prove the answer was not used.
    const std::pair<int, int> sizes[] = {{3, 3}, {3, 4}, {4, 4}};  // the sample's static floors
    for (int number = 1; number <= 3; ++number) {
        const auto floor = floors()->getFloor(number);
        ASSERT_TRUE(floor) << number;
        EXPECT_EQ(floor->getWidth(), sizes[number - 1].first);
        EXPECT_EQ(floor->getHeight(), sizes[number - 1].second);
    }
    // The requested first number is ignored as well: the floors are filed under 1 to 3, not from
    // 10.
    EXPECT_FALSE(floors()->getFloor(10));
    EXPECT_EQ(random().getDrawCount(), 0u);
}

TEST_F(FloorManagerTest, DuelTowerBuildsOneFloor)
{
    setTower(tovra::TOWER_TYPE_DUEL);
    // One floor is a full block for a duel tower, while the other kinds need three.
    auto one = testsupport::parseJson(R"([{"width": 5, "height": 5, "rooms": [{"type": "duel"}]}])");
    ASSERT_TRUE(floors()->generateFloor(7, one.get()));
    const auto floor = floors()->getFloor(7);
    ASSERT_TRUE(floor);
    // Start is the middle column of the last row. Counted row by row, room 17 is 3 * 5 + 2, so x 2
    // and y 3: the duel room borders the start.
    EXPECT_EQ(floor->getStartX(), 2);
    EXPECT_EQ(floor->getStartY(), 4);
    EXPECT_EQ(floor->getRooms()[17]->getType(), tovra::ROOM_TYPE_DUEL);
    EXPECT_FALSE(floors()->getFloor(8));
}

TEST_F(FloorManagerTest, CentralTowerMuralsAndEndingFloors)
{
    setTower(tovra::TOWER_TYPE_CENTRAL);
    // From 64: block 21 has a mural pattern; the first draw picks the mural floor (2: floor 66),
    // then the three floors draw their mazes; 67 and 68 are the fixed ending floors.
    random().feedRaw({testsupport::rawGenerate(5)});
    // The raw value has to be fed before this call, because choosing the mural floor is the first
    // draw of the build.
    ASSERT_TRUE(floors()->generateFloor(64, floors_.get()));
    for (int number = 64; number <= 68; ++number) EXPECT_TRUE(floors()->getFloor(number)) << number;
    EXPECT_EQ(countType(*floors()->getFloor(66), tovra::ROOM_TYPE_MURAL), 1);
    // 3 * 4 = 12 rooms, the size the answer gives its third floor: the mural takes a cell of the
    // grid and does not enlarge it.
    EXPECT_EQ(floors()->getFloor(66)->getRooms().size(), 12u);
    EXPECT_EQ(countType(*floors()->getFloor(64), tovra::ROOM_TYPE_MURAL), 0);
    EXPECT_EQ(floors()->getFloor(67)->getWidth(), 12);  // semi-final
    EXPECT_EQ(floors()->getFloor(68)->getHeight(), 7);   // final
    bool muralNine = false;
    for (const auto& room : floors()->getFloor(66)->getRooms()) {
        // Only the row for block 21 carries mural_id 9, so a match shows that the pattern was
        // looked up by block and that its mural_id reached the room.
        muralNine = muralNine || (room->getType() == tovra::ROOM_TYPE_MURAL && room->getIntData("mural_id") == 9);
    }
    EXPECT_TRUE(muralNine);

    // From 7 (block 2, no pattern) nothing but the three mazes draws: 20 + 28 + 26 (wall
    // shuffles, start, goal unless a boss floor, floating shuffles) and no ending floor.
    random().resetDrawCount();
    ASSERT_TRUE(floors()->generateFloor(7, floors_.get()));
    EXPECT_EQ(random().getDrawCount(), 74u);
    EXPECT_FALSE(floors()->getFloor(67));
    // A new block replaces the whole previous one, ending floors included.
    EXPECT_FALSE(floors()->getFloor(64));
    for (int number = 7; number <= 9; ++number) EXPECT_EQ(countType(*floors()->getFloor(number), tovra::ROOM_TYPE_MURAL), 0);

    // From 65 the answer's third floor is 67 and stays; only 68 is added.
    ASSERT_TRUE(floors()->generateFloor(65, floors_.get()));
    // 65 + 2 = 67, so the answer itself supplies that number. Its third floor is 3 wide where the
    // fixed semi-final is 12, which tells the two apart.
    EXPECT_EQ(floors()->getFloor(67)->getWidth(), 3);
    EXPECT_EQ(floors()->getFloor(68)->getHeight(), 7);
}

TEST_F(FloorManagerTest, PlayerTowersGetDecorationsOtherTowersPlainFloors)
{
    struct Case {
        tovra::TowerType type;
        int decorations;
    } cases[] = {{tovra::TOWER_TYPE_PLAYER, 2}, {tovra::TOWER_TYPE_UNDERGROUND, 0}, {tovra::TOWER_TYPE_EVENT, 0}};
    for (const auto& c : cases) {
        setTower(c.type);
        ASSERT_TRUE(floors()->generateFloor(1, floors_.get()));
        EXPECT_EQ(countType(*floors()->getFloor(1), tovra::ROOM_TYPE_DECO), c.decorations) << c.type;
        // The third floor of the answer lists a boss room, and that makes it a boss floor.
        EXPECT_TRUE(floors()->getFloor(3)->getIsBossFloor());
        EXPECT_FALSE(floors()->getFloor(4));
    }
}

TEST_F(FloorManagerTest, BalconyOnlyForCentralAndPlayerTowers)
{
    auto response = testsupport::parseJson(R"({"balcony": [{"type": "item"}, {"type": "spa"}]})");
    // The width belongs to the tower kind, not to the answer, which is the same for all cases. The
    // 0 is a filler, never compared where no balcony is expected.
    struct Case {
        tovra::TowerType type;
        bool floor;
        int width;
    } cases[] = {{tovra::TOWER_TYPE_CENTRAL, true, 5}, {tovra::TOWER_TYPE_PLAYER, true, 4},
                 {tovra::TOWER_TYPE_UNDERGROUND, false, 0}, {tovra::TOWER_TYPE_EVENT, false, 0}};
    for (const auto& c : cases) {
        setTower(c.type);
        ASSERT_TRUE(floors()->generateFloor(1, floors_.get()));
        // From the second case on, this shows that generateFloor drops the balcony text of the
        // block before.
        EXPECT_TRUE(floors()->getBalconyJson().empty());
        floors()->generateBalcony(response.get());
        EXPECT_EQ(floors()->getHasBalcony(), c.floor) << c.type;
        EXPECT_EQ(static_cast<bool>(floors()->getBalcony()), c.floor);
        if (c.floor) {
            EXPECT_EQ(floors()->getBalcony()->getWidth(), c.width);
        }
        // The text is kept even for towers that build no balcony from it.
        EXPECT_EQ(floors()->getBalconyJson(), R"([{"type": "item"}, {"type": "spa"}])");
    }
    setTower(tovra::TOWER_TYPE_CENTRAL);
    ASSERT_TRUE(floors()->generateFloor(1, floors_.get()));
    // A central tower would build a balcony, so here the missing key alone is the reason for none.
    auto without = testsupport::parseJson(R"({"floors": []})");
    floors()->generateBalcony(without.get());
    EXPECT_FALSE(floors()->getHasBalcony());
    EXPECT_TRUE(floors()->getBalconyJson().empty());
}

TEST_F(FloorManagerTest, TheLastRoofEntryDecidesTheBossBackground)
{
    setTower(tovra::TOWER_TYPE_CENTRAL);
    auto* dungeon = DungeonManager::getInstance();
    // In the first case the earlier entry asks for the background and the last does not, so the
    // result is false; the second swaps them. The third gives an object instead of an array, which
    // builds no roof and still clears the flag.
    struct Case {
        const char* response;
        bool hasRoof;
        bool background;
        int type;
    } cases[] = {
        {R"({"roof": [{"type": "roof_boss", "require_boss_background": true}, {"type": "roof_seq_boss"}]})", true,
         false, tovra::ROOM_TYPE_ROOF_SEQ_BOSS},
        {R"({"roof": [{"type": "roof_seq_boss"}, {"type": "roof_boss", "require_boss_background": true}]})", true,
         true, tovra::ROOM_TYPE_ROOF_BOSS},
        {R"({"roof": {"type": "roof_boss"}})", false, false, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(floors()->generateFloor(1, floors_.get()));
        // Set to true beforehand, so that a false afterwards must have been written by
        // generateBossRoof.
        dungeon->setRequireBossBackground(true);
        auto response = testsupport::parseJson(c.response);
        floors()->generateBossRoof(response.get());
        EXPECT_EQ(floors()->getHasRoof(), c.hasRoof) << c.response;
        EXPECT_EQ(dungeon->getRequireBossBackground(), c.background) << c.response;
        if (c.hasRoof) {
            EXPECT_EQ(floors()->getRoof()->getRooms().front()->getType(), c.type);
            // The stored text holds the entire array, also the entries that did not decide the
            // roof.
            EXPECT_EQ(floors()->getRoofJson(), defaultText(json_object_get(response.get(), "roof")));
            EXPECT_NE(floors()->getRoofJson().find("\", \""), std::string::npos);  // default separators
        } else {
            EXPECT_TRUE(floors()->getRoofJson().empty());
        }
    }
}

TEST_F(FloorManagerTest, ABlockThatCannotBeBuiltLeavesTheOldOne)
{
    setTower(tovra::TOWER_TYPE_EVENT);
    ASSERT_TRUE(floors()->generateFloor(1, floors_.get()));
    auto roof = testsupport::parseJson(R"({"roof": [{"type": "roof_boss"}]})");
    // The roof is built before the failing calls to show that a refused block leaves it standing
    // too.
    floors()->generateBossRoof(roof.get());
    // The later comparisons are between pointers: the very same floor must remain, not an equal
    // one built again.
    const auto first = floors()->getFloor(1);
    const std::string text = floors()->getFloorJson();
    EXPECT_EQ(text.find("  "), std::string::npos);  // unindented
    EXPECT_NE(text.find("\"width\": 3"), std::string::npos);

    // The last two entries fail on their second floor, after a valid first one. All floors
    // therefore have to be built before any old one is replaced.
    const char* const bad[] = {
        R"([{"width": 3, "height": 3}, {"width": 3, "height": 3}])",                             // short
        R"({"width": 3})",                                                                        // not an array
        R"([{"width": 3, "height": 3}, {"width": 1, "height": 1}, {"width": 3, "height": 3}])",  // one room
        R"([{"width": 3, "height": 3}, {"width": 0, "height": 5}, {"width": 3, "height": 3}])",  // no width
    };
    for (const char* answer : bad) {
        auto json = testsupport::parseJson(answer);
        EXPECT_FALSE(floors()->generateFloor(4, json.get())) << answer;
        EXPECT_EQ(floors()->getFloor(1), first);
        EXPECT_FALSE(floors()->getFloor(4));
        EXPECT_EQ(floors()->getFloorJson(), text);
        EXPECT_TRUE(floors()->getHasRoof());
    }
    EXPECT_FALSE(floors()->generateFloor(4, nullptr));
    EXPECT_EQ(floors()->getFloor(1), first);

    setTower(tovra::TOWER_TYPE_DUEL);
    // An empty array falls short even of the single floor a duel tower needs.
    auto empty = testsupport::parseJson("[]");
    EXPECT_FALSE(floors()->generateFloor(9, empty.get()));
    EXPECT_EQ(floors()->getFloor(1), first);
}

TEST_F(FloorManagerTest, RebuildFromTheStoredTexts)
{
    setTower(tovra::TOWER_TYPE_CENTRAL);
    ASSERT_TRUE(floors()->generateFloor(10, floors_.get()));
    auto balcony = testsupport::parseJson(R"({"balcony": [{"type": "grave"}, {"type": "item"}]})");
    floors()->generateBalcony(balcony.get());
    const std::string floorText = floors()->getFloorJson();
    const std::string balconyText = floors()->getBalconyJson();

    auto parsed = testsupport::parseJson(floorText);
    ASSERT_TRUE(floors()->generateFloor(10, parsed.get()));
    // The floor text is the bare array that generateFloor takes, but generateBalcony looks for a
    // "balcony" key, so its stored array must be wrapped again.
    auto wrapped = testsupport::parseJson("{\"balcony\": " + balconyText + "}");
    floors()->generateBalcony(wrapped.get());
    EXPECT_EQ(floors()->getFloorJson(), floorText);
    EXPECT_EQ(floors()->getBalconyJson(), balconyText);
    // A central balcony is 5 wide, so index 2 is the middle of its first row, where the first
    // entry of the list lands.
    EXPECT_EQ(floors()->getBalcony()->getRooms()[2]->getType(), tovra::ROOM_TYPE_GRAVE);
}

}  // namespace
