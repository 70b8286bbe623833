// The effect tests: the hit-effect ratio cycle, the effects test's duration steps and row
// choice, and the shader test's programs, uniforms and blend.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "debug/AttackEffectTestState.h"
#include "debug/EffectsTestScene.h"
#include "debug/EffectsTestState.h"
#include "debug/ShaderTestState.h"
#include "debug/StateTestScene.h"
#include "debug/StateTestState.h"
#include "master/MasterEffectModel.h"
#include "master/MasterType.h"
#include "platform/engine/Image.h"
#include "platform/engine/ShaderProgram.h"
#include "platform/engine/ShaderState.h"
#include "platform/engine/Sprite.h"
#include "platform/files/Files.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/TempDir.h"
#include "ui/DefaultLabel.h"
#include "view/AttackEffect.h"
#include "view/CommonEffect.h"

namespace debug_test {
namespace {

// Drives three debug screens through the scene and state stack and checks what they leave in their
// node trees. Each test pushes a scene, lets it settle, casts the top state to the expected type
// and then sends it row or button events. Two tests go in through the menu scene by a row event,
// while the duration test pushes its own scene. Played effects are child nodes of the state, so
// the tests find them by casting the children. The shader test also changes the package root that
// the shared Files object holds, and sets the former one again at its end.
class EffectTestsTest : public DebugFixture {
protected:
    // The ratios come in child order, so a caller can take the last entry as the newest effect.
    // Children of other types fail the cast and are skipped.
    std::vector<float> attackRatios(State* state) const {
        std::vector<float> ratios;
        for (engine::Node* child : state->getChildren())
            if (auto* effect = dynamic_cast<tovra::AttackEffect*>(child)) ratios.push_back(effect->getFastForwardRatio());
        return ratios;
    }
};

TEST_F(EffectTestsTest, AttackEffectRowsCycleTheRatioOneToFiveAndSkillRowsPlayTheirEffect) {
    push(StateTestScene::createScene());
    settle();
    send(StateManager::getInstance()->getCurrent(), 20);
    auto* attack = top<tovra::AttackEffectTestState>();
    ASSERT_NE(attack, nullptr);
    std::vector<float> ratios;  // of each new hit effect, as it is added
    // The row argument runs -1, -2, -3, -1, -2, -3, so three rows are hit twice each. The ratio
    // still climbs 1 to 5 and wraps, which shows that the counter belongs to the state and not to
    // a row.
    for (int i = 0; i < 6; ++i) {
        // Read at once: a hit lasts a few frames, and the one before may end during the tap.
        ASSERT_TRUE(chooseRow(attack, -(i % 3) - 1));
        const auto after = attackRatios(attack);
        // Calling back() on an empty vector is undefined, so the test stops here if no hit effect
        // is left among the children.
        ASSERT_FALSE(after.empty());
        ratios.push_back(after.back());  // the one added last
    }
    EXPECT_EQ(ratios, (std::vector<float>{1, 2, 3, 4, 5, 1}));
    // The getter gives the ratio for the next effect: the sixth one took 1, so 2 is already
    // waiting.
    EXPECT_EQ(attack->getRatio(), 2);

    send(attack, 1);  // skill 1 shows effect 1
    // The count proves that the loop met an effect at all; without it a screen that added none
    // would pass unchecked.
    int common = 0;
    for (engine::Node* child : attack->getChildren()) {
        if (auto* effect = dynamic_cast<tovra::CommonEffect*>(child)) {
            ++common;
            EXPECT_EQ(effect->getModel()->getId(), 1);
            EXPECT_FLOAT_EQ(effect->getPositionX(), 320);
            EXPECT_FLOAT_EQ(effect->getPositionY(), 640 - 10) << "placed at 640, moved down by its row's shift";
        }
    }
    EXPECT_EQ(common, 1);
    send(attack, tovra::AttackEffectTestState::EVENT_CLOSE);
    EXPECT_NE(top<tovra::StateTestState>(), nullptr);
}

TEST_F(EffectTestsTest, DurationStepsGoThroughDoublePrecisionAndARowResetsTheDuration) {
    // The ids leave a gap, so effect 3 is the second row and an id cannot be mistaken for a
    // position. The two durations differ, so a change of row is visible in the duration as well.
    mastertest::installSampleWith(tovra::MASTER_EFFECT, R"({
        "1": {"id": 1, "name": "a", "filename": "fx1", "h": 2, "v": 1, "duration": 0.2},
        "3": {"id": 3, "name": "b", "filename": "fx3", "h": 2, "v": 1, "duration": 0.15}})");
    push(EffectsTestScene::createScene());
    settle();
    auto* effects = top<tovra::EffectsTestState>();
    ASSERT_NE(effects, nullptr);
    // Looks the label up again on each call, so it returns the text shown at that moment.
    auto shown = [effects] {
        return dynamic_cast<tovra::DefaultLabel*>(effects->getChildByTag(tovra::EffectsTestState::TAG_DURATION))->getString();
    };
    ASSERT_EQ(effects->getEffectId(), 1);
    EXPECT_FLOAT_EQ(effects->getDuration(), 0.2f);
    send(effects, tovra::EffectsTestState::EVENT_MINUS);
    // Exact equality holds because of rounding: 0.2f is about 0.20000000298, less 0.1 gives
    // 0.10000000298, and the nearest float to that is 0.1f itself, about 0.10000000149.
    EXPECT_EQ(effects->getDuration(), 0.1f);
    send(effects, tovra::EffectsTestState::EVENT_MINUS);  // 0.1f is above 0.1 in double precision
    // 0.10000000149 less 0.1 leaves about 1.49e-9, which lies between the two bounds and prints as
    // 0.00 with two decimals.
    EXPECT_GT(effects->getDuration(), 1e-9f);
    EXPECT_LT(effects->getDuration(), 2e-9f);
    EXPECT_EQ(shown(), "Duration:0.00");
    const float tiny = effects->getDuration();
    send(effects, tovra::EffectsTestState::EVENT_MINUS);
    EXPECT_EQ(effects->getDuration(), tiny) << "stops there";

