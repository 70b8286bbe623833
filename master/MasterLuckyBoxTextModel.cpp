/*
 * Looks up a lucky box's name by key through the base's localised text lookup.
 */
#include "master/MasterLuckyBoxTextModel.h"

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

std::string MasterLuckyBoxTextModel::get(const std::string& key)
{
    return MasterModelBase::getText(MASTER_LUCKY_BOX_TEXT, "name", key);
}

}  // namespace tovra
