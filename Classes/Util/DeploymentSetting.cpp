/*
 * Resolves a setting on first read and caches it under the mutex, so later changes to the
 * environment go unseen until clear().
 */
#include "Classes/Util/DeploymentSetting.h"

#include <cstdlib>

namespace tovra {

std::string DeploymentSetting::shaped(std::string value) const {
    if (form_ == Form::Directory && !value.empty() && value.back() != '/') value += '/';
    return value;
}

void DeploymentSetting::set(const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    value_ = shaped(value);
}

std::string DeploymentSetting::get() {
    std::lock_guard<std::mutex> lock(mutex_);
    // A value set to the empty text still counts as set, so neither the environment nor the
    // fallback replaces it.
    if (!value_) {
        const char* fromEnvironment = std::getenv(variable_);
        value_ = shaped(fromEnvironment && *fromEnvironment ? fromEnvironment : fallback_);
    }
    return *value_;
}

void DeploymentSetting::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    value_.reset();
}

}  // namespace tovra
