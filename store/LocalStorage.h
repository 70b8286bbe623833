// LocalStorage: the process-wide storage service. The instance knows the two directories the
// activity hands over at start-up (asset data, and the JSON directory that holds the record
// databases and JSON files), reads packaged files, reports free space and excludes files from
// backups; the static helpers handle files and directories, read one zip entry, encipher
// stored text (AES-128-CBC, key and vector from CipherSettings) and read and write whole JSON
// documents as enciphered files, at once or on the global queue.
//
// Ciphertext: the raw cipher bytes of the text followed by n bytes of value n (n = 16 - L mod
// 16, so 1..16); no header. Deciphering checks and removes exactly those n bytes, so any text
// (zero bytes and trailing bytes 1..16 included) comes back whole. Bytes that do not end in a
// valid padding (other cipher settings, damage) decipher to "".
//
// Failure is reported through results (false, null, -1, 0, ""), never logged; the only log
// line is the size check of a zip entry.
#pragma once

#include <jansson.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovra {

class LocalStorage {
public:
    using WriteCompletion = std::function<void(bool)>;
    using ReadCompletion = std::function<void(std::shared_ptr<json_t>)>;

    // The LocalStorageAndroid instance, created on first use.
    static LocalStorage* getInstance();

    // --- platform operations (on the instance) ---
    // The asset-data directory alone for "", else the directory, "/" and the name.
    virtual std::string getAssetFilePath(const std::string& name) = 0;
    virtual void disableBackup(const std::string& path) = 0;
    // The JSON directory alone for "", else the directory, "/" and the name.
    virtual std::string getJsonFilePath(const std::string& name) = 0;
    // Copies the packaged file sourceDir/name to destinationDir/name, making the folders between;
    // false (nothing written outside destinationDir) when the name climbs out or a folder or the
    // file below destinationDir is a symbolic link. The copy replaces the old file only once
    // complete: a failed one leaves the old file (or none), never part of the new.
    virtual bool copyResource(const std::string& sourceDir, const std::string& name,
                              const std::string& destinationDir) = 0;
    // The whole file, packaged ("preload/...") or local, as a malloc'ed buffer the caller
    // free()s, with one zero byte after the data; null when it cannot be read.
    virtual unsigned char* getResourcesFileData(const std::string& path, const char* mode,
                                                ssize_t* size) = 0;
    // Free bytes of local storage as the activity reports them; 0 when it cannot be asked.
    virtual int64_t getAvailableSize() = 0;

    // --- static helpers ---
    static bool exists(const std::string& path);
    static std::string getEncryptedString(const std::string& text);
    static std::string getDecryptedString(const std::string& bytes);
    static bool createDirectory(const std::string& path);

    // Writes the document's compact JSON text, enciphered, through a temporary file renamed
    // over the old one; false when the file could not be opened, written or closed (the old
    // file, if any, is then untouched).
    static bool writeJsonToPath(json_t* document, const std::string& path);
    static bool writeJsonToFile(json_t* document, const std::string& name);
    // A new reference the caller owns, or null (missing, unreadable, not an object or array).
    static json_t* newJsonFromPath(const std::string& path);
    static json_t* newJsonFromFile(const std::string& name);

    // Background forms on the global queue; completions are posted to the main queue. False at
    // once for an empty path or name (and, for reads, a missing completion).
    static bool writeJsonToPathAsync(std::shared_ptr<json_t> document, const std::string& path,
                                     WriteCompletion completion);
    static bool writeJsonToFileAsync(std::shared_ptr<json_t> document, const std::string& name,
                                     WriteCompletion completion);
    static bool newJsonFromPathAsync(const std::string& path, ReadCompletion completion);
    static bool newJsonFromFileAsync(const std::string& name, ReadCompletion completion);

    // Deletes a directory tree (symbolic links are removed, not followed); 0 or -1.
    static int removeDirectory(const std::string& path);
    static bool lookupFileInDirectory(const std::string& directory, std::vector<std::string>& names);
    // One entry of a zip archive as a malloc'ed buffer (free()) with a zero byte after it;
    // null when the archive or entry cannot be read, or reads short.
    static unsigned char* getFileDataFromZip(const std::string& archive, const char* entry,
                                             ssize_t* size);
    static void removeFile(const std::string& path);

protected:
    LocalStorage() = default;
    ~LocalStorage() = default;
};

}  // namespace tovra
