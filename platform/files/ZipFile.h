// ZipFile: reads single entries of a zip archive, on zlib. Supports the end-of-central-directory
// record, the central directory, local headers and the "stored" and "deflate" methods; not
// Zip64, encryption or multi-disk archives. One object reads one entry at a time; separate
// objects may be used on separate threads.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ZipFile {
public:
    struct EntryInfo {
        std::string name;
        uint64_t uncompressedSize = 0;
        uint64_t compressedSize = 0;
        uint16_t method = 0;
        uint32_t crc32 = 0;
    };

    ZipFile();
    ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    // Opens the archive and reads its central directory; false when it is missing or malformed.
    bool open(const std::string& path);
    // Makes the entry of exactly this (case-sensitive) name current; false when absent.
    bool locate(const std::string& name);
    // The current entry; false when none is located.
    bool entryInfo(EntryInfo& info) const;
    // Starts reading the current entry; false for an unsupported method or a bad local header.
    bool openEntry();
    // Reads up to n bytes of the open entry; the count read, 0 at its end, -1 on an error
    // (corrupt data, a read failure, or a CRC mismatch at the end).
    int64_t read(void* buf, size_t n);
    void closeEntry();
    void close();

private:
    struct Reader;
    FILE* file_ = nullptr;
    std::vector<EntryInfo> entries_;
    std::vector<uint64_t> localOffsets_;
    int current_ = -1;
    std::unique_ptr<Reader> reader_;
};

}  // namespace engine
