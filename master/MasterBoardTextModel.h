#pragma once
// tovra::MasterBoardTextModel: the notice-board texts of the "board_text" table by id.

#include <string>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterBoardTextModel : public MasterModelBase {
public:
    MasterBoardTextModel() = delete;

    // The localised message, line breaks unescaped; "" when absent.
    static std::string get(int id);
};

}  // namespace tovra
