#include "master/MasterStaticFloorModel.h"

#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterStaticFloorModel> MasterStaticFloorModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_STATIC_FLOOR, row);
    std::shared_ptr<MasterStaticFloorModel> record(new MasterStaticFloorModel());
    record->setId(in.text("id"));
    record->setJson(in.text("json"));
    return record;
}

std::shared_ptr<MasterStaticFloorModel> MasterStaticFloorModel::create(const std::string& name)
{
    return parse(MasterDataManager::getInstance()->load(MASTER_STATIC_FLOOR, name));
}

}  // namespace tovra
