// Guardian queries of the player-data store: records, worn items through the
// guardian-equipment cache, avatars and their face masks, counts, ingredients, sale prices, the
// allies of a run, and the regular-guardian list kept in the settings.
#include <algorithm>

#include "manager/GuardiansRegularManager.h"
#include "model/GuardianEquipmentsModel.h"
#include "model/GuardianInfoModel.h"
#include "model/PlayerModel.h"
#include "store/UserDefaultKeys.h"
#include "tests/manager/playerdata/PlayerDataFixture.h"

namespace tovra::playerdata {
namespace {

// Checks what the player-data store answers about guardians and how the list of regular guardians
// is kept in step with them. Most tests store whole blocks with applyBlocks and then query the
// store; a later block of the same kind replaces the earlier one. The regular list lives in a
// singleton and in a settings text, and these two can differ: sync brings the list in line with
// the guardians passed in and saves it, while changeRegular touches only the list in memory.
class GuardianQueries : public PlayerData {
protected:
    void installMaster() override {
        // Two abilities are needed so that a guardian can differ from the ingredient target in
        // ability alone.
        mastertest::installShared("ability", R"({"1": {"id": 1, "max_level": 3}, "2": {"id": 2, "max_level": 3}})");
    }
    // Keeps the order of the list, so the callers check sorting as well as content.
    static std::string ids(const std::vector<std::shared_ptr<GuardianInfoModel>>& list) {
        std::string out;
        for (const auto& g : list) out += (out.empty() ? "" : ",") + g->getGuardianId();
        return out;
    }
    static std::string joined(const std::vector<std::string>& list) {
        std::string out;
        for (const auto& s : list) out += (out.empty() ? "" : ",") + s;
        return out;
    }
    static GuardiansRegularManager* regulars() { return GuardiansRegularManager::getInstance(); }
    // The default text tells a key that was never stored from one stored as an empty string.
    static std::string storedRegulars() {
        return UserDefaultManager::getInstance()->getStringForKey(UserDefaultKeys::KEY_GUARDIAN_REGULAR_IDS, "<none>");
    }
};

TEST_F(GuardianQueries, RecordsAndCounts) {
    // A maximum of 22 splits into 20 regular places and 2 in reserve. With three guardians all are
    // regular and the reserve is empty.
    ASSERT_TRUE(applyBlocks({block("user_info", {R"({"max_guardian_count":22})"}),
                             block("user_guardian_infos", {guardian("42"), guardian("7"), guardian("9")})}));
    EXPECT_EQ(m()->getGuardianInfo("42")->getName(), "G42");
    for (const char* none : {"", "0", "99"}) EXPECT_FALSE(m()->getGuardianInfo(none)) << none;
    EXPECT_EQ(m()->getGuardiansInfo(false).size(), 3u);
    EXPECT_EQ(m()->getGuardianCount(), 3);
    EXPECT_EQ(m()->getRegularGuardianCount(), 3);
    EXPECT_EQ(m()->getReserveGuardianCount(), 0);
    EXPECT_EQ(m()->getMaxRegularGuardianCount(), 20);
    EXPECT_EQ(m()->getMaxReserveGuardianCount(), 2);
    EXPECT_FALSE(m()->isOverGuardianPossession());

    std::vector<std::string> many;
    // 23 guardians fill the 20 regular places and leave 3 for a reserve of 2, one more than the
    // maximum of 22.
    for (int i = 1; i <= 23; ++i) many.push_back(guardian(std::to_string(100 + i)));
    ASSERT_TRUE(applyBlocks({block("user_guardian_infos", many)}));  // before the full data: replaces
    EXPECT_EQ(m()->getGuardianCount(), 23);
    EXPECT_EQ(m()->getRegularGuardianCount(), 20);
    EXPECT_EQ(m()->getReserveGuardianCount(), 3);
    EXPECT_TRUE(m()->isOverGuardianPossession());
    ASSERT_TRUE(apply(R"({"user_guardian_infos":null})"));  // null recounts only
    EXPECT_EQ(m()->getGuardianCount(), 23);
}

TEST_F(GuardianQueries, LookupsFollowEveryChangeOfTheBlock) {
    // The guardian index is rebuilt after each stored block, before its tasks reach the main
    // thread, and after the tables are dropped.
    ASSERT_TRUE(applyBlocks({block("user_guardian_infos", {guardian("1"), guardian("2")})}));
    // This lookup succeeds before the change, so a stale index would show up in the checks that
    // follow.
    EXPECT_EQ(m()->getGuardianInfo("1")->getName(), "G1");
    // updateInfos is called directly and the main queue is drained only further down, so the next
    // lookups run while its main-thread tasks are still waiting.
    ASSERT_TRUE(m()->updateInfos("u1", testsupport::parseJson(
        R"({"user_guardian_infos":[{"operation":"update","data":{"id":"i1","guardian_id":"5","name":"Moved"}},
                                   {"operation":"delete","data":{"id":"i2"}},
                                   {"operation":"update","data":{"id":"i3","guardian_id":"3","name":"New"}}]})")));
    // Records are stored by their own id, not by guardian id: i1 now carries guardian 5, so
    // guardian 1 must no longer be found.
    EXPECT_FALSE(m()->getGuardianInfo("1"));
    EXPECT_EQ(m()->getGuardianInfo("5")->getName(), "Moved");
    EXPECT_FALSE(m()->getGuardianInfo("2"));
    EXPECT_EQ(m()->getGuardianInfo("3")->getName(), "New");
    dispatch::testing::drainMain();
    // Two records of one guardian: the first in the store's order answers, as the walk does.
    ASSERT_TRUE(applyBlocks({block("user_guardian_infos", {R"({"id":"a","guardian_id":"7","name":"A"})",
                                                           R"({"id":"b","guardian_id":"7","name":"B"})"})}));
    // The expected name is taken from a walk over the list, because the test does not assume which
    // of the two records the store puts first.
    std::string first;
    for (const auto& g : m()->getGuardiansInfo(false)) {
        if (first.empty() && g->getGuardianId() == "7") first = g->getName();
    }
    EXPECT_EQ(m()->getGuardianInfo("7")->getName(), first);
    m()->reset();
    EXPECT_FALSE(m()->getGuardianInfo("7"));
}

TEST_F(GuardianQueries, WornItemsAvatarsAndSalePrices) {
    // Guardian 1 has two equipment records, guardian 2 none, and guardian 3 one that names an item
    // not in the store. Guardians 4 and 5 share a type and differ in the archetype, which decides
    // the face mask.
    ASSERT_TRUE(applyBlocks(
        {block("user_guardian_infos",
               {guardian("1"), guardian("2"), guardian("3"), guardian("4", 1, false, R"(,"guardian_type":2,"archetype":"11")"),
                guardian("5", 1, false, R"(,"guardian_type":2,"archetype":"")")}),
         block("user_guardian_equipments",
               {R"({"id":"e1","guardian_id":"1","body":"gi1","accessory2":"gi2"})",
                R"({"id":"e3","guardian_id":"3","body":"missing"})",
                R"({"id":"e1b","guardian_id":"1","body":"gi9"})"}),
         block("user_guardian_items",
               {R"({"id":"gi1","item_id":3000100,"level":3,"guardian_id":"1"})",
                R"({"id":"gi2","item_id":4000000,"level":1,"guardian_id":"1"})",
                R"({"id":"gi9","item_id":1000100,"level":1,"guardian_id":"1"})"})}));
    // Only what the guardian wears is found, and the first equipment record wins.
    ASSERT_TRUE(m()->getGuardianItem("1", "gi1"));
    // Item gi9 names guardian 1 as its owner, but only the second equipment record, e1b, refers to
    // it, so it does not count as worn.
    EXPECT_FALSE(m()->getGuardianItem("1", "gi9"));
    EXPECT_FALSE(m()->getGuardianItem("2", "gi1"));
    EXPECT_EQ(m()->getGuardianBody("1")->getUserItemId(), "gi1");
    EXPECT_EQ(m()->getGuardianAccessory("1", 2)->getUserItemId(), "gi2");
    // Slot numbers start at 1; 0 and 7 give no item instead of reading a neighbouring slot.
    EXPECT_FALSE(m()->getGuardianAccessory("1", 0));
    EXPECT_FALSE(m()->getGuardianAccessory("1", 7));
    EXPECT_FALSE(m()->getGuardianRightHand("2"));  // no equipment record
    EXPECT_EQ(m()->getGuardianItems("2").size(), 3u);  // every guardian item
    EXPECT_EQ(m()->getGuardianItemIds().size(), 3u);
    // The equipment record keeps the item id as stored, even when no such item exists.
    EXPECT_EQ(m()->getGuardianEquipment("3")->getBody(), "missing");

    // Body 3000100 at level 3 sells for 300 (the accessory's master price is 0): ceil(300 x 0.7).
    EXPECT_EQ(m()->getGuardianSellingCoins("1"), 210);
    // A single guardian sells for at least 1 coin.
    EXPECT_EQ(m()->getGuardianSellingCoins("2"), 1);  // nothing worn
    EXPECT_EQ(m()->getGuardianSellingCoins("3"), 1);  // its item is not stored
    // The list form adds up the single prices, 210 + 1, so the minimum applies to each guardian;
    // an empty list gives 0.
    EXPECT_EQ(m()->getGuardianSellingCoins(std::vector<std::string>{"1", "2"}), 211);
    EXPECT_EQ(m()->getGuardianSellingCoins(std::vector<std::string>{}), 0);

    const auto one = m()->getPlayerGuardianModel("1");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->getName(), "G1");
    EXPECT_EQ(one->getId(), "1");
    ASSERT_TRUE(one->getBody());
    EXPECT_EQ(one->getBody()->getUserItemId(), "gi1");
    EXPECT_EQ(one->getAccessory(2)->getUserItemId(), "gi2");
    EXPECT_TRUE(one->getFaceMask());
    EXPECT_FALSE(m()->getPlayerGuardianModel("4")->getFaceMask());  // character 11 shows no mask
    EXPECT_TRUE(m()->getPlayerGuardianModel("5")->getFaceMask());   // kind 2 without an archetype
    EXPECT_FALSE(m()->getPlayerGuardianModel("77"));
    EXPECT_FALSE(m()->getPlayerGuardianModel(""));
    // The list form takes name and face from the caller; a guardian it does not know wears the mask.
    const auto listed = m()->getPlayerGuardianModelForList("77", "Guest", "preset://face_image/3");
    EXPECT_EQ(listed->getName(), "Guest");
    EXPECT_TRUE(listed->getFaceMask());
    const auto record = m()->getGuardianInfo("1");
    EXPECT_EQ(record->getPlayerModel(), record->getPlayerModel());  // built once and kept
}

TEST_F(GuardianQueries, IngredientsExcludeTargetLockedDeckAndOtherAbilities) {
    // Guardian 1 is the target, 3 is locked, 4 has the other ability and 5 will be placed in a
    // deck. Only 2 and the 55 added below can serve.
    std::vector<std::string> records = {guardian("1"), guardian("2"), guardian("3", 1, true), guardian("4", 2),
                                        guardian("5")};
    for (int i = 0; i < 55; ++i) records.push_back(guardian(std::to_string(100 + i)));
    ASSERT_TRUE(applyBlocks({block("user_guardian_infos", records)}));
    // The empty first position must not hide guardian 5 in the second.
    setDecks({{3, {"", "5"}}});
    const auto list = m()->getGuardianIngredients("1");
    // 56 guardians qualify, 2 and 100 to 154, but the list stops at 50.
    EXPECT_EQ(list.size(), 50u);
    for (const auto& g : list) {
        for (const char* excluded : {"1", "3", "4", "5"}) EXPECT_NE(g->getGuardianId(), excluded);
    }
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const auto& g) { return g->getGuardianId() == "2"; }));
    // Without a target record there is no ability to match, so nothing is offered.
    EXPECT_TRUE(m()->getGuardianIngredients("99").empty());
}

