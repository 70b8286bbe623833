// tovra::MasterGameTextModel: the user-interface texts of the "game_text" table by key (such as
// "txt_network_error_common"), in the player's language, escaped line breaks unescaped.
#pragma once

#include <string>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterGameTextModel : public MasterModelBase {
public:
    MasterGameTextModel() = delete;

    // "" when the key has no row or no text in the current language.
    static std::string get(const std::string& key);
};

}  // namespace tovra
