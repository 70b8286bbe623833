/*
 * Reads mural records by id; the id is taken from the row itself, so a missing row yields id 0 and
 * not the id asked for.
 */
#include "master/MasterMuralModel.h"

#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterMuralModel> MasterMuralModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_MURAL, row);
    std::shared_ptr<MasterMuralModel> record(new MasterMuralModel());
    record->setId(in.integer("id"));
    record->setMuralFileName(in.integer("mural_filename"));
    return record;
}

std::shared_ptr<MasterMuralModel> MasterMuralModel::create(int id)
{
    return readRow<MasterMuralModel>(MASTER_MURAL, id);
}

}  // namespace tovra
