// tovra::BoxPageLink: opens the detail page of a draw box (a guardian box or a lucky box) in
// the web view. The address comes from the server's shop list, so only an https address whose
// host is on the web view's allowed hosts (and not on its refused hosts) opens; anything else
// is ignored and logged without its query string. Main thread only.
#pragma once

#include <string>

namespace tovra {

class BoxPageLink {
public:
    BoxPageLink() = delete;

    // Whether `url` may open as a box page.
    static bool isAllowed(const std::string& url);
    // Pushes the web view for an allowed address; false (nothing pushed) otherwise.
    static bool open(const std::string& url);
};

}  // namespace tovra
