#include "platform/engine/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/Image.h"
#include "platform/engine/Texture.h"
#include "platform/files/Files.h"

namespace engine {

TextureCache::~TextureCache() = default;

std::string TextureCache::keyOf(const std::string& path) const {
    const std::string full = Files::instance().fullPath(path);
    return full.empty() ? path : full;
}

Texture* TextureCache::find(const std::string& path) const {
    if (path.empty()) return nullptr;
    auto it = m_textures.find(keyOf(path));
    return it == m_textures.end() ? nullptr : it->second.get();
}

Texture* TextureCache::load(const std::string& path) {
    if (path.empty()) {
        platform::log(platform::Priority::Warn, "engine", "image load with an empty path");
        return nullptr;
    }
    const std::string full = Files::instance().fullPath(path);
    const std::string key = full.empty() ? path : full;
    if (auto it = m_textures.find(key); it != m_textures.end()) return it->second.get();

    std::string error = "no such file";
    if (!full.empty()) {
        int w = 0;
        int h = 0;
        if (Image::probePng(full, w, h, &error)) {
            Texture* texture = Texture::createFromFile(full, w, h);
            m_textures[key] = texture;
            return texture;
        }
    }
    auto declared = m_declared.find(path);
    if (declared == m_declared.end() && !full.empty()) declared = m_declared.find(full);
    if (declared != m_declared.end()) {
        const Declared& d = declared->second;
        Texture* texture = Texture::createDeclared(path, d.width, d.height, d.fill);
        m_textures[key] = texture;
        return texture;
    }
    // Screens ask again for a missing picture every frame: one warning per path is enough.
    if (m_reportedMissing.insert(path).second)
        platform::log(platform::Priority::Warn, "engine", "cannot load image %s: %s", path.c_str(), error.c_str());
    return nullptr;
}

void TextureCache::removeUnused() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second->refCount() == 1) it = m_textures.erase(it);
        else ++it;
    }
}

void TextureCache::removeAll() { m_textures.clear(); }

void TextureCache::declareImage(const std::string& path, int width, int height, const Rgba& fill) {
    m_declared[path] = Declared{width, height, fill};
    // A texture already made under that name keeps its old size; forget it unless in use.
    auto it = m_textures.find(path);
    if (it != m_textures.end() && it->second->isDeclared() && it->second->refCount() == 1) m_textures.erase(it);
}

namespace testing {
void declareImage(const std::string& path, int width, int height, const Rgba& fill) {
    Director::instance()->textureCache()->declareImage(path, width, height, fill);
}
}  // namespace testing

}  // namespace engine
