/*
 * Looks up the text of an error code, falls back to game texts when it is empty, and unescapes
 * line breaks last so that both sources are covered.
 */
#include "master/MasterErrorTextModel.h"

#include <cstdio>

#include "Classes/Util/Converter.h"
#include "Classes/Util/StringUtil.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterType.h"

namespace tovra {

std::string MasterErrorTextModel::get(int code)
{
    std::string text = getText(MASTER_ERROR_TEXT, "message", Converter::fastIntegerToString(code));
    if (text.empty()) {
        if (code == -1) {
            text = MasterGameTextModel::get("txt_network_error_common");
        } else {
            char suffix[32];
            // The cast prints negative codes as unsigned, so -2 reads 4294967294.
            std::snprintf(suffix, sizeof suffix, "\n[ %u ]", static_cast<unsigned int>(code));
            text = MasterGameTextModel::get("txt_error_code") + suffix;
        }
    }
    return StringUtil::replaceEscapedLinebreak(text);
}

}  // namespace tovra
