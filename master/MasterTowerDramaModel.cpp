/*
 * Builds tower drama records, which hold the id and picture path but not the text. getText looks
 * the text up by m_id at each call.
 */
#include "master/MasterTowerDramaModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/StringUtil.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterTowerDramaModel> MasterTowerDramaModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_TOWER_DRAMA, row);
    std::shared_ptr<MasterTowerDramaModel> record(new MasterTowerDramaModel());
    record->setId(in.integer("id"));
    record->setSpritePath(in.text("sprite"));
    return record;
}

std::shared_ptr<MasterTowerDramaModel> MasterTowerDramaModel::create(int id)
{
    return readRowKeepingId<MasterTowerDramaModel>(MASTER_TOWER_DRAMA, id);
}

std::string MasterTowerDramaModel::getText() const
{
    // The qualifier is needed because the getText declared in this class hides the inherited one
    // that takes a table, column and id.
    return Converter::convertMasterIdToName(
        StringUtil::replaceEscapedLinebreak(MasterModelBase::getText(MASTER_TOWER_DRAMA, "text", m_id)));
}

}  // namespace tovra
