#include "store/CipherSettings.h"

#include <openssl/crypto.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string_view>

namespace tovra {

namespace {

struct Secret {
    std::mutex mutex;
    bool configured = false;
    uint64_t generation = 1;  // moved on by every configure() and clear()
    uint8_t key[CipherSettings::kKeySize] = {};
    uint8_t iv[CipherSettings::kKeySize] = {};
};

Secret& secret() {
    static Secret s;
    return s;
}

std::once_flag& environmentOnce() {
    static std::once_flag flag;
    return flag;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool fromHex(std::string_view hex, std::string& out) {
    if (hex.size() != CipherSettings::kKeySize * 2) return false;
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]);
        const int lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi << 4 | lo));
    }
    return true;
}

bool rawConfigured() {
    Secret& s = secret();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.configured;
}

void loadFromEnvironmentOnce() {
    std::call_once(environmentOnce(), [] {
        const char* path = std::getenv(CipherSettings::kConfigVariable);
        if (path && *path && !rawConfigured()) CipherSettings::loadFromFile(path);
    });
}

}  // namespace

bool CipherSettings::configure(const std::string& key, const std::string& iv) {
    if (key.size() != kKeySize || iv.size() != kKeySize) return false;
    Secret& s = secret();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::memcpy(s.key, key.data(), kKeySize);
    std::memcpy(s.iv, iv.data(), kKeySize);
    s.configured = true;
    ++s.generation;
    return true;
}

namespace {

// Wipes the texts that held secret material when the reading ends, on every path out.
struct Wipe {
    std::array<std::string*, 3> texts;
    ~Wipe() {
        for (std::string* text : texts) OPENSSL_cleanse(text->data(), text->size());
    }
};

std::string_view trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Reads "name=value" lines in place (no copies of the values are left behind).
bool parseConfig(std::ifstream& in, std::string& key, std::string& iv, std::string& line) {
    while (std::getline(in, line)) {
        const std::string_view text = trimmed(line);
        if (text.empty() || text[0] == '#') continue;
        const auto eq = text.find('=');
        if (eq == std::string_view::npos) return false;
        const std::string_view name = trimmed(text.substr(0, eq));
        const std::string_view value = trimmed(text.substr(eq + 1));
        if (name == "key" && !fromHex(value, key)) return false;
        if (name == "iv" && !fromHex(value, iv)) return false;
        OPENSSL_cleanse(line.data(), line.size());
    }
    return true;
}

}  // namespace

bool CipherSettings::loadFromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::string key, iv, line;
    const Wipe wipe{{&key, &iv, &line}};
    return parseConfig(in, key, iv, line) && configure(key, iv);
}

bool CipherSettings::isConfigured() {
    loadFromEnvironmentOnce();
    return rawConfigured();
}

void CipherSettings::clear() {
    Secret& s = secret();
    std::lock_guard<std::mutex> lock(s.mutex);
    OPENSSL_cleanse(s.key, kKeySize);
    OPENSSL_cleanse(s.iv, kKeySize);
    s.configured = false;
    ++s.generation;
}

uint64_t CipherSettings::generation() {
    loadFromEnvironmentOnce();
    Secret& s = secret();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.generation;
}

bool CipherSettings::copy(uint8_t key[kKeySize], uint8_t iv[kKeySize], uint64_t* generation) {
    loadFromEnvironmentOnce();
    Secret& s = secret();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.configured) return false;
    std::memcpy(key, s.key, kKeySize);
    std::memcpy(iv, s.iv, kKeySize);
    if (generation) *generation = s.generation;
    return true;
}

}  // namespace tovra
