#pragma once
// tovra::MasterBossScriptModel: the words shown before a boss battle and after the boss falls
// ("boss_script"), with item and monster references replaced by their names.

#include <string>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterBossScriptModel : public MasterModelBase {
public:
    MasterBossScriptModel() = delete;

    static std::string getPreScript(int id);
    static std::string getPostScript(int id);
};

}  // namespace tovra
