// Avatars: levels and status points, the battle status from the equipment, the three JSON
// forms, faces, the factories and the equipment slots.
#include <gtest/gtest.h>

#include <climits>

#include "master/MasterCharactorModel.h"
#include "master/MasterFloorStatusLockModel.h"
#include "master/MasterSkillModel.h"
#include "model/PlayerModel.h"
#include "platform/files/Files.h"
#include "tests/model/PlayerMaster.h"

namespace {

using tovra::PlayerModel;
using tovra::UserItemModel;

// Expected values in the order hp, attack, defense, speed, luck. The brace lists in the tests
// depend on this order.
struct Five {
    int hp, attack, defense, speed, luck;
};

// Uses EXPECT rather than ASSERT, so one wrong value does not hide the other four. The label tells
// which case of a loop failed.
void expectStatus(const StatusModel& s, const Five& e, const char* what) {
    EXPECT_EQ(s.getHp(), e.hp) << what;
    EXPECT_EQ(s.getAttack(), e.attack) << what;
    EXPECT_EQ(s.getDefense(), e.defense) << what;
    EXPECT_EQ(s.getSpeed(), e.speed) << what;
    EXPECT_EQ(s.getLuck(), e.luck) << what;
}

// Builds an item from a master row, so masterId should be one that installPlayerMaster provides.
// The id is free text, and several tests compare it to see which item ended up in a slot.
std::shared_ptr<UserItemModel> item(const std::string& id, int masterId, int level = 1, bool userItem = true) {
    return UserItemModel::create(id, masterId, level, userItem, "0", false);
}

// The mask is a decimal number passed as text: "24" is 8 + 16, which locks speed and luck, and
// "31" locks all five values.
std::shared_ptr<tovra::MasterFloorStatusLockModel> lock(const char* bits) {
    return tovra::MasterFloorStatusLockModel::parse({{"status_lock", bits}});
}

// The master store is shared by the whole process, so SetUp installs the rows again before each
// test instead of relying on what an earlier test left there.
class PlayerModelTest : public ::testing::Test {
protected:
    void SetUp() override { playertest::installPlayerMaster(); }
    // An avatar at level 1 with nothing worn, six accessory slots and the base status 100, 10, 10,
    // 5, 1 that the expected numbers below start from.
    static std::shared_ptr<PlayerModel> bare() { return PlayerModel::createWithParams("n", "7", 6); }
};

TEST_F(PlayerModelTest, LevelsFollowTheExpTable) {
    struct Case {
        int exp, level;
    };
    // Level L begins at L * (L - 1) total exp: 2 for level 2, 6 for level 3, 12 for level 4. The
    // last row is the int limit: level 46341 begins at 2147441940, and the next threshold,
    // 2147534622, no longer fits in an int.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {5, 2}, {6, 3}, {11, 3}, {12, 4}, {INT_MAX, 46341}};
    for (const Case& c : cases) EXPECT_EQ(PlayerModel::getLevel(c.exp, 1), c.level) << c.exp;
    // The second argument is a lower bound: 0 exp alone would give level 1, but the result stays
    // at 5.
    EXPECT_EQ(PlayerModel::getLevel(0, 5), 5);
    EXPECT_EQ(PlayerModel::getNextTotalExp(3), 12);
    // 8 is the step from 12 to 20, the totals at which levels 4 and 5 begin.
    EXPECT_EQ(PlayerModel::getNextDiffExp(3), 8);

    auto p = bare();
    p->addExp(12);
    EXPECT_EQ(p->getLevel(), 4);
    EXPECT_EQ(p->getDiffLevel(), 3);
    // Three levels gained at 5 points each make 15. Taking the points also clears the level
    // difference, so they cannot be taken twice.
    EXPECT_EQ(p->popStatusPoint(), 15);
    EXPECT_EQ(p->getDiffLevel(), 0);
    p->addExp(3);
    p->addExp(0);
    EXPECT_EQ(p->getDiffLevel(), 0);  // replaced, not added to

    p->setLevel(5);
    // Losing exp never lowers the level: the current level 5 acts as the lower bound and no level
    // difference is recorded.
    p->addExp(-100);
    EXPECT_EQ(p->getLevel(), 5);
    EXPECT_EQ(p->getDiffLevel(), 0);

    p->setExp(INT_MAX - 5);
    p->addExp(100);  // saturates instead of wrapping
    EXPECT_EQ(p->getExp(), INT_MAX);
    EXPECT_EQ(p->getLevel(), 46341);
}

TEST_F(PlayerModelTest, StatusPointsAutomaticAndUnderLocks) {
    struct Case {
        const char* lock;  // empty: the even spread
        Five base;
    };
    // Exp 6 means level 3, so two levels give 10 points. One point is worth 5 hp, 3 attack, 3
    // defense, 2 speed or 1 luck. Spread evenly, each value gets 2 points: hp 100 + 10, attack 10
    // + 6, speed 5 + 4, luck 1 + 2.
    const Case cases[] = {
        {"", {110, 16, 16, 9, 3}},
        {"24", {120, 19, 19, 5, 1}},  // speed and luck locked: 10 points as 4, 3, 3
        {"31", {100, 10, 10, 5, 1}},  // all locked: nothing added
        {"0", {110, 16, 16, 9, 3}},
    };
    for (const Case& c : cases) {
        auto p = bare();
        p->addExp(6);
        ASSERT_EQ(p->getDiffLevel(), 2);
        // An empty string selects the overload without a lock. It must give the same result as the
        // "0" row, where a lock is passed but no bit is set.
        if (*c.lock) {
            p->addBaseStatusAutomatic(lock(c.lock));
        } else {
            p->addBaseStatusAutomatic();
        }
        expectStatus(*p->getBaseStatus(), c.base, c.lock);
        // The points count as spent even when every value is locked and nothing was added.
        EXPECT_EQ(p->getDiffLevel(), 0) << c.lock;
    }

    auto guardian = bare();
    guardian->updateGuardianStatus(0);
    EXPECT_EQ(guardian->getLevel(), 1);
    expectStatus(*guardian->getBaseStatus(), {100, 10, 10, 5, 1}, "guardian 0");
    // The second call on the same avatar lands on the same numbers as a fresh one with 6 exp.
    guardian->updateGuardianStatus(6);
    EXPECT_EQ(guardian->getLevel(), 3);
    expectStatus(*guardian->getBaseStatus(), {110, 16, 16, 9, 3}, "guardian 6");

    auto owner = bare();
    // The middle argument is the floor, found in avatar_level as level 10. Exp is set to match, 10
    // * 9 = 90, and nine levels give 45 points, 9 for each value: hp 100 + 45, attack 10 + 27,
    // speed 5 + 18.
    owner->updateStatusFromTowerInfo(1, 3, 1);
    EXPECT_EQ(owner->getLevel(), 10);
    EXPECT_EQ(owner->getExp(), 90);
    expectStatus(*owner->getBaseStatus(), {145, 37, 37, 23, 10}, "owner");
    owner->updateStatusFromTowerInfo(1, 99, 1);
    EXPECT_EQ(owner->getLevel(), 1);
}

TEST_F(PlayerModelTest, BattleStatusFromTheEquipment) {
    auto p = bare();
    p->updateStatus();
    expectStatus(*p->getBattleStatus(), {100, 10, 10, 5, 1}, "bare");
    EXPECT_EQ(p->getBattleStatus()->getCoinMul(), 100);
    // A base luck of 0 still gives 1 in battle, so the battle value has a lower limit.
    p->getBaseStatus()->setLuck(0);
    p->updateStatus();
    EXPECT_EQ(p->getBattleStatus()->getLuck(), 1);

    struct Case {
        int right, left, accessory;
        int hp, coin;
    };
    // Increments are added before multipliers: (100 + 20) * 1.1 = 132. In single precision 100 *
    // 1.2 lands just above 120 and is rounded up to 121. With both items the left hand multiplies
    // first, 100 to 150 and then to 180; the other order would not reliably give 180.
    const Case cases[] = {
        {1000100, 0, 0, 132, 100},        // +20 then x110%
        {1000200, 0, 0, 121, 100},        // x120% in single precision
        {1000200, 2000100, 0, 180, 100},  // 150 then 120
        {0, 0, 4000100, 100, 150},        // a coin option
        {0, 0, 4000200, 100, 100},        // an option of another kind
    };
    for (const Case& c : cases) {
        auto q = bare();
        if (c.right) q->setRightHand(item("r", c.right));
        if (c.left) q->setLeftHand(item("l", c.left));
        if (c.accessory) q->setAccessoryAt(1, item("a", c.accessory));
        // Equipping an item does not refresh the battle status by itself in these tests;
        // updateStatus is called once everything is worn.
        q->updateStatus();
        EXPECT_EQ(q->getBattleStatus()->getHp(), c.hp) << c.right << "/" << c.left << "/" << c.accessory;
        EXPECT_EQ(q->getBattleStatus()->getCoinMul(), c.coin) << c.accessory;
    }

    auto shown = bare();
    expectStatus(*shown->getEquipmentMulValue(), {100, 100, 100, 100, 100}, "no equipment");
    shown->setRightHand(item("r", 1000500));
    shown->setLeftHand(item("l", 2000100));
    // 103% of 150% is 154.5, shown as 154: this displayed multiplier drops the fraction, unlike
    // the battle hp above. It is read without a call to updateStatus.
    EXPECT_EQ(shown->getEquipmentMulValue()->getHp(), 154);
    shown->setBody(item("b", 3000100));
    EXPECT_EQ(shown->getEquipmentIncValue()->getHp(), 50);

    // 99999999 is the upper limit for battle hp, so the weapon's +20 and 110% change nothing here.
    auto big = bare();
    big->getBaseStatus()->setHp(99999999);
    big->setRightHand(item("r", 1000100));
    big->updateStatus();
    EXPECT_EQ(big->getBattleStatus()->getHp(), 99999999);
}

TEST_F(PlayerModelTest, StoredFormRoundTrip) {
    auto p = PlayerModel::createWithInit();
    p->setName("Ann");
    p->setId("u1");
    p->addExp(12);
    // The count comes first because setAccessoryAt refuses a slot beyond it.
    p->setAccessoryCount(2);
    p->setAccessoryAt(2, item("a2", 4000100));
    p->setHead(item("h", 1000300));
    p->setFaceImageUrl("preset://face_image/12");
    p->setFaceMask(false);
    p->setMaxHeight(8);
    p->setItemBookCount(3);
    p->setSocialId("s");
    p->setTitleKey(12005);
    p->getBaseStatus()->setAttack(44);
    p->updateStatus();

    const auto back = PlayerModel::createFromJsonString(p->putModelToJsonString());
    ASSERT_NE(back, nullptr);
    // Writing the loaded avatar again must give the same text, which also covers stored fields
    // that have no check of their own below.
    EXPECT_EQ(back->putModelToJsonString(), p->putModelToJsonString());
    EXPECT_EQ(back->getLevel(), 4);
    EXPECT_EQ(back->getDiffLevel(), 3);
    EXPECT_EQ(back->getFaceImageId(), 12);
    EXPECT_FALSE(back->getFaceMask());
    EXPECT_EQ(back->getMaxHeight(), 8);
    EXPECT_EQ(back->getBaseStatus()->getAttack(), 44);
    EXPECT_EQ(back->getAccessory(2)->getUserItemId(), "a2");
    EXPECT_EQ(back->getBattleStatus()->getCoinMul(), 150);
    // The social id and title key were set above but are not part of the stored form, so they come
    // back as defaults.
    EXPECT_EQ(back->getSocialId(), "");
    EXPECT_EQ(back->getTitleKey(), 0);

    // Four accessories for two slots: the surplus is dropped. A slot that holds an array instead
    // of an object loads as empty, and absent fields take defaults, including level 0 rather than
    // 1.
    const auto sparse = PlayerModel::createFromJsonString(
        R"({"slot":2,"equipments":{"accessory1":{"id":"1","item_id":4000000},"accessory2":{"id":"2","item_id":4000000},
            "accessory3":{"id":"3","item_id":4000000},"accessory4":{"id":"4","item_id":4000000},"right":[1]}})");
    EXPECT_EQ(sparse->getAccessories().size(), 2u);
    EXPECT_EQ(sparse->getRightHand(), nullptr);
    EXPECT_TRUE(sparse->getFaceMask());
    EXPECT_EQ(sparse->getClearedUserTowerFloor(), 1);
    EXPECT_EQ(sparse->getLevel(), 0);
    // Unreadable text still gives an avatar with default values, while empty text gives null, so
    // callers have to check for null.
    EXPECT_EQ(PlayerModel::createFromJsonString("not json")->getFaceImageId(), 1);
    EXPECT_EQ(PlayerModel::createFromJsonString(""), nullptr);
}

