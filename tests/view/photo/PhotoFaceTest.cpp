// Photo faces of the avatar through its image handler, the real image cache and the loopback
// image server: the grey preset face while a picture loads, only the last request applies, and
// an answer that is not a picture leaves the grey face.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ColorCode.h"
#include "asset/ImageCacheModel.h"
#include "manager/UserDataManager.h"
#include "model/PlayerModel.h"
#include "platform/base/LogRecorder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Image.h"
#include "tests/asset/AssetTestSupport.h"
#include "view/Avatar.h"
#include "view/AvatarFace.h"

namespace tovra::testing {
namespace {

class PhotoFaceTest : public AssetTest {
protected:
    void SetUp() override
    {
        AssetTest::SetUp();
        UserDataManager::getInstance()->init(65536);
        UserDataManager::getInstance()->deleteByType(UserDataManager::BLOCK_IMAGE_CACHE);
        engine::testing::resetDirector();
        scene = engine::Scene::create();
        engine::testing::setRunningScene(scene);
        avatar = Avatar::create();
        scene->addChild(avatar);
    }
    void TearDown() override
    {
        engine::testing::resetDirector();
        AssetTest::TearDown();
    }
    // A server image of a w x h picture (or of other bytes), held until released when asked.
    std::string serve(const std::string& segments, int w, int h, bool held, const std::string& bytes = "")
    {
        std::string body = bytes;
        if (body.empty()) {
            const std::string file = root + "/picture.png";
            engine::Image image(w, h);
            EXPECT_TRUE(image.writePng(file));
            body = readFile(file);
        }
        const std::string name = segments + "_" + md5(body) + ".png";
        std::string target = "/images/" + name;
        std::replace(target.begin() + 8, target.end(), '_', '/');
        server.putFile(target, body);
        if (held) {
            Answer a;
            a.body = body;
            a.contentType = "image/png";
            server.queueFileAnswer(target, Answer::hold(a));
        }
        return name;
    }
    std::shared_ptr<PlayerModel> photoPlayer(const std::string& id, const std::string& image)
    {
        auto player = PlayerModel::createWithParams("P", id, 2);
        player->setFaceImageUrl(image);
        return player;
    }
    engine::Sprite* face() const { return avatar->getFace()->getFaceSprite(); }
    size_t requests() const
    {
        size_t n = 0;
        for (engine::Node* child : avatar->getChildren()) n += child->getTag() == Avatar::TAG_FACE_REQUEST;
        return n;
    }

    engine::Scene* scene = nullptr;
    Avatar* avatar = nullptr;
};

TEST_F(PhotoFaceTest, GreyWhileLoadingThenThePicture)
{
    const std::string image = serve("face_a", 48, 52, true);
    avatar->setModel(photoPlayer("u1", image), false);
    EXPECT_EQ(face()->getColor(), ColorCode::AVATAR_BODY_DISABLE);
    EXPECT_EQ(requests(), 1u);
    ASSERT_TRUE(server.waitForHeld(1));
    server.releaseHeld();
    ASSERT_TRUE(runUntil([&] { return face()->getContentSize() == engine::Size(48, 52); }));
    EXPECT_EQ(face()->getColor(), ColorCode::WHITE);
}

TEST_F(PhotoFaceTest, OnlyTheLastRequestApplies)
{
    const std::string first = serve("face_first", 30, 30, true);
    const std::string second = serve("face_second", 60, 40, true);
    avatar->setModel(photoPlayer("u1", first), false);
    avatar->setModel(photoPlayer("u2", second), false);  // the first player's answer is dropped
    EXPECT_EQ(requests(), 1u) << "the first handler went with its request";
    ASSERT_TRUE(server.waitForHeld(2));
    server.releaseHeld();
    ASSERT_TRUE(runUntil([&] { return face()->getContentSize() == engine::Size(60, 40); }));
    dispatch::testing::settle();
    dispatch::testing::drainMain();
    EXPECT_EQ(face()->getContentSize(), engine::Size(60, 40));

    // A picture asked for by key replaces a pending one the same way.
    const std::string third = serve("face_third", 20, 20, true);
    const std::string fourth = serve("face_fourth", 24, 24, true);
    avatar->changeFaceAsync(third);
    avatar->changeFaceAsync(fourth);
    EXPECT_EQ(requests(), 1u);
    ASSERT_TRUE(server.waitForHeld(2));
    server.releaseHeld();
    ASSERT_TRUE(runUntil([&] { return face()->getContentSize() == engine::Size(24, 24); }));
    dispatch::testing::settle();
    dispatch::testing::drainMain();
    EXPECT_EQ(face()->getContentSize(), engine::Size(24, 24));
}

TEST_F(PhotoFaceTest, AnAnswerThatIsNoPictureKeepsTheGreyFace)
{
    platform::testing::LogRecorder log;
    log.setEcho(false);
    const std::string image = serve("face_broken", 0, 0, false, "these bytes are no picture");
    avatar->setModel(photoPlayer("u1", image), false);
    const engine::Size grey = face()->getContentSize();
    ASSERT_TRUE(runUntil([&] { return log.contains("did not arrive", "Avatar"); }));
    EXPECT_EQ(face()->getColor(), ColorCode::AVATAR_BODY_DISABLE);
    EXPECT_EQ(face()->getContentSize(), grey);

    // A player without a face set has no picture to ask for: grey, without asking.
    log.clear();
    avatar->setModel(PlayerModel::createWithParams("Q", "u2", 2), false);
    EXPECT_EQ(requests(), 0u);
    EXPECT_EQ(face()->getColor(), ColorCode::AVATAR_BODY_DISABLE);
    const auto entries = log.entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.tag == "Avatar"; }), 1);
}

}  // namespace
}  // namespace tovra::testing
