// tovra::DeploymentSetting: one setting of a deployment (a server address, a service
// identifier, a secret). The host sets it at start-up; when nothing was set, the first read
// takes it from an environment variable, or from a built-in fallback when the variable is unset
// or empty. The value is never logged here. Any thread may read, set and clear it; nothing is
// stored, so a restart reads the environment again.
#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace tovra {

class DeploymentSetting {
public:
    // Directory: the value is a base URL or folder, given a trailing "/" when it lacks one.
    enum class Form { Plain, Directory };

    DeploymentSetting(const char* variable, const char* fallback, Form form = Form::Plain)
        : variable_(variable), fallback_(fallback), form_(form) {}

    DeploymentSetting(const DeploymentSetting&) = delete;
    DeploymentSetting& operator=(const DeploymentSetting&) = delete;

    void set(const std::string& value);
    std::string get();
    // Forgets what was set; the next read looks at the environment again.
    void clear();

private:
    std::string shaped(std::string value) const;

    const char* variable_;
    const char* fallback_;
    Form form_;
    std::mutex mutex_;
    std::optional<std::string> value_;
};

}  // namespace tovra
