/*
 * Keeps one process-wide map from name to value behind a mutex. The first get() tries the file
 * named by the environment, unless set() or loadFromFile() has already marked the store as
 * configured. clear() empties the map but leaves that mark, so a store once configured does not
 * turn to the file afterwards.
 */
#include "bridge/device/ServiceSettings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

#include "Classes/Util/StringUtil.h"

namespace tovra {

namespace {

struct Values {
    std::mutex mutex;
    std::map<std::string, std::string> byName;
    bool configured = false;
};

Values& values() {
    static Values v;
    return v;
}

std::string trim(const std::string& text) { return StringUtil::trim(text, " \t\r"); }

void loadFromEnvironmentOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        const char* path = std::getenv(ServiceSettings::kConfigVariable);
        bool configured = false;
        {
            // The lock covers only the flag: loadFromFile() takes the same non-recursive mutex, so
            // calling it inside this block would deadlock.
            std::lock_guard<std::mutex> lock(values().mutex);
            configured = values().configured;
        }
        if (path && *path && !configured) ServiceSettings::loadFromFile(path);
    });
}

}  // namespace

std::string ServiceSettings::get(const std::string& name) {
    loadFromEnvironmentOnce();
    std::lock_guard<std::mutex> lock(values().mutex);
    const auto it = values().byName.find(name);
    return it == values().byName.end() ? std::string() : it->second;
}

void ServiceSettings::set(const std::string& name, const std::string& value) {
    std::lock_guard<std::mutex> lock(values().mutex);
    values().byName[name] = value;
    values().configured = true;
}

bool ServiceSettings::loadFromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::map<std::string, std::string> read;
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        // The first '=' splits the line, so "a = b=c" gives the name "a" and the value "b=c".
        const auto eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos || eq == 0) continue;
        read[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    std::lock_guard<std::mutex> lock(values().mutex);
    // The file was parsed into a local map, so the mutex is not held during file reading; names
    // the file does not mention keep their values.
    for (auto& [name, value] : read) values().byName[name] = std::move(value);
    values().configured = true;
    return true;
}

void ServiceSettings::clear() {
    std::lock_guard<std::mutex> lock(values().mutex);
    values().byName.clear();
}

}  // namespace tovra
