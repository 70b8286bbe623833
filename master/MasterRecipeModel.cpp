#include "master/MasterRecipeModel.h"

namespace tovra {

std::shared_ptr<MasterRecipeModel> MasterRecipeModel::parse(const Row& row)
{
    std::shared_ptr<MasterRecipeModel> record(new MasterRecipeModel());
    record->setId(readInt(row, "id"));
    return record;
}

std::shared_ptr<MasterRecipeModel> MasterRecipeModel::create(int id)
{
    const Row row = MasterDataManager::getInstance()->load(MASTER_RECIPE, id);
    if (row.empty()) {
        return nullptr;
    }
    auto record = parse(row);
    record->setId(id);
    return record;
}

}  // namespace tovra
