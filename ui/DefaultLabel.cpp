/*
 * Describes the font in one spec and hands it to the engine label, at creation and again whenever
 * the size changes.
 */
#include "ui/DefaultLabel.h"

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

DefaultLabel* DefaultLabel::create(const std::string& text, float fontSize) {
    return engine::twoPhaseCreate(new DefaultLabel(), [&](DefaultLabel* l) { return l->init(text, fontSize); });
}

bool DefaultLabel::init(const std::string& text, float fontSize) {
    if (!engine::Label::init()) {
        return false;
    }
    engine::FontSpec spec;
    spec.path = AssetPathLookup::getAssetPath(FONT_FILE);
    spec.size = static_cast<int>(fontSize);
    spec.glyphs = engine::GlyphCollection::Dynamic;
    spec.customGlyphs = "";
    spec.distanceField = false;
    spec.outline = 0;
    setFontSpec(spec);
    setString(text);
    return true;
}

void DefaultLabel::setFontSize(int size) {
    // Starts from the spec in use, so the font path, dynamic glyphs and absent outline carry over
    // to the new size.
    engine::FontSpec spec = fontSpec();
    spec.size = size;
    setFontSpec(spec);
}

}  // namespace tovra
