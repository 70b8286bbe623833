#include "master/MasterStaticFloorModel.h"

#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterStaticFloorModel> MasterStaticFloorModel::parse(const Row& row)
{
    std::shared_ptr<MasterStaticFloorModel> record(new MasterStaticFloorModel());
    record->setId(readText(row, "id"));
    record->setJson(readText(row, "json"));
    return record;
}

std::shared_ptr<MasterStaticFloorModel> MasterStaticFloorModel::create(const std::string& name)
{
    return parse(MasterDataManager::getInstance()->load(MASTER_STATIC_FLOOR, name));
}

}  // namespace tovra
