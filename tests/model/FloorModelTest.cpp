// Floors: the server floor's hand-over to the generator, the stored form, the fixed floors,
// the balconies and roof, the continue events and the weighted pick.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app/RandomManager.h"
#include "model/FloorGenerator.h"
#include "model/FloorModel.h"
#include "rules/DungeonGenerator.h"
#include "tests/support/JsonHelpers.h"

namespace {

using tovra::FloorGenerator;
using tovra::FloorModel;
using tovra::RoomModel;

// One recorded call of the generator, with its rooms reduced to pairs of type and data. The sizes
// start at -1, so a record that was never filled cannot pass for a floor of size 0.
struct Call {
    std::vector<std::pair<int, std::string>> statics, floatings;
    int width = -1, height = -1;
};

// Type and data are copied before the real generator runs, so whatever it does to the rooms
// afterwards cannot alter the record.
std::vector<std::pair<int, std::string>> describe(const FloorGenerator::Rooms& rooms) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& room : rooms) out.emplace_back(room->getType(), room->getData());
    return out;
}

// The fixture puts a recorder between FloorModel and the generator. Tests can then check both what
// was handed over, through calls, and the floor that came back.
class FloorModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder notes the arguments and then forwards them to the real generator, so floors
        // are still built as usual. It captures this and must not stay installed after the fixture
        // is gone.
        FloorGenerator::install([this](const FloorGenerator::Rooms& statics, const FloorGenerator::Rooms& floatings,
                                       int width, int height) {
            calls.push_back({describe(statics), describe(floatings), width, height});
            return tovra::DungeonGenerator::generate(statics, floatings, width, height);
        });
    }
    // Restoring the plain generator drops the lambda that points to this fixture. It also undoes
    // the tests that install a generator of their own or none.
    void TearDown() override { FloorGenerator::install(&tovra::DungeonGenerator::generate); }

    std::shared_ptr<FloorModel> serverFloor(const std::string& text) {
        const auto json = testsupport::parseJson(text);
        return FloorModel::create(json.get());
    }

    // Calls add up over a whole test in the order the floors are made, so the second floor is
    // calls[1].
    std::vector<Call> calls;
};

// Rooms are listed row by row, so the cell (x, y) sits at index y * width + x: with width 5, the
// cell (2, 4) is room 22.
std::vector<int> types(const FloorModel& floor) {
    std::vector<int> out;
    for (const auto& room : floor.getRooms()) out.push_back(room->getType());
    return out;
}

// Gate 0 leads to the row above, 1 to the next column, 2 to the row below and 3 to the previous
// column. The one-row and one-column floors further down show this.
std::vector<int> gates(const RoomModel& room) {
    return {room.getGate(0), room.getGate(1), room.getGate(2), room.getGate(3)};
}

// Builds a list of entries with monsters everywhere except decorations at places 2 and 5.
// picture_at repeats the place, which tells afterwards which decoration was dropped.
std::string entries(int count, bool withDecos) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        if (i) text += ", ";
        if (withDecos && (i == 2 || i == 5)) {
            text += R"({"type": "deco", "picture_at": )" + std::to_string(i) + "}";
        } else {
            text += R"({"type": "monster", "n": )" + std::to_string(i) + "}";
        }
    }
    return text + "]";
}

TEST_F(FloorModelTest, OverfullFloorDropsTheFirstDecorationOnly) {
    // Ten entries meet nine cells. The decoration from place 2 goes and the one from place 5
    // stays, leaving one static and eight floating rooms, exactly nine.
    auto floor = serverFloor(R"({"width": 3, "height": 3, "rooms": )" + entries(10, true) + "}");
    ASSERT_TRUE(floor);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].statics.size(), 1u);
    EXPECT_EQ(calls[0].statics[0].first, 19);
    EXPECT_NE(calls[0].statics[0].second.find("\"picture_at\": 5"), std::string::npos);
    EXPECT_EQ(calls[0].floatings.size(), 8u);
    EXPECT_EQ(calls[0].width, 3);
    EXPECT_EQ(calls[0].height, 3);
    EXPECT_EQ(floor->getRooms().size(), 9u);

    // Nine entries just fit, so both decorations are kept.
    serverFloor(R"({"width": 3, "height": 3, "rooms": )" + entries(9, true) + "}");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].statics.size(), 2u);

    // Without a decoration nothing is removed, even when the rooms do not fit.
    serverFloor(R"({"width": 3, "height": 3, "rooms": )" + entries(12, false) + "}");
    // All twelve monsters are handed over for nine cells. Making them fit is left to the
    // generator.
    EXPECT_EQ(calls[2].floatings.size(), 12u);
}

