// Label: text in a TrueType font, the system font or a bitmap font, laid out synchronously by
// the deterministic text model (TextMetrics.h), so getContentSize() is valid right after
// setString and never depends on installed fonts. Content size: the box width when a box is
// set (setDimensions), else the longest line; the box height when set, else lines × line
// height; an empty text without a box is 0 x 0. The line height (the distance between two
// rows) is the font's own (1.25 x the size, or a bitmap font's metric) unless setLineHeight
// fixes it. Anchor (0.5, 0.5); left/top alignment and a
// white text colour by default. The text colour is multiplied by the node's displayed colour.
//
// A font file that does not resolve is warned once per path; the model lays the text out all
// the same (a bitmap font falls back to its declared or default metric).
#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/TextMetrics.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };
enum class GlyphCollection { Dynamic, NeHe, Ascii, Custom };

struct FontSpec {
    std::string path;
    int size = 12;
    GlyphCollection glyphs = GlyphCollection::Dynamic;
    std::string customGlyphs;
    bool distanceField = false;
    int outline = 0;
};

class Label : public Node {
public:
    enum class Kind { TrueType, System, Bitmap };

    static Label* createWithFont(const FontSpec& spec, const std::string& text,
                                 TextHAlignment hAlign = TextHAlignment::Left, float maxWidth = 0.f);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::Zero,
                                       TextHAlignment hAlign = TextHAlignment::Left,
                                       TextVAlignment vAlign = TextVAlignment::Top);
    static Label* createWithBitmapFont(const std::string& fntPath, const std::string& text,
                                       TextHAlignment hAlign = TextHAlignment::Left, float maxWidth = 0.f,
                                       const Vec2& imageOffset = Vec2::Zero);

    bool init() override;

    Kind kind() const { return m_kind; }
    // TrueType: the font description in use; setFontSpec switches the label to that font.
    const FontSpec& fontSpec() const { return m_spec; }
    const FontSpec& getFontSpec() const { return m_spec; }
    virtual bool setFontSpec(const FontSpec& spec);
    void setSystemFont(const std::string& fontName, float fontSize);
    void setBitmapFont(const std::string& fntPath);
    const std::string& getSystemFontName() const { return m_systemFontName; }
    const std::string& getBitmapFontPath() const { return m_bitmapPath; }
    // The size the model measures with (the TrueType or system size; 0 for bitmap fonts).
    float fontSize() const;

    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    // A fixed box; 0 = unbounded on that side. A box width also wraps.
    void setDimensions(float width, float height);
    Size getDimensions() const { return m_box; }
    // Wraps at this width without fixing the box (0 = none).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }
    void setHorizontalAlignment(TextHAlignment a) { m_hAlign = a; }
    void setVerticalAlignment(TextVAlignment a) { m_vAlign = a; }
    void setAlignment(TextHAlignment h) { m_hAlign = h; }
    void setAlignment(TextHAlignment h, TextVAlignment v) { m_hAlign = h; m_vAlign = v; }
    TextHAlignment getHorizontalAlignment() const { return m_hAlign; }
    TextVAlignment getVerticalAlignment() const { return m_vAlign; }
    // The distance between two rows of text; 0 (the default) = the font's own line height.
    void setLineHeight(float height);
    float getLineHeight() const { return m_layout.lineHeight; }
    // Breaks between any two characters.
    void setWrapAnywhere(bool on);
    bool getWrapAnywhere() const { return m_wrapAnywhere; }

    void setTextColor(const Rgba& colour) { m_textColor = colour; }
    const Rgba& getTextColor() const { return m_textColor; }
    // Filtering of a bitmap font's atlas (smooth by default).
    void setSmooth(bool smooth) { m_smooth = smooth; }
    bool isSmooth() const { return m_smooth; }

    const TextLayout& layout() const { return m_layout; }
    // Offset of line i's first glyph from the label's bottom-left (alignment applied).
    Vec2 lineOrigin(size_t line) const;

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    Label() = default;

    void relayout();

private:
    Kind m_kind = Kind::System;
    FontSpec m_spec;
    std::string m_systemFontName;
    float m_systemSize = 12.f;
    std::string m_bitmapPath;
    std::string m_text;
    Size m_box;
    float m_maxLineWidth = 0.f;
    TextHAlignment m_hAlign = TextHAlignment::Left;
    TextVAlignment m_vAlign = TextVAlignment::Top;
    bool m_wrapAnywhere = false;
    float m_lineHeight = 0.f;  // 0 = the font's own
    Rgba m_textColor = Rgba::White;
    bool m_smooth = true;
    TextLayout m_layout;
};

}  // namespace engine
