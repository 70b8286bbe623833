// The decoration picture of a room of another player's tower through the real image cache and
// the loopback image server: the first visit only fetches it (nothing is hung, not even when
// the answer comes in while the room is still there), a later visit hangs it at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "manager/DungeonManager.h"
#include "manager/ImageCacheManager.h"
#include "manager/UserDataManager.h"
#include "model/DecorationModel.h"
#include "model/RoomModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Image.h"
#include "tests/asset/AssetTestSupport.h"
#include "tests/support/JsonHelpers.h"
#include "view/Picture.h"
#include "view/Room.h"

namespace tovra::testing {
namespace {

// Starts from an empty image cache, a fresh scene and floor 1 of a player's tower. The dungeon
// manager is a shared instance, so its state is saved in SetUp and put back in TearDown, or later
// tests would see it.
class DecorationPictureTest : public AssetTest {
protected:
    void SetUp() override
    {
        AssetTest::SetUp();
        UserDataManager::getInstance()->init(65536);
        // A picture cached by an earlier run would be hung on the first visit and break the test.
        UserDataManager::getInstance()->deleteByType(UserDataManager::BLOCK_IMAGE_CACHE);
        engine::testing::resetDirector();
        scene = engine::Scene::create();
        engine::testing::setRunningScene(scene);
        auto* dungeon = DungeonManager::getInstance();
        saved = {dungeon->getTowerType(), dungeon->getTowerId(), dungeon->getFloorNum(), dungeon->getDecorations()};
        dungeon->setTowerType(TOWER_TYPE_PLAYER);
        dungeon->setTowerId("other-tower-owner");
        dungeon->setFloorNum(1);
    }
    void TearDown() override
    {
        auto* dungeon = DungeonManager::getInstance();
        dungeon->setTowerType(saved.type);
        dungeon->setTowerId(saved.id);
        dungeon->setFloorNum(saved.floor);
        dungeon->setDecorations(saved.decorations);
        engine::testing::resetDirector();
        AssetTest::TearDown();
    }
    // A server image of a w x h picture; returns its key.
    std::string serve(const std::string& segments, int w, int h)
    {
        const std::string file = root + "/picture.png";
        engine::Image image(w, h);
        EXPECT_TRUE(image.writePng(file));
        const std::string body = readFile(file);
        const std::string name = segments + "_" + md5(body) + ".png";
        std::string target = "/images/" + name;
        // Starting at 8 skips the 8 characters of "/images/". In the rest each underscore becomes
        // a slash, so the key deco_p_HASH.png is served at /images/deco/p/HASH.png.
        std::replace(target.begin() + 8, target.end(), '_', '/');
        server.putFile(target, body);
        return name;
    }
    Room* decoRoom()
    {
        auto model = RoomModel::create();
        model->setType(ROOM_TYPE_DECO);
        model->setData(R"({"picture_at": 1})");
        Room* room = Room::create(1, false, false, false, false);
        scene->addChild(room);
        // Setting the model is what asks for the picture: picture_at 1 picks the decoration's
        // picture1.
        room->setModel(model);
        return room;
    }
    static Picture* pictureOf(Room* room)
    {
        // Gives the first Picture among the art's children, or null when none hangs there.
        for (engine::Node* child : room->getArt()->getChildren()) {
            if (auto* picture = dynamic_cast<Picture*>(child)) return picture;
        }
        return nullptr;
    }

    struct Saved {
        TowerType type;
        std::string id;
        int floor;
        std::vector<std::shared_ptr<DecorationModel>> decorations;
    } saved;
    engine::Scene* scene = nullptr;
};

TEST_F(DecorationPictureTest, FirstVisitFetchesLaterVisitHangs)
{
    const std::string name = serve("deco_p", 48, 90);
    // floor_block_index 1 matches the floor number from SetUp, which makes this the current
    // decoration. The parsed JSON is a temporary that lives until create returns, so get() is
    // valid during the call.
    auto decoration = DecorationModel::create(
        testsupport::parseJson(R"({"floor_block_index": 1, "picture1": ")" + name + R"("})").get());
    DungeonManager::getInstance()->setDecorations({decoration});
    ASSERT_EQ(DungeonManager::getInstance()->getCurrentDecoration(), decoration);

    Room* first = decoRoom();
    ASSERT_TRUE(runUntil([&] { return ImageCacheManager::getInstance()->hasCache(name); }));
    // The cache can be filled before late main-thread work has run. Settling and draining first
    // makes the null check below mean that nothing was hung, not that it hadn't happened yet.
    dispatch::testing::settle();
    dispatch::testing::drainMain();
    EXPECT_EQ(pictureOf(first), nullptr) << "fetched for a later visit only";
    first->remove();

    Room* later = decoRoom();
    // No waiting here: the picture must hang during setModel, straight from the cache.
    Picture* picture = pictureOf(later);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->getIsSet());
    EXPECT_EQ(picture->getPosition(), engine::Vec2(384.f, 560.f));
    EXPECT_EQ(picture->getLocalZOrder(), 2);
    // The picture size is 70 x 90 although the served image is 48 x 90.
    EXPECT_EQ(picture->getPictureSize(), engine::Size(70.f, 90.f));

    // Picture 2 of a decoration without one, and other places, hang nothing.
    auto model = RoomModel::create();
    model->setType(ROOM_TYPE_DECO);
    // The decoration has only picture1, so place 2 has no key to look up; addDeco(3) then tries a
    // further place.
    model->setData(R"({"picture_at": 2})");
    Room* none = Room::create(1, false, false, false, false);
    scene->addChild(none);
    none->setModel(model);
    none->addDeco(3);
    EXPECT_EQ(pictureOf(none), nullptr);
}

}  // namespace
}  // namespace tovra::testing