TEST_F(FloorModelTest, EntriesAreSortedBeforeTheSeedsAndStartGoalArriveEmpty) {
    const auto json = testsupport::parseJson(R"({"width": 4, "height": 2, "rooms": [
        {"type": "start"}, {"type": "item", "item_id": 3}, {"type": "boss", "key_id": 2}, {"type": "goal"},
        {"type": "unknown"}, {"type": "dungeon_shop"}, null, {"type": "monster"}]})");
    // The mural id adds a room ahead of the entries, so the statics are mural, start, boss and
    // goal, in that order.
    auto floor = FloorModel::createMuralFloor(json.get(), 5);
    ASSERT_TRUE(floor);
    const auto& call = calls.at(0);
    ASSERT_EQ(call.statics.size(), 4u);
    EXPECT_EQ(call.statics[0].first, 17);
    // The text is parsed and dumped again so that the comparison does not depend on the order or
    // spacing in which the mural's data was written.
    EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(call.statics[0].second)),
              R"({"mural_id":5,"type":"mural"})");
    // Start and goal are passed on as type 0 with no data, so the generator cannot tell them apart
    // by content, only by their place in the list.
    EXPECT_EQ(call.statics[1], std::make_pair(0, std::string()));
    EXPECT_EQ(call.statics[2].first, 12);  // static by its name, then locked by its key
    EXPECT_EQ(call.statics[3], std::make_pair(0, std::string()));
    ASSERT_EQ(call.floatings.size(), 3u);  // reading stops at the null entry
    EXPECT_EQ(call.floatings[0].first, 6);
    // An unknown name is not skipped. It becomes an empty room of type 0 among the floating ones
    // and takes up a cell.
    EXPECT_EQ(call.floatings[1], std::make_pair(0, std::string()));
    EXPECT_EQ(call.floatings[2].first, 15);
    // The boss entry marks the floor as a boss floor even though its room was turned into type 12.
    EXPECT_TRUE(floor->getIsBossFloor());

    // The record has no rooms at all, so the two decorations seen by the generator are added by
    // createFloorWithDeco itself, with pictures 1 and 2.
    const auto deco = testsupport::parseJson(R"({"width": 3, "height": 3})");
    FloorModel::createFloorWithDeco(deco.get());
    ASSERT_EQ(calls.at(1).statics.size(), 2u);
    EXPECT_EQ(calls[1].statics[0].second, R"({"type": "deco", "picture_at": 1})");
    EXPECT_EQ(calls[1].statics[1].second, R"({"type": "deco", "picture_at": 2})");
    EXPECT_TRUE(calls[1].floatings.empty());
}

TEST_F(FloorModelTest, FloorsWithoutRoomsStillGoToTheGenerator) {
    serverFloor(R"({"width": 2, "height": 1})");
    serverFloor(R"({"width": 2, "height": 1, "rooms": {"a": 1}})");
    // create also takes the stored text, so the cast states that the form reading server JSON is
    // meant.
    FloorModel::create(static_cast<json_t*>(nullptr));
    ASSERT_EQ(calls.size(), 3u);
    // A missing list, an object in place of the list and a null record all reach the generator
    // with no rooms. None of them ends the building early.
    for (const Call& call : calls) {
        EXPECT_TRUE(call.statics.empty());
        EXPECT_TRUE(call.floatings.empty());
    }
    EXPECT_EQ(calls[2].width, 0);
}

