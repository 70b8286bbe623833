// TextureCache: the textures by resolved full path. A name goes through Files::fullPath
// (search paths, then the package root; absolute paths as they are); a PNG file found there
// wins over a declared image of the same name, and a name with neither fails (null, and a
// warning naming the path the first time it fails; a file written later still loads). The cache keeps a reference to every texture it made until
// removeUnused drops those nobody else holds. Owned by the director; main thread only. It
// holds only what it read from files, so a crash loses nothing.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/engine/RefCounted.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Types.h"

namespace engine {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The shared texture of `path`, or null (then a warning names the path).
    Texture* load(const std::string& path);
    // The synchronous preload: the same as load.
    Texture* addImage(const std::string& path) { return load(path); }
    // Already loaded, or null (never loads).
    Texture* find(const std::string& path) const;
    // Drops the textures only the cache holds.
    void removeUnused();
    void removeAll();
    size_t size() const { return m_textures.size(); }

    // A picture of w x h and one colour under `path`, used while no file of that name exists.
    void declareImage(const std::string& path, int width, int height, const Rgba& fill);

private:
    struct Declared {
        int width;
        int height;
        Rgba fill;
    };
    std::string keyOf(const std::string& path) const;

    std::map<std::string, RefPtr<Texture>> m_textures;
    std::map<std::string, Declared> m_declared;
    std::set<std::string> m_reportedMissing;  // paths already warned about
};

namespace testing {
// Declares a picture for tests (default fill mid-grey) in the director's texture cache.
void declareImage(const std::string& path, int width, int height, const Rgba& fill = Rgba(128, 128, 128, 255));
}  // namespace testing

}  // namespace engine
