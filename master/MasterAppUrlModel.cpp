/*
 * Each shorter overload fills in one missing argument, locale and then platform, until the last
 * one reads the table.
 */
#include "master/MasterAppUrlModel.h"

#include "master/MasterType.h"

namespace tovra {

std::string MasterAppUrlModel::get(const std::string& key)
{
    return getUrl(key);
}

std::string MasterAppUrlModel::getUrl(const std::string& key)
{
    return getUrl(key, getLocale());
}

std::string MasterAppUrlModel::getUrl(const std::string& key, const std::string& locale)
{
    return getUrl(key, locale, getPlatform());
}

std::string MasterAppUrlModel::getUrl(const std::string& key, const std::string& locale, const std::string& platform)
{
    // For example, key "help", platform "ios" and locale "en" read column "url_en" of row
    // "help_ios".
    const Row row = MasterDataManager::getInstance()->load(MASTER_APP_URL, key + "_" + platform);
    return readText(row, ("url_" + locale).c_str());
}

}  // namespace tovra
