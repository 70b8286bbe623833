#include "platform/engine/Texture.h"

#include "platform/base/Log.h"

namespace engine {

Texture* Texture::createFromFile(const std::string& fullPath, int width, int height) {
    auto* t = new Texture();
    t->m_path = fullPath;
    t->m_width = width;
    t->m_height = height;
    t->releaseLater();
    return t;
}

Texture* Texture::createDeclared(const std::string& name, int width, int height, const Rgba& fill) {
    auto* t = new Texture();
    t->m_path = name;
    t->m_width = width > 0 ? width : 0;
    t->m_height = height > 0 ? height : 0;
    t->m_declared = true;
    t->m_fill = fill;
    t->releaseLater();
    return t;
}

const Image* Texture::image() const {
    if (m_declared) return nullptr;
    if (!m_decodeTried) {
        m_decodeTried = true;
        std::string error;
        m_image = Image::readPng(m_path, &error);
        if (!m_image) {
            platform::log(platform::Priority::Warn, "engine", "cannot decode image %s: %s", m_path.c_str(),
                          error.c_str());
        } else if (m_image->width() != m_width || m_image->height() != m_height) {
            m_image.reset();
        }
    }
    return m_image ? &*m_image : nullptr;
}

}  // namespace engine
