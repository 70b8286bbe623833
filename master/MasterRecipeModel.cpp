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
    return readRow<MasterRecipeModel>(MASTER_RECIPE, id);
}

}  // namespace tovra
