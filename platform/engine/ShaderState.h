// ShaderState: a shader program bound to one sprite with the values of its uniforms (integers,
// floats, 2-D vectors and textures, which it retains). Setting a uniform again replaces its
// value. The stand-in only records them: they are readable back for tests, and drawing ignores
// them. Main thread only.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"

namespace engine {

class ShaderProgram;
class Texture;

class ShaderState : public RefCounted {
public:
    using Uniform = std::variant<int, float, Vec2, RefPtr<Texture>>;

    // Null for a null program. Handed to the release pool.
    static ShaderState* create(ShaderProgram* program);

    ShaderProgram* program() const { return m_program.get(); }

    void setUniform(const std::string& name, int value);
    void setUniform(const std::string& name, float value);
    void setUniform(const std::string& name, const Vec2& value);
    void setUniform(const std::string& name, Texture* texture);

    // The value set under `name`, or null.
    const Uniform* uniform(const std::string& name) const;
    // The texture set under `name`, or null (also when the uniform holds another type).
    Texture* textureUniform(const std::string& name) const;
    size_t uniformCount() const { return m_uniforms.size(); }

private:
    ShaderState() = default;

    RefPtr<ShaderProgram> m_program;
    std::map<std::string, Uniform> m_uniforms;
};

}  // namespace engine
