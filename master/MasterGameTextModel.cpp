#include "master/MasterGameTextModel.h"

#include "Classes/Util/StringUtil.h"

namespace tovra {

namespace {
constexpr int kGameTextType = 23;
}

std::string MasterGameTextModel::get(const std::string& key)
{
    return StringUtil::replaceEscapedLinebreak(getText(kGameTextType, "text", key));
}

}  // namespace tovra
