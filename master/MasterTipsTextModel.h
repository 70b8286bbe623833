#pragma once
// tovra::MasterTipsTextModel: the tips texts of the "tips_text" table by id, line breaks
// unescaped and item and monster references replaced by their names.

#include <string>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterTipsTextModel : public MasterModelBase {
public:
    MasterTipsTextModel() = delete;

    // "" when absent.
    static std::string get(int id);
};

}  // namespace tovra
