/*
 * Checks the scheme of an address first and its host second, and pushes the web view only when
 * both pass.
 */
#include "screen/guardians/BoxPageLink.h"

#include <algorithm>
#include <cctype>

#include "app/WebViewState.h"
#include "bridge/device/WebView.h"
#include "master/WebViewListModel.h"
#include "platform/base/Log.h"

namespace tovra {

namespace {

constexpr const char* kTag = "BoxPageLink";

bool isHttps(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

bool BoxPageLink::isAllowed(const std::string& url) {
    if (!isHttps(url)) return false;
    // The same lists and host rule the web view applies to the pages it shows.
    WebView* web = WebView::getInstance();
    // Both lists must be set before isAllowedSender judges the address by them.
    web->setWhiteDomains(WebViewListModel::getWhiteDomains());
    web->setBlackDomains(WebViewListModel::getBlackDomains());
    return WebView::isAllowedSender(url);
}

bool BoxPageLink::open(const std::string& url) {
    if (url.empty()) return false;
    if (!isAllowed(url)) {
        // Without a "?" or "#" the search gives npos, and substr then keeps the whole address.
        const std::string shown = url.substr(0, url.find_first_of("?#"));
        platform::log(platform::Priority::Warn, kTag, "a box page outside the allowed hosts was ignored: %s", shown.c_str());
        return false;
    }
    return WebViewState::pushWebViewState(url);
}

}  // namespace tovra