TEST_F(FloorModelTest, WhatTheGeneratorReturnsIsPassedOn) {
    // A generator that returns null makes create return null too, so callers have to expect a
    // missing floor.
    FloorGenerator::install([](const FloorGenerator::Rooms&, const FloorGenerator::Rooms&, int, int) {
        return std::shared_ptr<FloorModel>();
    });
    EXPECT_FALSE(serverFloor(R"({"width": 2, "height": 1})"));
    // Installing nullptr removes the generator, and create then returns null instead of calling an
    // empty function.
    FloorGenerator::install(nullptr);
    EXPECT_FALSE(FloorGenerator::isInstalled());
    EXPECT_FALSE(serverFloor(R"({"width": 2, "height": 1})"));
}

TEST_F(FloorModelTest, StoredFormReadsLenientlyAndWritesEveryRoom) {
    // Only an empty text gives no floor. Text that is not JSON, or not an object, gives a floor of
    // size 0 without rooms.
    EXPECT_FALSE(FloorModel::create(std::string()));
    for (const char* empty : {"{}", "not json", "[]"}) {
        auto floor = FloorModel::create(std::string(empty));
        ASSERT_TRUE(floor) << empty;
        EXPECT_EQ(floor->getWidth(), 0);
        EXPECT_TRUE(floor->getRooms().empty());
        // The stored form is compared as plain text, so the order of the keys and the spacing
        // belong to what the writer must keep.
        EXPECT_EQ(floor->putCurrentFloorModelModelArrayToString(),
                  R"({"width": 0, "height": 0, "startX": 0, "startY": 0, "goalX": 0, "goalY": 0, "isBoss": false, )"
                  R"("shopX": 0, "shopY": 0, "rooms": []})");
    }

    // The first gate list is too long and the second too short, startY is missing and shopY is a
    // text, and the keys stand in another order than the writer's. Reading has to cope with all of
    // it.
    auto floor = FloorModel::create(std::string(R"({"rooms": [
        {"type": 9, "reach": 1, "fin": 0, "gate": [1, 2, 0, 1, 2, 2]},
        {"type": 77, "reach": 0, "fin": 5, "data": {"next": {"a": 1}}, "gate": [2]}],
        "width": 2, "height": 1, "startX": 1, "goalX": 1, "goalY": 0, "isBoss": true, "shopX": 1, "shopY": "x"})"));
    ASSERT_TRUE(floor);
    ASSERT_EQ(floor->getRooms().size(), 2u);
    const auto first = floor->getRoom(0);
    EXPECT_EQ(first->getType(), 9);
    EXPECT_TRUE(first->getReached());
    EXPECT_FALSE(first->getFinished());
    EXPECT_EQ(first->getData(), "");
    // Entries after the fourth are ignored, and a short list is filled up with zeros, as the
    // second room shows.
    EXPECT_EQ(gates(*first), (std::vector<int>{1, 2, 0, 1}));
    const auto second = floor->getRoom(1);
    EXPECT_EQ(second->getType(), 77);  // kept, whatever its number
    // Any number other than 0 counts as finished. The 5 read here is written back as 1.
    EXPECT_TRUE(second->getFinished());
    EXPECT_EQ(second->getDumpData("next"), R"({"a": 1})");
    EXPECT_EQ(gates(*second), (std::vector<int>{2, 0, 0, 0}));
    // A text where a number belongs reads as 0.
    EXPECT_EQ(floor->getShopY(), 0);
    // The output is normalized: the first room's missing data becomes {}, the gate lists have
    // exactly four entries and startY appears as 0.
    EXPECT_EQ(floor->putCurrentFloorModelModelArrayToString(),
              R"({"width": 2, "height": 1, "startX": 1, "startY": 0, "goalX": 1, "goalY": 0, "isBoss": true, )"
              R"("shopX": 1, "shopY": 0, "rooms": [{"reach": 1, "fin": 0, "type": 9, "data": {}, )"
              R"("gate": [1, 2, 0, 1]}, {"reach": 0, "fin": 1, "type": 77, "data": {"next": {"a": 1}}, )"
              R"("gate": [2, 0, 0, 0]}]})");

    // A round trip gives the same text.
    const std::string text = floor->putCurrentFloorModelModelArrayToString();
    EXPECT_EQ(FloorModel::create(text)->putCurrentFloorModelModelArrayToString(), text);
}

