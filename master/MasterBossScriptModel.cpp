/*
 * Fetches the two boss texts through one shared helper, which differs only in the column it is
 * given.
 */
#include "master/MasterBossScriptModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/StringUtil.h"
#include "master/MasterType.h"

namespace tovra {

namespace {

// Works from the inside out: fetch the text, convert its escaped line breaks, then replace master
// ids by names.
std::string script(const char* column, int id)
{
    return Converter::convertMasterIdToName(
        StringUtil::replaceEscapedLinebreak(MasterModelBase::getText(MASTER_BOSS_SCRIPT, column, id)));
}

}  // namespace

std::string MasterBossScriptModel::getPreScript(int id)
{
    return script("pre", id);
}

std::string MasterBossScriptModel::getPostScript(int id)
{
    return script("post", id);
}

}  // namespace tovra
