/*
 * Builds title records from rows and fetches their texts on demand. A record holds no text:
 * getName and getDescription look it up by m_id at each call, so setId also changes which texts
 * they return.
 */
#include "master/MasterTitleModel.h"

#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterTitleModel> MasterTitleModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_TITLE, row);
    std::shared_ptr<MasterTitleModel> record(new MasterTitleModel());
    record->setId(in.integer("id"));
    record->setAlbumId(in.integer("album_id"));
    return record;
}

std::shared_ptr<MasterTitleModel> MasterTitleModel::create(int id)
{
    return readRow<MasterTitleModel>(MASTER_TITLE, id);
}

std::string MasterTitleModel::getName() const
{
    return getText(MASTER_TITLE_TEXT, "name", m_id);
}

std::string MasterTitleModel::getDescription() const
{
    return getText(MASTER_TITLE_TEXT, "description", m_id);
}

}  // namespace tovra
