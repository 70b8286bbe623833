/*
 * Parses guardian_box rows into records, either one by id or a list by column value. The
 * availability flag and the time window are only carried along here, so callers compare them
 * themselves.
 */
#include "master/MasterGuardianBoxModel.h"

namespace tovra {

std::shared_ptr<MasterGuardianBoxModel> MasterGuardianBoxModel::parse(const Row& row)
{
    // The constructor is protected, which rules out std::make_shared here.
    std::shared_ptr<MasterGuardianBoxModel> record(new MasterGuardianBoxModel());
    record->setId(readInt(row, "id"));
    record->setPrice(readInt(row, "price_gems"));
    record->setAvailable(readBool(row, "available"));
    record->setFirstFree(readBool(row, "first_free"));
    record->setStartTime(readTime(row, "start_time"));
    record->setEndTime(readTime(row, "end_time"));
    record->setName(readText(row, "name"));
    record->setDescription(readText(row, "description"));
    return record;
}

std::shared_ptr<MasterGuardianBoxModel> MasterGuardianBoxModel::create(int id)
{
    // A non-null result does not prove that the box exists.
    return readRowKeepingId<MasterGuardianBoxModel>(MASTER_GUARDIAN_BOX, id);
}

std::vector<std::shared_ptr<MasterGuardianBoxModel>> MasterGuardianBoxModel::select(const std::string& column,
                                                                                  const std::string& value)
{
    return readWhere<MasterGuardianBoxModel>(MASTER_GUARDIAN_BOX, column, value);
}

}  // namespace tovra
