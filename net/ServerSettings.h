// ServerSettings: where the game server is and which roots its certificate must chain to.
//
// Both are deployment settings. The base URL (a scheme, a host and a trailing slash) and the
// CA file (a PEM bundle of trusted roots; empty = the system's bundle) are set by the host at
// start-up, or read once, on first use when nothing was set, from the environment variables
// TOVRA_SERVER_URL and TOVRA_CA_FILE. Certificate and host-name verification are always on;
// the CA file only says which roots are trusted. Any thread may read them.
#pragma once

#include <string>

namespace tovra {

class ServerSettings {
public:
    ServerSettings() = delete;

    static constexpr const char* kBaseUrlVariable = "TOVRA_SERVER_URL";
    static constexpr const char* kCaFileVariable = "TOVRA_CA_FILE";
    // Used when neither a setting nor the variable names a server.
    static constexpr const char* kDefaultBaseUrl = "https://game.tovra.invalid/";

    // A URL without a trailing slash gets one.
    static void setBaseUrl(const std::string& url);
    static std::string getBaseUrl();
    static void setCaFile(const std::string& path);
    static std::string getCaFile();
    // Forgets what was set; the next read looks at the environment again.
    static void clear();
};

}  // namespace tovra
