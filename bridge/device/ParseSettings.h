// tovra::ParseSettings: the push service's application id and client key (40 letters and
// digits each), deployment settings (tovra::ServiceSettings), never logged. Any thread.
#pragma once

#include <string>

namespace tovra {

class ParseSettings {
public:
    ParseSettings() = delete;

    static std::string getApplicationid();
    static std::string getClientKey();
};

}  // namespace tovra
