/*
 * Looks up one price by its text key at each call and keeps no state.
 */
#include "master/MasterPriceModel.h"

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

int MasterPriceModel::get(const std::string& key)
{
    return MasterModelBase::readInt(MasterDataManager::getInstance()->load(MASTER_PRICE, key), "value");
}

}  // namespace tovra
