/*
 * Looks up the white or black table by master type and copies its domains in the order loadAll
 * returns the rows; nothing is cached here, so each call asks MasterDataManager again.
 */
#include "master/WebViewListModel.h"

#include "master/MasterDataManager.h"
#include "master/MasterType.h"

namespace tovra {

std::vector<std::string> WebViewListModel::getWhiteDomains()
{
    return getDomains(MASTER_WEBVIEW_WHITE);
}

std::vector<std::string> WebViewListModel::getBlackDomains()
{
    return getDomains(MASTER_WEBVIEW_BLACK);
}

std::vector<std::string> WebViewListModel::getDomains(int type)
{
    std::vector<std::string> domains;
    for (const auto& row : MasterDataManager::getInstance()->loadAll(type, true)) {
        const auto it = row.find(KEY_DOMAIN);
        if (it != row.end() && !it->second.empty()) {
            domains.push_back(it->second);
        }
    }
    return domains;
}

}  // namespace tovra
