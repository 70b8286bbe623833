// Settings: the engine's persistent settings store, a map from string to string kept in one
// file. Every set or remove is written through at once with an atomic replace (a temporary file
// beside the store, flushed to disk, then renamed over it), so a crash leaves either the old
// file or the new one, never a torn one. Thread-safe: one mutex guards the map and the file.
//
// File format: one "key\tvalue" line per entry; "\\", "\t" and "\n" inside keys and values are
// written as backslash escapes ("\\\\", "\\t", "\\n"). Lines without a tab are ignored.
//
// destroyInstance() drops what is held in memory; the next access reads the file again, and
// finds nothing when the file was deleted in between (the settings reset relies on this).
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Settings {
public:
    static Settings& instance();
    // Forgets the loaded entries; the next call reopens the file.
    static void destroyInstance();

    // The file of the store. By default "UserDefault.tsv" in the writable path; the host sets
    // its own before first use. Changing it drops what was loaded.
    static void setFilePath(const std::string& path);
    static std::string filePath();

    // The stored value, or `defaultValue` when the key is absent.
    std::string getString(const std::string& key, const std::string& defaultValue = "");
    bool hasKey(const std::string& key);
    // Stores and writes through; false when the file could not be written (the value is kept
    // in memory all the same).
    bool setString(const std::string& key, const std::string& value);
    bool removeKey(const std::string& key);
    // Every stored key, in sorted order.
    std::vector<std::string> keys();

    // What the activity's "resetUserDefault"/"keysUserDefault" act on: the keys that begin
    // with `prefix`.
    std::vector<std::string> keysWithPrefix(const std::string& prefix);
    bool removeKeysWithPrefix(const std::string& prefix);

private:
    Settings() = default;
    void ensureLoaded();
    bool save();

    std::recursive_mutex mutex_;
    std::string path_;
    bool loaded_ = false;
    std::map<std::string, std::string> entries_;
};

}  // namespace engine