TEST_F(GuardianQueries, AlliesOfARunFromTheCurrentDeck) {
    ASSERT_TRUE(applyBlocks({block("user_info", {R"({"current_guardian_deck_id":2})"}),
                             block("user_guardian_infos", {guardian("1"), guardian("2"), guardian("3")})}));
    // Deck 2 is the current one. It has a gap and names guardian 7, who is not owned; deck 1 is
    // there to show that its guardian 3 is not picked.
    setDecks({{2, {"2", "1", "", "7"}}, {1, {"3"}}});
    // Guardian 3 starts as the only regular, so its absence later proves that the list was
    // synchronised.
    regulars()->updateRegulars({m()->getGuardianInfo("3")});
    std::shared_ptr<PlayerModel> a1, a2;
    // The entry for guardian 1 exists beforehand, to show that the call overwrites an old record
    // and does not only add missing ones.
    GuardianRegularModel::Map stamina{{"1", GuardianRegularModel::create()}};
    EXPECT_TRUE(m()->assignAllyGuardians(a1, a2, stamina));
    ASSERT_TRUE(a1 && a2);
    // The allies follow the deck's positions, 2 before 1, while the regular list further down is
    // sorted by id.
    EXPECT_EQ(a1->getId(), "2");
    EXPECT_EQ(a2->getId(), "1");
    // The empty position also leaves an entry, under the empty id.
    ASSERT_TRUE(stamina.count("1") && stamina.count("2") && stamina.count(""));
    EXPECT_EQ(stamina.at("1")->getMaxStamina(), 11);  // replaced by the deck guardian's record
    EXPECT_EQ(stamina.at("2")->getStamina(), 12);
    EXPECT_EQ(joined(regulars()->getRegularIds()), "1,2");  // synchronised with the deck's guardians
    EXPECT_EQ(storedRegulars(), "1,2");

    setDecks({{2, {"2"}}});
    // a2 still holds guardian 1 from the first call; it must be cleared, not left over from the
    // earlier run.
    EXPECT_FALSE(m()->assignAllyGuardians(a1, a2, stamina));  // position 2 is free
    EXPECT_TRUE(a1);
    EXPECT_FALSE(a2);
}

