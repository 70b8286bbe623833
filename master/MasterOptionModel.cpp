/*
 * Reads option records by id and looks up their names on demand, storing no text in the record.
 */
#include "master/MasterOptionModel.h"

#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterOptionModel> MasterOptionModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_OPTION, row);
    std::shared_ptr<MasterOptionModel> record(new MasterOptionModel());
    record->setOptionType(in.integer("option_type"));
    record->setParam(in.integer("param"));
    return record;
}

std::shared_ptr<MasterOptionModel> MasterOptionModel::create(int id)
{
    // Id 0 is answered without asking the store.
    if (id == 0) {
        return nullptr;
    }
    const Row row = MasterDataManager::getInstance()->load(MASTER_OPTION, id);
    if (row.empty()) {
        return nullptr;
    }
    auto record = parse(row);
    // parse does not read the id, and getName finds its text by it.
    record->setId(id);
    return record;
}

std::string MasterOptionModel::getName() const
{
    return getText(MASTER_OPTION_TEXT, "name", m_id);
}

}  // namespace tovra
