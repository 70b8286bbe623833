// Pixels of small scenes (64 x 64) at chosen points, within a tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GlyphCache.h"

#include "tests/platform/engine/DrawingFixture.h"

namespace engine_test {
namespace {

using engine::Rgba;
using engine::Size;
using engine::Vec2;

// The pixel whose lower-left corner is at world (x, y).
Rgba at(const engine::Image& image, int x, int y) { return image.pixel(x, image.height() - 1 - y); }

// Builds the plain rectangle that nearly every scene here is made of. With the anchor at zero,
// `position` is the lower-left corner, so a 20 x 20 sprite at (30, 30) covers world 30 to 50 on
// both axes and the sampled points can be read straight off the numbers. A test that needs another
// anchor sets it afterwards, and the same position then means that anchor point.
engine::Sprite* solid(float w, float h, const engine::Rgb& colour, Vec2 position) {
    engine::Sprite* s = engine::Sprite::create();
    s->setTextureRect(engine::Rect(0, 0, w, h));
    s->setColor(colour);
    s->setAnchorPoint(Vec2::Zero);
    s->setPosition(position);
    return s;
}

// Clips its subtree to `rect` intersected with the clip already in force, as scroll views do.
class ScissorNode : public engine::Node {
public:
    // The node goes through releaseLater before it is returned, so callers add it to a parent and
    // do not delete it.
    static ScissorNode* create(const engine::Rect& rect) {
        auto* n = new ScissorNode();
        n->m_rect = rect;
        n->releaseLater();
        return n;
    }
    // Brackets the children's draw commands between two queued hooks. The clip in force is read
    // inside the first hook and not here, because an outer ScissorNode sets its own clip from a
    // hook too, and that value is not known while the tree is still being visited.
    void visit(engine::Renderer& r, const engine::AffineTransform& t, uint32_t flags) override {
        // Shared by both hooks: the first fills it and the second reads it. A plain local would be
        // gone by the time a queued hook runs, and separate copies would leave the second hook
        // with empty values.
        auto saved = std::make_shared<std::pair<bool, engine::Rect>>();
        // Copied so that the hook captures the value and does not reach back into the node when it
        // runs.
        const engine::Rect rect = m_rect;
        r.queueHook({[saved, rect](engine::Renderer& rr) {
            *saved = {rr.scissorEnabled(), rr.scissorRect()};
            // The old rectangle counts just while the scissor is on; when it is off, its value is
            // left over and must not narrow the clip. With (0, 0, 40, 40) in force and `rect` (20,
            // 20, 40, 40), the result covers 20 to 40 on both axes.
            rr.setScissorRect(rr.scissorEnabled() ? rr.scissorRect().intersection(rect) : rect);
            rr.setScissorEnabled(true);
        }, "scissor.on"});
        // Must stay between the two queueHook calls: commands queued before the first or after the
        // second would be drawn without this clip.
        Node::visit(r, t, flags);
        r.queueHook({[saved](engine::Renderer& rr) {
            // Puts back both the rectangle and the flag instead of just switching the scissor off.
            // When an inner node ends, the outer clip is in force again for whatever the outer
            // node still has to draw.
            rr.setScissorRect(saved->second);
            rr.setScissorEnabled(saved->first);
        }, "scissor.off"});
    }

private:
    // Handed to the renderer as it stands. The transform given to visit is not applied to it, so
    // moving the node moves its children but not the clip.
    engine::Rect m_rect;
};

class SoftwareRendererTest : public DrawingTest {
protected:
    // Returns a picture of the scene as it is at the time of the call. A test that changes the
    // scene afterwards has to capture again to see the change.
    engine::Image capture() { return engine::testing::captureToImage(); }
};

TEST_F(SoftwareRendererTest, CascadedOpacityAndColour) {
    engine::Scene* scene = show(nullptr);
    engine::Node* cascading = engine::Node::create();
    cascading->setCascadeOpacityEnabled(true);
    cascading->setCascadeColorEnabled(true);
    // The white child takes on the parent's red and its 128 / 255 opacity. Over the black
    // background that gives 255 x 128 / 255 = 128 in red and nothing in green or blue.
    cascading->setOpacity(128);
    cascading->setColor(engine::Rgb(255, 0, 0));
    cascading->addChild(solid(20, 20, engine::Rgb::White, Vec2(0, 0)));
    engine::Node* plain = engine::Node::create();
    // Opacity 0 and black are the values that would show most clearly if they leaked: the first
    // would hide the blue child, the second would turn it black. The cascade flags are left at
    // their defaults on this node.
    plain->setOpacity(0);
    plain->setColor(engine::Rgb::Black);
    plain->addChild(solid(20, 20, engine::Rgb(0, 0, 255), Vec2(30, 30)));
    scene->addChild(cascading);
    scene->addChild(plain);
    const engine::Image image = capture();
    EXPECT_EQ(image.width(), 64);
    EXPECT_EQ(image.height(), 64);
    EXPECT_TRUE(near(at(image, 10, 10), Rgba(128, 0, 0, 255)));
    EXPECT_TRUE(near(at(image, 40, 40), Rgba(0, 0, 255, 255))) << "a parent that does not cascade changes nothing";
    EXPECT_TRUE(near(at(image, 60, 5), Rgba(0, 0, 0, 255))) << "cleared to black";
}

TEST_F(SoftwareRendererTest, AdditiveAndMultiplyBlending) {
    engine::Scene* scene = show(nullptr);
    // Two backgrounds split the picture at y 32. The additive and the half-opaque squares lie on
    // the red lower half, the multiplied one on the grey upper half, and none of the three
    // overlap.
    scene->addChild(solid(64, 32, engine::Rgb(200, 0, 0), Vec2(0, 0)));
    scene->addChild(solid(64, 32, engine::Rgb(200, 200, 200), Vec2(0, 32)));
    engine::Sprite* add = solid(20, 20, engine::Rgb(0, 100, 0), Vec2(5, 5));
    add->setBlendFunc(engine::BlendFunc::Additive);
    // Multiply scales the target by the source: red 200 x 128 / 255 = 100, green 200 x 255 / 255 =
    // 200, blue 200 x 0 = 0. The additive square above just sums, 200 + 0 and 0 + 100.
    engine::Sprite* mul = solid(20, 20, engine::Rgb(128, 255, 0), Vec2(5, 37));
    mul->setBlendFunc(engine::BlendFunc::Multiply);
    engine::Sprite* half = solid(20, 20, engine::Rgb(0, 0, 255), Vec2(40, 5));
    // At 128 the red below keeps 127 / 255 of its 200, which is 99.6 and rounds to 100, while the
    // blue adds 128.
    half->setOpacity(128);
    scene->addChild(add);
    scene->addChild(mul);
    scene->addChild(half);
    const engine::Image image = capture();
    EXPECT_TRUE(near(at(image, 10, 10), Rgba(200, 100, 0, 255)));
    EXPECT_TRUE(near(at(image, 10, 45), Rgba(100, 200, 0, 255)));
    EXPECT_TRUE(near(at(image, 50, 10), Rgba(100, 0, 128, 255))) << "normal blending on straight alpha";
}

// Straight-alpha "over" to the byte: each channel is source x alpha + target x (1 - alpha),
// rounded once; screenshots compared across builds rely on these exact bytes.
TEST_F(SoftwareRendererTest, NormalBlendingGivesTheExactBytesOfOver) {
    struct Case {
        uint8_t opacity;
        Rgba expected;
    };
    // Opacity 200 leaves 200 x 55 / 255 = 43.1 of the red, stored as 43. Opacity 254 leaves 0.78,
    // stored as 1, and opacity 64 leaves 149.8, stored as 150; cutting off the fraction instead of
    // rounding would give 0 and 149.
    const Case cases[] = {
        {1, Rgba(199, 0, 1, 255)},   {64, Rgba(150, 0, 64, 255)},  {128, Rgba(100, 0, 128, 255)},
        {200, Rgba(43, 0, 200, 255)}, {254, Rgba(1, 0, 254, 255)}, {255, Rgba(0, 0, 255, 255)},
    };
    for (const Case& c : cases) {
        engine::Scene* scene = show(nullptr);
        // Covers the whole picture, so each case blends onto the same 200, 0, 0.
        scene->addChild(solid(64, 64, engine::Rgb(200, 0, 0), Vec2(0, 0)));
        engine::Sprite* over = solid(20, 20, engine::Rgb(0, 0, 255), Vec2(10, 10));
        over->setOpacity(c.opacity);
        scene->addChild(over);
        // The last argument of near is the tolerance. Zero demands equal bytes, where the other
        // tests accept the default margin.
        EXPECT_TRUE(near(at(capture(), 20, 20), c.expected, 0)) << "opacity " << int(c.opacity);
    }
}

TEST_F(SoftwareRendererTest, TexturesFlipAndFilter) {
    // Left column red, right column blue; drawn 32 times larger without smoothing.
    writePng("two.png", 2, 1, [](int x, int) { return x == 0 ? Rgba(255, 0, 0, 255) : Rgba(0, 0, 255, 255); });
    engine::Scene* scene = show(nullptr);
    engine::Sprite* plain = engine::Sprite::create("two.png");
    plain->getTexture()->setSmooth(false);
    plain->setAnchorPoint(Vec2::Zero);
    // The 2 x 1 picture becomes 64 x 16, one texel for each half of the width. The checks at x 2
    // and x 60 lie outside the texel centres at 16 and 48, well away from the seam where two
    // colours could mix.
    plain->setScale(32.f, 16.f);
    engine::Sprite* flipped = engine::Sprite::create("two.png");
    flipped->setAnchorPoint(Vec2::Zero);
    flipped->setScale(32.f, 16.f);
    flipped->setPosition(Vec2(0, 32));
    // Flipping swaps the columns within the sprite's own rectangle, so it still covers x 0 to 64.
    // A negative scale would turn it about the anchor at x 0 and move it out of the picture.
    flipped->setFlippedX(true);
    scene->addChild(plain);
    scene->addChild(flipped);
    const engine::Image image = capture();
    EXPECT_TRUE(near(at(image, 2, 8), Rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(at(image, 60, 8), Rgba(0, 0, 255, 255)));
    EXPECT_TRUE(near(at(image, 2, 40), Rgba(0, 0, 255, 255)));
    EXPECT_TRUE(near(at(image, 60, 40), Rgba(255, 0, 0, 255)));
    // Declared images draw as their fill.
    engine::testing::declareImage("grey.png", 10, 10);
    // No colour was passed to declareImage, so the grey of 128 expected below is its default fill.
    engine::Sprite* declared = engine::Sprite::create("grey.png");
    declared->setPosition(Vec2(32, 32));
    // The flipped strip covers y 32 to 48 and so touches the sampled point. It has to go first, so
    // that the grey can come from the declared image alone.
    scene->removeAllChildren();
    scene->addChild(declared);
    EXPECT_TRUE(near(at(capture(), 32, 32), Rgba(128, 128, 128, 255)));
}

TEST_F(SoftwareRendererTest, NineSliceCornersKeepTheirSize) {
    // 30 x 30: the 10 x 10 corners red, the rest green; stretched to 60 x 60.
    writePng("nine.png", 30, 30, [](int x, int y) {
        const bool corner = (x < 10 || x >= 20) && (y < 10 || y >= 20);
        return corner ? Rgba(255, 0, 0, 255) : Rgba(0, 255, 0, 255);
    });
    // The second rectangle is the part that stretches. Inside a 30 x 30 picture it leaves borders
    // of 10 on each side, which match the red corners painted above.
    engine::SlicedSprite* nine = engine::SlicedSprite::create("nine.png", engine::Rect(0, 0, 30, 30),
                                                              engine::Rect(10, 10, 10, 10));
    // Smoothing would mix red and green along the slice edges, and some of the points checked lie
    // within two pixels of one.
    nine->getTexture()->setSmooth(false);
    nine->setPreferredSize(engine::Size(60, 60));
    nine->setAnchorPoint(Vec2::Zero);
    nine->setPosition(Vec2(2, 2));
    show(nine);
    const engine::Image image = capture();
    const Rgba red(255, 0, 0, 255), green(0, 255, 0, 255);
    struct Point {
        int x, y;
        Rgba want;
    };
    // Placed at (2, 2), the corners cover world 2 to 12 and 52 to 62, with the stretched middle
    // between them. The pairs 10 / 13 and 50 / 53 lie on either side of those edges. Scaling the
    // whole picture by two would make the corners 20 wide, and (13, 3) would then come out red.
    for (const Point& p : {Point{3, 3, red}, Point{10, 10, red}, Point{13, 3, green}, Point{3, 13, green},
                           Point{32, 32, green}, Point{60, 60, red}, Point{53, 60, red}, Point{50, 60, green},
                           Point{60, 3, red}}) {
        EXPECT_TRUE(near(at(image, p.x, p.y), p.want)) << p.x << "," << p.y;
    }
}

TEST_F(SoftwareRendererTest, BarShowsItsPercentage) {
    engine::ProgressBar* bar = engine::ProgressBar::create(solid(50, 10, engine::Rgb::White, Vec2::Zero));
    bar->setKind(engine::ProgressBar::Kind::Bar);
    // The midpoint is the place the bar grows from, here the left end. The change rate of (1, 0)
    // lets the percentage act on the width and leaves the full height, so the row at y 10 is lit
    // at any percentage that reaches the x in question.
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(40.f);
    bar->setAnchorPoint(Vec2::Zero);
    bar->setPosition(Vec2(5, 5));
    show(bar);
    const engine::Image image = capture();
    EXPECT_TRUE(near(at(image, 6, 10), Rgba(255, 255, 255, 255)));
    EXPECT_TRUE(near(at(image, 23, 10), Rgba(255, 255, 255, 255)));
    EXPECT_TRUE(near(at(image, 26, 10), Rgba(0, 0, 0, 255))) << "40 % of 50 ends at x 25";
    // A value above the range is held at 100, and the getter returns the held value and not the
    // 140 that was passed.
    bar->setPercentage(140.f);
    EXPECT_EQ(bar->getPercentage(), 100.f);
}

TEST_F(SoftwareRendererTest, StencilThresholdAndInversion) {
    // Stencil: left half alpha 20, right half alpha 255.
    writePng("mask.png", 64, 64, [](int x, int) { return Rgba(255, 255, 255, x < 32 ? 20 : 255); });
    struct Case {
        float threshold;
        bool inverted;
        bool left;
        bool right;
    };
    // The left half's alpha is 20 / 255 = 0.078, below 0.15 but above 0, so it is cut by the first
    // threshold and passes at 0. Inverting swaps the two halves. A threshold of 1 does not reject
    // the whole mask: it lets both halves through, the faint one included.
    for (const Case& c : {Case{0.15f, false, false, true}, Case{0.f, false, true, true}, Case{0.15f, true, true, false},
                          Case{1.f, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.threshold << (c.inverted ? " inverted" : ""));
        engine::Sprite* mask = engine::Sprite::create("mask.png");
        mask->setAnchorPoint(Vec2::Zero);
        engine::ClipNode* clip = engine::ClipNode::create(mask);
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        clip->addChild(solid(64, 64, engine::Rgb(0, 255, 0), Vec2::Zero));
        show(clip);
        const engine::Image image = capture();
        // The green content is either drawn or absent over black, so half brightness is enough to
        // tell the two apart, and comparing with a bool checks the hidden halves as well as the
        // shown ones.
        EXPECT_EQ(at(image, 10, 30).g > 128, c.left);
        EXPECT_EQ(at(image, 50, 30).g > 128, c.right);
    }
}

TEST_F(SoftwareRendererTest, ScreenBlendRotationAndBilinearSampling) {
    engine::Scene* scene = show(nullptr);
    scene->addChild(solid(32, 32, engine::Rgb(100, 100, 100), Vec2(0, 0)));
    engine::Sprite* screen = solid(32, 32, engine::Rgb(100, 0, 255), Vec2(0, 0));
    // Worked per channel on the grey of 100: red 100 x (1 - 100 / 255) + 100 = 160.8, stored as
    // 161; green has no source and stays 100; blue 255 x 155 / 255 + 100 = 255.
    screen->setBlendFunc(engine::BlendFunc::Screen);
    scene->addChild(screen);
    // A 40 x 4 bar turned a quarter turn clockwise about its centre stands 4 x 40.
    engine::Sprite* turned = solid(40, 4, engine::Rgb(0, 255, 0), Vec2(48, 32));
    // Replaces the corner anchor from solid, so (48, 32) becomes the centre of the turn. Upright,
    // the bar covers x 46 to 50 and y 12 to 52, which holds both green points. Unturned it would
    // have reached x 60 at y 32, the point expected to be black.
    turned->setAnchorPoint(Vec2(0.5f, 0.5f));
    turned->setRotation(90.f);
    scene->addChild(turned);
    // Two texels, black and white, stretched 16 times: smooth sampling blends across the middle.
    writePng("bw.png", 2, 1, [](int x, int) { return x == 0 ? Rgba(0, 0, 0, 255) : Rgba(255, 255, 255, 255); });
    engine::Sprite* smooth = engine::Sprite::create("bw.png");
    smooth->setAnchorPoint(Vec2::Zero);
    // Gives a 32 x 8 strip with texel centres at x 8 and x 24. Outside them, at 2 and 29, the
    // colour is still pure black or white, while x 16 lies halfway and comes out near 128. The
    // wide tolerance there allows for where in the pixel the sample is taken.
    smooth->setScale(16.f, 8.f);
    smooth->setPosition(Vec2(0, 40));
    scene->addChild(smooth);
    const engine::Image image = capture();
    EXPECT_TRUE(near(at(image, 10, 10), Rgba(161, 100, 255, 255))) << "screen: src × (1 - dst) + dst";
    EXPECT_TRUE(near(at(image, 48, 50), Rgba(0, 255, 0, 255)));
    EXPECT_TRUE(near(at(image, 48, 14), Rgba(0, 255, 0, 255)));
    EXPECT_TRUE(near(at(image, 60, 32), Rgba(0, 0, 0, 255))) << "no longer wide";
    EXPECT_TRUE(near(at(image, 2, 44), Rgba(0, 0, 0, 255)));
    EXPECT_TRUE(near(at(image, 29, 44), Rgba(255, 255, 255, 255)));
    EXPECT_NEAR(at(image, 16, 44).r, 128, 20) << "blended in the middle";
}

TEST_F(SoftwareRendererTest, NestedClipsBothApplyAndStencilsKeepTheirActions) {
    engine::Sprite* outerMask = solid(40, 64, engine::Rgb::White, Vec2::Zero);
    engine::ClipNode* outer = engine::ClipNode::create(outerMask);
    // One mask is narrow and the other is low, so content shows just where x and y are both below
    // 40. (50, 20) passes the inner mask alone and (20, 50) the outer one alone; either would be
    // red if one clip replaced the other.
    engine::Sprite* innerMask = solid(64, 40, engine::Rgb::White, Vec2::Zero);
    engine::ClipNode* inner = engine::ClipNode::create(innerMask);
    inner->addChild(solid(64, 64, engine::Rgb(255, 0, 0), Vec2::Zero));
    outer->addChild(inner);
    show(outer);
    const engine::Image image = capture();
    EXPECT_TRUE(near(at(image, 20, 20), Rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(at(image, 50, 20), Rgba(0, 0, 0, 255)));
    EXPECT_TRUE(near(at(image, 20, 50), Rgba(0, 0, 0, 255)));

    // The stencil is not a child, yet it runs with the clip node.
    EXPECT_TRUE(innerMask->isRunning());
    // Ten steps of 0.01 finish the 0.1 second move, after which the inner mask covers y 24 to 64.
    // The two points swap roles: (20, 50) is now inside and (20, 10) is outside.
    innerMask->runAction(engine::act::moveBy(0.1f, Vec2(0, 24)));
    step(10, 0.01f);
    EXPECT_TRUE(near(at(capture(), 20, 50), Rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(at(capture(), 20, 10), Rgba(0, 0, 0, 255)));
    // Keeps the mask alive after its clip node leaves the scene. Without this reference, removing
    // `outer` could free the mask before the last line asks whether it is running.
    engine::RefPtr<engine::Sprite> keepMask(innerMask);
    outer->removeFromParent();
    EXPECT_FALSE(innerMask->isRunning());
}

TEST_F(SoftwareRendererTest, NestedScissorsClipToTheIntersection) {
    // The rectangles cover 0 to 40 and 20 to 60, so the white content shows from 20 to 40. (10,
    // 10) lies in the outer one alone and (50, 50) in the inner one alone, and both must stay
    // black.
    ScissorNode* outer = ScissorNode::create(engine::Rect(0, 0, 40, 40));
    ScissorNode* inner = ScissorNode::create(engine::Rect(20, 20, 40, 40));
    inner->addChild(solid(64, 64, engine::Rgb::White, Vec2::Zero));
    outer->addChild(inner);
    engine::Scene* scene = show(outer);
    // A later sibling outside both rectangles. It shows up just if the hooks put the scissor back
    // to off, as it was before the outer node.
    scene->addChild(solid(4, 4, engine::Rgb(255, 0, 0), Vec2(60, 60)));
    const engine::Image image = capture();
    EXPECT_TRUE(near(at(image, 30, 30), Rgba(255, 255, 255, 255)));
    EXPECT_TRUE(near(at(image, 10, 10), Rgba(0, 0, 0, 255)));
    EXPECT_TRUE(near(at(image, 50, 50), Rgba(0, 0, 0, 255)));
    EXPECT_TRUE(near(at(image, 61, 61), Rgba(255, 0, 0, 255))) << "the scissor ends with its hooks";
}

TEST_F(SoftwareRendererTest, GlobalZDrawsOverLaterSiblings) {
    engine::Scene* scene = show(nullptr);
    engine::Sprite* first = solid(30, 30, engine::Rgb(255, 0, 0), Vec2(10, 10));
    // The squares overlap from 20 to 40. By order of adding, the blue one would cover (25, 25);
    // the higher global Z puts the red one on top there, while (45, 45) belongs to the blue one
    // alone.
    first->setGlobalZOrder(1.f);
    scene->addChild(first);
    scene->addChild(solid(30, 30, engine::Rgb(0, 0, 255), Vec2(20, 20)));
    const engine::Image image = capture();
    EXPECT_TRUE(near(at(image, 25, 25), Rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(at(image, 45, 45), Rgba(0, 0, 255, 255)));
}

TEST_F(SoftwareRendererTest, LabelsDrawGlyphBoxesInTheirColour) {
    // At size 20 each H is 10 wide and a row is 25 high, so from (10, 10) the two boxes end at x
    // 30.
    engine::Label* label = engine::Label::createWithSystemFont("HH", "", 20);
    label->setTextColor(Rgba(255, 255, 0, 255));
    label->setAnchorPoint(Vec2::Zero);
    label->setPosition(Vec2(10, 10));
    show(label);
    const engine::Image image = capture();
    EXPECT_TRUE(near(at(image, 15, 20), Rgba(255, 255, 0, 255))) << "inside the first glyph box";
    EXPECT_TRUE(near(at(image, 40, 20), Rgba(0, 0, 0, 255))) << "beyond the text";

    // Centred in a 64 x 40 box, right-aligned, bottom-aligned: the glyph box moves with it.
    struct Case {
        engine::TextHAlignment h;
        engine::TextVAlignment v;
        int litX, litY, darkX, darkY;
    };
    // The glyph box is 10 x 25 inside 64 x 40. Centred it covers x 27 to 37, at the right and
    // bottom x 54 to 64 and y 0 to 25, at the left and top x 0 to 10 and y 15 to 40. Each dark
    // point lies inside the label but outside that box.
    for (const Case& c : {Case{engine::TextHAlignment::Center, engine::TextVAlignment::Center, 32, 20, 20, 20},
                          Case{engine::TextHAlignment::Right, engine::TextVAlignment::Bottom, 59, 10, 32, 20},
                          Case{engine::TextHAlignment::Left, engine::TextVAlignment::Top, 4, 30, 4, 10}}) {
        engine::Label* boxed = engine::Label::createWithSystemFont("H", "", 20, engine::Size(64, 40), c.h, c.v);
        boxed->setAnchorPoint(Vec2::Zero);
        show(boxed);
        const engine::Image shot = capture();
        EXPECT_GT(at(shot, c.litX, c.litY).r, 200) << c.litX << "," << c.litY;
        EXPECT_LT(at(shot, c.darkX, c.darkY).r, 50) << c.darkX << "," << c.darkY;
    }
    // Has to come after the pixel checks: at() takes world units as pixels, which no longer holds
    // once 64 units are drawn as 128 pixels.
    engine::testing::setCaptureScale(2.f);
    EXPECT_EQ(capture().width(), 128);
}

TEST_F(SoftwareRendererTest, ExactModeDrawsRealGlyphsInTheModelsPlace) {
    engine::Label* label = engine::Label::createWithSystemFont("I", "", 40);
    label->setAnchorPoint(Vec2::Zero);
    label->setPosition(Vec2(10, 10));
    show(label);
    // Counts bright pixels over the whole picture, so it compares how much is drawn and does not
    // depend on where.
    auto lit = [](const engine::Image& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y).r > 128 ? 1 : 0;
        return count;
    };
    const int boxes = lit(capture());
    // Set on the shared instance, so it affects the drawing of all labels until it is switched
    // back. It is on just for the one capture.
    engine::TextMetrics::instance().useFontFiles(true);
    const engine::Image exact = capture();
    engine::TextMetrics::instance().useFontFiles(false);
    const Size size = label->getContentSize();
    EXPECT_EQ(size, engine::Size(20, 50)) << "sizes still come from the model";
    EXPECT_GT(lit(exact), 20) << "the fallback face draws the glyph";
    EXPECT_LT(lit(exact), boxes) << "a thin stroke, not the model's box";
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The model's box for one letter at size 40 is 20 x 50. From (10, 10) that is x 10 to
            // 30 and y 10 to 60, and no bright pixel of the real glyph may fall outside it.
            if (at(exact, x, y).r > 128) {
                EXPECT_TRUE(x >= 10 && x < 30 && y >= 10 && y < 60) << x << "," << y;
            }
        }
    }
}

// Words read as words: the glyphs of a line follow the face's own advances, not the model's
// (which spaces narrow letters as wide as any, "Sampl e Pl ayer"); Japanese text has its
// glyphs, not the missing-glyph box.
TEST_F(SoftwareRendererTest, ExactModeSpacesGlyphsByTheFacesOwnAdvances) {
    // The expectations below depend on the metrics of this particular face, so without it the test
    // is skipped and does not fail.
    if (std::string(engine::GlyphCache::fallbackFacePath()).find("mplus") == std::string::npos)
        GTEST_SKIP() << "fonts-mplus is not installed (scripts/deps.sh installs it)";
    const engine::GlyphBitmap* l = engine::GlyphCache::instance().glyph("", U'l', 40);
    ASSERT_NE(l, nullptr);
    // Guards the test itself. The model gives an l at size 40 an advance of 20; if the face's were
    // about the same, the spacing check below would pass whichever of the two was used. The gap of
    // 4 is well above that check's tolerance of 1.5.
    ASSERT_GT(std::abs(l->advance - 20.f), 4.f) << "the face's advance differs from the model's";
    engine::Label* label = engine::Label::createWithSystemFont("ll", "", 40);
    label->setAnchorPoint(Vec2::Zero);
    label->setPosition(Vec2(2, 10));
    show(label);
    engine::TextMetrics::instance().useFontFiles(true);
    const engine::Image exact = capture();
    // Switched back before the ASSERT lines below, since a failing ASSERT leaves the test at once
    // and would leave the shared setting on for later tests.
    engine::TextMetrics::instance().useFontFiles(false);
    // The left edges of the two strokes, along one row through both.
    std::vector<int> starts;
    const int y = exact.height() - 30;
    // A stroke starts at a lit pixel whose left neighbour is dark, or which lies at the picture's
    // edge. A stroke several pixels wide is therefore counted once.
    for (int x = 0; x < exact.width(); ++x)
        if (at(exact, x, y).r > 128 && (x == 0 || at(exact, x - 1, y).r <= 128)) starts.push_back(x);
    // Must hold before starts[0] and starts[1] are read.
    ASSERT_EQ(starts.size(), 2u);
    // Both letters are the same, so the blank space to the left of the stroke cancels out and the
    // distance between left edges is the advance. The tolerance covers rounding to whole pixels.
    EXPECT_NEAR(starts[1] - starts[0], l->advance, 1.5f);

    const engine::GlyphBitmap* a = engine::GlyphCache::instance().glyph("", U'\u3042', 40);
    // A private-use code point that stands in for a character the face lacks. Its bitmap is the
    // missing-glyph box that the Japanese letter is compared with.
    const engine::GlyphBitmap* none = engine::GlyphCache::instance().glyph("", U'\U0010FFFD', 40);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_GT(a->width, 20);
    EXPECT_NE(a->coverage, none->coverage) << "a real glyph, not the missing-glyph box";
}

}  // namespace
}  // namespace engine_test
