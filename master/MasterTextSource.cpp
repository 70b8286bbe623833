#include "master/MasterTextSource.h"

#include <string>

#include "Classes/Util/MasterTextLookup.h"
#include "master/MasterGameTextModel.h"

namespace tovra {

namespace {
constexpr int kItemTextType = 7;
constexpr int kMonsterTextType = 10;
}  // namespace

void MasterTextSource::install()
{
    MasterTextLookup::Source source;
    source.gameText = [](std::string_view key) { return MasterGameTextModel::get(std::string(key)); };
    source.itemName = [](int id) { return MasterModelBase::getText(kItemTextType, "name", id); };
    source.monsterName = [](int id) { return MasterModelBase::getText(kMonsterTextType, "name", id); };
    MasterTextLookup::setSource(std::move(source));
}

}  // namespace tovra
