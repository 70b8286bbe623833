/*
 * Fetches one interface text by key, unescaping its line breaks anew on every call.
 */
#include "master/MasterGameTextModel.h"

#include "Classes/Util/StringUtil.h"
#include "master/MasterType.h"

namespace tovra {

std::string MasterGameTextModel::get(const std::string& key)
{
    return StringUtil::replaceEscapedLinebreak(getText(MASTER_GAME_TEXT, "text", key));
}

}  // namespace tovra
