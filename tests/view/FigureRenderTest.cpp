// A few rendered pixels: the tired tint reaching the body parts, the face cut by its mask, and
// an additive burst over a dark ground.
#include <gtest/gtest.h>

#include "platform/engine/Capture.h"
#include "platform/engine/LayerColor.h"
#include "tests/support/PackagedPictures.h"
#include "tests/view/ViewFixture.h"
#include "view/Avatar.h"
#include "view/DeadEffect.h"

namespace view_test {
namespace {

class FigureRenderTest : public ViewFixture {
protected:
    static engine::Rgba at(const engine::Image& image, int x, int y) { return image.pixel(x, 960 - 1 - y); }
    static void expectNear(const engine::Rgba& got, int r, int g, int b, const char* what) {
        EXPECT_NEAR(got.r, r, 3) << what;
        EXPECT_NEAR(got.g, g, 3) << what;
        EXPECT_NEAR(got.b, b, 3) << what;
    }
};

TEST_F(FigureRenderTest, TiredTintAndTheMaskedFace) {
    // A figure of the test's own body, face and mask alone: the packaged parts it wears (hair,
    // clothes) would cover the pixels read here.
    testsupport::WithoutPictures bodyAndFaceOnly;
    png("image/avatar/common/avatar_body.png", 60, 100);  // white torso
    png("image/avatar/face/f1.png", 40, 40, engine::Rgba(255, 0, 0, 255));
    package->writePng("image/avatar/common/avatar_face_mask.png", 40, 40, [](int x, int) {
        return x < 20 ? engine::Rgba(0, 0, 0, 0) : engine::Rgba(255, 255, 255, 255);
    });
    auto* avatar = tovra::Avatar::create();
    // Anchored at its bottom centre, the 150-wide node puts its parts' origin 75 left of it.
    place(avatar, {395, 200});

    engine::Image image = engine::testing::captureToImage();
    expectNear(at(image, 320, 250), 255, 255, 255, "torso");
    expectNear(at(image, 330, 320), 255, 0, 0, "face inside the mask");
    expectNear(at(image, 310, 320), 0, 0, 0, "face cut away by the mask");

    avatar->setHealth(1);
    image = engine::testing::captureToImage();
    expectNear(at(image, 320, 250), 100, 100, 100, "tired torso");
    expectNear(at(image, 330, 320), 100, 0, 0, "tired face");
    expectNear(at(image, 310, 320), 0, 0, 0, "still cut away");
}

TEST_F(FigureRenderTest, BurstAddsItsLightToADarkGround) {
    png("image/effect/fx3.png", 680, 1020, engine::Rgba(100, 50, 25, 255));
    root->addChild(engine::LayerColor::create(engine::Rgba(50, 50, 50, 255)));
    auto* burst = tovra::DeadEffect::create();
    place(burst, {320, 700});
    burst->play(99, nullptr);
    frames(1);
    const engine::Image image = engine::testing::captureToImage();
    expectNear(at(image, 320, 700), 150, 100, 75, "additive over the ground");
    expectNear(at(image, 320, 300), 50, 50, 50, "the ground elsewhere");
}

}  // namespace
}  // namespace view_test
