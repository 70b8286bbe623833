// Duel parties: the party's ranks and fighters from server JSON, the fighters' equipment and
// seeds, and the avatar records built for the battle at the run's start level.
#include <gtest/gtest.h>

#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterCharactorModel.h"
#include "model/DuelPartyModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "model/TaneStructModel.h"
#include "model/UserItemModel.h"
#include "tests/model/PlayerMaster.h"
#include "tests/support/JsonHelpers.h"

namespace {

using namespace tovra;

// Follows a duel party from its JSON to the avatars that fight. Creating the party reads ranks and
// fighters and hands the player's own rank to DuelManager; each fighter keeps its equipment and
// allotted points, and getPlayerModel or the party's getLeader builds an avatar from them. The
// avatar's level is not in the JSON but comes from DungeonManager's start level, so the fixture
// sets that, along with the master tables, before a party is built. Both managers are shared
// between tests.
constexpr int kStartLevel = 5;

class DuelPartyModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        playertest::installPlayerMaster();
        mastertest::installShared("character", R"({
            "11": {"id": 11, "name": "Guard", "face": 4, "left": 2000000, "body": 3000000, "right": 1000100,
                   "accessory1": 4000000, "ability_id": 1, "ability_level": 2}})");
        mastertest::installShared("ability", R"({"1": {"id": 1, "max_level": 3}})");
        // Level 3 starts at 250 experience, so an ability_exp of 250 reaches it exactly, while the
        // character row above has level 2 of its own. The gap lets the guardian test tell which
        // source was used.
        mastertest::installShared("ability_growth", R"({
            "1": {"ability_id": 1, "ability_level": 1, "required_exp": 0},
            "2": {"ability_id": 1, "ability_level": 2, "required_exp": 100},
            "3": {"ability_id": 1, "ability_level": 3, "required_exp": 250}})");
        mastertest::sharedMaster()->initPreloadModels();
        DungeonManager::getInstance()->setStartLevel(kStartLevel);
        // Clears a rank left by an earlier test, so a rank seen later must come from the party
        // under test.
        DuelManager::getInstance()->setMyRank(0);
    }
    void TearDown() override { DungeonManager::getInstance()->setStartLevel(1); }

    static std::shared_ptr<DuelPartyModel> party(const std::string& text) {
        // The local owner keeps the JSON tree alive while create reads it through a raw pointer.
        const auto json = testsupport::parseJson(text);
        return DuelPartyModel::create(json.get());
    }
};

// The status of a guardian levelled to the start level, as a reference.
std::shared_ptr<StatusModel> guardianStatusAtStart() {
    auto reference = PlayerModel::createWithInit();
    // Asks for the total at level 4, the experience that brings a guardian to level 5.
    reference->updateGuardianStatus(PlayerModel::getNextTotalExp(kStartLevel - 1));
    return reference->getBaseStatus();
}

void expectSameStatus(const StatusModel& a, const StatusModel& b) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.getFromIndex(i), b.getFromIndex(i)) << i;
}

