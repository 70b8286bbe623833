// The four label kinds.
#include <gtest/gtest.h>

#include "tests/ui/WidgetFixture.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/EdgeShadowLabel.h"
#include "ui/SystemFontLabel.h"

namespace widget_test {
namespace {

using engine::Size;
using engine::Vec2;

class LabelTest : public WidgetFixture {};

TEST_F(LabelTest, DefaultLabelTruncatesItsSizeAndKeepsItsFont) {
    struct Case {
        float requested;
        int size;
    };
    // The fraction is cut toward zero: 21.7 gives 21, which rules out rounding, and -3.7 gives -3,
    // which rules out rounding down to -4.
    for (const Case& c : {Case{20.9f, 20}, Case{21.7f, 21}, Case{-3.7f, -3}}) {
        tovra::DefaultLabel* label = tovra::DefaultLabel::create("ab", c.requested);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->fontSpec().size, c.size) << c.requested;
    }
    // A negative font size must still produce a label, but one with zero size instead of negative
    // measures.
    EXPECT_EQ(tovra::DefaultLabel::create("ab", -3.7f)->getContentSize(), Size::Zero);

    tovra::DefaultLabel* label = tovra::DefaultLabel::create(text("txt_ok"), 24);
    // The test writes no font: the packaged copy is found.
    EXPECT_EQ(label->fontSpec().path, "preload/files/fonts/rounded-x-mplus-1c-medium.ttf") << "resolved as an asset";
    EXPECT_EQ(label->getContentSize(), Size(24, 30));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Left);
    EXPECT_EQ(label->getTextColor(), engine::Rgba::White);
    // Changing the size must keep the resolved font path and the text, and must measure the label
    // again.
    label->setFontSize(30);
    EXPECT_EQ(label->fontSpec().path, "preload/files/fonts/rounded-x-mplus-1c-medium.ttf");
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_EQ(label->getContentSize(), Size(30, 37.5f));
}

TEST_F(LabelTest, SystemFontLabelIsAPlainLeftTopLabel) {
    engine::Label* label = tovra::SystemFontLabel::create("name", 24);
    EXPECT_EQ(label->kind(), engine::Label::Kind::System);
    EXPECT_EQ(label->getSystemFontName(), "");
    EXPECT_EQ(label->fontSize(), 24.f);
    // Zero dimensions mean no fixed text box, so the size follows the text: four characters of 12
    // give 48, and one line of 24 gives 30.
    EXPECT_EQ(label->getDimensions(), Size::Zero);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::Top);
    EXPECT_EQ(label->getContentSize(), Size(48, 30));
}

TEST_F(LabelTest, EdgeLabelHasTenChildrenAndMeasuresItsMainLabelPlusFour) {
    tovra::EdgeLabel* label = tovra::EdgeLabel::create("abcdefghij", 20);  // main 100 x 25
    // Nine edge copies plus the main label, which is the child with tag 1.
    ASSERT_EQ(label->getChildrenCount(), 10u);
    EXPECT_EQ(label->getContentSize(), Size(104, 29));
    // Needed for the opacity check at the end: without cascading, setOpacity on the node would not
    // reach the labels that are drawn.
    EXPECT_TRUE(label->isCascadeOpacityEnabled());

    std::vector<Vec2> offsets;
    for (engine::Node* child : label->getChildren())
        if (child->getTag() != 1) offsets.push_back(child->getPosition());
    // The copies form a 3 x 3 grid with a spacing of 3, x running fastest. The centre cell is
    // filled as well, so one edge copy sits exactly at the main label's position.
    const std::vector<Vec2> rowByRow{{-3, -3}, {0, -3}, {3, -3}, {-3, 0}, {0, 0}, {3, 0}, {-3, 3}, {0, 3}, {3, 3}};
    EXPECT_EQ(offsets, rowByRow);

    label->setEdgeColor(engine::Rgb(0, 0, 255));
    label->setMainColor(engine::Rgb(255, 0, 0));
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setString("xy");
    // Colour depends on the tag, so the edge and main setters must not overwrite each other.
    // Anchor and text go to all ten children alike, otherwise the outline would drift away from
    // the letters.
    for (engine::Node* child : label->getChildren()) {
        EXPECT_EQ(child->getColor(), child->getTag() == 1 ? engine::Rgb(255, 0, 0) : engine::Rgb(0, 0, 255));
        EXPECT_EQ(child->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_EQ(static_cast<engine::Label*>(child)->getString(), "xy");
    }
    EXPECT_EQ(label->getAnchorPoint(), Vec2::Zero) << "the node's own anchor stays";
    EXPECT_EQ(offsets, rowByRow);
    label->setOpacity(100);
    EXPECT_EQ(label->getChildren().back()->getDisplayedOpacity(), 100);
}

TEST_F(LabelTest, EdgeShadowLabelPaintsTheShadowInOneColour) {
    tovra::EdgeShadowLabel* label = tovra::EdgeShadowLabel::create("ab", 20);
    label->setShadowColor(engine::Rgb(10, 20, 30));
    // The shadow is an edge label too, and its main label and edge copies all take the one colour,
    // giving a single silhouette. The front label must keep its white.
    for (engine::Node* child : label->getShadow()->getChildren()) EXPECT_EQ(child->getColor(), engine::Rgb(10, 20, 30));
    EXPECT_EQ(label->getMain()->getMainLabel()->getColor(), engine::Rgb::White);
    // The shadow lies 4 to the right and 4 down, as y grows upward. The reported size is that of
    // the front label alone, so this offset does not count in layout.
    EXPECT_EQ(label->getShadow()->getPosition(), Vec2(4, -4));
    EXPECT_EQ(label->getContentSize(), label->getMain()->getContentSize());
}

}  // namespace
}  // namespace widget_test
