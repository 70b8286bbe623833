// PNG files, the texture cache, declared images and sprites made from them.
#include <gtest/gtest.h>

#include "platform/base/LogRecorder.h"
#include "tests/platform/engine/DrawingFixture.h"

namespace engine_test {
namespace {

using engine::Rgba;

class TextureTest : public DrawingTest {};

TEST_F(TextureTest, WrittenPngReadsBackEqual) {
    // Alpha falls from 255 to 95 across the columns while the colours stay strong: at x = 4 red is
    // 200 with alpha 95. A round trip that dropped alpha or multiplied it into the colours would
    // fail the comparison, and so would swapped axes or a row flip. The products stay at 200 or
    // less, so no cast to a byte wraps.
    const std::string name = writePng("pattern.png", 5, 3, [](int x, int y) {
        return Rgba(uint8_t(x * 50), uint8_t(y * 100), uint8_t(x + y), uint8_t(255 - x * 40));
    });
    const auto image = engine::Image::readPng((root / "package" / name).string());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), 5);
    ASSERT_EQ(image->height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(image->pixel(x, y), Rgba(uint8_t(x * 50), uint8_t(y * 100), uint8_t(x + y), uint8_t(255 - x * 40)));
}

TEST_F(TextureTest, SizeComesFromTheFileAndTheCacheSharesIt) {
    // Unequal sides make a swapped width and height show up in the checks.
    writePng("image/a.png", 60, 120, Rgba::White);
    auto* cache = director()->textureCache();
    engine::Texture* t = cache->load("image/a.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixelsWide(), 60);
    EXPECT_EQ(t->pixelsHigh(), 120);
    EXPECT_EQ(cache->load((root / "package/image/a.png").string()), t) << "keyed by the resolved path";
    engine::Sprite* s = engine::Sprite::create("image/a.png");
    EXPECT_EQ(s->getTexture(), t);
    EXPECT_EQ(s->getContentSize(), engine::Size(60, 120));
    EXPECT_EQ(s->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(TextureTest, BadFilesGiveAnEmptySpriteAndOneWarningNamingThePath) {
    // Bytes of a valid file, from which the broken cases are cut.
    std::string png;
    {
        writePng("good.png", 8, 8, Rgba::Red);
        FILE* f = std::fopen((root / "package/good.png").c_str(), "rb");
        char buf[4096];
        // The length comes from fread, so png.size() is the real file size and the cuts below
        // count from its true end.
        png.assign(buf, std::fread(buf, 1, sizeof buf, f));
        std::fclose(f);
    }
    struct Case {
        const char* name;
        std::string bytes;  // empty name of bytes = no file at all
        // missing.png and empty.png both have no bytes; this flag alone tells an absent file from
        // one of length zero.
        bool create;
    };
    // A PNG ends in a 12-byte IEND chunk, so dropping 20 bytes also cuts into the chunk before it.
    // The first 33 bytes are the 8-byte signature and the 25-byte IHDR chunk: a readable size with
    // no pixels behind it.
    const Case cases[] = {
        {"missing.png", "", false},
        {"empty.png", "", true},
        {"truncated.png", png.substr(0, png.size() - 20), true},
        {"text.png", "this is not a picture", true},
        {"header-only.png", png.substr(0, 33), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.create) writeFile(c.name, c.bytes);
        // A new recorder for each case, started after the file is written, so the count covers
        // just the loading attempts of this path.
        platform::testing::LogRecorder log;
        log.setEcho(false);
        engine::Sprite* s = engine::Sprite::create(c.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getTexture(), nullptr);
        EXPECT_EQ(s->getContentSize(), engine::Size::Zero);
        EXPECT_EQ(log.count(), 1u);
        EXPECT_TRUE(log.contains(c.name));
        // The second attempt fails like the first but adds no warning.
        EXPECT_EQ(engine::Sprite::create(c.name)->getTexture(), nullptr);
        EXPECT_EQ(log.count(), 1u) << "a path is reported once";
        engine::Sprite* plain = engine::Sprite::create();
        // create() hands back a sprite even when loading failed; initWithFile() is where the
        // caller gets the failure as a result.
        EXPECT_FALSE(plain->initWithFile(c.name));
    }
}

TEST_F(TextureTest, DeclaredImagesStandInUntilARealFileExists) {
    engine::testing::declareImage("virtual.png", 30, 40, Rgba(10, 20, 30, 255));
    engine::Sprite* s = engine::Sprite::create("virtual.png");
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_TRUE(s->getTexture()->isDeclared());
    EXPECT_EQ(s->getContentSize(), engine::Size(30, 40));

    writePng("real.png", 6, 7, Rgba::White);
    // Declared after the file was written and with another size, so 6 x 7 below shows that the
    // file wins over the declaration.
    engine::testing::declareImage("real.png", 100, 100);
    engine::Sprite* r = engine::Sprite::create("real.png");
    EXPECT_FALSE(r->getTexture()->isDeclared());
    EXPECT_EQ(r->getContentSize(), engine::Size(6, 7));
}

TEST_F(TextureTest, RemoveUnusedKeepsTexturesStillShown) {
    writePng("kept.png", 4, 4, Rgba::White);
    writePng("dropped.png", 4, 4, Rgba::White);
    auto* cache = director()->textureCache();
    engine::Scene* scene = runScene();
    // The sprite in the scene keeps using this texture, while dropped.png below is loaded with no
    // sprite to show it.
    scene->addChild(engine::Sprite::create("kept.png"));
    cache->load("dropped.png");
    // References waiting in the release pool would count as use, so the pool is emptied before the
    // caches are asked to drop what nobody holds.
    engine::testing::drainReleasePool();
    cache->removeUnused();
    EXPECT_NE(cache->find("kept.png"), nullptr);
    EXPECT_EQ(cache->find("dropped.png"), nullptr);

    auto* frames = director()->frameCache();
    // held keeps its own reference to the frame. The loose frame is left to the frame cache alone
    // once the pool is drained, which is why only that one goes.
    engine::RefPtr<engine::ImageFrame> held(engine::ImageFrame::create(cache->find("kept.png")));
    frames->addFrame("held", held.get());
    frames->addFrame("loose", engine::ImageFrame::create(cache->find("kept.png")));
    engine::testing::drainReleasePool();
    frames->removeUnused();
    EXPECT_EQ(frames->getFrame("held"), held.get());
    EXPECT_EQ(frames->getFrame("loose"), nullptr);

    // Absolute paths are used as they are.
    EXPECT_EQ(engine::Sprite::create((root / "package/kept.png").string())->getTexture(), cache->find("kept.png"));
}

TEST_F(TextureTest, TextureRectsFramesAndFilteringAreShared) {
    writePng("sheet.png", 40, 20, Rgba::White);
    // The right half of the 40 x 20 sheet: the sprite takes its size from the rectangle, not from
    // the texture.
    engine::Sprite* a = engine::Sprite::create("sheet.png", engine::Rect(20, 0, 20, 20));
    engine::Sprite* b = engine::Sprite::create("sheet.png");
    EXPECT_EQ(a->getContentSize(), engine::Size(20, 20));
    a->getTexture()->setSmooth(false);
    EXPECT_FALSE(b->getTexture()->isSmooth()) << "filtering belongs to the texture";

    engine::ImageFrame* frame = engine::ImageFrame::create(a->getTexture(), engine::Rect(0, 0, 10, 5));
    director()->frameCache()->addFrame("small", frame);
    b->setFrame(director()->frameCache()->getFrame("small"));
    EXPECT_EQ(b->getContentSize(), engine::Size(10, 5));
    EXPECT_TRUE(b->isFrameDisplayed(frame));
    b->setFlippedX(true);
    EXPECT_EQ(b->getContentSize(), engine::Size(10, 5)) << "flips mirror the drawing only";

    // A failed change does not leave the old picture in place: texture and size are both cleared.
    b->setTexture("nothing-here.png");
    EXPECT_EQ(b->getTexture(), nullptr);
    EXPECT_EQ(b->getContentSize(), engine::Size::Zero);
}

}  // namespace
}  // namespace engine_test