TEST_F(PlayerModelTest, OtherPlayerFormAndFaces) {
    // Unlike the stored form, this one reads the social id and title key. Level 9 and hp 5000 are
    // ignored in favour of a fresh level 1 status, the item id "server" is replaced by a local
    // one, and the missing shield and armor are filled with the initial ones.
    const auto other = PlayerModel::createOtherFromJsonString(
        R"({"user_id":"u5","name":"Bo","social_id":"s5","title_key":3,"level":9,"status":{"hp":5000},
            "equipments":{"right":{"id":"server","item_id":1000100,"level":1}}})",
        false);
    EXPECT_EQ(other->getId(), "u5");
    EXPECT_EQ(other->getSocialId(), "s5");
    EXPECT_EQ(other->getTitleKey(), 3);
    EXPECT_FALSE(other->getIsRead());
    EXPECT_EQ(other->getLevel(), 1);
    EXPECT_EQ(other->getBaseStatus()->getHp(), 100);
    EXPECT_EQ(other->getRightHand()->getUserItemId(), "2");
    EXPECT_EQ(other->getLeftHand()->getMasterItemId(), PlayerModel::INITIAL_SHIELD_ID);
    EXPECT_EQ(other->getBody()->getMasterItemId(), PlayerModel::INITIAL_ARMOR_ID);
    EXPECT_EQ(other->getBattleStatus()->getHp(), 132);

    struct Case {
        const char* uri;
        int type, preset;
    };
    // Type 1 is a preset and type 2 an image file. Text that yields no preset number falls back to
    // preset 1, and a .png ending is not enough when the text begins with "preset:".
    const Case cases[] = {
        {"preset://face_image/12", 1, 12}, {"me.png", 2, 1}, {"preset://face_image/", 1, 1},
        {"other", 1, 1},                    {"", 1, 1},       {"preset:/x.png", 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerModel::getFaceTypeByUri(c.uri), c.type) << c.uri;
        EXPECT_EQ(PlayerModel::getFacePresetIdByUri(c.uri), c.preset) << c.uri;
    }
    auto p = bare();
    p->setFaceImageUrl("preset://face_image/7");
    p->setFaceImageUrl("upload.png");
    EXPECT_EQ(p->getFaceType(), 2);
    // Switching to an uploaded image keeps the last preset id, 7, next to the new image data.
    EXPECT_EQ(p->getFaceImageId(), 7);
    EXPECT_EQ(p->getFaceImageData(), "upload.png");
}

