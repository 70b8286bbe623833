// tovra::MasterErrorTextModel: the message of a server error code from the "error_text" table,
// in the player's language. Without a message it falls back to game texts: the common network
// error for -1, else the generic error text followed by the code, so the player always reads
// something (provided those game texts exist).
#pragma once

#include <string>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterErrorTextModel : public MasterModelBase {
public:
    MasterErrorTextModel() = delete;

    static std::string get(int code);
};

}  // namespace tovra
