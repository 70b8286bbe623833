/*
 * Fetches one tips text, then rewrites it in two steps: line breaks first, id references second.
 */
#include "master/MasterTipsTextModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/StringUtil.h"
#include "master/MasterType.h"

namespace tovra {

std::string MasterTipsTextModel::get(int id)
{
    return Converter::convertMasterIdToName(
        StringUtil::replaceEscapedLinebreak(getText(MASTER_TIPS_TEXT, "text", id)));
}

}  // namespace tovra
