#include "master/MasterErrorTextModel.h"

#include <cstdio>

#include "Classes/Util/Converter.h"
#include "Classes/Util/StringUtil.h"
#include "master/MasterGameTextModel.h"

namespace tovra {

namespace {
constexpr int kErrorTextType = 20;
}

std::string MasterErrorTextModel::get(int code)
{
    std::string text = getText(kErrorTextType, "message", Converter::fastIntegerToString(code));
    if (text.empty()) {
        if (code == -1) {
            text = MasterGameTextModel::get("txt_network_error_common");
        } else {
            char suffix[32];
            std::snprintf(suffix, sizeof suffix, "\n[ %u ]", static_cast<unsigned int>(code));
            text = MasterGameTextModel::get("txt_error_code") + suffix;
        }
    }
    return StringUtil::replaceEscapedLinebreak(text);
}

}  // namespace tovra
