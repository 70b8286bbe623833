// tovra::MasterLuckyBoxTextModel: the localised names of lucky boxes ("lucky_box_text"), by key.
#pragma once

#include <string>

namespace tovra {

class MasterLuckyBoxTextModel {
public:
    MasterLuckyBoxTextModel() = delete;

    // The localised "name" of the row with that key; "" when there is none.
    static std::string get(const std::string& key);
};

}  // namespace tovra
