// tovra::MasterRowReader: reads the typed fields of one converted master row by the record
// conventions (an absent column gives 0, false, 0 time or "") and notices the columns that are
// present but do not hold their kind: an int column without a number (or, read whole, with
// anything beside it), a flag other than "true" or "false", a date-time not of the 19-character
// form. Such a column still reads as its default; when the reader goes out of scope it logs the
// table, the row's id and the first such column, once per table and row for the whole process,
// so a bad row read on every lookup fills no log. The happy path costs one comparison per
// column. Any thread: the set of rows already logged has its own lock; a crash loses only which
// rows were logged.
#pragma once

#include <cstdint>
#include <string>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterRowReader {
public:
    using Row = MasterModelBase::Row;

    MasterRowReader(int type, const Row& row) : m_type(type), m_row(row) {}
    ~MasterRowReader();
    MasterRowReader(const MasterRowReader&) = delete;
    MasterRowReader& operator=(const MasterRowReader&) = delete;

    // The leading number of the text.
    int integer(const char* column);
    // The whole text as an optional "-" and 1 to 10 digits.
    int wholeInteger(const char* column);
    // True exactly for "true".
    bool flag(const char* column);
    const std::string& text(const char* column) { return MasterModelBase::readText(m_row, column); }
    float real(const char* column);
    std::uint64_t time(const char* column);

    // Forgets which rows were logged (tests).
    static void resetLogged();

private:
    void flagColumn(const char* column)
    {
        if (m_badColumn.empty()) {
            m_badColumn = column;
        }
    }

    int m_type;
    const Row& m_row;
    std::string m_badColumn;  // the first column not holding its kind
};

}  // namespace tovra