    send(effects, 103);  // the row of effect 3
    EXPECT_EQ(effects->getEffectId(), 3);
    EXPECT_FLOAT_EQ(effects->getDuration(), 0.15f);
    send(effects, tovra::EffectsTestState::EVENT_MINUS);
    EXPECT_EQ(shown(), "Duration:0.05");
    // 0.15 less one step is 0.05, which is smaller than a step, so a further minus must leave it
    // exactly as it is.
    const float rest = effects->getDuration();
    send(effects, tovra::EffectsTestState::EVENT_MINUS);
    EXPECT_EQ(effects->getDuration(), rest);
    // Thirty steps of 0.1 on top of 0.05 make 3.05; the text is compared because the float sum
    // gathers small rounding errors.
    for (int i = 0; i < 30; ++i) send(effects, tovra::EffectsTestState::EVENT_PLUS);
    EXPECT_EQ(shown(), "Duration:3.05") << "plus has no upper bound";
    // Effect 3 is already the chosen one, so this shows that picking the same row again still
    // resets the duration.
    send(effects, 103);
    EXPECT_FLOAT_EQ(effects->getDuration(), 0.15f) << "the row resets an adjusted duration";
    EXPECT_EQ(dynamic_cast<tovra::DefaultLabel*>(effects->getChildByTag(tovra::EffectsTestState::TAG_ID))->getString(),
              "Id 3");

    send(effects, tovra::EffectsTestState::EVENT_PLAY);
    tovra::CommonEffect* played = nullptr;
    for (engine::Node* child : effects->getChildren())
        if (auto* effect = dynamic_cast<tovra::CommonEffect*>(child)) played = effect;
    ASSERT_NE(played, nullptr);
    EXPECT_FLOAT_EQ(played->getResetDuration(), 0.15f);
    EXPECT_EQ(played->getPosition(), engine::Vec2(320, 480 - 170));
    // Sixty frames outlast the 0.15 s effect, which must then be gone from the children. The
    // played pointer is not used after this.
    frames(60);
    for (engine::Node* child : effects->getChildren()) EXPECT_EQ(dynamic_cast<tovra::CommonEffect*>(child), nullptr);

