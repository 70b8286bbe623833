/*
 * Implements the shared helpers for settings, localised texts, date windows and typed columns. The
 * typed readers all go through readText, so its empty result for an absent column decides what
 * they return.
 */
#include "master/MasterModelBase.h"

#include "Classes/Util/AtoiFunc.h"
#include "Classes/Util/Converter.h"
#include "store/UserSettingManager.h"

namespace tovra {

std::string MasterModelBase::getLocale()
{
    switch (UserSettingManager::getInstance()->getLocale()) {
    case 1: return "en";
    case 2: return "fr";
    default: return "ja";
    }
}

std::string MasterModelBase::getPlatform()
{
    return UserSettingManager::getInstance()->getPlatform() == 1 ? "android" : "ios";
}

std::string MasterModelBase::getText(int type, const std::string& field, int id)
{
    return getText(type, field, Converter::fastIntegerToString(id));
}

std::string MasterModelBase::getText(int type, const std::string& field, const std::string& id)
{
    const Row row = MasterDataManager::getInstance()->load(type, id);
    // The locale is part of the column name: field "name" under language setting 2 reads
    // "name_fr".
    const auto it = row.find(field + "_" + getLocale());
    return it == row.end() ? std::string() : it->second;
}

// A timestamp of 0 means no bound, so each side is tested only when set. With no start and an end
// of 1000, 1000 is inside and 1001 is outside.
bool MasterModelBase::isWithinOrEmptyDatetime(long now, const std::string& startTime, const std::string& endTime)
{
    const std::int64_t start = Converter::getUnixTimeStampFromDateTime(startTime);
    if (start != 0 && now < start) {
        return false;
    }
    const std::int64_t end = Converter::getUnixTimeStampFromDateTime(endTime);
    return end == 0 || now <= end;
}

const std::string& MasterModelBase::readText(const Row& row, const char* column)
{
    // Static because the function returns a reference, which must outlive the call; a reference to
    // a found column lives only as long as the row.
    static const std::string kEmpty;
    const auto it = row.find(column);
    return it == row.end() ? kEmpty : it->second;
}

int MasterModelBase::readInt(const Row& row, const char* column)
{
    return Converter::toInt(readText(row, column));
}

int MasterModelBase::readWholeInt(const Row& row, const char* column)
{
    // Stricter than readInt: "12ab" gives 0 here but 12 there.
    const std::string& text = readText(row, column);
    AtoiFunc atoi;
    return atoi(text.data(), text.size()) ? atoi.getValue() : 0;
}

bool MasterModelBase::readBool(const Row& row, const char* column)
{
    return readText(row, column) == "true";
}

std::uint64_t MasterModelBase::readTime(const Row& row, const char* column)
{
    return static_cast<std::uint64_t>(Converter::getUnixTimeStampFromDateTime(readText(row, column)));
}

float MasterModelBase::readFloat(const Row& row, const char* column)
{
    return Converter::toFloat(readText(row, column));
}

}  // namespace tovra
