/*
 * Reads zip entries through one stdio handle. open loads the central directory into two parallel
 * vectors, the entry data and the local header offsets; locate picks an index into both, openEntry
 * builds a Reader for it, and read streams the bytes out while counting them and running the CRC.
 * The calls go in that order, and a new locate or openEntry drops the entry being read. Every
 * access to the file seeks first, so no file position is carried from one call to the next.
 */
#include "platform/files/ZipFile.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr uint32_t kEndOfDirectorySignature = 0x06054b50;
constexpr uint32_t kDirectorySignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
constexpr size_t kEndRecordSize = 22;
constexpr size_t kMaxCommentSize = 0xFFFF;
constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflate = 8;

// Zip fields are little-endian and may lie at any offset, so they are put together byte by byte:
// 50 4b 05 06 gives 0x06054b50 on any host.
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// A short read counts as a failure, so callers parse only buffers that were filled completely.
bool readAt(FILE* f, uint64_t offset, void* buf, size_t n) {
    if (std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0) return false;
    return std::fread(buf, 1, n, f) == n;
}

}  // namespace

// Progress through one open entry: dataOffset and compressedLeft tell where the next input lies,
// uncompressedLeft how much output the directory still promises. Bytes in input that inflate has
// not taken yet must last from one read to the next.
struct ZipFile::Reader {
    uint16_t method = 0;
    uint64_t dataOffset = 0;
    uint64_t compressedLeft = 0;
    uint64_t uncompressedLeft = 0;
    uint32_t expectedCrc = 0;
    uint32_t crc = 0;
    // Set only once inflateInit2 has succeeded, so the destructor does not end a stream that was
    // never started, as for a stored entry.
    bool streamReady = false;
    // Stays set after an error: later reads answer -1 until the entry is opened again.
    bool failed = false;
    z_stream stream{};
    uint8_t input[16384];

    ~Reader() {
        if (streamReady) inflateEnd(&stream);
    }
};

ZipFile::ZipFile() = default;

ZipFile::~ZipFile() { close(); }

bool ZipFile::open(const std::string& path) {
    close();
    if (path.empty()) return false;
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) return false;
    if (std::fseek(file_, 0, SEEK_END) != 0) {
        close();
        return false;
    }
    const long end = std::ftell(file_);
    if (end < static_cast<long>(kEndRecordSize)) {
        close();
        return false;
    }
    // The end record sits in the last 22 + (comment length) bytes.
    const size_t tail = std::min<size_t>(static_cast<size_t>(end), kEndRecordSize + kMaxCommentSize);
    std::vector<uint8_t> buf(tail);
    if (!readAt(file_, static_cast<uint64_t>(end) - tail, buf.data(), tail)) {
        close();
        return false;
    }
    long found = -1;
    // Searches from the back, so the last signature in the file wins. Starting at tail - 22 leaves
    // room for a whole end record after a match; in a 22-byte archive only i = 0 is tried.
    for (long i = static_cast<long>(tail - kEndRecordSize); i >= 0; --i) {
        if (le32(&buf[i]) == kEndOfDirectorySignature) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        close();
        return false;
    }
    const uint8_t* eocd = &buf[found];
    const uint16_t count = le16(eocd + 10);
    const uint32_t dirSize = le32(eocd + 12);
    const uint32_t dirOffset = le32(eocd + 16);
    // Added in 64 bits, because two 32-bit values could wrap and pass. The check also keeps the
    // allocation below within the file's size.
    if (static_cast<uint64_t>(dirOffset) + dirSize > static_cast<uint64_t>(end)) {
        close();
        return false;
    }
    std::vector<uint8_t> dir(dirSize);
    if (dirSize > 0 && !readAt(file_, dirOffset, dir.data(), dirSize)) {
        close();
        return false;
    }
    size_t pos = 0;
    for (uint16_t i = 0; i < count; ++i) {
        // 46 bytes is the fixed part of a directory record; the name, the extra field and the
        // comment follow it.
        if (pos + 46 > dir.size() || le32(&dir[pos]) != kDirectorySignature) {
            close();
            return false;
        }
        const uint8_t* h = &dir[pos];
        EntryInfo info;
        info.method = le16(h + 10);
        info.crc32 = le32(h + 16);
        info.compressedSize = le32(h + 20);
        info.uncompressedSize = le32(h + 24);
        const uint16_t nameLen = le16(h + 28);
        const uint16_t extraLen = le16(h + 30);
        const uint16_t commentLen = le16(h + 32);
        const uint32_t localOffset = le32(h + 42);
        if (pos + 46 + nameLen > dir.size()) {
            close();
            return false;
        }
        info.name.assign(reinterpret_cast<const char*>(h + 46), nameLen);
        // Both vectors grow together, so one index serves an entry and its local header offset.
        entries_.push_back(std::move(info));
        localOffsets_.push_back(localOffset);
        // With a 9-byte name and neither extra field nor comment, the next record begins 55 bytes
        // on.
        pos += 46 + nameLen + extraLen + commentLen;
    }
    return true;
}

