// The master rows the local server reads: the tables of a folder as the client installs them
// (its version file left out, a file that is not a table skipped), columns read as numbers
// whether written as numbers or as decimal text, and a table replaced whole while one handed
// out earlier stays as it was for its holder.
#include <gtest/gtest.h>
#include <jansson.h>

#include <fstream>
#include <string>

#include "platform/gameserver/ServedMasterRows.h"
#include "tests/support/TempDir.h"

namespace {

using platform::testing::ServedMasterRows;

void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST(ServedMasterRows, ReadsTheInstalledTablesAndTheirColumns) {
    testsupport::TempDir dir;
    write(dir.path() + "/item.json", R"({"7": {"id": 7, "max_level": "20", "option": 1, "name": "x1"}})");
    write(dir.path() + "/option.json", R"({"1": {"id": 1, "param": 120}})");
    write(dir.path() + "/version.json", R"({"item": {"version": 1}})");
    write(dir.path() + "/broken.json", R"({"1": )");
    ServedMasterRows rows;
    EXPECT_EQ(rows.readFolder(dir.path()), 2);
    EXPECT_EQ(rows.table("version"), nullptr);
    EXPECT_EQ(rows.table("broken"), nullptr);
    struct Case {
        const char* table;
        long long id;
        const char* column;
        long long number;
        const char* text;
    };
    for (const Case& c : {Case{"item", 7, "max_level", 20, "20"}, Case{"item", 7, "option", 1, "1"},
                          Case{"item", 7, "name", -1, "x1"}, Case{"item", 7, "luck_mul", -1, ""},
                          Case{"item", 8, "max_level", -1, ""}, Case{"option", 1, "param", 120, "120"},
                          Case{"monster", 1, "luck", -1, ""}}) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.id) + " " + c.column);
        EXPECT_EQ(rows.number(c.table, c.id, c.column, -1), c.number);
        EXPECT_EQ(rows.text(c.table, c.id, c.column), c.text);
    }
    EXPECT_TRUE(rows.has("item", 7));
    EXPECT_FALSE(rows.has("item", 8));

    const auto before = rows.table("option");
    rows.put("option", json_loads(R"({"2": {"id": 2, "param": 150}})", 0, nullptr));
    EXPECT_FALSE(rows.has("option", 1));
    EXPECT_EQ(rows.number("option", 2, "param"), 150);
    EXPECT_EQ(json_integer_value(json_object_get(json_object_get(before.get(), "1"), "param")), 120);
    rows.put("option", json_array());  // not a table: dropped
    EXPECT_TRUE(rows.has("option", 2));
}

}  // namespace
