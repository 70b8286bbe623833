#include "store/CipherSettings.h"

#include <openssl/crypto.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>

namespace tovra {

namespace {

struct Secret {
    std::mutex mutex;
    bool configured = false;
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

bool fromHex(const std::string& hex, std::string& out) {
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

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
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
    return true;
}

bool CipherSettings::loadFromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::string key, iv, line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) return false;
        const std::string name = trim(line.substr(0, eq));
        const std::string value = trim(line.substr(eq + 1));
        if (name == "key" && !fromHex(value, key)) return false;
        if (name == "iv" && !fromHex(value, iv)) return false;
    }
    const bool ok = configure(key, iv);
    OPENSSL_cleanse(key.data(), key.size());
    OPENSSL_cleanse(iv.data(), iv.size());
    return ok;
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
}

bool CipherSettings::copy(uint8_t key[kKeySize], uint8_t iv[kKeySize]) {
    loadFromEnvironmentOnce();
    Secret& s = secret();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.configured) return false;
    std::memcpy(key, s.key, kKeySize);
    std::memcpy(iv, s.iv, kKeySize);
    return true;
}

}  // namespace tovra