bool ZipFile::locate(const std::string& name) {
    closeEntry();
    // A failed search leaves no entry current, so entryInfo and openEntry then answer false. Of
    // entries with the same name, the first in the directory wins.
    current_ = -1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name) {
            current_ = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool ZipFile::entryInfo(EntryInfo& info) const {
    if (current_ < 0) return false;
    info = entries_[current_];
    return true;
}

bool ZipFile::openEntry() {
    closeEntry();
    if (!file_ || current_ < 0) return false;
    const EntryInfo& info = entries_[current_];
    if (info.method != kStored && info.method != kDeflate) return false;
    uint8_t local[30];
    const uint64_t offset = localOffsets_[current_];
    if (!readAt(file_, offset, local, sizeof local) || le32(local) != kLocalSignature) return false;
    auto reader = std::make_unique<Reader>();
    reader->method = info.method;
    // The local header has its own name and extra lengths, which may differ from the directory's,
    // so the data's place is worked out from these. With the header at 100, an 8-byte name and a
    // 4-byte extra field, the data starts at 142.
    reader->dataOffset = offset + 30 + le16(local + 26) + le16(local + 28);
    reader->compressedLeft = info.compressedSize;
    reader->uncompressedLeft = info.uncompressedSize;
    reader->expectedCrc = info.crc32;
    reader->crc = static_cast<uint32_t>(crc32(0, nullptr, 0));
    if (info.method == kDeflate) {
        // Negative window bits make zlib expect raw deflate data, since a zip entry has no zlib
        // header or trailer.
        if (inflateInit2(&reader->stream, -MAX_WBITS) != Z_OK) return false;
        reader->streamReady = true;
    }
    reader_ = std::move(reader);
    return true;
}

int64_t ZipFile::read(void* buf, size_t n) {
    if (!reader_ || reader_->failed) return -1;
    Reader& r = *reader_;
    auto* out = static_cast<uint8_t*>(buf);
    size_t produced = 0;
    if (r.method == kStored) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(n, r.compressedLeft));
        if (want > 0) {
            if (!readAt(file_, r.dataOffset, out, want)) {
                r.failed = true;
                return -1;
            }
            r.dataOffset += want;
            r.compressedLeft -= want;
            produced = want;
        }
    } else {
        r.stream.next_out = out;
        // avail_out is a 32-bit count, so one call gives at most 1 GiB; a caller that wants more
        // reads again.
        r.stream.avail_out = static_cast<uInt>(std::min<size_t>(n, 1u << 30));
        while (r.stream.avail_out > 0) {
            // Refilled only when inflate has used up the buffer, or input still waiting would be
            // overwritten.
            if (r.stream.avail_in == 0 && r.compressedLeft > 0) {
                const size_t chunk = static_cast<size_t>(std::min<uint64_t>(sizeof r.input, r.compressedLeft));
                if (!readAt(file_, r.dataOffset, r.input, chunk)) {
                    r.failed = true;
                    return -1;
                }
                r.dataOffset += chunk;
                r.compressedLeft -= chunk;
                r.stream.next_in = r.input;
                r.stream.avail_in = static_cast<uInt>(chunk);
            }
            const int rc = inflate(&r.stream, Z_NO_FLUSH);
            // inflate answers this again when called after the end, so the next read produces 0.
            if (rc == Z_STREAM_END) break;
            if (rc != Z_OK && !(rc == Z_BUF_ERROR && r.stream.avail_in == 0 && r.compressedLeft == 0)) {
                r.failed = true;
                return -1;
            }
            if (rc == Z_BUF_ERROR) break;  // input exhausted: the entry is truncated
        }
        produced = static_cast<size_t>(r.stream.next_out - out);
    }
    if (produced > r.uncompressedLeft) {
        r.failed = true;
        return -1;
    }
    r.uncompressedLeft -= produced;
    r.crc = static_cast<uint32_t>(crc32(r.crc, out, static_cast<uInt>(produced)));
    // An entry of size 0 has its CRC checked here, as it has no last byte to trigger the check
    // below.
    if (produced == 0 && r.uncompressedLeft == 0 && r.crc != r.expectedCrc) {
        r.failed = true;
        return -1;
    }
    // The read that brings the last byte checks the CRC, so on a mismatch its chunk is answered
    // with -1. A 10000-byte entry read 4096 bytes at a time is checked on the third read.
    if (produced > 0 && r.uncompressedLeft == 0 && r.crc != r.expectedCrc) {
        r.failed = true;
        return -1;
    }
    return static_cast<int64_t>(produced);
}

// current_ stays, so openEntry can start the same entry again from its beginning.
void ZipFile::closeEntry() { reader_.reset(); }

// May be called repeatedly; open uses it on its failure paths, which leaves the object empty.
void ZipFile::close() {
    closeEntry();
    if (file_) std::fclose(file_);
    file_ = nullptr;
    entries_.clear();
    localOffsets_.clear();
    current_ = -1;
}

}  // namespace engine
