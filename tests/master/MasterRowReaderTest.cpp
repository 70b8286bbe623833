// Reading a row: columns that do not hold their kind read as their defaults and are logged
// with table and row id once, however often the row is read.
#include <gtest/gtest.h>

#include "master/MasterRowReader.h"
#include "master/MasterTicketModel.h"
#include "master/MasterType.h"
#include "platform/base/LogRecorder.h"
#include "tests/master/MasterFixture.h"

namespace {

using tovra::MasterRowReader;

TEST(MasterRowReaderTest, KindsAndDefaults)
{
    struct Case {
        const char* text;
        int integer;
        int whole;
        bool flag;
        bool logged;  // read as an integer column
    } cases[] = {
        {"12", 12, 12, false, false}, {"12abc", 12, 0, false, false}, {"0", 0, 0, false, false},
        {" -0", 0, 0, false, false},  {"abc", 0, 0, false, true},      {"true", 0, 0, true, true},
        {"", 0, 0, false, false},
    };
    for (const auto& c : cases) {
        MasterRowReader::resetLogged();
        platform::testing::LogRecorder log;
        log.setEcho(false);
        const MasterRowReader::Row row{{"id", "5"}, {"v", c.text}};
        {
            MasterRowReader in(tovra::MASTER_TICKET, row);
            EXPECT_EQ(in.integer("v"), c.integer) << c.text;
            EXPECT_EQ(in.integer("absent"), 0);
        }
        EXPECT_EQ(log.contains("table ticket row 5: column v"), c.logged) << c.text;
        MasterRowReader in(tovra::MASTER_TICKET, row);
        EXPECT_EQ(in.wholeInteger("v"), c.whole) << c.text;
        EXPECT_EQ(in.flag("v"), c.flag) << c.text;
    }
}

TEST(MasterRowReaderTest, ABadRowIsLoggedOnce)
{
    MasterRowReader::resetLogged();
    mastertest::installShared("ticket", R"({"3": {"id": 3, "hold_limit": "many", "item_id": 5030001},
                                            "4": {"id": 4, "hold_limit": 2, "tower_type": [5]}})");
    platform::testing::LogRecorder log;
    log.setEcho(false);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tovra::MasterTicketModel::create(3)->getHoldLimit(), 0);
        EXPECT_EQ(tovra::MasterTicketModel::getFromItemId(5030001)->getId(), 3);
    }
    EXPECT_EQ(log.count(), 1u);
    EXPECT_TRUE(log.contains("table ticket row 3: column hold_limit"));
    EXPECT_EQ(tovra::MasterTicketModel::create(4)->getTowerType(), 0) << "an array cell reads as absent";
}

}  // namespace