TEST_F(PlayerModelTest, EquipmentListAndFactories) {
    auto p = bare();
    EXPECT_EQ(p->putModelToSimpleEquipmentsJsonString(), "[]");
    // An item that is not a user item is listed by its master id, so "x" does not appear. User
    // items are listed by their own id, as "u8" is below.
    p->setRightHand(item("x", 1000100, 3, false));
    EXPECT_EQ(p->putModelToSimpleEquipmentsJsonString(),
              R"([{"part":"right","is_user_item":false,"item_id":"1000100","level":3}])");
    p->setLeftHand(item("u8", 2000000));
    p->setAccessoryAt(2, item("u9", 4000000));
    EXPECT_EQ(p->putModelToSimpleEquipmentsJsonString(),
              R"([{"part":"right","is_user_item":false,"item_id":"1000100","level":3},)"
              R"({"part":"left","is_user_item":true,"item_id":"u8","level":1},)"
              R"({"part":"accessory2","is_user_item":true,"item_id":"u9","level":1}])");

    const auto guard = PlayerModel::createFromCharactorModel(tovra::MasterCharactorModel::create(11));
    EXPECT_EQ(guard->getName(), "Guard");
    EXPECT_EQ(guard->getFaceImageId(), 4);
    EXPECT_FALSE(guard->getFaceMask());
    EXPECT_EQ(guard->getAccessoryCount(), 2);
    // The accessories in slots 1 and 3 get ids 5 and 6, so the empty slot between them uses up no
    // number. They are read from the whole collection because the count is 2, and getAccessory
    // gives null past the count.
    EXPECT_EQ(guard->getAccessories().at(1)->getUserItemId(), "5");
    EXPECT_EQ(guard->getAccessories().at(3)->getUserItemId(), "6");
    EXPECT_EQ(guard->getLeftHand()->getUserItemId(), "1");
    EXPECT_EQ(guard->getRightHand()->getUserItemId(), "3");
    EXPECT_EQ(guard->getHead()->getUserItemId(), "empty");
    const auto bareCharacter = PlayerModel::createFromCharactorModel(tovra::MasterCharactorModel::create(12));
    EXPECT_EQ(bareCharacter->getAccessoryCount(), 0);
    EXPECT_EQ(bareCharacter->getRightHand()->getUserItemId(), "empty");

    // The folder is added first because the avatar's name and level come from none of the rows
    // that SetUp installs.
    engine::Files::instance().addSearchPath(TOVRA_RESOURCES_DIR, true);
    const auto sample = PlayerModel::createWithAvatar(2);
    EXPECT_EQ(sample->getName(), "Ember");
    EXPECT_EQ(sample->getId(), "2");
    EXPECT_EQ(sample->getLevel(), 4);
    EXPECT_EQ(sample->getBaseStatus()->getHp(), 115);  // three levels of points
    EXPECT_EQ(sample->getRightHand()->getMasterItemId(), 1000100);
    EXPECT_EQ(sample->getAccessory(1)->getMasterItemId(), PlayerModel::INITIAL_ACCESSORY_ID);
    EXPECT_EQ(sample->getFaceImageData(), "");
}

