// Image: an RGBA8 picture (straight alpha, rows from the top) and the PNG file form through
// libpng. Textures read only the size at load (probe) and decode on first draw; captures
// write their picture with writePng. Any thread (no shared state).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Types.h"

namespace engine {

class Image {
public:
    Image() = default;
    // A picture of w x h filled with `fill`.
    Image(int width, int height, const Rgba& fill = Rgba(0, 0, 0, 255));

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }
    // 4 bytes per pixel, row by row from the top.
    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    std::vector<uint8_t>& pixels() { return m_pixels; }
    // (x, y) from the top-left; outside the picture gives transparent black.
    Rgba pixel(int x, int y) const;
    void setPixel(int x, int y, const Rgba& colour);

    // Size from the header when `path` is a whole PNG file: the signature, a header chunk, and
    // chunk lengths that run to the end chunk within the file (a truncated file fails). The
    // pixel data is not decoded.
    static bool probePng(const std::string& path, int& width, int& height, std::string* error = nullptr);
    // The decoded picture, or nullopt (with the reason in `error`).
    static std::optional<Image> readPng(const std::string& path, std::string* error = nullptr);
    // Writes the picture as an RGBA PNG; false (with the reason) when it cannot.
    bool writePng(const std::string& path, std::string* error = nullptr) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace engine
