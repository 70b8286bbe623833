// tovra::ServiceSettings: the identifiers and secrets of the outside services (crash and update
// service, push service, the parent SDK's moderation, the event-collection service, the
// short-message service of shares). They are deployment settings of the title: never compiled
// into the program and never logged. The host configures them at start-up, directly or from a config file of "name=value" lines ('#' starts
// a comment) named by the environment variable TOVRA_SERVICE_CONFIG, read once on first use
// when nothing was configured. An unset value reads as "". Any thread.
#pragma once

#include <string>

namespace tovra {

class ServiceSettings {
public:
    ServiceSettings() = delete;

    static constexpr const char* kConfigVariable = "TOVRA_SERVICE_CONFIG";

    // Setting names.
    static constexpr const char* CRASH_APP_ID = "crash_app_id";
    static constexpr const char* CRASH_APP_SECRET = "crash_app_secret";
    static constexpr const char* PUSH_APP_ID = "push_app_id";
    static constexpr const char* PUSH_CLIENT_KEY = "push_client_key";
    static constexpr const char* MODERATION_APP_ID = "moderation_app_id";
    static constexpr const char* MODERATION_APP_SECRET = "moderation_app_secret";
    static constexpr const char* EVENTS_ENDPOINT = "events_endpoint";
    static constexpr const char* EVENTS_WRITE_KEY = "events_write_key";
    // The consumer key and secret of the short-message service that shares are posted to.
    static constexpr const char* TWITTER_KEY = "twitter_key";
    static constexpr const char* TWITTER_SECRET = "twitter_secret";

    static std::string get(const std::string& name);
    static void set(const std::string& name, const std::string& value);
    // Reads a config file as above (later lines win); false when it cannot be read.
    static bool loadFromFile(const std::string& path);
    // Forgets every value (tests).
    static void clear();
};

}  // namespace tovra
