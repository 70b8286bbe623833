#include "master/MasterTextSource.h"

#include <string>

#include "Classes/Util/MasterTextLookup.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterType.h"

namespace tovra {

void MasterTextSource::install()
{
    MasterTextLookup::Source source;
    source.gameText = [](std::string_view key) { return MasterGameTextModel::get(std::string(key)); };
    source.itemName = [](int id) { return MasterModelBase::getText(MASTER_ITEM_TEXT, "name", id); };
    source.monsterName = [](int id) { return MasterModelBase::getText(MASTER_MONSTER_TEXT, "name", id); };
    MasterTextLookup::setSource(std::move(source));
}

}  // namespace tovra
