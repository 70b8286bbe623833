#include "platform/engine/ShaderProgram.h"

#include <mutex>
#include <set>

#include "platform/base/Log.h"
#include "platform/files/Files.h"

namespace engine {

namespace {

// Views ask again for a program whose files are missing each time one is built (every gate of
// every room): the first time per file name is warned about, the rest are quiet.
bool firstReport(const std::string& name) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::lock_guard<std::mutex> lock(mutex);
    return reported.insert(name).second;
}

// The resolved path and the text of one source file; false when there is nothing to compile.
bool readSource(const std::string& name, std::string& path, std::string& text) {
    path = Files::instance().fullPath(name);
    if (path.empty()) {
        if (firstReport(name))
            platform::log(platform::Priority::Warn, "engine", "shader source %s not found", name.c_str());
        return false;
    }
    text = Files::instance().getString(path);
    if (text.empty()) {
        if (firstReport(path))
            platform::log(platform::Priority::Warn, "engine", "shader source %s is empty or unreadable", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

ShaderProgram* ShaderProgram::createFromFiles(const std::string& vertexPath, const std::string& fragmentPath) {
    auto* program = new ShaderProgram();
    if (!readSource(vertexPath, program->m_vertexPath, program->m_vertexSource) ||
        !readSource(fragmentPath, program->m_fragmentPath, program->m_fragmentSource)) {
        delete program;
        return nullptr;
    }
    program->releaseLater();
    return program;
}

}  // namespace engine