    // The depth is read just before the close, so the check needs only the difference: the close
    // takes exactly one scene off the stack.
    const size_t depth = director()->sceneStackDepth();
    send(effects, tovra::EffectsTestState::EVENT_CLOSE);
    EXPECT_EQ(director()->sceneStackDepth(), depth - 1);
}

TEST_F(EffectTestsTest, ShaderTestBindsBothProgramsWithTheirUniformsAndBlend) {
    testsupport::TempDir package("tovra-shaders");
    auto& files = engine::Files::instance();
    const std::string before = files.packageRoot();
    const std::filesystem::path root(package.path());
    // The root is switched before the screen is opened, so that the shader and picture names
    // resolve inside the temporary folder.
    files.setPackageRoot(root.string());
    // The shader sources and pictures, written by the test.
    std::filesystem::create_directories(root / "preload/files/shader");
    // An empty main is enough, since the checks below look at paths, uniforms and blend and never
    // at a drawn picture.
    for (const char* name : {"mosaic.vsh", "mosaic.fsh", "alpha_mask.vsh", "alpha_mask.fsh"})
        std::ofstream(root / "preload/files/shader" / name) << "void main() {}\n";
    // The face is 64 by 48 and not square, so a swapped width and height in u_texSize would be
    // noticed.
    const struct {
        const char* name;
        int w, h;
    } pictures[] = {{"preload/files/image/avatar/face/f10.png", 64, 48},
                    {"preload/files/image/dungeon/common/gate_c_door1.png", 40, 60},
                    {"preload/files/image/dungeon/common/gate_c_mask.png", 40, 60}};
    for (const auto& p : pictures) {
        engine::Image image(p.w, p.h);
        std::filesystem::create_directories((root / p.name).parent_path());
        ASSERT_TRUE(image.writePng((root / p.name).string()));
    }
    push(StateTestScene::createScene());
    settle();
    send(StateManager::getInstance()->getCurrent(), 1);
    auto* shader = top<tovra::ShaderTestState>();
    ASSERT_NE(shader, nullptr);
    auto* face = dynamic_cast<engine::Sprite*>(shader->getChildByTag(tovra::ShaderTestState::TAG_MOSAIC_FACE));
    auto* door = dynamic_cast<engine::Sprite*>(shader->getChildByTag(tovra::ShaderTestState::TAG_MASKED_DOOR));
    ASSERT_TRUE(face && door);
    ASSERT_TRUE(face->getShaderState() && door->getShaderState());
    // Only the tail of the path is searched for, because its beginning depends on the temporary
    // folder.
    EXPECT_NE(face->getShaderState()->program()->vertexPath().find("shader/mosaic.vsh"), std::string::npos);
    EXPECT_NE(door->getShaderState()->program()->fragmentPath().find("shader/alpha_mask.fsh"), std::string::npos);
    const auto* level = face->getShaderState()->uniform("u_mosaicLevel");
    ASSERT_NE(level, nullptr);
    // std::get throws when the variant holds another type, so this line also fixes the level as an
    // int rather than a float.
    EXPECT_EQ(std::get<int>(*level), 10);
    const auto* size = face->getShaderState()->uniform("u_texSize");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(std::get<engine::Vec2>(*size), engine::Vec2(64, 48));
    // Without this check, a missing texture on both sides would compare equal in the next line.
    ASSERT_NE(door->getTexture(), nullptr);
    EXPECT_EQ(door->getShaderState()->textureUniform("u_texture"), door->getTexture());
    ASSERT_NE(door->getShaderState()->textureUniform("u_mask"), nullptr);
    EXPECT_NE(door->getShaderState()->textureUniform("u_mask"), door->getTexture());
    EXPECT_EQ(door->getBlendFunc(), engine::BlendFunc::Normal);
    EXPECT_FLOAT_EQ(door->getScale(), 0.3f);
    tap(engine::Vec2(576, 896));
    EXPECT_NE(top<tovra::StateTestState>(), nullptr);
    // The root is set back while package still exists; its destructor runs later, at the end of
    // the test.
    files.setPackageRoot(before);
}

}  // namespace
}  // namespace debug_test