TEST_F(DuelPartyModelTest, PartyReadsRanksFightersAndPassesMyRankOn) {
    auto p = party(R"({"rival_user_id": "r1", "rival_rank": 4, "my_rank": 10, "fighters": [
        {"id": 1, "type": 1, "fighter_id": 0, "user_id": "r1", "face_image_name": "preset://face_image/3",
         "attr": {"name": "Rival", "head": 6000001, "body": 3000100, "body_level": 2, "right": 1000300,
                  "right_level": 1, "left": 2000100, "body_plus": {"hp_inc": 3}, "status_plus": {"hp": 2, "luck": 1}}},
        {"id": 2, "type": 2, "fighter_id": 5, "archetype": "11", "attr": {"ability_id": 0}},
        null, {"id": 3}]})");
    EXPECT_EQ(p->getUserId(), "r1");
    EXPECT_EQ(p->getRank(), 4);
    EXPECT_EQ(p->getMyRank(), 10);
    EXPECT_EQ(DuelManager::getInstance()->getMyRank(), 10);
    ASSERT_EQ(p->getFighters().size(), 2u);  // reading stops at the null fighter

    const auto leader = p->getFighters()[0];
    EXPECT_EQ(leader->getName(), "Rival");
    EXPECT_EQ(leader->getLevel(), 0);
    ASSERT_TRUE(leader->getItemHead());
    // The JSON gives the equipment no item ids of its own, so each piece gets its slot number as
    // text: head 0, body 1, right 2, left 3, then the accessories from 4 on.
    EXPECT_EQ(leader->getItemHead()->getUserItemId(), "0");
    EXPECT_EQ(leader->getItemHead()->getMasterItemId(), 6000001);
    EXPECT_EQ(leader->getItemBody()->getUserItemId(), "1");
    EXPECT_EQ(leader->getItemBody()->getLevel(), 2);
    EXPECT_EQ(leader->getItemRight()->getUserItemId(), "2");
    EXPECT_EQ(leader->getItemLeft()->getUserItemId(), "3");
    EXPECT_TRUE(leader->getItemBody()->getIsUserItem());
    EXPECT_FALSE(leader->getItemBody()->getIsLocked());
    EXPECT_EQ(leader->getItemBody()->getObtainedAt(), "0");
    EXPECT_EQ(leader->getItemBody()->getTaneCount("hp_inc"), 3);
    EXPECT_EQ(leader->getStatus()->getHp(), 2);
    EXPECT_EQ(leader->getStatus()->getCoinMul(), 0);

    // The leader's avatar: its face, name and id, its allotted points, the start level.
    auto avatar = p->getLeader();
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->getLevel(), kStartLevel);
    EXPECT_EQ(avatar->getId(), "r1");
    EXPECT_EQ(avatar->getName(), "Rival");
    EXPECT_EQ(avatar->getFaceImageId(), 3);
    // Each hp point is worth 5 on a base of 100, so 2 points give 110; the single luck point adds
    // 1 to a base of 1.
    EXPECT_EQ(avatar->getBaseStatus()->getHp(), 100 + 2 * 5);
    EXPECT_EQ(avatar->getBaseStatus()->getLuck(), 1 + 1);
    // This compares pointers: the avatar shares the fighter's item record, so a change made
    // through one shows in the other.
    EXPECT_EQ(avatar->getBody(), leader->getItemBody());

    // A party whose rank equals the kept one leaves it as it is.
    party(R"({"my_rank": 10})");
    EXPECT_EQ(DuelManager::getInstance()->getMyRank(), 10);
    // The fighters are an object here, not an array, yet the rank is still read and passed on.
    party(R"({"my_rank": 3, "fighters": {"a": 1}})");
    EXPECT_EQ(DuelManager::getInstance()->getMyRank(), 3);
}

TEST_F(DuelPartyModelTest, LeadersWithoutPointsAndOtherFightersGetAGuardiansStatus) {
    // Points that are present but all zero count as none, so the leader gets a guardian's status
    // and not the bare avatar base.
    auto zero = party(R"({"fighters": [{"type": 1, "fighter_id": 0, "attr": {"status_plus": {"hp": 0}}}]})");
    auto avatar = zero->getLeader();
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->getLevel(), kStartLevel);
    expectSameStatus(*avatar->getBaseStatus(), *guardianStatusAtStart());

    // Without "attr" there is no status at all.
    auto bare = party(R"({"fighters": [{"type": 1, "fighter_id": 0}]})");
    expectSameStatus(*bare->getLeader()->getBaseStatus(), *guardianStatusAtStart());

    // Type 1 alone does not make a leader: this avatar has fighter_id 2, so getLeader finds
    // nobody. Its 9 hp points are left out too, and the model built from it matches the plain
    // guardian reference.
    auto noLeader = party(R"({"fighters": [{"type": 1, "fighter_id": 2, "attr": {"status_plus": {"hp": 9}}}]})");
    EXPECT_FALSE(noLeader->getLeader());
    auto follower = noLeader->getFighters()[0]->getPlayerModel();
    expectSameStatus(*follower->getBaseStatus(), *guardianStatusAtStart());
}