TEST_F(FloorModelTest, ShortStoredRoomListIsPaddedAndAbsurdSizesStayBounded) {
    auto floor = FloorModel::create(std::string(R"({"width": 2, "height": 2, "rooms": [{"type": 3, "gate": [1]}]})"));
    const auto written = testsupport::parseJson(floor->putCurrentFloorModelModelArrayToString());
    json_t* rooms = json_object_get(written.get(), "rooms");
    // The writer fills the list up to width times height, here from one room to four.
    ASSERT_EQ(json_array_size(rooms), 4u);
    // An added room has type 0, no data and closed gates. dumpJsonInOrder is used because the key
    // order is being checked too.
    EXPECT_EQ(testsupport::dumpJsonInOrder(json_array_get(rooms, 3)),
              R"({"reach":0,"fin":0,"type":0,"data":{},"gate":[0,0,0,0]})");
    EXPECT_EQ(floor->getRooms().size(), 1u);  // writing leaves the record alone

    // A negative width gives a negative product, and 2000000000 squared is far beyond a 32-bit
    // int. Neither may lead to an endless list, so the number of written rooms must stay at 10000
    // or below.
    for (const char* size : {R"("width": -3, "height": 2)", R"("width": 2000000000, "height": 2000000000)"}) {
        auto odd = FloorModel::create(std::string("{") + size + R"(, "rooms": [{"type": 3}]})");
        const auto out = testsupport::parseJson(odd->putCurrentFloorModelModelArrayToString());
        ASSERT_TRUE(out) << size;
        EXPECT_LE(json_array_size(json_object_get(out.get(), "rooms")), 10000u) << size;
    }
}

