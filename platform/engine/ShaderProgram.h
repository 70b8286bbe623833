// ShaderProgram: a vertex and fragment shader pair read from two files. The stand-in keeps the
// resolved paths and the source texts (nothing is compiled; the software renderer draws a
// sprite with a program as the plain sprite). A missing or empty source file gives no program,
// and the caller's sprite then stays plain. Main thread only.
#pragma once

#include <string>

#include "platform/engine/RefCounted.h"

namespace engine {

class ShaderProgram : public RefCounted {
public:
    // Names resolve as engine::Files::fullPath does. Null when either file is missing, unreadable
    // or empty; the first such answer for a file logs one warning naming it (once per process, so
    // views rebuilt every frame don't flood the log). Handed to the release pool.
    static ShaderProgram* createFromFiles(const std::string& vertexPath, const std::string& fragmentPath);

    const std::string& vertexPath() const { return m_vertexPath; }
    const std::string& fragmentPath() const { return m_fragmentPath; }
    const std::string& vertexSource() const { return m_vertexSource; }
    const std::string& fragmentSource() const { return m_fragmentSource; }

private:
    ShaderProgram() = default;

    std::string m_vertexPath;
    std::string m_fragmentPath;
    std::string m_vertexSource;
    std::string m_fragmentSource;
};

}  // namespace engine
