#include "fuzz/support/FuzzSupport.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "Classes/Util/StringUtil.h"
#include "platform/base/LogRecorder.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/dispatch/DispatchTesting.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

std::string& scratchPath() {
    static std::string path;
    return path;
}

platform::testing::LogRecorder*& recorder() {
    static platform::testing::LogRecorder* log = nullptr;
    return log;
}

void tearDown() {
    dispatch::testing::shutdown();
    std::error_code ec;
    if (!scratchPath().empty()) fs::remove_all(scratchPath(), ec);
}

}  // namespace

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    dispatch::bindMainThread();
    recorder() = new platform::testing::LogRecorder();  // lives until exit
    const char* echo = std::getenv("TOVRA_FUZZ_LOG");
    recorder()->setEcho(echo && *echo == '1');
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tovra-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) fail("cannot make the scratch folder " + pattern);
    scratchPath() = pattern;
    std::atexit(tearDown);
}

const std::string& scratch() { return scratchPath(); }

void nextInput() {
    if (recorder()) recorder()->clear();
}

std::vector<std::string> parts(const uint8_t* data, size_t size, size_t count) {
    std::vector<std::string> out;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (out.size() + 1 < count) {
        const size_t at = rest.find(kSeparator);
        if (at == std::string_view::npos) break;
        out.emplace_back(rest.substr(0, at));
        rest.remove_prefix(at + kSeparator.size());
    }
    out.emplace_back(rest);
    out.resize(count);
    return out;
}

void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

bool wellFormedUtf8(std::string_view text, bool plainOnly) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t len = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3
                                                                   : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
        if (len == 0 || i + len > text.size() || (plainOnly && (c == 0 || len == 4))) return false;
        unsigned v = len == 1 ? c : c & (0xFF >> (len + 1));
        for (size_t k = 1; k < len; ++k) {
            const unsigned char n = static_cast<unsigned char>(text[i + k]);
            if ((n & 0xC0) != 0x80) return false;
            v = (v << 6) | (n & 0x3F);
        }
        static const unsigned minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (v < minimum[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::pair<std::string, std::string>> tree(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string relative = fs::relative(it->path(), folder, ec).string();
        if (it->is_regular_file(ec)) {
            out.emplace_back(relative, StringUtil::digest(readFile(it->path().string())));
        } else {
            out.emplace_back(relative, "");
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace fuzz