TEST_F(FloorModelTest, FixedFloorsMatchTheirLayouts) {
    auto semi = FloorModel::createSemiFinalFloor();
    EXPECT_EQ(semi->getWidth(), 12);
    EXPECT_EQ(semi->getHeight(), 1);
    EXPECT_EQ(semi->getGoalX(), 11);
    EXPECT_FALSE(semi->getIsBossFloor());
    // One row of twelve: a plain start room, ten murals and the goal in the last cell.
    EXPECT_EQ(types(*semi), (std::vector<int>{0, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 2}));
    EXPECT_EQ(gates(*semi->getRoom(0)), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(gates(*semi->getRoom(5)), (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(gates(*semi->getRoom(11)), (std::vector<int>{0, 0, 0, 1}));
    // Room 0 is the start, so room i shows the mural at index i - 1.
    const int murals[] = {7, 2, 4, 6, 1, 11, 15, 17, 21, 22};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(semi->getRoom(i)->getIntData("mural_id"), murals[i - 1]);
    EXPECT_EQ(semi->getRoom(1)->getData(), R"({"type": "mural", "mural_id": 7})");

    auto final = FloorModel::createFinalFloor();
    EXPECT_EQ(final->getWidth(), 1);
    EXPECT_EQ(final->getHeight(), 7);
    EXPECT_EQ(final->getStartX(), 0);
    EXPECT_EQ(final->getStartY(), 6);
    EXPECT_EQ(final->getGoalY(), 0);
    EXPECT_TRUE(final->getIsBossFloor());
    // A single column walked upwards, from the start in room 6 to the boss in room 0. The rooms
    // between open only up and down.
    EXPECT_EQ(types(*final), (std::vector<int>{28, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(gates(*final->getRoom(0)), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(gates(*final->getRoom(3)), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(gates(*final->getRoom(6)), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(final->getRoom(0)->getData())),
              R"({"drop_coins":[[0],[0]],"exp_revision":[[0],[0]],"script_ids":[2000,2001],)"
              R"("seq_monster_ids":[[136000],[136001]],"seq_skill":[[0],[0]]})");

    // This floor is built without entries from the server: a null record is a valid argument here.
    auto duel = FloorModel::createDuelTower(nullptr, 0);
    EXPECT_EQ(duel->getWidth(), 5);
    EXPECT_EQ(duel->getRooms().size(), 25u);
    EXPECT_EQ(duel->getStartX(), 2);
    EXPECT_EQ(duel->getStartY(), 4);
    EXPECT_EQ(duel->getGoalX(), 1);  // the goal cell is not where the goal room is
    EXPECT_EQ(duel->getGoalY(), 0);
    EXPECT_TRUE(duel->getIsBossFloor());
    // The way runs straight up from the start, room 22, through 17 to the goal room 12, whose only
    // gate leads back down. The goal cell (1, 0) would be room 1.
    EXPECT_EQ(duel->getRoom(12)->getType(), 2);
    EXPECT_EQ(gates(*duel->getRoom(12)), (std::vector<int>{0, 0, 2, 0}));
    EXPECT_EQ(duel->getRoom(17)->getType(), 21);
    EXPECT_EQ(gates(*duel->getRoom(17)), (std::vector<int>{2, 0, 2, 0}));
    EXPECT_EQ(gates(*duel->getRoom(22)), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(duel->getRoom(6)->getOpenCount(), 0);

    auto roof = FloorModel::createRoof(nullptr);
    // Without entries the roof is still a floor with one room, of type 17 and without data.
    EXPECT_EQ(types(*roof), (std::vector<int>{17}));
    EXPECT_EQ(roof->getRoom(0)->getData(), "");
    EXPECT_TRUE(roof->getIsBossFloor());
    const auto roofEntries = testsupport::parseJson(R"([{"type": "roof_boss", "a": 1}, {"type": "roof_seq_boss", "b": 2}])");
    roof = FloorModel::createRoof(roofEntries.get());
    // Two entries come in but the roof has one room, and here the later entry fills it.
    EXPECT_EQ(types(*roof), (std::vector<int>{26}));
    EXPECT_EQ(roof->getRoom(0)->getData(), R"({"type": "roof_seq_boss", "b": 2})");
    EXPECT_EQ(roof->getRoom(0)->getOpenCount(), 0);
}

TEST_F(FloorModelTest, BattleTowerPlacesThreeBattlesAndTheBoard) {
    // The n values mark the entries, so the checks can tell which one ended up in which room.
    const auto json = testsupport::parseJson(R"({"rooms": [{"type": "battle", "n": 0}, {"type": "monster"},
        {"type": "battle", "n": 2}, {"type": "battle", "n": 3}]})");
    auto floor = FloorModel::createBattleTower(json.get(), 1);
    EXPECT_EQ(floor->getStartX(), 1);
    EXPECT_EQ(floor->getStartY(), 4);
    EXPECT_EQ(floor->getGoalX(), 1);
    EXPECT_EQ(floor->getGoalY(), 0);
    EXPECT_FALSE(floor->getIsBossFloor());
    // The expected floor has 5 by 5 cells. The first three entries have fixed cells, 6, 10 and 12,
    // and must be battles to be placed. The fourth, n 3, appears nowhere.
    std::vector<int> expected(25, 0);
    expected[1] = expected[5] = expected[7] = 2;
    expected[6] = 14;
    expected[11] = 18;
    expected[12] = 14;
    expected[17] = 18;
    expected[16] = 9;
    expected[22] = 16;
    EXPECT_EQ(types(*floor), expected);
    EXPECT_EQ(floor->getRoom(6)->getIntData("n"), 0);
    // Room 11 lies directly below battle room 6 and repeats its data, under type 18 instead of 14.
    EXPECT_EQ(floor->getRoom(11)->getData(), floor->getRoom(6)->getData());
    EXPECT_EQ(floor->getRoom(12)->getIntData("n"), 2);
    EXPECT_EQ(floor->getRoom(10)->getType(), 0);  // entry 1 is not a battle
    // The data is compared as exact text. Both ids here contain the 6, in 5000006 as the last
    // digit.
    EXPECT_EQ(floor->getRoom(16)->getData(), R"({"id":6})");
    EXPECT_EQ(floor->getRoom(22)->getData(), R"({"key_id":5000006})");
    // Each row holds a room index followed by its four gates. The two sides of one passage need
    // not match: room 1 has 1 downwards while room 6 below it has 2 upwards.
    const std::vector<std::vector<int>> layout = {
        {1, 0, 0, 1, 0}, {5, 0, 0, 1, 0}, {6, 2, 0, 1, 0}, {7, 0, 0, 1, 0}, {10, 2, 0, 1, 0}, {11, 1, 0, 1, 0},
        {12, 2, 0, 1, 0}, {15, 1, 1, 0, 0}, {16, 1, 1, 1, 1}, {17, 1, 0, 0, 1}, {21, 1, 2, 0, 0}, {22, 0, 0, 0, 1}};
    for (const auto& row : layout) {
        EXPECT_EQ(gates(*floor->getRoom(row[0])), (std::vector<int>{row[1], row[2], row[3], row[4]})) << row[0];
    }
    // With 0 as the second argument, cell 16 stays an empty room instead of the board.
    EXPECT_EQ(FloorModel::createBattleTower(json.get(), 0)->getRoom(16)->getType(), 0);
}

// The positions the balcony builder shuffles, recomputed from the same draws.
std::vector<int> shuffled(std::vector<int> positions, uint32_t seed) {
    auto* random = tovra::RandomManager::getInstance();
    // Seeding first makes the draws repeatable. The caller has to seed again with the same value
    // before building the floor, since this function uses the draws up.
    random->seed(seed);
    // Each place from the second on is swapped with one drawn from the places up to and including
    // itself. Three positions take two draws, modulo 2 and then modulo 3. The count and order of
    // draws must equal the builder's, or the results drift apart.
    for (std::size_t k = 1; k < positions.size(); ++k) {
        std::swap(positions[k], positions[static_cast<std::size_t>(random->generate()) % (k + 1)]);
    }
    return positions;
}

TEST_F(FloorModelTest, BalconiesShuffleTheirEventPositions) {
    const auto entries = testsupport::parseJson(R"([{"type": "grave", "g": 1}, {"type": "item", "i": 1},
                                                   {"type": "spa", "s": 1}])");
    for (uint32_t seed : {1u, 2u, 77u}) {
        // The candidate cells are 0, 1 and 3. Cell 2 is missing because the grave always takes it
        // when there is one.
        const auto positions = shuffled({0, 1, 3}, seed);
        // The generator goes back to the seed, so that the builder sees the same draws that
        // shuffled() has just used.
        tovra::RandomManager::getInstance()->seed(seed);
        auto floor = FloorModel::createMyBalcony(entries.get());
        EXPECT_EQ(floor->getWidth(), 4);
        EXPECT_EQ(floor->getStartY(), 1);
        EXPECT_EQ(floor->getGoalX(), 3);
        EXPECT_EQ(floor->getGoalY(), 1);
        std::vector<int> expected(16, 0);
        // Start and goal lie at the two ends of the second row: cell (0, 1) is room 4 and (3, 1)
        // is room 7.
        expected[4] = 1;
        expected[7] = 2;
        expected[2] = 27;
        // An entry uses the shuffled position with its own index. The grave is entry 0 and does
        // not use positions[0], so the item takes positions[1] and the spa positions[2].
        expected[static_cast<std::size_t>(positions[1])] = 6;
        expected[static_cast<std::size_t>(positions[2])] = 16;
        EXPECT_EQ(types(*floor), expected) << seed;
        EXPECT_EQ(floor->getRoom(2)->getData(), R"({"type": "grave", "g": 1})");
        // The top row is joined sideways and its two ends open downwards. Room 4 opens only
        // upwards, so the way from start to goal leads over the top row.
        EXPECT_EQ(gates(*floor->getRoom(0)), (std::vector<int>{0, 1, 1, 0}));
        EXPECT_EQ(gates(*floor->getRoom(3)), (std::vector<int>{0, 0, 1, 1}));
        EXPECT_EQ(gates(*floor->getRoom(4)), (std::vector<int>{1, 0, 0, 0}));
    }

    // Without a grave the central balcony uses all five positions; surplus entries are dropped.
    const auto six = testsupport::parseJson(R"([{"type": "item"}, {"type": "spa"}, {"type": "buyer"},
        {"type": "porter"}, {"type": "boss", "key_id": 4}, {"type": "monster"}])");
    const auto positions = shuffled({0, 1, 2, 3, 4}, 5);
    tovra::RandomManager::getInstance()->seed(5);
    auto central = FloorModel::createCentralBalcony(six.get());
    // The boss entry has a key_id but keeps type 8, whereas a server floor turns such an entry
    // into type 12.
    const int placed[] = {6, 16, 23, 20, 8};  // no key conversion here
    // Entry j is looked for at the j-th shuffled position. The sixth entry finds no position left.
    for (int j = 0; j < 5; ++j) EXPECT_EQ(central->getRoom(positions[static_cast<std::size_t>(j)])->getType(), placed[j]);
    EXPECT_EQ(central->getRoom(5)->getType(), 1);
    EXPECT_EQ(central->getRoom(9)->getType(), 2);
    EXPECT_EQ(central->getRoom(9)->getGate(0), 1);
}

TEST_F(FloorModelTest, ContinueEventsAndShopRooms) {
    auto floor = FloorModel::create(std::string(R"({"width": 5, "height": 1, "rooms": [
        {"type": 16, "data": {"next": {"spa": 1}}}, {"type": 16, "data": {"other": 1}},
        {"type": 3, "data": {"next": {"m": 1}}}, {"type": 27, "data": {"next": {"g": 2}}},
        {"type": 20, "data": {"next": [1]}}]})"));
    // Only rooms 0 and 3 deliver an event, in room order and as JSON text. Skipped are room 1
    // without a next, room 2 with type 3, and room 4, whose next is an array.
    EXPECT_EQ(floor->getNextContinueEvents(), (std::vector<std::string>{R"({"spa": 1})", R"({"g": 2})"}));
    EXPECT_FALSE(floor->existTanuponRoom());
    // Changing the type of a single room is enough, since the shop is found by looking at the
    // rooms' types.
    floor->getRoom(2)->setType(tovra::ROOM_TYPE_DUNGEON_SHOP);
    EXPECT_TRUE(floor->existTanuponRoom());

    EXPECT_EQ(FloorModel::convertRoomTypeStringToId("roof_seq_boss"), 26);
    // Names are compared exactly, so a capital letter makes a name unknown, and unknown names give
    // 0.
    EXPECT_EQ(FloorModel::convertRoomTypeStringToId("Boss"), 0);
    EXPECT_EQ(FloorModel::convertRoomTypeStringToId(""), 0);
}

TEST_F(FloorModelTest, WeightedPick) {
    // Lists of different length, weights that add up to 0 and negative weights are refused with an
    // exception, because no fair pick could be made from them.
    EXPECT_THROW(FloorModel::getRandomId("1,2", "5"), std::invalid_argument);
    EXPECT_THROW(FloorModel::getRandomId("1,2", "0,0"), std::invalid_argument);
    EXPECT_THROW(FloorModel::getRandomId("1,2", "-3,1"), std::invalid_argument);
    EXPECT_EQ(FloorModel::getRandomId("4", "9"), 4);
    for (uint32_t seed = 0; seed < 20; ++seed) {
        auto* random = tovra::RandomManager::getInstance();
        random->seed(seed);
        // The same draw the pick will make, taken beforehand: the weights 3, 0 and 7 add up to 10.
        const int r = random->getInt(0, 10);
        random->seed(seed);
        // With running sums of 3, 3 and 10, a draw of 2 picks 7 and a draw of 3 picks 9. The id 8
        // has weight 0 and can never come up.
        EXPECT_EQ(FloorModel::getRandomId("7,8,9", "3,0,7"), r < 3 ? 7 : 9) << seed;
    }
}

}  // namespace
