#pragma once
// tovra::MasterAvatarLevelModel: the level an avatar has for a type and floor ("avatar_level").

#include "master/MasterModelBase.h"

namespace tovra {

class MasterAvatarLevelModel : public MasterModelBase {
public:
    MasterAvatarLevelModel() = delete;

    // The level of the first row in ascending id with that type and floor; 0 when none.
    static int get(int type, int floor);
};

}  // namespace tovra
