// Rooms: what a server entry becomes, the data readers and writers, gates and the type tables.
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/RoomModel.h"
#include "model/WallModel.h"
#include "tests/support/JsonHelpers.h"

namespace {

using tovra::Direction;
using tovra::RoomModel;
using tovra::RoomType;

// The parsed entry is released when this function returns, so the room must keep its own text of
// it; the tests read getData afterwards.
std::shared_ptr<RoomModel> fromEntry(int type, const char* text) {
    const auto entry = testsupport::parseJson(text);
    return RoomModel::create(static_cast<RoomType>(type), entry.get());
}

// Puts the text in directly, bypassing the conversion of server entries, so that broken text can
// be tested too.
std::shared_ptr<RoomModel> withData(const std::string& data) {
    auto room = RoomModel::create();
    room->setData(data);
    return room;
}

TEST(RoomModelTest, ServerEntriesKeepTheirTextOrBecomeEmptyRooms) {
    struct Case {
        int type;
        const char* entry;
        int expectedType;
        bool keepsData;
    };
    // The number passed in decides the type, not the "type" text. A nonzero integer key_id turns 8
    // into 12 and 24 into 25, while 0 or the string "7" leaves 8 as it is. Type 12 is only reached
    // that way: given directly it becomes an empty room of type 0, as do 1, 2, 21, 28 and numbers
    // outside the table.
    const Case cases[] = {
        {8, R"({"type": "boss", "key_id": 0})", 8, true},
        {8, R"({"type": "boss", "key_id": 7})", 12, true},
        {8, R"({"type": "boss", "key_id": "7"})", 8, true},  // a key must be an integer
        {24, R"({"type": "seq_boss"})", 24, true},
        {24, R"({"type": "seq_boss", "key_id": 3})", 25, true},
        {3, R"({"type": "monster", "level": 4})", 3, true},
        {27, R"({"type": "grave"})", 27, true},
        {1, R"({"type": "start"})", 0, false},
        {2, R"({"type": "goal"})", 0, false},
        {12, R"({"type": "x", "key_id": 1})", 0, false},
        {21, R"({"type": "x"})", 0, false},
        {28, R"({"type": "x"})", 0, false},
        {30, R"({"type": "x"})", 0, false},
        {-4, R"({"type": "x"})", 0, false},
    };
    for (const Case& c : cases) {
        const auto room = fromEntry(c.type, c.entry);
        EXPECT_EQ(room->getType(), c.expectedType) << c.entry;
        if (c.keepsData) {
            // Both sides are parsed and dumped again, so differences in spacing do not count, only
            // the content.
            EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(room->getData())),
                      testsupport::dumpJson(testsupport::parseJson(c.entry)))
                << c.entry;
        } else {
            EXPECT_EQ(room->getData(), "") << c.entry;
        }
        EXPECT_FALSE(room->getReached());
        EXPECT_FALSE(room->getFinished());
        EXPECT_EQ(room->getOpenCount(), 0);
    }
    // The data is in the library's default form: ", " and ": " separators.
    EXPECT_EQ(fromEntry(8, R"({"type":"boss","key_id":7})")->getData(), R"({"type": "boss", "key_id": 7})");
}

TEST(RoomModelTest, DataReadersTakePathsAndDefaults) {
    const auto room = withData(R"({"a": {"b": 5, "s": "t", "f": true}, "a.b": {"x": 1}, "next": [1], "n": 3})");
    // A dot steps into a nested object, so this finds 5 inside "a" and not the top-level member
    // that is literally named "a.b".
    EXPECT_EQ(room->getIntData("a.b"), 5);
    EXPECT_EQ(room->getStringData("a.s"), "t");
    EXPECT_TRUE(room->getBoolData("a.f"));
    // A member of the wrong type reads as the default, just like a missing one.
    EXPECT_EQ(room->getIntData("a.s"), 0);
    EXPECT_EQ(room->getStringData("missing"), "");
    // The dump reader takes the key as one member name, dots included.
    EXPECT_EQ(room->getDumpData("a.b"), R"({"x": 1})");
    EXPECT_EQ(room->getDumpData("next"), "");
    EXPECT_EQ(room->getDumpData("n"), "");

    // Empty text, unreadable text and a valid array are treated alike: without an object at the
    // top, each reader gives its default.
    for (const char* bad : {"", "not json", "[1, 2]"}) {
        const auto broken = withData(bad);
        EXPECT_EQ(broken->getIntData("a"), 0) << bad;
        EXPECT_FALSE(broken->getBoolData("a")) << bad;
        EXPECT_EQ(broken->getStringData("a"), "") << bad;
        EXPECT_EQ(broken->getDumpData("a"), "") << bad;
    }
}

TEST(RoomModelTest, DumpDataOnlyGivesObjects) {
    // Each of these is valid JSON under an existing key, so "" here means that the value is not an
    // object, not that the key is missing.
    for (const char* next : {"[1, 2]", "4", "\"x\"", "null"}) {
        EXPECT_EQ(withData(std::string(R"({"next": )") + next + "}")->getDumpData("next"), "") << next;
    }
    EXPECT_EQ(withData(R"({"next": {"stage": 2}})")->getDumpData("next"), R"({"stage": 2})");
}

