/*
 * Looks up one message by id and turns its escaped line breaks into real ones.
 */
#include "master/MasterBoardTextModel.h"

#include "Classes/Util/StringUtil.h"
#include "master/MasterType.h"

namespace tovra {

std::string MasterBoardTextModel::get(int id)
{
    return StringUtil::replaceEscapedLinebreak(getText(MASTER_BOARD_TEXT, "message", id));
}

}  // namespace tovra
