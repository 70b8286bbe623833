#pragma once
// MockModelLoader: reads the small tab-separated tables that ship with the application for
// models built locally rather than from server data (the avatar presets of "avatar.tsv").
// The first line names the columns; each later line is a row whose first field is its decimal
// id. Fields are split at single tabs (empty fields kept); fields beyond the header are
// ignored, and a header name given twice keeps its first field. A missing or empty file gives
// empty results. Files are found through engine::Files (search paths, then the package).

#include <map>
#include <string>
#include <vector>

class MockModelLoader {
public:
    MockModelLoader() = delete;

    using Row = std::map<std::string, std::string>;

    // The first row whose first field reads (as atoi does) as the id; empty when none does.
    static Row load(const std::string& fileName, int id);
    // Every row, in file order, except those whose named column holds another text than the
    // value (a row too short to reach the column is kept).
    static std::vector<Row> select(const std::string& fileName, const std::string& column, const std::string& value);
    // The named column's text of every row that reaches it, in file order.
    static std::vector<std::string> findAll(const std::string& fileName, const std::string& column);
};
