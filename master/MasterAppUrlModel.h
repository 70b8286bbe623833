#pragma once
// tovra::MasterAppUrlModel: the application URLs of the "app_url" table by key, for the
// player's platform ("ios" or "android", part of the row id) and language (the column).

#include <string>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterAppUrlModel : public MasterModelBase {
public:
    MasterAppUrlModel() = delete;

    // getUrl(key).
    static std::string get(const std::string& key);
    // The URL for the player's language and platform.
    static std::string getUrl(const std::string& key);
    static std::string getUrl(const std::string& key, const std::string& locale);
    // Column "url_" + locale of the row key + "_" + platform; "" when either is absent.
    static std::string getUrl(const std::string& key, const std::string& locale, const std::string& platform);
};

}  // namespace tovra
