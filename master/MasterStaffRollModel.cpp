#include "master/MasterStaffRollModel.h"

#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterStaffRollModel> MasterStaffRollModel::parse(const Row& row)
{
    std::shared_ptr<MasterStaffRollModel> record(new MasterStaffRollModel());
    record->setId(readInt(row, "id"));
    record->setMessage(readText(row, "message"));
    record->setFontSize(readInt(row, "font_size"));
    record->setPadding(readInt(row, "padding"));
    return record;
}

std::vector<std::shared_ptr<MasterStaffRollModel>> MasterStaffRollModel::getAll()
{
    return readAll<MasterStaffRollModel>(MASTER_STAFF_ROLL);
}

}  // namespace tovra
