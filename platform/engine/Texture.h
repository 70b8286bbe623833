// Texture: one picture known to the texture cache, either a PNG file (its size read at load,
// its pixels decoded on the first draw) or a declared image of a given size and fill colour
// (tests and headless runs without artwork). Filtering is a property of the texture, shared by
// every sprite that shows it: smooth (bilinear) by default, or nearest. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Image.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"

namespace engine {

class Texture : public RefCounted {
public:
    // A texture of the PNG file at `fullPath` whose header gave w x h.
    static Texture* createFromFile(const std::string& fullPath, int width, int height);
    // A declared picture without a file: w x h of one colour.
    static Texture* createDeclared(const std::string& name, int width, int height, const Rgba& fill);

    int pixelsWide() const { return m_width; }
    int pixelsHigh() const { return m_height; }
    Size contentSize() const { return Size(float(m_width), float(m_height)); }
    // The resolved file path, or the declared name.
    const std::string& path() const { return m_path; }
    bool isDeclared() const { return m_declared; }
    const Rgba& fillColor() const { return m_fill; }

    void setSmooth(bool smooth) { m_smooth = smooth; }
    bool isSmooth() const { return m_smooth; }
    void setAntiAliasTexParameters() { m_smooth = true; }
    void setAliasTexParameters() { m_smooth = false; }

    // The decoded pixels, or null for a declared image or a file that failed to decode (then
    // drawn as its fill colour; the failure is logged once).
    const Image* image() const;

private:
    Texture() = default;

    std::string m_path;
    int m_width = 0;
    int m_height = 0;
    bool m_declared = false;
    Rgba m_fill{128, 128, 128, 255};
    bool m_smooth = true;
    mutable std::optional<Image> m_image;
    mutable bool m_decodeTried = false;
};

}  // namespace engine
