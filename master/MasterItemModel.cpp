#include "master/MasterItemModel.h"

namespace tovra {

std::shared_ptr<MasterItemModel> MasterItemModel::parse(const Row& row)
{
    std::shared_ptr<MasterItemModel> record(new MasterItemModel());
    record->setId(readInt(row, "id"));
    return record;
}

std::shared_ptr<MasterItemModel> MasterItemModel::create(int id)
{
    return readRowKeepingId<MasterItemModel>(MASTER_ITEM, id);
}

std::string MasterItemModel::getName() const
{
    return getText(MASTER_ITEM_TEXT, "name", m_id);
}

}  // namespace tovra