TEST_F(PlayerModelTest, EquipmentSlotsSkillsAndDiffs) {
    auto p = PlayerModel::createWithParams("n", "1", 1);
    const auto a = item("a", 4000000);
    // The third argument of createWithParams is the accessory count, 1 here. Slots are numbered
    // from 1, so 2 is refused and 0 and -1 read as null.
    EXPECT_FALSE(p->setAccessoryAt(2, a));
    EXPECT_FALSE(p->removeAccessoryAt(2));
    EXPECT_TRUE(p->setAccessoryAt(1, a));
    EXPECT_EQ(p->getAccessory(0), nullptr);
    EXPECT_EQ(p->getAccessory(-1), nullptr);
    EXPECT_TRUE(p->setEquipment(4, 1, a));  // the last slot is reachable
    EXPECT_FALSE(p->setEquipment(4, 2, a));
    EXPECT_FALSE(p->setEquipment(6, 1, a));
    // Lowering the count hides the accessory but does not remove it: the collection still holds
    // one entry.
    p->setAccessoryCount(0);
    EXPECT_EQ(p->getAccessory(1), nullptr);
    EXPECT_EQ(p->getAccessories().size(), 1u);
    p->setAccessoryCount(1);

    auto q = bare();
    q->setRightHand(item("same", 1000100));
    // Seven entries with a single item worn: empty slots are listed too, with "" as their id.
    EXPECT_EQ(q->getAllEquipments().size(), 7u);
    EXPECT_EQ(q->getAllEquipmentIds().at("accessory3"), "");
    // Two items share an id here, and the lookup returns the right hand before the accessory.
    q->setAccessoryAt(2, item("same", 4000000));
    EXPECT_EQ(q->getUserItemByUserId("same"), q->getRightHand());
    EXPECT_EQ(q->getUserItemByUserId("none"), nullptr);
    EXPECT_TRUE(q->isPlayerNaked());
    q->setLeftHand(item("l", 2000000));
    q->setBody(item("b", 3000000));
    EXPECT_FALSE(q->isPlayerNaked());  // no headdress needed
    ASSERT_EQ(q->getSkills().size(), 1u);
    EXPECT_EQ(q->getSkills()[0]->getId(), 7);
    q->setRightHand(item("w", 1000000));
    EXPECT_TRUE(q->getSkills().empty());

    auto d = bare();
    const auto old = item("old", 1000400);
    d->setRightHand(old);
    d->updateStatus();
    const auto diff = d->getDiffMap(item("new", 1000300), old);
    // The new weapon adds 20 attack and drops the old one's coin option (150 -> 100).
    EXPECT_EQ(diff, (std::map<std::string, int>{{"attack", 20}, {"coin", -50}}));
    // Only values that differ get an entry, so swapping in an item of the same master row gives an
    // empty map.
    EXPECT_TRUE(d->getDiffMap(item("twin", 1000400), old).empty());
}

}  // namespace