TEST_F(GuardianQueries, RegularListLoadSyncAndSave) {
    UserDefaultManager::getInstance()->setStringForKey(UserDefaultKeys::KEY_GUARDIAN_REGULAR_IDS, "12,3,7");
    ASSERT_TRUE(regulars()->load());
    // The ids are sorted as numbers; as text, 12 would come before 3.
    EXPECT_EQ(joined(regulars()->getRegularIds()), "3,7,12");

    std::vector<std::shared_ptr<GuardianInfoModel>> owned;
    for (const char* id : {"30", "1", "12", "5", "3"}) {
        owned.push_back(GuardianInfoModel::createFromJsonString(std::string(R"({"guardian_id":")") + id + "\"}"));
    }
    // Only guardians both owned and in the loaded list are returned: 7 is not owned, while 30, 1
    // and 5 are not regulars.
    EXPECT_EQ(ids(regulars()->extract(owned, true)), "3,12");
    EXPECT_EQ(ids(owned), "1,3,5,12,30");  // extract sorts the caller's list
    EXPECT_EQ(ids(regulars()->extractReserves(owned)), "");  // not more than 20 guardians
    EXPECT_EQ(ids(regulars()->extractRegulars(owned)), "1,3,5,12,30");
    // Five guardians fit into the 20 places, so all become regulars, the unowned 7 drops out, and
    // the result is written to the settings.
    EXPECT_TRUE(regulars()->sync(owned));
    EXPECT_EQ(storedRegulars(), "1,3,5,12,30");

    std::vector<std::shared_ptr<GuardianInfoModel>> many;
    // Built from 25 down to 1, so the ascending results below come from sorting and not from the
    // input order.
    for (int i = 25; i >= 1; --i) {
        many.push_back(GuardianInfoModel::createFromJsonString(R"({"guardian_id":")" + std::to_string(i) + "\"}"));
    }
    // Both the list in memory and the stored text are emptied; otherwise the five earlier regulars
    // would still be there when sync fills the places.
    regulars()->updateRegulars({});
    UserDefaultManager::getInstance()->setStringForKey(UserDefaultKeys::KEY_GUARDIAN_REGULAR_IDS, "");
    ASSERT_FALSE(regulars()->load());
    // With no regulars to keep, the 20 lowest ids are taken and 21 to 25 stay in reserve.
    regulars()->sync(many);
    EXPECT_EQ(regulars()->getRegularIds().size(), 20u);
    EXPECT_EQ(regulars()->getRegularIds().front(), "1");
    EXPECT_EQ(regulars()->getRegularIds().back(), "20");
    EXPECT_EQ(ids(regulars()->extractReserves(many)), "21,22,23,24,25");

    // Replacing one regular keeps the order and is saved only by the next save.
    regulars()->changeRegular("25", "2");
    EXPECT_EQ(regulars()->getRegularIds().back(), "25");
    EXPECT_EQ(std::count(regulars()->getRegularIds().begin(), regulars()->getRegularIds().end(), "2"), 0);
    // The stored text still begins with 1,2 although 2 has just left the list in memory.
    EXPECT_EQ(storedRegulars().substr(0, 4), "1,2,");
    regulars()->changeRegular("30", "99");  // an absent old id: the list grows
    // The 20 places are not enforced here: 30 is added without anything being removed.
    EXPECT_EQ(regulars()->getRegularIds().size(), 21u);

    // An empty list is not saved: the stored text stays.
    regulars()->updateRegulars({});
    EXPECT_TRUE(regulars()->getRegularIds().empty());
    EXPECT_FALSE(regulars()->save());
    EXPECT_EQ(storedRegulars().substr(0, 4), "1,2,");

    // Junk in the stored text reads as ids that sort as 0 and match no guardian.
    UserDefaultManager::getInstance()->setStringForKey(UserDefaultKeys::KEY_GUARDIAN_REGULAR_IDS, "x,5,,3");
    // Load succeeds because the text is not empty; the junk goes only when sync compares the ids
    // with the owned guardians.
    ASSERT_TRUE(regulars()->load());
    regulars()->sync(owned);
    EXPECT_EQ(storedRegulars(), "1,3,5,12,30");
}

