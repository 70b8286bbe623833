// Settings: the engine's persistent settings store, a map from string to string kept in one
// file. Every set or remove is written through at once with an atomic replace (a temporary file
// beside the store, its data flushed to disk, then renamed over it), so a killed process leaves
// either the old file or the new one, never a torn one. The directory is not flushed after the
// rename: after a power loss the last replace may be missing, but the file is still whole.
// Thread-safe: one mutex guards the map and the file.
//
// File format: one "key\tvalue" line per entry; "\\", "\t" and "\n" inside keys and values are
// written as backslash escapes ("\\\\", "\\t", "\\n"). Lines without a tab are ignored.
//
// destroyInstance() drops what is held in memory; the next access reads the file again, and
// finds nothing when the file was deleted in between (the settings reset relies on this).
#pragma once

#include <map>
#include <mutex>
#include <optional>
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
    // The stored value; nothing when the key is absent.
    std::optional<std::string> find(const std::string& key);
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

    // A batch of changes: while it is open, the sets and removes of the thread that opened it
    // change the entries at once (reads see them) but write nothing; the outermost batch writes
    // them all with one atomic replace when it ends. The batch holds the store's lock for its
    // lifetime, so other threads' calls wait until it ends and never join it; its owner must
    // not wait for another thread that uses the store. A process killed while a batch is open
    // leaves the file as it was before the batch. Batches of one thread nest.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends the batch now; false when the file could not be written (the changes stay in
        // memory, as a failed single set leaves them). A nested batch answers true.
        bool commit();

    private:
        std::unique_lock<std::recursive_mutex> lock_;
    };

private:
    Settings() = default;
    void ensureLoaded();
    // After a change: writes the file now, or marks it for the end of the open batch.
    bool changed();
    bool save();

    std::recursive_mutex mutex_;
    std::string path_;
    bool loaded_ = false;
    int batchDepth_ = 0;   // under mutex_
    bool batchDirty_ = false;
    std::map<std::string, std::string> entries_;
};

}  // namespace engine
