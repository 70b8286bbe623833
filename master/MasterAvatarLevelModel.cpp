/*
 * Scans the whole "avatar_level" table on each call and returns the level of the first row
 * matching both values.
 */
#include "master/MasterAvatarLevelModel.h"

#include "master/MasterType.h"

namespace tovra {

int MasterAvatarLevelModel::get(int type, int floor)
{
    for (const auto& row : MasterDataManager::getInstance()->loadAll(MASTER_AVATAR_LEVEL, true)) {
        if (readInt(row, "type") == type && readInt(row, "floor") == floor) {
            return readInt(row, "level");
        }
    }
    return 0;
}

}  // namespace tovra
