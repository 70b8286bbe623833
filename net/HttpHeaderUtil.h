// tovra::HttpHeaderUtil: the texts the game-server headers need (version name and code, OS
// version, user agent, client key), read once from the game activity at start-up, and the
// signing call. The client key is a secret of the build: it goes only into the signed text,
// never into a header or a log line. Any thread may read the texts once setUp has run.
#pragma once

#include <string>

namespace tovra {

class HttpHeaderUtil {
public:
    HttpHeaderUtil() = delete;

    // Asks the activity for its five texts; one it cannot answer stays empty.
    static void setUp();
    // The same texts set directly (setUp ends here).
    static void setValues(const std::string& versionName, const std::string& versionCode,
                          const std::string& osVersion, const std::string& userAgent,
                          const std::string& clientKey);

    static std::string getVersionName();
    static std::string getVersionCode();
    static std::string getClientOsVersion();
    static std::string getUserAgent();
    static std::string getClientPrivateKey();
    // The version name; the title screen shows it.
    static std::string getBuildNumberVersionCode();

    // The parent SDK's signature of the text; "" when it gives none.
    static std::string scrambleWithUserPrivateKey(std::string text);
};

}  // namespace tovra
