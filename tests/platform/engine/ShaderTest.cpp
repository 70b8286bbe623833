// Shader programs from source files, their per-sprite states with uniforms, and that a sprite
// with a program is still drawn as the plain sprite.
#include <gtest/gtest.h>

#include "platform/base/LogRecorder.h"
#include "tests/platform/engine/DrawingFixture.h"

namespace engine_test {
namespace {

class ShaderTest : public DrawingTest {};

// Files are asked for by relative name, while the program reports the full path under the package
// folder and keeps both source texts unchanged.
TEST_F(ShaderTest, ProgramKeepsResolvedPathsAndSources) {
    writeFile("shader/mask.vsh", "attribute vec4 a_position;");
    writeFile("shader/mask.fsh", "uniform sampler2D u_mask;");
    engine::ShaderProgram* program = engine::ShaderProgram::createFromFiles("shader/mask.vsh", "shader/mask.fsh");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->vertexPath(), (root / "package" / "shader/mask.vsh").string());
    EXPECT_EQ(program->fragmentPath(), (root / "package" / "shader/mask.fsh").string());
    EXPECT_EQ(program->vertexSource(), "attribute vec4 a_position;");
    EXPECT_EQ(program->fragmentSource(), "uniform sampler2D u_mask;");
}

// Either file being missing or empty yields null and a warning naming the culprit, never a
// half-built program.
TEST_F(ShaderTest, MissingOrEmptySourceGivesNoProgram) {
    writeFile("shader/ok.vsh", "void main() {}");
    writeFile("shader/empty.fsh", "");
    struct Case {
        const char* vsh;
        const char* fsh;
        const char* logged;
    };
    // The second case passes a vertex file as the fragment source; it exists and is not empty, so
    // the missing vertex file is the sole reason to fail.
    const Case cases[] = {
        {"shader/ok.vsh", "shader/none.fsh", "shader/none.fsh"},
        {"shader/none.vsh", "shader/ok.vsh", "shader/none.vsh"},
        {"shader/ok.vsh", "shader/empty.fsh", "empty.fsh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // A new recorder for each case, so a warning from an earlier case cannot satisfy this one.
        platform::testing::LogRecorder log;
        EXPECT_EQ(engine::ShaderProgram::createFromFiles(c.vsh, c.fsh), nullptr);
        EXPECT_TRUE(log.contains(c.logged, "engine"));
    }
    {
        // Asked again, the same missing file gives no program and no second warning.
        platform::testing::LogRecorder log;
        // Relies on the first case above having already asked for this file and used up its one
        // warning.
        EXPECT_EQ(engine::ShaderProgram::createFromFiles("shader/ok.vsh", "shader/none.fsh"), nullptr);
        EXPECT_FALSE(log.contains("shader/none.fsh", "engine"));
    }
    // A null program gives a null state, so the result of a failed createFromFiles can be passed
    // straight on.
    EXPECT_EQ(engine::ShaderState::create(nullptr), nullptr);
}

// One state holds int, float, vector and texture values side by side. Setting a name again
// replaces its value, whatever kind it had before.
TEST_F(ShaderTest, StateHoldsUniformsOfEveryKindAndRetainsTextures) {
    writeFile("shader/a.vsh", "v");
    writeFile("shader/a.fsh", "f");
    engine::RefPtr<engine::ShaderState> state =
        engine::ShaderState::create(engine::ShaderProgram::createFromFiles("shader/a.vsh", "shader/a.fsh"));
    ASSERT_TRUE(state);
    writePng("mask.png", 4, 4, engine::Rgba::White);
    engine::Texture* mask = director()->textureCache()->load("mask.png");
    ASSERT_NE(mask, nullptr);
    // Taken after loading, because others already hold the texture by then; the checks below look
    // at the difference, not at a fixed count.
    const unsigned before = mask->refCount();

    state->setUniform("u_level", 10);
    state->setUniform("u_ratio", 0.5f);
    state->setUniform("u_size", engine::Vec2(64.f, 32.f));
    state->setUniform("u_mask", mask);
    EXPECT_EQ(mask->refCount(), before + 1);
    // std::get throws if another kind is stored, so this also proves that the int was not turned
    // into a float.
    EXPECT_EQ(std::get<int>(*state->uniform("u_level")), 10);
    EXPECT_FLOAT_EQ(std::get<float>(*state->uniform("u_ratio")), 0.5f);
    EXPECT_EQ(std::get<engine::Vec2>(*state->uniform("u_size")), engine::Vec2(64.f, 32.f));
    EXPECT_EQ(state->textureUniform("u_mask"), mask);
    // A name that holds another kind gives null here, just as an unknown name does in uniform().
    EXPECT_EQ(state->textureUniform("u_level"), nullptr);
    EXPECT_EQ(state->uniform("u_other"), nullptr);

    state->setUniform("u_mask", 3);  // replaced, and the texture let go
    EXPECT_EQ(mask->refCount(), before);
    // Still four: u_level, u_ratio, u_size and u_mask, whose entry was overwritten rather than
    // added to.
    EXPECT_EQ(state->uniformCount(), 4u);
}

// The sources are mere placeholder letters, yet the picture comes out in its own red, so the
// captured drawing does not depend on what the program contains.
TEST_F(ShaderTest, SpriteWithAProgramDrawsAsThePlainSprite) {
    writeFile("shader/a.vsh", "v");
    writeFile("shader/a.fsh", "f");
    writePng("red.png", 64, 64, engine::Rgba(255, 0, 0, 255));
    engine::Sprite* sprite = engine::Sprite::create("red.png");
    // The picture then spreads up and right from its position instead of around it, which puts the
    // sampled pixel (32, 32) in the middle of its 64 x 64 area.
    sprite->setAnchorPoint(engine::Vec2::Zero);
    engine::ShaderState* state =
        engine::ShaderState::create(engine::ShaderProgram::createFromFiles("shader/a.vsh", "shader/a.fsh"));
    sprite->setShaderState(state);
    EXPECT_EQ(sprite->getShaderState(), state);
    show(sprite);
    const engine::Image image = engine::testing::captureToImage();
    EXPECT_TRUE(near(image.pixel(32, 32), engine::Rgba(255, 0, 0, 255)));
    // Passing null takes the program off again, and the getter reports null rather than some
    // default state.
    sprite->setShaderState(nullptr);
    EXPECT_EQ(sprite->getShaderState(), nullptr);
}

}  // namespace
}  // namespace engine_test
