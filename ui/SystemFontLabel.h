// tovra::SystemFontLabel: a plain engine label in the platform's default font ("" name), left
// and top aligned, without a fixed box.
#pragma once

#include <string>

#include "platform/engine/Label.h"

namespace tovra {

class SystemFontLabel {
public:
    SystemFontLabel() = delete;
    static engine::Label* create(const std::string& text, float fontSize);
};

}  // namespace tovra
