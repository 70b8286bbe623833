#include "master/MasterRowReader.h"

#include <cctype>
#include <mutex>
#include <set>
#include <utility>

#include "platform/base/Log.h"

namespace tovra {

namespace {

constexpr const char* kLogTag = "MasterData";

std::mutex& loggedMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::set<std::pair<int, std::string>>& loggedRows()
{
    static std::set<std::pair<int, std::string>> rows;
    return rows;
}

// Whether the text starts (after blanks) with a number a stream would read: the zero that a
// reader returned is then the value, not a failure.
bool startsWithNumber(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
    }
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

}  // namespace

MasterRowReader::~MasterRowReader()
{
    if (m_badColumn.empty()) {
        return;
    }
    const std::string id = MasterModelBase::readText(m_row, "id");
    {
        std::lock_guard<std::mutex> lock(loggedMutex());
        if (!loggedRows().emplace(m_type, id).second) {
            return;
        }
    }
    platform::log(platform::Priority::Warn, kLogTag, "table %s row %s: column %s does not hold its kind, read as default",
                  MasterDataManager::getMasterTypeName(m_type).c_str(), id.c_str(), m_badColumn.c_str());
}

void MasterRowReader::resetLogged()
{
    std::lock_guard<std::mutex> lock(loggedMutex());
    loggedRows().clear();
}

int MasterRowReader::integer(const char* column)
{
    const int value = MasterModelBase::readInt(m_row, column);
    if (value == 0) {
        const std::string& text = MasterModelBase::readText(m_row, column);
        if (!text.empty() && !startsWithNumber(text)) {
            flagColumn(column);
        }
    }
    return value;
}

int MasterRowReader::wholeInteger(const char* column)
{
    const int value = MasterModelBase::readWholeInt(m_row, column);
    if (value == 0) {
        const std::string& text = MasterModelBase::readText(m_row, column);
        if (!text.empty() && text != "0" && text != "-0") {
            flagColumn(column);
        }
    }
    return value;
}

bool MasterRowReader::flag(const char* column)
{
    const std::string& text = MasterModelBase::readText(m_row, column);
    if (text == "true") {
        return true;
    }
    if (!text.empty() && text != "false") {
        flagColumn(column);
    }
    return false;
}

float MasterRowReader::real(const char* column)
{
    const float value = MasterModelBase::readFloat(m_row, column);
    if (value == 0.0f) {
        const std::string& text = MasterModelBase::readText(m_row, column);
        if (!text.empty() && !startsWithNumber(text)) {
            flagColumn(column);
        }
    }
    return value;
}

std::uint64_t MasterRowReader::time(const char* column)
{
    const std::uint64_t value = MasterModelBase::readTime(m_row, column);
    const std::string& text = MasterModelBase::readText(m_row, column);
    if (value == 0 && !text.empty() && text.size() != 19) {
        flagColumn(column);
    }
    return value;
}

}  // namespace tovra
