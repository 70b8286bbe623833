#include "master/MasterSharedSettingModel.h"

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

int MasterSharedSettingModel::get(const std::string& key)
{
    return MasterModelBase::readInt(MasterDataManager::getInstance()->load(MASTER_SHARED_SETTING, key), "value");
}

}  // namespace tovra
