/*
 * Keeps a shader program alive together with a map of typed uniform values, each replaced when its
 * name is set again.
 */
#include "platform/engine/ShaderState.h"

#include "platform/engine/ShaderProgram.h"
#include "platform/engine/Texture.h"

namespace engine {

ShaderState* ShaderState::create(ShaderProgram* program) {
    if (program == nullptr) return nullptr;
    auto* state = new ShaderState();
    state->m_program = program;
    state->releaseLater();
    return state;
}

void ShaderState::setUniform(const std::string& name, int value) { m_uniforms[name] = value; }

void ShaderState::setUniform(const std::string& name, float value) { m_uniforms[name] = value; }

void ShaderState::setUniform(const std::string& name, const Vec2& value) { m_uniforms[name] = value; }

// The RefPtr selects the texture alternative of the variant and retains the texture. A null
// texture still makes an entry, so uniform() finds it while textureUniform() gives null.
void ShaderState::setUniform(const std::string& name, Texture* texture) {
    m_uniforms[name] = RefPtr<Texture>(texture);
}

// The result points into the map, so setting the same name again changes the value behind it.
const ShaderState::Uniform* ShaderState::uniform(const std::string& name) const {
    auto it = m_uniforms.find(name);
    return it == m_uniforms.end() ? nullptr : &it->second;
}

Texture* ShaderState::textureUniform(const std::string& name) const {
    const Uniform* value = uniform(name);
    if (value == nullptr) return nullptr;
    const auto* texture = std::get_if<RefPtr<Texture>>(value);
    return texture != nullptr ? texture->get() : nullptr;
}

}  // namespace engine
