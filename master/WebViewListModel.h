#pragma once
// tovra::WebViewListModel: the web domains the in-game web view may open ("webview_white") and
// must refuse ("webview_black"), in ascending row id; rows without a domain are skipped.

#include <string>
#include <vector>

namespace tovra {

class WebViewListModel {
public:
    WebViewListModel() = delete;

    static constexpr const char* KEY_DOMAIN = "domain";

    static std::vector<std::string> getWhiteDomains();
    static std::vector<std::string> getBlackDomains();
    // The non-empty "domain" values of the table's rows.
    static std::vector<std::string> getDomains(int type);
};

}  // namespace tovra
