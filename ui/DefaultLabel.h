// tovra::DefaultLabel: the standard label in the game's rounded TrueType font
// ("fonts/rounded-x-mplus-1c-medium.ttf", resolved as an asset), the size truncated toward
// zero (21.7 gives 21), dynamic glyphs, no outline; left/top aligned, white.
#pragma once

#include <string>

#include "platform/engine/Label.h"

namespace tovra {

class DefaultLabel : public engine::Label {
public:
    static constexpr const char* FONT_FILE = "fonts/rounded-x-mplus-1c-medium.ttf";

    static DefaultLabel* create(const std::string& text, float fontSize);

    using engine::Label::init;
    virtual bool init(const std::string& text, float fontSize);
    // Keeps the font and the text; only the size changes.
    void setFontSize(int size);

protected:
    DefaultLabel() = default;
};

}  // namespace tovra