TEST(RoomModelTest, SettersRewriteTheObjectAndReadersFollow) {
    // The setters only change an existing object. They do not create one from empty text, and an
    // array is left untouched.
    auto empty = withData("");
    empty->setIntData("k", 1);
    empty->setBoolData("k", true);
    EXPECT_EQ(empty->getData(), "");

    auto notObject = withData("[1]");
    notObject->setIntData("k", 1);
    EXPECT_EQ(notObject->getData(), "[1]");

    auto room = withData(R"({"a": 1})");
    // Reading first matters: if the readers kept the earlier parse after a write, the read of "b"
    // below would still give 0.
    EXPECT_EQ(room->getIntData("b"), 0);  // parsed before the change
    room->setIntData("b", 2);
    EXPECT_EQ(room->getData(), R"({"a": 1, "b": 2})");
    EXPECT_EQ(room->getIntData("b"), 2);
    // An existing key is overwritten in place and a new one goes to the end, so "a" stays first in
    // the text.
    room->setIntData("a", 9);
    room->setBoolData("c", false);
    EXPECT_EQ(room->getData(), R"({"a": 9, "b": 2, "c": false})");
    // Replacing the whole text also drops what the setters had added: "b" reads as 0 again.
    room->setData(R"({"a": 4})");
    EXPECT_EQ(room->getIntData("a"), 4);
    EXPECT_EQ(room->getIntData("b"), 0);
}

TEST(RoomModelTest, GateQueries) {
    auto room = RoomModel::create();
    // A gate is 0 when closed, 1 when open and 2 for a door. The index runs clockwise, 0 up, 1
    // right, 2 down, 3 left, so this room is open up and left with a door on the right.
    const int gates[] = {1, 2, 0, 1};
    for (int dir = 0; dir < 4; ++dir) room->setGate(dir, gates[dir]);
    EXPECT_EQ(room->getOpenDirection(), (std::vector<Direction>{tovra::DIRECTION_UP, tovra::DIRECTION_LEFT}));
    EXPECT_EQ(room->getDoorDirection(), (std::vector<Direction>{tovra::DIRECTION_RIGHT}));
    // The count includes the door, two open sides and one door, although getOpenDirection leaves
    // the door out.
    EXPECT_EQ(room->getOpenCount(), 3);
    EXPECT_FALSE(room->canPlaceMural());
    EXPECT_TRUE(room->isMovable(0));
    EXPECT_TRUE(room->isOpenable(1));
    EXPECT_FALSE(room->isMovable(2));
    // A direction outside 0 to 3 throws instead of reading as closed, for the queries and for
    // setGate alike.
    EXPECT_THROW(room->isMovable(4), std::out_of_range);
    EXPECT_THROW(room->isOpenable(-1), std::out_of_range);
    EXPECT_THROW(room->setGate(7, 1), std::out_of_range);

    // Lists go up, down, left, right.
    auto open = RoomModel::create();
    // With all four sides open the list order shows: it differs from the index order, in which
    // right comes second.
    for (int dir = 0; dir < 4; ++dir) open->setGate(dir, 1);
    EXPECT_EQ(open->getOpenDirection(), (std::vector<Direction>{tovra::DIRECTION_UP, tovra::DIRECTION_DOWN,
                                                                tovra::DIRECTION_LEFT, tovra::DIRECTION_RIGHT}));
    EXPECT_TRUE(RoomModel::create()->canPlaceMural());
}

TEST(RoomModelTest, TypeTables) {
    // The character at position n is the code of type n, so inserting one shifts all that follow.
    // Codes repeat, for example 4 and 5 are both "a", and so cannot identify a type.
    const char* codes = " SGmaaiibtimbfx$o=t=p-RBbbR#-";
    for (int type = 0; type <= 28; ++type) {
        auto room = RoomModel::create();
        room->setType(static_cast<RoomType>(type));
        EXPECT_EQ(room->getDebugString(), std::string(1, codes[type])) << type;
        // The battle types are listed by number because the letters do not tell: 24 and 25 share
        // "b" with 8, but 23 with its "B" is no battle room.
        const bool battle = type == 3 || type == 8 || type == 11 || type == 12 || type == 14 || type == 22 ||
                            type == 24 || type == 25 || type == 26;
        EXPECT_EQ(room->isBattleRoom(), battle) << type;
        const bool smell = type == 0 || type == 1 || type == 6 || type == 7 || type == 10 || type == 17 || type == 19;
        EXPECT_EQ(room->showTanuponSmellDialog(), smell) << type;
    }
    // Numbers just outside the table and far beyond it give "-", the same code that 21 and 28 have
    // inside it.
    for (int type : {-1, 29, 1000}) {
        auto room = RoomModel::create();
        room->setType(static_cast<RoomType>(type));
        EXPECT_EQ(room->getDebugString(), "-") << type;
    }
}

TEST(RoomModelTest, WallPieces) {
    // The two coordinates differ, so swapped x and y arguments would show up.
    auto wall = tovra::WallModel::create(3, 4, tovra::DIRECTION_DOWN);
    EXPECT_EQ(wall->getX(), 3);
    EXPECT_EQ(wall->getY(), 4);
    EXPECT_EQ(wall->getDir(), tovra::DIRECTION_DOWN);
}

}  // namespace