TEST_F(GuardianQueries, RecommendedRegularsAreTheStrongest) {
    std::vector<std::string> records;
    std::vector<std::string> equipments, items;
    for (int i = 1; i <= 22; ++i) {
        const std::string id = std::to_string(i);
        records.push_back(guardian(id));
        // The sword takes two records: the equipment names item w plus the guardian's number, and
        // the item block supplies it. Without the equipment record the guardian would count as
        // unarmed.
        if (i % 2 == 0) {  // the even guardians carry a sword
            equipments.push_back(R"({"id":"e)" + id + R"(","guardian_id":")" + id + R"(","right":"w)" + id + "\"}");
            items.push_back(R"({"id":"w)" + id + R"(","item_id":1000300,"level":1,"guardian_id":")" + id + "\"}");
        }
    }
    ASSERT_TRUE(applyBlocks({block("user_guardian_infos", records), block("user_guardian_equipments", equipments),
                             block("user_guardian_items", items)}));
    auto owned = m()->getGuardiansInfo(true);
    regulars()->updateRecommendRegulars(owned);
    const auto& chosen = regulars()->getRegularIds();
    ASSERT_EQ(chosen.size(), 20u);
    // All 11 armed guardians must be among the 20 chosen. The other 9 places go to unarmed ones,
    // and the test leaves open which two of those 11 are left out.
    for (int i = 2; i <= 22; i += 2) {
        EXPECT_NE(std::find(chosen.begin(), chosen.end(), std::to_string(i)), chosen.end()) << i;
    }
}

}  // namespace
}  // namespace tovra::playerdata
