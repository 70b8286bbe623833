/*
 * Loads blood records, which store nothing but their id; getName uses that id to fetch the text
 * anew at each call instead of keeping a copy.
 */
#include "master/MasterBloodModel.h"

#include "Classes/Util/StringUtil.h"

namespace tovra {

std::shared_ptr<MasterBloodModel> MasterBloodModel::parse(const Row& row)
{
    std::shared_ptr<MasterBloodModel> record(new MasterBloodModel());
    record->setId(readInt(row, "id"));
    return record;
}

std::shared_ptr<MasterBloodModel> MasterBloodModel::get(int id)
{
    return findById<MasterBloodModel>(MASTER_BLOOD, id);
}

std::string MasterBloodModel::getName() const
{
    return StringUtil::replaceEscapedLinebreak(getText(MASTER_BLOOD, "name", m_id));
}

}  // namespace tovra
