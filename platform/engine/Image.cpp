/*
 * Holds a picture as rows of 4-byte RGBA pixels from the top and exchanges it with PNG files
 * through libpng. probePng checks a file's structure and reads its size without decoding any
 * pixels, while readPng does the full decode.
 */
#include "platform/engine/Image.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Most significant byte first, as PNG stores its numbers: 0, 0, 1, 0 gives 256. The caller must
// make sure that four bytes are there.
uint32_t readBe32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

}  // namespace

// A negative side counts as 0 and leaves no pixels. The size is computed in size_t so that large
// sides do not overflow int.
Image::Image(int width, int height, const Rgba& fill)
    : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0) {
    m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4);
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = fill.r;
        m_pixels[i + 1] = fill.g;
        m_pixels[i + 2] = fill.b;
        m_pixels[i + 3] = fill.a;
    }
}

Rgba Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Rgba(0, 0, 0, 0);
    // With width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    return Rgba(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, const Rgba& c) {
    // Writes outside the picture are ignored, so callers may draw across its edges.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

bool Image::probePng(const std::string& path, int& width, int& height, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setError(error, "cannot open");
        return false;
    }
    const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.empty()) {
        setError(error, "empty file");
        return false;
    }
    // 8 signature bytes plus the 25 of the header chunk: length 4, type 4, data 13, checksum 4.
    // This keeps the fixed offsets read below inside the data.
    if (data.size() < 8 + 25 || std::memcmp(data.data(), kSignature, 8) != 0) {
        setError(error, "not a PNG file");
        return false;
    }
    // The first chunk must be the 13-byte header.
    if (readBe32(&data[8]) != 13 || std::memcmp(&data[12], "IHDR", 4) != 0) {
        setError(error, "no PNG header");
        return false;
    }
    const uint32_t w = readBe32(&data[16]);
    const uint32_t h = readBe32(&data[20]);
    // The limit also guarantees that both sides fit in an int.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) {
        setError(error, "bad PNG size");
        return false;
    }
    // Walk the chunks to the end chunk, so a truncated file is told at load.
    size_t at = 8;
    while (true) {
        // Each chunk has 12 bytes besides its data: length, type and checksum. The header chunk at
        // 8 has length 13, so the next one starts at 8 + 12 + 13 = 33.
        if (at + 12 > data.size()) {
            setError(error, "truncated PNG file");
            return false;
        }
        const uint32_t length = readBe32(&data[at]);
        const bool end = std::memcmp(&data[at + 4], "IEND", 4) == 0;
        // Subtracting cannot wrap, because the test above ensures at + 12 is within the data.
        if (length > data.size() - at - 12) {
            setError(error, "truncated PNG file");
            return false;
        }
        at += 12 + length;
        // Bytes after the end chunk are ignored, and checksums are not verified.
        if (end) break;
    }
    // The outputs are written only on success; a failed probe leaves the caller's values alone.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::optional<Image> Image::readPng(const std::string& path, std::string* error) {
    png_image image;
    // libpng needs the structure zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        setError(error, image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    // Asks for RGBA whatever the file stores, so the decoded data fits the 4 bytes per pixel
    // allocated in out.
    image.format = PNG_FORMAT_RGBA;
    Image out(static_cast<int>(image.width), static_cast<int>(image.height), Rgba(0, 0, 0, 0));
    // A row stride of 0 means tightly packed rows, which matches m_pixels.
    if (!png_image_finish_read(&image, nullptr, out.m_pixels.data(), 0, nullptr)) {
        setError(error, image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    png_image_free(&image);
    return out;
}

bool Image::writePng(const std::string& path, std::string* error) const {
    // A picture without pixels is refused before libpng is called, and no file is created.
    if (empty()) {
        setError(error, "empty picture");
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = PNG_FORMAT_RGBA;
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, m_pixels.data(), 0, nullptr) != 0;
    if (!ok) setError(error, image.message);
    png_image_free(&image);
    return ok;
}

}  // namespace engine
