#include "master/MasterStaffRollModel.h"

#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterStaffRollModel> MasterStaffRollModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_STAFF_ROLL, row);
    std::shared_ptr<MasterStaffRollModel> record(new MasterStaffRollModel());
    record->setId(in.integer("id"));
    record->setMessage(in.text("message"));
    record->setFontSize(in.integer("font_size"));
    record->setPadding(in.integer("padding"));
    return record;
}

std::vector<std::shared_ptr<MasterStaffRollModel>> MasterStaffRollModel::getAll()
{
    return readAll<MasterStaffRollModel>(MASTER_STAFF_ROLL);
}

}  // namespace tovra
