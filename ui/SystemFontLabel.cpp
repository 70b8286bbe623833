/*
 * Creates a label in the platform's default font; the zero size lets the text set its own extent.
 */
#include "ui/SystemFontLabel.h"

namespace tovra {

engine::Label* SystemFontLabel::create(const std::string& text, float fontSize) {
    return engine::Label::createWithSystemFont(text, "", fontSize, engine::Size(0.f, 0.f),
                                               engine::TextHAlignment::Left, engine::TextVAlignment::Top);
}

}  // namespace tovra
