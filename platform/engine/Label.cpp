/*
 * Turns a string and one of three font kinds into laid-out lines and a content size. Each factory
 * runs init, stores alignment and limits, then picks the font and sets the text. Setters that
 * affect measurement store their value and call relayout, which rebuilds the whole layout at once.
 * Alignment setters skip that step, because lineOrigin reads the alignment when it is called.
 * Drawing only queues the label with the renderer.
 */
#include "platform/engine/Label.h"

#include <set>

#include "platform/base/Log.h"
#include "platform/engine/BitmapFontCache.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "platform/files/Files.h"

namespace engine {

namespace {

// Warns once per path about a font file that does not resolve.
void checkFontFile(const std::string& path) {
    static std::set<std::string> warned;
    if (path.empty() || !Files::instance().fullPath(path).empty()) return;
    if (warned.insert(path).second)
        platform::log(platform::Priority::Warn, "engine", "font %s not found; text laid out by the model", path.c_str());
}

}  // namespace

Label* Label::createWithFont(const FontSpec& spec, const std::string& text, TextHAlignment hAlign, float maxWidth) {
    return twoPhaseCreate(new Label(), [&](Label* l) {
        if (!l->init()) return false;
        l->m_hAlign = hAlign;
        l->m_maxLineWidth = maxWidth > 0.f ? maxWidth : 0.f;
        l->setFontSpec(spec);
        l->setString(text);
        return true;
    });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return twoPhaseCreate(new Label(), [&](Label* l) {
        if (!l->init()) return false;
        l->m_hAlign = hAlign;
        l->m_vAlign = vAlign;
        l->m_box = dimensions;
        l->setSystemFont(fontName, fontSize);
        l->setString(text);
        return true;
    });
}

Label* Label::createWithBitmapFont(const std::string& fntPath, const std::string& text, TextHAlignment hAlign,
                                   float maxWidth, const Vec2&) {
    return twoPhaseCreate(new Label(), [&](Label* l) {
        if (!l->init()) return false;
        l->m_hAlign = hAlign;
        l->m_maxLineWidth = maxWidth > 0.f ? maxWidth : 0.f;
        l->setBitmapFont(fntPath);
        l->setString(text);
        return true;
    });
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// Later setLineHeight, wrap and box settings survive a font switch, since only the kind and the
// font description change here. A path that does not resolve still returns true.
bool Label::setFontSpec(const FontSpec& spec) {
    m_kind = Kind::TrueType;
    m_spec = spec;
    checkFontFile(spec.path);
    relayout();
    return true;
}

void Label::setSystemFont(const std::string& fontName, float fontSize) {
    m_kind = Kind::System;
    m_systemFontName = fontName;
    m_systemSize = fontSize;
    relayout();
}

void Label::setBitmapFont(const std::string& fntPath) {
    m_kind = Kind::Bitmap;
    m_bitmapPath = fntPath;
    BitmapFontCache::get(fntPath);  // parses once, or warns once
    relayout();
}

float Label::fontSize() const {
    switch (m_kind) {
        case Kind::TrueType: return float(m_spec.size);
        case Kind::System: return m_systemSize;
        // Zero here does not mean an unusable font; relayout tests the bitmap kind separately for
        // that reason.
        case Kind::Bitmap: return 0.f;
    }
    return 0.f;
}

void Label::setString(const std::string& text) {
    // The same text is skipped only when lines already exist, so a label that has none yet still
    // gets laid out.
    if (text == m_text && !m_layout.lines.empty()) return;
    m_text = text;
    relayout();
}

void Label::setDimensions(float width, float height) {
    // Negative sides are stored as 0, which relayout reads as no limit on that side.
    m_box = Size(width > 0.f ? width : 0.f, height > 0.f ? height : 0.f);
    relayout();
}

void Label::setMaxLineWidth(float width) {
    m_maxLineWidth = width > 0.f ? width : 0.f;
    relayout();
}

void Label::setLineHeight(float height) {
    m_lineHeight = height > 0.f ? height : 0.f;
    relayout();
}

void Label::setWrapAnywhere(bool on) {
    m_wrapAnywhere = on;
    relayout();
}

void Label::relayout() {
    const std::u32string text = TextMetrics::decodeUtf8(m_text);
    // The box width wins over the maximum line width; 0 from both means no wrapping width. With a
    // box 200 wide and a maximum of 150, lines wrap at 200.
    const float wrap = m_box.width > 0.f ? m_box.width : m_maxLineWidth;
    if (m_kind == Kind::Bitmap) {
        const BitmapFontMetrics& font = BitmapFontCache::get(m_bitmapPath);
        m_layout = layoutText(text, [&](char32_t c) { return font.advance(c); },
                              m_lineHeight > 0.f ? m_lineHeight : font.lineHeight, wrap, m_wrapAnywhere);
    } else {
        const float size = fontSize();
        const TextMetrics& metrics = TextMetrics::instance();
        m_layout = layoutText(text, [&](char32_t c) { return metrics.advance(c, size); },
                              m_lineHeight > 0.f ? m_lineHeight : TextMetrics::lineHeight(size), wrap,
                              m_wrapAnywhere);
    }
    // A TrueType or system size of zero or less makes the content 0 x 0, even when a box is set.
    const bool sized = fontSize() > 0.f || m_kind == Kind::Bitmap;
    Size content(m_box.width > 0.f ? m_box.width : m_layout.textWidth(),
                 m_box.height > 0.f ? m_box.height : m_layout.textHeight());
    if (!sized) content = Size::Zero;
    setContentSize(content);
}

Vec2 Label::lineOrigin(size_t line) const {
    const Size& size = getContentSize();
    const float lh = m_layout.lineHeight;
    const float textH = m_layout.textHeight();
    float top = size.height;
    if (m_vAlign == TextVAlignment::Center) top = size.height - (size.height - textH) * 0.5f;
    else if (m_vAlign == TextVAlignment::Bottom) top = textH;
    const float width = line < m_layout.lines.size() ? m_layout.lines[line].width : 0.f;
    float x = 0.f;
    if (m_hAlign == TextHAlignment::Center) x = (size.width - width) * 0.5f;
    else if (m_hAlign == TextHAlignment::Right) x = size.width - width;
    return Vec2(x, top - lh * float(line + 1));
}

void Label::draw(Renderer& renderer, const AffineTransform& transform, uint32_t) {
    if (m_layout.lines.empty()) return;
    renderer.queueDraw(this, transform, getGlobalZOrder());
}

}  // namespace engine
