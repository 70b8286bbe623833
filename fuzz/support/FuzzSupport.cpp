#include "fuzz/support/FuzzSupport.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <openssl/crypto.h>

#include <algorithm>
#include <cerrno>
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
#include "platform/files/Settings.h"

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

// A target that aborts (a broken invariant, a sanitizer report, a crash, libFuzzer's timeout or
// memory limit, a kill) runs no exit handler. A small process forked before anything else runs
// holds the read end of a pipe whose only write end is this process's; when this process ends,
// however it ends, the read sees the end of the pipe and the watcher removes the folder. It
// ignores the terminal's and a group kill's signals, so that it outlives the target.
void watchScratch(const std::string& path) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;  // no watcher: only a normal exit removes the folder
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return;
    }
    if (pid == 0) {
        close(fds[1]);
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) signal(sig, SIG_IGN);
        // Holds no output of the target's open (a reader of its output sees it end with it).
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            for (int fd = 0; fd < 3; ++fd) dup2(null, fd);
            if (null > 2) close(null);
        }
        char byte;
        ssize_t got;
        do {
            got = read(fds[0], &byte, 1);
        } while (got > 0 || (got < 0 && errno == EINTR));
        std::error_code ec;
        fs::remove_all(path, ec);
        _exit(0);
    }
    close(fds[0]);  // the write end stays open (and unwritten) until this process ends
}

}  // namespace

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    // The scratch folder and its watcher come first, while this process has no other thread.
    // $TMPDIR, else a memory file system where there is one: the stores sync every write, and
    // on /dev/shm that stays cheap, so the corpora replay quickly.
    const char* base = std::getenv("TMPDIR");
    const std::string folder = base && *base ? base : access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = folder + "/tovra-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) fail("cannot make the scratch folder " + pattern);
    scratchPath() = pattern;
    watchScratch(pattern);
    dispatch::bindMainThread();
    recorder() = new platform::testing::LogRecorder();  // lives until exit
    const char* echo = std::getenv("TOVRA_FUZZ_LOG");
    recorder()->setEcho(echo && *echo == '1');
    // Exit handlers run in the reverse order of their registration, and the settings file and
    // the crypto library register theirs when first used: a task still running on a background
    // queue at exit (a store's deferred save writes the settings and enciphers) would use what
    // they freed. Started here, before ours is registered, they are torn down after it, which
    // finishes the queues first.
    (void)engine::Settings::instance();
    (void)engine::Settings::filePath();
    OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr);
    std::atexit(tearDown);
}

const std::string& scratch() { return scratchPath(); }

void nextInput() {
    if (recorder()) recorder()->clear();
}

void releaseInputLog() {
    if (recorder()) recorder()->release();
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

std::map<std::string, std::string> storedEntries() {
    std::map<std::string, std::string> out;
    engine::Settings& settings = engine::Settings::instance();
    // The keys come in order: each entry goes in at the end without a search.
    for (auto& key : settings.keys()) {
        std::string value = settings.getString(key);
        out.emplace_hint(out.end(), std::move(key), std::move(value));
    }
    return out;
}

namespace {

// The runs between backslashes go in whole.
std::string unescape(std::string_view text) {
    std::string out;
    size_t from = 0;
    for (size_t at = text.find('\\'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('\\', from)) {
        out.append(text.data() + from, at - from);
        const char n = text[at + 1];
        out += n == 't' ? '\t' : n == 'n' ? '\n' : n;
        from = at + 2;
    }
    out.append(text.data() + from, text.size() - from);
    return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> entryLines(const std::string& lines) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string_view all(lines);
    size_t from = 0;
    while (from < all.size()) {
        size_t end = all.find('\n', from);
        if (end == std::string_view::npos) end = all.size();
        const std::string_view line = all.substr(from, end - from);
        from = end + 1;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        out.emplace_back(unescape(line.substr(0, tab)), unescape(line.substr(tab + 1)));
    }
    return out;
}

}  // namespace fuzz
