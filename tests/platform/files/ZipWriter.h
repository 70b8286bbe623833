// A minimal zip writer for tests: stored or deflated entries, a central directory and the end
// record, so the reader is tested on real archives without an outside tool.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace engine::testing {

// Entries are collected in memory by add(), which computes the checksum and the payload at once,
// and write() then lays out the whole archive in one string and saves it. Local headers with their
// payloads come first, then the directory that points back at them, then the end record that
// points at the directory. Each offset is therefore the string's length at the moment its part
// begins. Sizes and offsets are 32-bit and the entry count 16-bit, with no Zip64 records.
class ZipWriter {
public:
    // `sizeOverride` writes a wrong uncompressed size into the directory (a damaged archive).
    void add(const std::string& name, const std::string& data, bool deflate, int64_t sizeOverride = -1) {
        Entry e;
        e.name = name;
        // The checksum covers the uncompressed data, as zip requires, even for a deflated entry.
        e.crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
        // Any negative override means the true size, so 0 can be given as a wrong size. The value
        // goes into the local header too.
        e.size = sizeOverride >= 0 ? static_cast<uint32_t>(sizeOverride) : static_cast<uint32_t>(data.size());
        e.method = deflate ? 8 : 0;
        e.payload = deflate ? rawDeflate(data) : data;
        entries_.push_back(std::move(e));
    }

    void write(const std::string& path) const {
        std::string out;
        std::vector<uint32_t> offsets;
        for (const auto& e : entries_) {
            // Must be taken before the header is appended, since the directory refers to the
            // header's first byte.
            offsets.push_back(static_cast<uint32_t>(out.size()));
            le32(out, 0x04034b50);
            // Version, flags, method, time and date. Zero flags promise that the checksum and
            // sizes stand in this header, not after the data.
            le16(out, 20), le16(out, 0), le16(out, e.method), le16(out, 0), le16(out, 0);
            le32(out, e.crc), le32(out, static_cast<uint32_t>(e.payload.size())), le32(out, e.size);
            le16(out, static_cast<uint16_t>(e.name.size())), le16(out, 0);
            out += e.name;
            out += e.payload;
        }
        const auto dirStart = static_cast<uint32_t>(out.size());
        for (size_t i = 0; i < entries_.size(); ++i) {
            const auto& e = entries_[i];
            le32(out, 0x02014b50);
            le16(out, 20), le16(out, 20), le16(out, 0), le16(out, e.method), le16(out, 0), le16(out, 0);
            le32(out, e.crc), le32(out, static_cast<uint32_t>(e.payload.size())), le32(out, e.size);
            le16(out, static_cast<uint16_t>(e.name.size())), le16(out, 0), le16(out, 0), le16(out, 0), le16(out, 0);
            le32(out, 0), le32(out, offsets[i]);
            out += e.name;
        }
        // Measured before the end record is appended, which would otherwise be counted as part of
        // the directory.
        const auto dirSize = static_cast<uint32_t>(out.size()) - dirStart;
        le32(out, 0x06054b50);
        le16(out, 0), le16(out, 0), le16(out, static_cast<uint16_t>(entries_.size())),
            le16(out, static_cast<uint16_t>(entries_.size()));
        le32(out, dirSize), le32(out, dirStart), le16(out, 0);
        // The temporary stream closes at the end of this statement, so a reader can open the file
        // as soon as write() returns.
        std::ofstream(path, std::ios::binary) << out;
    }

private:
    // `size` is the uncompressed size as declared, possibly overridden; the compressed size is
    // always taken from `payload`, the bytes as they go into the file.
    struct Entry {
        std::string name;
        uint32_t crc = 0;
        uint32_t size = 0;
        uint16_t method = 0;
        std::string payload;
    };

    static std::string rawDeflate(const std::string& data) {
        z_stream s{};
        // Negative window bits give a bare deflate stream without the zlib header and trailer, the
        // form zip entries hold.
        deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        // deflateBound() gives the worst case for this stream's settings, so the single Z_FINISH
        // call below has room for all output.
        std::string out(deflateBound(&s, static_cast<uLong>(data.size())), '\0');
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        s.avail_in = static_cast<uInt>(data.size());
        s.next_out = reinterpret_cast<Bytef*>(out.data());
        s.avail_out = static_cast<uInt>(out.size());
        deflate(&s, Z_FINISH);
        // The buffer was sized for the worst case; cutting it to the bytes produced keeps padding
        // out of the payload and its recorded size.
        out.resize(s.total_out);
        deflateEnd(&s);
        return out;
    }
    static void le16(std::string& out, uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    }
    // Low half first, so 0x04034b50 becomes the bytes 50 4b 03 04, which begin with "PK".
    static void le32(std::string& out, uint32_t v) {
        le16(out, static_cast<uint16_t>(v & 0xFFFF));
        le16(out, static_cast<uint16_t>(v >> 16));
    }

    std::vector<Entry> entries_;
};

}  // namespace engine::testing
