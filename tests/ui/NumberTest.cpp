// Numbers, counting fractions and the turn counter.
#include <gtest/gtest.h>

#include "platform/engine/Label.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/FractionNumber.h"
#include "ui/Number.h"
#include "ui/TurnLabel.h"

namespace widget_test {
namespace {

using engine::Rgb;

class NumberTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // Every glyph advances by 30 and a line is 60 high, so expected widths are simply the
        // number of characters times 30. The set covers the digits plus the comma, slash and signs
        // that numbers are printed with.
        std::string digits = "common lineHeight=60\n";
        for (char c : std::string("0123456789,/-+")) digits += "char id=" + std::to_string(int(c)) + " xadvance=30\n";
        package->writeFile("fonts/num_front.fnt", digits);
        package->writeFile("fonts/num_back.fnt", digits);
        // Purged after the files are written, so that labels load these fonts and not ones cached
        // under the same paths by an earlier test.
        engine::BitmapFontCache::purge();
    }
};

TEST_F(NumberTest, FrontOverBorderInTheGameFonts) {
    Number* n = Number::create();
    EXPECT_EQ(n->getFront()->getTag(), 1);
    EXPECT_EQ(n->getBack()->getTag(), 2);
    EXPECT_TRUE(n->getBack()->isVisible());
    EXPECT_EQ(n->getBack()->getOpacity(), 200);
    EXPECT_EQ(n->getFront()->getBitmapFontPath(), "fonts/num_front.fnt");
    EXPECT_FALSE(Number::createWithBorder(false)->getBack()->isVisible());

    // setMoney groups thousands with commas, setNumber prints the plain value. Both must write
    // front and back alike, or the border would show a different number.
    n->setMoney(1234567);
    EXPECT_EQ(n->getFront()->getString(), "1,234,567");
    EXPECT_EQ(n->getBack()->getString(), "1,234,567");
    n->setNumber(-42);
    EXPECT_EQ(n->getFront()->getString(), "-42");
    n->setScale(2.f);
    // "-42" has three glyphs, so 3 * 30 = 90, times the base factor 0.33 and the scale 2 gives
    // 59.4. The reported size thus already includes the scale.
    EXPECT_FLOAT_EQ(n->getContentSize().width, 90.f * 0.33f * 2.f);
    EXPECT_FLOAT_EQ(n->getContentSize().height, 60.f * 0.33f * 2.f);

    n->setColor(Rgb(1, 2, 3), Rgb(4, 5, 6));
    n->setColor(Rgb(255, 0, 0));
    EXPECT_EQ(n->getBack()->getColor(), Rgb::Black) << "a single colour also turns the border black";
    n->setAlign(Number::LEFT);
    // 7 is no known alignment and must be ignored: both labels keep the left anchor set just
    // before.
    n->setAlign(7);
    EXPECT_EQ(n->getFront()->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(n->getBack()->getAnchorPoint(), engine::Vec2(0, 0.5f));
}

TEST_F(NumberTest, FractionCountsInFourStepsThenShowsTheTarget) {
    FractionNumber* f = FractionNumber::create();
    place(f, engine::Vec2(100, 100));
    auto shown = [&] { return f->getNumber()->getFront()->getString(); };
    // Steps one frame at a time and records the text after each, so a test can compare the whole
    // count and not just its end.
    auto frames = [&](int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            engine::testing::stepFrames(1);
            out.push_back(shown());
        }
        return out;
    };
    EXPECT_EQ(shown(), "0") << "nothing set: the digit until the first frame";
    EXPECT_EQ(frames(1), (std::vector<std::string>{"0/0"}));

    f->setMax(20);
    // A new maximum shows at once, without waiting for a frame.
    EXPECT_EQ(shown(), "0/20");
    f->setCurrent(10);
    // The step is a fifth of the distance: 10 / 5 = 2 gives 2, 4, 6, 8, and the fifth frame shows
    // the target, which then stays.
    EXPECT_EQ(frames(6), (std::vector<std::string>{"2/20", "4/20", "6/20", "8/20", "10/20", "10/20"}));
    f->setCurrent(3);
    // Counting down from 10 to 3, -7 / 5 is cut to -1, giving 9, 8, 7, 6. The fifth frame sets the
    // target directly, so the remainder lost in the division does not matter.
    EXPECT_EQ(frames(5), (std::vector<std::string>{"9/20", "8/20", "7/20", "6/20", "3/20"}));

    f->setMax(9);
    EXPECT_EQ(frames(2), (std::vector<std::string>{"3/9", "3/9"})) << "a finished count shows the target again";
    f->setCountImmidiately(7);
    f->setMax(9);
    EXPECT_EQ(frames(2), (std::vector<std::string>{"0/9", "0/9"}));
}

TEST_F(NumberTest, TurnLabelTurnsRedBelowSixAndPops) {
    TurnLabel* turn = TurnLabel::create();
    place(turn, engine::Vec2(320, 480));
    ASSERT_EQ(turn->getChildrenCount(), 10u);
    struct Case {
        int n;
        Rgb main;
        Rgb edge;
    };
    // 6 is the last white value and 5 the first red one. The edge changes together with the main
    // number, from black to dark red.
    for (const Case& c : {Case{6, Rgb::White, Rgb::Black}, Case{5, Rgb(255, 0, 0), Rgb(100, 0, 0)}}) {
        turn->setNumber(c.n);
        // Setting a number enlarges the label at once, and six frames later it must be back at
        // exactly 1. The second case starts from there, so the pop is shown to repeat.
        EXPECT_EQ(turn->getScale(), 1.5f);
        for (engine::Node* child : turn->getChildren()) {
            auto* number = static_cast<Number*>(child);
            EXPECT_EQ(number->getFront()->getString(), std::to_string(c.n));
            EXPECT_EQ(number->getFront()->getColor(), child->getTag() == 1 ? c.main : c.edge);
            // The outline is made by the children without tag 1, so the border built into each
            // Number stays hidden.
            EXPECT_FALSE(number->getBack()->isVisible());
        }
        engine::testing::stepFrames(6);
        EXPECT_EQ(turn->getScale(), 1.f);
    }
}

}  // namespace
}  // namespace widget_test
