// The text helpers every reader leans on: number and time texts from the server and the master
// tables, splitting, display width and cutting of UTF-8 names, the two escape rewrites, and the
// packaged tab-separated tables. Input: one text; the packaged-table part is written as the
// table file "fuzz.tsv" and read through the loader.
//
// Checked: a cut never grows the text, never ends inside a character of valid UTF-8 input and
// keeps within the width asked for; splitting gives separators + 1 pieces that join back.
#include <climits>
#include <string>
#include <string_view>

#include "Classes/Util/Converter.h"
#include "Classes/Util/MockModelLoader.h"
#include "Classes/Util/StringUtil.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/InputScope.h"
#include "platform/files/Files.h"

namespace {

using tovra::Converter;

void numbersAndTimes(const std::string& text) {
    (void)Converter::toInt(text);
    (void)Converter::toFloat(text);
    (void)Converter::toUnixTime(text);
    (void)Converter::getUnixTimeStampFromDateTime(text);
    (void)Converter::getDayTimeStampIntByRelativeTime(text);
    const std::time_t t = Converter::toUnixTime(text);
    (void)Converter::getGlobalTimeStampWithRelativeTime(t, text);
    (void)Converter::getLocalTimeStampWithRelativeTime(t, text);
    (void)Converter::getFormattedDateString(t);
    (void)Converter::getTimestampAgo(t);
    (void)Converter::getTimestampBetween(Converter::toInt(text));
    (void)Converter::toMoney(Converter::toInt(text));
    (void)Converter::convertMasterIdToName(text);
    (void)StringUtil::splitToInt(text, ',');
}

void splitting(const std::string& text) {
    const auto pieces = StringUtil::split(text, ',');
    size_t commas = 0;
    for (char c : text) commas += c == ',';
    fuzz::check(pieces.size() == commas + 1, "split: separators + 1 pieces");
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) joined += (i ? "," : "") + pieces[i];
    fuzz::check(joined == text, "split: the pieces join back to the text");
    const std::string_view separator = text.size() > 2 ? std::string_view(text).substr(0, 2) : std::string_view("::");
    (void)StringUtil::split(text, separator);
    (void)StringUtil::trim(text, " \t\r\n");
}

void widthAndCutting(const std::string& text) {
    const bool valid = fuzz::wellFormedUtf8(text);
    const int width = StringUtil::lengthByUsingZengaku(text);
    fuzz::check(width >= 0, "display width is never negative");
    for (unsigned n : {0u, 1u, 3u, 8u, 64u}) {
        const std::string cut = StringUtil::safeSubString(text, n);
        fuzz::check(cut.size() <= text.size() && text.compare(0, cut.size(), cut) == 0,
                    "safeSubString gives a prefix");
        if (valid) {
            fuzz::check(fuzz::wellFormedUtf8(cut), "safeSubString keeps whole characters");
            fuzz::check(StringUtil::lengthByUsingZengaku(cut) <= static_cast<int>(2 * n), "safeSubString width");
        }
    }
    for (int n : {-1, 0, 1, 4, 10, 40, INT_MAX}) {
        const std::string cut = StringUtil::truncate(text, n, "...");
        if (valid) fuzz::check(fuzz::wellFormedUtf8(cut), "truncate keeps whole characters");
        if (width <= n) fuzz::check(cut == text, "truncate leaves a text that fits");
    }
    for (char c : text) (void)StringUtil::getUTFTotalBytes(static_cast<unsigned char>(c));
    const std::string escaped = StringUtil::escapeJSON(text);
    fuzz::check(escaped.size() >= text.size(), "escapeJSON never drops bytes");
    (void)StringUtil::replaceEscapedLinebreak(text);
}

void packagedTable(const std::string& text) {
    fuzz::writeFile(fuzz::scratch() + "/fuzz.tsv", text);
    const auto rows = MockModelLoader::select("fuzz.tsv", "name", "a");
    const auto ids = MockModelLoader::findAll("fuzz.tsv", "id");
    (void)MockModelLoader::load("fuzz.tsv", 1);
    for (const auto& id : ids) (void)MockModelLoader::load("fuzz.tsv", Converter::toInt(id));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    engine::Files::instance().addSearchPath(fuzz::scratch(), true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::InputScope logScope;
    const std::string text(reinterpret_cast<const char*>(data), size);
    numbersAndTimes(text);
    splitting(text);
    widthAndCutting(text);
    packagedTable(text);
    return 0;
}
