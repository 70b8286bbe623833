#include "master/MasterMuralModel.h"

#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterMuralModel> MasterMuralModel::parse(const Row& row)
{
    std::shared_ptr<MasterMuralModel> record(new MasterMuralModel());
    record->setId(readInt(row, "id"));
    record->setMuralFileName(readInt(row, "mural_filename"));
    return record;
}

std::shared_ptr<MasterMuralModel> MasterMuralModel::create(int id)
{
    return readRow<MasterMuralModel>(MASTER_MURAL, id);
}

}  // namespace tovra
