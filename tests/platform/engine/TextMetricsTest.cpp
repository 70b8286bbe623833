// The deterministic text model, label sizes and bitmap-font metrics.
#include <gtest/gtest.h>

#include "platform/base/LogRecorder.h"
#include "tests/platform/engine/DrawingFixture.h"

namespace engine_test {
namespace {

using engine::Label;
using engine::Size;

// Checks label sizes as exact numbers, which works because the text model derives each advance
// from the font size and the kind of character. A test builds a label, reads its content size and,
// where wrapping matters, compares the rows that lines() rebuilds from the layout. Bitmap fonts
// take their metrics from a parsed file, a declaration or a fallback, and keep them by path until
// a purge. The set of characters without a glyph lives in a shared instance, so TearDown empties
// it.
class TextMetricsTest : public DrawingTest {
protected:
    void TearDown() override {
        engine::TextMetrics::instance().setNoGlyph({});
        DrawingTest::TearDown();
    }
    static engine::FontSpec font(int size) {
        engine::FontSpec spec;
        spec.path = "fonts/none.ttf";
        spec.size = size;
        return spec;
    }
    // Rebuilds each row from the glyphs that were laid out, not from the label's string, so a
    // space dropped at a break is missing here too. The result is UTF-8, ready to compare with the
    // literals.
    static std::vector<std::string> lines(const Label* label) {
        std::vector<std::string> out;
        for (const auto& line : label->layout().lines) {
            std::u32string text;
            for (const auto& g : line.glyphs) text += g.codePoint;
            out.push_back(engine::TextMetrics::encodeUtf8(text));
        }
        return out;
    }
};

TEST_F(TextMetricsTest, AdvancesLinesAndBoxes) {
    // Font size 20: latin 10, wide 20, zero-width 0, line height 25.
    struct Case {
        const char* text;
        // The width limit; 0 means no limit, so rows then break at newlines alone.
        float wrap;
        Size size;
        std::vector<std::string> lines;
    };
    // At a limit of 75, "aaa bbb" takes 70 and the next space would make 80. At 65 the last b of
    // "bbb" would reach 70, so the row goes back to the space after "aaa". With no space to go
    // back to, four letters take 40 and the fifth would make 50, over 45. An empty text has no
    // rows and no height, but a final newline adds an empty row of 25.
    const Case cases[] = {
        {"", 0, {0, 0}, {}},
        {"abc", 0, {30, 25}, {"abc"}},
        {"\xE6\xBC\xA2\xE5\xAD\x97", 0, {40, 25}, {"\xE6\xBC\xA2\xE5\xAD\x97"}},            // two wide
        {"a\xE2\x80\x8B\xCC\x81" "b", 0, {20, 25}, {"a\xE2\x80\x8B\xCC\x81" "b"}},           // zero-width space, accent
        {"ab\ncdef", 0, {40, 50}, {"ab", "cdef"}},
        {"a\n", 0, {10, 50}, {"a", ""}},
        {"aaa bbb ccc", 75, {70, 50}, {"aaa bbb", "ccc"}},    // the space that overflows is dropped
        {"aaa bbb ccc", 65, {30, 75}, {"aaa", "bbb", "ccc"}}, // break at the last space that fits
        {"abcdefgh", 45, {40, 50}, {"abcd", "efgh"}},          // no space: before the overflow
        {"ab\xE6\xBC\xA2\xE5\xAD\x97", 50, {40, 50}, {"ab\xE6\xBC\xA2", "\xE5\xAD\x97"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::createWithFont(font(20), c.text, engine::TextHAlignment::Left, c.wrap);
        EXPECT_EQ(label->getContentSize(), c.size);
        EXPECT_EQ(lines(label), c.lines);
    }
}

TEST_F(TextMetricsTest, BoxesWrapAnywhereNoGlyphsAndBadSizes) {
    Label* boxed = Label::createWithSystemFont("aaa bbb", "", 20, Size(200, 100));
    EXPECT_EQ(boxed->getContentSize(), Size(200, 100)) << "a box fixes both sides";
    // A height of 0 leaves that side to the text: "aaa" and "bbb" on two rows of 25 give 50, while
    // the width stays at the 45 asked for.
    boxed->setDimensions(45, 0);
    EXPECT_EQ(boxed->getContentSize(), Size(45, 50));
    // Rows now break at the character that overflows and no longer at a space. "aaa " takes 40 of
    // the 45, so the space is kept at the end of the first row.
    boxed->setWrapAnywhere(true);
    EXPECT_EQ(lines(boxed), (std::vector<std::string>{"aaa ", "bbb"}));

    // Characters in this set measure 0, so a text made of nothing else has no width.
    engine::TextMetrics::instance().setNoGlyph({U'x'});
    EXPECT_EQ(Label::createWithFont(font(20), "xx")->getContentSize().width, 0.f);

    // A size of zero or below gives an empty label, not a negative one.
    for (int size : {0, -5}) {
        Label* label = Label::createWithFont(font(size), "abc");
        EXPECT_EQ(label->getContentSize(), Size::Zero) << size;
    }
    Label* resized = Label::createWithFont(font(20), "ab");
    // The size is read without a step or a draw in between, so the new layout has to be ready as
    // soon as it is asked for.
    resized->setString("abcd");
    EXPECT_EQ(resized->getContentSize(), Size(40, 25)) << "valid right after setString";
}

TEST_F(TextMetricsTest, AFixedLineHeightSpacesTheRowsAndZeroGivesTheFontsBack) {
    // Size 20: the font's own rows are 25 apart.
    Label* label = Label::createWithFont(font(20), "ab\ncdef\ngh", engine::TextHAlignment::Center);
    EXPECT_EQ(label->getLineHeight(), 25.f);
    EXPECT_EQ(label->getContentSize(), Size(40, 75));
    // Three rows of 29 make 87 where the font's own 25 made 75. The width does not change, as it
    // comes from the longest row, "cdef".
    label->setLineHeight(29.f);
    EXPECT_EQ(label->getLineHeight(), 29.f);
    EXPECT_EQ(label->getContentSize(), Size(40, 87));
    // Rows from the top, centred: each 29 below the one above.
    EXPECT_EQ(label->lineOrigin(0), engine::Vec2(10, 58));
    // Origins count up from the label's bottom: the first row is at 87 - 29 = 58, this one at 29
    // and the last at 0. It is also the widest, so it starts at x 0, while the two-letter rows are
    // centred at (40 - 20) / 2 = 10.
    EXPECT_EQ(label->lineOrigin(1), engine::Vec2(0, 29));
    EXPECT_EQ(label->lineOrigin(2), engine::Vec2(10, 0));
    label->setString("one");
    EXPECT_EQ(label->getContentSize(), Size(30, 29)) << "kept across texts";
    // Zero and negative values both mean no fixed height, so the font's 25 is used again.
    for (float reset : {0.f, -3.f}) {
        label->setLineHeight(reset);
        EXPECT_EQ(label->getContentSize(), Size(30, 25)) << reset;
    }
}

TEST_F(TextMetricsTest, BitmapFontsParseDeclareOrFallBack) {
    writeFile("fonts/digits.fnt",
              "info face=\"digits\" size=32\n"
              "common lineHeight=36 base=30\n"
              "char id=48 x=0 y=0 width=20 height=30 xadvance=22\n"
              "char id=49 xadvance=oops\n"
              "char broken line\n"
              "char id=50 xadvance=18\n");
    // Advances add up to 22 + 18 + 0 + 22 = 62: the 1 has an unreadable advance and counts as 0.
    // The broken line does not stop the parse, as the entry for 2 after it is still read.
    Label* parsed = Label::createWithBitmapFont("fonts/digits.fnt", "0210");
    EXPECT_EQ(parsed->getContentSize(), Size(62, 36)) << "unlisted and badly listed characters measure 0";

    engine::testing::declareBitmapFont("fonts/declared.fnt", 50, 30);
    // The declaration gives the line height first and then one advance for each character, so
    // three characters make 90 x 50.
    EXPECT_EQ(Label::createWithBitmapFont("fonts/declared.fnt", "123")->getContentSize(), Size(90, 50));

    // Has to exist before the unknown font is first used, because the warning is given on the
    // first use and not repeated.
    platform::testing::LogRecorder log;
    log.setEcho(false);
    // A font that is neither on disk nor declared still measures: each character is 40 wide and
    // the row is 64 high.
    EXPECT_EQ(Label::createWithBitmapFont("fonts/unknown.fnt", "12")->getContentSize(), Size(80, 64));
    Label::createWithBitmapFont("fonts/unknown.fnt", "3");
    EXPECT_EQ(log.count(), 1u) << "warned once per path";

    // A replaced file is read again after a purge.
    writeFile("fonts/digits.fnt", "common lineHeight=10\nchar id=48 xadvance=5\n");
    // The file has already changed, but the metrics read earlier are kept by path, so the old 22 x
    // 36 is still the answer until the purge.
    EXPECT_EQ(Label::createWithBitmapFont("fonts/digits.fnt", "0")->getContentSize(), Size(22, 36));
    engine::BitmapFontCache::purge();
    EXPECT_EQ(Label::createWithBitmapFont("fonts/digits.fnt", "0")->getContentSize(), Size(5, 10));
}

TEST_F(TextMetricsTest, UnknownTrueTypeFontIsWarnedOncePerPath) {
    platform::testing::LogRecorder log;
    log.setEcho(false);
    engine::FontSpec spec = font(24);
    // A path of its own, as the warning comes once per path and the one font() fills in is used by
    // other tests. The second label differs in its text alone and must add no further entry.
    spec.path = "fonts/warned-once.ttf";
    Label::createWithFont(spec, "a");
    Label::createWithFont(spec, "b");
    EXPECT_EQ(log.count(), 1u);
    EXPECT_TRUE(log.contains("fonts/warned-once.ttf"));
}

}  // namespace
}  // namespace engine_test