TEST_F(DuelPartyModelTest, AccessoriesArePackedIntoTheFirstSlots) {
    // Slots 2 and 5 hold real items; 0 and -1 both mean an empty slot.
    auto p = party(R"({"fighters": [{"type": 1, "fighter_id": 0,
        "attr": {"accessory2": 4000100, "accessory5": 4000200, "accessory3": 0, "accessory6": -1}}]})");
    const auto fighter = p->getFighters()[0];
    EXPECT_FALSE(fighter->getAccessory1());
    // The fighter keeps the original slot numbers, and accessory n has the id n + 3, hence 5 and
    // 8. Only the avatar closes the gaps, moving slots 2 and 5 to its positions 1 and 2, which
    // count from 1.
    EXPECT_EQ(fighter->getAccessory2()->getUserItemId(), "5");
    EXPECT_EQ(fighter->getAccessory5()->getUserItemId(), "8");
    EXPECT_FALSE(fighter->getAccessory6());
    auto avatar = fighter->getPlayerModel();
    EXPECT_EQ(avatar->getAccessoryCount(), 2);
    EXPECT_EQ(avatar->getAccessory(1)->getMasterItemId(), 4000100);
    EXPECT_EQ(avatar->getAccessory(2)->getMasterItemId(), 4000200);
    EXPECT_EQ(avatar->getAccessories().size(), 2u);
}

TEST_F(DuelPartyModelTest, GuardianFightersBuildOnTheirCharacter) {
    auto p = party(R"({"fighters": [
        {"type": 2, "fighter_id": 1, "archetype": "11", "attr": {"name": "G1", "ability_id": 0}},
        {"type": 2, "fighter_id": 2, "archetype": "11", "attr": {"ability_id": 1, "ability_exp": 250}},
        {"type": 2, "fighter_id": 3, "archetype": "11", "attr": {"ability_id": 77, "ability_exp": 250}},
        {"type": 3, "fighter_id": 4, "user_id": "odd", "face_image_name": "preset://face_image/9"}]})");
    const auto fighters = p->getFighters();
    EXPECT_EQ(fighters[0]->getMasterCharacterModel()->getAbilityLevel(), 2);  // the character's own
    // Ability 1 exists, so its experience decides the level: 250 meets the requirement of level 3.
    // An ability_id of 0 or one without a row leaves the character's level 2 in place.
    EXPECT_EQ(fighters[1]->getMasterCharacterModel()->getAbilityLevel(), 3);
    EXPECT_EQ(fighters[2]->getMasterCharacterModel()->getAbilityLevel(), 2);  // no such ability row
    EXPECT_FALSE(fighters[3]->getMasterCharacterModel());

    auto guardian = fighters[0]->getPlayerModel();
    // The name in attr replaces the character's "Guard", while the face 4 checked below is still
    // taken from the character row.
    EXPECT_EQ(guardian->getName(), "G1");
    EXPECT_EQ(guardian->getLevel(), kStartLevel);
    EXPECT_EQ(guardian->getFaceImageId(), 4);
    EXPECT_EQ(guardian->getAccessoryCount(), 0);  // the fighter's accessories replace the character's
    // The character's right hand holds 1000100, but the fighter names none. The getter still
    // returns an item record, whose master id 0 marks the empty hand.
    EXPECT_EQ(guardian->getRightHand()->getMasterItemId(), 0);  // and so does its equipment
    expectSameStatus(*guardian->getBaseStatus(), *guardianStatusAtStart());

    // A fighter that is neither an avatar nor a guardian becomes a default avatar.
    auto odd = fighters[3]->getPlayerModel();
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->getId(), "odd");
    EXPECT_EQ(odd->getLevel(), kStartLevel);
}

}  // namespace
