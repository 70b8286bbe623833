// The store branches of the cached queries and the switch to their caches. The caches are
// process-wide and stay on after their first refresh, so this program holds one test that
// walks from the first answer (refresh tasks not yet run) to the caches being on.
#include "tests/manager/playerdata/PlayerDataFixture.h"

namespace tovra::playerdata {
namespace {

class CacheBranches : public PlayerData {
protected:
    void SetUp() override {
        // The base fixture's first answer would switch the caches on; this one starts bare.
        openBare();
    }
    static bool applyWithoutRefresh(const std::string& answer) {
        return m()->updateInfos("u1", testsupport::parseJson(answer));
    }
    static std::string ids(const std::vector<std::string>& list) {
        std::string out;
        for (const auto& s : list) out += (out.empty() ? "" : ",") + s;
        return out;
    }
};

TEST_F(CacheBranches, StoreBranchesUntilTheFirstRefreshThenTheCaches) {
    ASSERT_TRUE(applyWithoutRefresh(R"({
        "user_info":[{"operation":"update","data":{"current_equipment_id":1,"accessory_slot_count":1,"max_item_count":1}}],
        "user_items":[{"operation":"update","data":{"id":"9","item_id":1000100,"level":1}},
                      {"operation":"update","data":{"id":"10","item_id":1000100,"level":1}},
                      {"operation":"update","data":{"id":"7","item_id":6000000,"level":1}},
                      {"operation":"update","data":{"id":"4","item_id":4000000,"level":1}}],
        "user_equipments":[{"operation":"update","data":{"equipment_id":1,"right":"9","head":"7","accessory3":"4"}}],
        "user_materials":[{"operation":"update","data":{"item_id":5110000,"quantity":2}}],
        "user_guardian_equipments":[{"operation":"update","data":{"id":"e","guardian_id":"1","body":"g1"}}],
        "user_guardian_items":[{"operation":"update","data":{"id":"g1","item_id":3000100,"level":1,"guardian_id":"1"}},
                               {"operation":"update","data":{"id":"g2","item_id":1000100,"level":1,"guardian_id":"1"}}]})"));
    ASSERT_GT(dispatch::testing::mainPending(), 0u);

    // Store branches: fresh records, headdresses included where the store is read directly.
    EXPECT_EQ(m()->getItemCount(), 0);  // counted only by the item refresh
    EXPECT_FALSE(m()->isOverItemPossession());
    ASSERT_TRUE(m()->getUserItem("7"));
    EXPECT_EQ(m()->getItemIds().size(), 4u);
    EXPECT_EQ(m()->getAllItems().size(), 3u);
    EXPECT_NE(m()->getUserItem("9"), m()->getUserItem("9"));  // built at each call
    EXPECT_TRUE(m()->getUserItem("9")->getIsUserItem() == false);
    ASSERT_TRUE(m()->getRightHand(1));
    EXPECT_TRUE(m()->getRightHand(1)->getIsUserItem());
    ASSERT_TRUE(m()->getAccessory(1, 3));  // above the one unlocked slot, still read
    EXPECT_FALSE(m()->getAccessory(1, 7));
    EXPECT_TRUE(m()->isEquipmentAt("9", 1));
    EXPECT_FALSE(m()->isEquipmentAt("4", 1));  // slot 3 is not unlocked
    EXPECT_EQ(m()->getUserMaterialCount(5110000), 2);
    ASSERT_TRUE(m()->getGuardianItem("1", "g2"));  // not worn, but the guardian's
    EXPECT_FALSE(m()->getGuardianItem("2", "g2"));
    EXPECT_EQ(m()->getGuardianBody("1")->getUserItemId(), "g1");

    dispatch::testing::drainMain();

    // Caches on: shared records, no headdress, ids in byte order, the slot above the unlocked
    // count empty, only worn guardian items.
    EXPECT_EQ(m()->getItemCount(), 2);  // 10 and 4; 9 is in the current preset
    EXPECT_TRUE(m()->isOverItemPossession());
    EXPECT_FALSE(m()->getUserItem("7"));
    EXPECT_EQ(ids(m()->getItemIds()), "10,4,9");
    EXPECT_EQ(m()->getUserItem("9"), m()->getUserItem("9"));
    EXPECT_FALSE(m()->getAccessory(1, 3));
    EXPECT_EQ(m()->getRightHand(1), m()->getRightHand(1));
    EXPECT_FALSE(m()->getGuardianItem("1", "g2"));
    EXPECT_TRUE(m()->getGuardianItem("1", "g1"));

    // A change of the current preset alone does not recount; the next item refresh does.
    ASSERT_TRUE(apply(R"({"user_info":[{"operation":"update","data":{"current_equipment_id":2,"accessory_slot_count":1,
                                                                    "max_item_count":1}}]})"));
    EXPECT_EQ(m()->getItemCount(), 2);
    ASSERT_TRUE(apply(R"({"user_equipments":[{"operation":"update","data":{"equipment_id":1,"right":"9"}}]})"));
    EXPECT_EQ(m()->getItemCount(), 3);

    // init empties the preset slots without switching the cache off.
    m()->init(524288);
    EXPECT_FALSE(m()->getRightHand(1));
}

}  // namespace
}  // namespace tovra::playerdata
