// OpenUrl: opens a URL outside the game, or another app by its URL scheme, through the game
// activity. One instance, made on first getInstance (no lock). A missing activity method makes
// the call a no-op.
#pragma once

#include <string>

class OpenUrl {
public:
    static OpenUrl* getInstance();
    virtual ~OpenUrl();

    void lanuch(const std::string& url);
    void launchParam(const std::string& scheme, const std::string& parameter);

private:
    OpenUrl() = default;
};
