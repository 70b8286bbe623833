#include "Classes/Util/MockModelLoader.h"

#include "Classes/Util/Converter.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <string_view>

namespace {

// The file split into its header and its rows of fields. Empty lines (the end of a file that
// closes with a line feed, say) are no rows.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string_view>> rows;
    std::string text;  // owns the bytes the row fields point into

    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
};

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Fills `table` in place: its rows point into its own text, which must not move afterwards.
void readTable(const std::string& fileName, Table& table)
{
    const engine::Files& files = engine::Files::instance();
    const std::string path = files.fullPath(fileName);
    if (path.empty()) {
        return;
    }
    table.text = files.getString(path);
    const std::string_view text(table.text);
    bool headerRead = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!headerRead) {
            for (const auto name : fieldsOf(line)) {
                table.header.emplace_back(name);
            }
            headerRead = true;
        } else if (!line.empty()) {
            table.rows.push_back(fieldsOf(line));
        }
    }
}

// The position of the first header column of that name, or npos.
std::size_t columnIndex(const Table& table, const std::string& column)
{
    for (std::size_t i = 0; i < table.header.size(); ++i) {
        if (table.header[i] == column) {
            return i;
        }
    }
    return std::string::npos;
}

MockModelLoader::Row rowMap(const Table& table, const std::vector<std::string_view>& fields)
{
    MockModelLoader::Row row;
    const std::size_t count = std::min(fields.size(), table.header.size());
    for (std::size_t i = 0; i < count; ++i) {
        row.emplace(table.header[i], fields[i]);  // emplace keeps the first of a repeated name
    }
    return row;
}

}  // namespace

MockModelLoader::Row MockModelLoader::load(const std::string& fileName, int id)
{
    Table table;
    readTable(fileName, table);
    for (const auto& fields : table.rows) {
        if (tovra::Converter::toInt(fields.front()) == id) {
            return rowMap(table, fields);
        }
    }
    return Row();
}

std::vector<MockModelLoader::Row> MockModelLoader::select(const std::string& fileName, const std::string& column,
                                                          const std::string& value)
{
    Table table;
    readTable(fileName, table);
    const std::size_t at = columnIndex(table, column);
    std::vector<Row> rows;
    for (const auto& fields : table.rows) {
        if (at < fields.size() && fields[at] != value) {
            continue;
        }
        Row row = rowMap(table, fields);
        if (!row.empty()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<std::string> MockModelLoader::findAll(const std::string& fileName, const std::string& column)
{
    Table table;
    readTable(fileName, table);
    const std::size_t at = columnIndex(table, column);
    std::vector<std::string> texts;
    if (at == std::string::npos) {
        return texts;
    }
    for (const auto& fields : table.rows) {
        if (at < fields.size()) {
            texts.emplace_back(fields[at]);
        }
    }
    return texts;
}
