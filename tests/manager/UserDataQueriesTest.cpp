// The account, achievement and title queries of the player-data store on a real store fed
// through updateInfos, with the tasks it hands to the main thread drained as in the game, and
// a real master store for achievement and title rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/TitleManager.h"
#include "manager/UserDataManager.h"
#include "platform/dispatch/Dispatch.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

// Answers are written as JSON text in the block form the store takes, parsed, given to updateInfos
// for user u1 and then read back through the store's getters. upd wraps one record as an update
// operation, and achievement builds on it for a frequent kind of record. The fixture's apply joins
// these steps and normally drains the main-thread queue before the checks, because some readers
// change only after a posted refresh. The store and the settings are singletons shared by the
// tests, so SetUp resets them before each one.
std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }

// The reward is a text that itself holds JSON and is put between quotes here, so its inner quotes
// must arrive already escaped. Plain quotes would end the text early and break the whole answer.
// The count goes out as the text "4", which getCount later returns as the number 4.
std::string achievement(int id, int progress, const std::string& reward = "") {
    return upd("{\"achievement_id\":" + std::to_string(id) + ",\"count\":\"4\",\"progress\":" +
               std::to_string(progress) + ",\"reward\":\"" + reward + "\"}");
}

class UserDataQueries : public ::testing::Test {
protected:
    // The folder, settings path and cipher key are set before the settings and the store are
    // touched, so both work in the temporary folder. The uid is the one apply passes to
    // updateInfos. reset keeps the record behind getName, so a name read before a test's first
    // user_info block may stem from an earlier test.
    void SetUp() override {
        // The album numbers run out of step with the ids, so a list sorted by id cannot pass for
        // one sorted by album.
        mastertest::installShared("achievement", R"({
            "1": {"id": 1, "album_id": 5, "visible_in_progress": "true"},
            "2": {"id": 2, "album_id": 9},
            "3": {"id": 3, "album_id": 3, "visible_in_progress": "true"},
            "4": {"id": 4, "album_id": 1, "visible_in_progress": "false"},
            "5": {"id": 5, "album_id": 2, "visible_in_progress": "true", "required_achievement_id": 6},
            "6": {"id": 6, "album_id": 8},
            "7": {"id": 7, "album_id": 4}})");
        mastertest::installShared("title", R"({"12": {"id": 12}, "5": {"id": 5}})");
        mastertest::installShared("title_text", R"({"12": {"id": 12, "name_ja": "Brave"},
                                                    "5": {"id": 5, "name_ja": "Knight"}})");
        testing::useUserDataFolder();
        UserDefaultManager::getInstance()->reset();
        m()->init(524288);
        m()->reset();
        m()->setUid("u1");
    }
    static UserDataManager* m() { return UserDataManager::getInstance(); }
    // Returns what updateInfos reports. With drain false the tasks it posted stay queued, which
    // lets a test look at the store between the write and the refresh.
    static bool apply(const std::string& answer, bool drain = true) {
        const bool ok = m()->updateInfos("u1", testsupport::parseJson(answer));
        if (drain) dispatch::testing::drainMain();
        return ok;
    }
    // Keeps the list's order, so comparing the pairs checks the sorting as well as the content.
    static std::vector<std::pair<int, int>> idsAndProgress(
        const std::vector<std::shared_ptr<AchievementProgressModel>>& list) {
        std::vector<std::pair<int, int>> out;
        for (const auto& a : list) out.emplace_back(a->getId(), a->getProgress());
        return out;
    }
};

TEST_F(UserDataQueries, AccountReadersAndCapacities) {
    EXPECT_EQ(m()->getTowerHeight(), -1);
    EXPECT_EQ(m()->getMaxItemCount(1), -1);
    EXPECT_EQ(m()->getTowerCode(), "");
    EXPECT_EQ(m()->getLastSharedAt(), 0);
    EXPECT_FALSE(m()->shouldShowCoinBarrel());  // a fresh installation
    // The flag says the barrel was read, so clearing it is what makes the barrel show.
    m()->setCoinBarrelReadFlag(false);
    EXPECT_TRUE(m()->shouldShowCoinBarrel());
    m()->setMyTowerVisitLimitTime(77);
    EXPECT_EQ(m()->getMyTowerVisitLimitTime(), 77);

    ASSERT_TRUE(apply(
        "{\"user_info\":[" +
        upd(R"({"name":"Ann","floor_count":4,"max_item_count":200,"last_shared_at":"1700","accessory_slot_count":3,
                "current_equipment_id":2,"max_wallet_coins":900,"title_key":12005,"face_image_name":"me.png"})") +
        "],\"user_achievements\":[" + achievement(1, 3, R"({\"max_item_count\":10})") + "," +
        achievement(2, 3, R"({\"max_item_count\":5,\"max_wallet_coins\":3})") + "," +
        achievement(3, 2, R"({\"max_item_count\":7})") + "," + achievement(4, 3, "not json") + "]}"));
    struct Case {
        int gain, expected;
    };
    // Progress 3 means completed, so achievements 1 and 2 add 10 + 5 = 15. Achievement 3 is at
    // progress 2 and its 7 does not count; 4 is completed, but its reward is not JSON and adds
    // nothing. Gain 1 gives the stored 200, gain 2 gives 200 - 15 = 185, gain 3 gives the 15
    // alone, and an unknown gain gives 0.
    for (const Case& c : {Case{1, 200}, Case{2, 185}, Case{3, 15}, Case{4, 0}}) {
        EXPECT_EQ(m()->getMaxItemCount(c.gain), c.expected) << c.gain;
    }
    EXPECT_EQ(m()->getTowerHeight(), 4);
    EXPECT_EQ(m()->getLastSharedAt(), 1700);
    EXPECT_EQ(m()->getMaxAccessorySlot(), 3);
    EXPECT_EQ(m()->getCurrentEquipmentId(), 2);
    EXPECT_EQ(m()->getMaxWalletCoins(), 900);
    EXPECT_EQ(m()->getTitleKey(), 12005);
    EXPECT_EQ(m()->getFaceImageUrl(), "me.png");
    // Rewards are summed per key: achievement 2 alone carries this one, and the 900 of the account
    // record is not part of it.
    EXPECT_EQ(m()->getCompletedAchievementReward("max_wallet_coins"), 3);

    // The document reader follows the block at once, the record reader once the refresh the
    // block posted to the main thread has run (before the request's completion would).
    ASSERT_TRUE(apply("{\"user_info\":[" + upd(R"({"name":"Bo","floor_count":6})") + "]}", false));
    EXPECT_EQ(m()->getTowerHeight(), 6);
    EXPECT_EQ(m()->getName(), "Ann");
    dispatch::testing::drainMain();
    EXPECT_EQ(m()->getName(), "Bo");
    m()->reset();
    EXPECT_EQ(m()->getTowerHeight(), -1);
    EXPECT_EQ(m()->getName(), "Bo");  // the kept record until the next block
}

TEST_F(UserDataQueries, AchievementListsOrderFilterAndMark) {
    ASSERT_TRUE(apply("{\"user_achievements\":[" + achievement(1, 1) + "," + achievement(2, 2) + "," +
                      achievement(3, 1) + "," + achievement(4, 1) + "," + achievement(5, 1) + "," +
                      achievement(6, 2) + "," + achievement(7, 3) + "," + achievement(99, 2) + "," +
                      achievement(98, 1) + "]}"));
    // Waiting rewards first (a missing master row reads album 0), then by album; 4 is not shown
    // while in progress, 5 waits for 6, 7 is completed, 98 has no row to show it.
    const std::vector<std::pair<int, int>> expected = {{99, 2}, {6, 2}, {2, 2}, {3, 1}, {1, 1}};
    // Progress 2 marks a waiting reward and 1 an achievement under way. By album the first group
    // is 99 (0), 6 (8), 2 (9) and the second 3 (3), 1 (5). Passing true also marks the listed
    // entries as read, which the next two checks rely on.
    EXPECT_EQ(idsAndProgress(m()->getProgressAchievementList(true)), expected);
    for (const auto& a : m()->getProgressAchievementList(false)) EXPECT_FALSE(a->getIsNew()) << a->getId();
    EXPECT_FALSE(m()->isAchievementNew());
    EXPECT_EQ(idsAndProgress(m()->getHaveRewardAchievementList()),
              (std::vector<std::pair<int, int>>{{99, 2}, {6, 2}, {2, 2}}));
    EXPECT_EQ(idsAndProgress(m()->getCompletedAchievementList()), (std::vector<std::pair<int, int>>{{7, 3}}));
    EXPECT_TRUE(m()->hasCompletedAchievement(7));
    EXPECT_FALSE(m()->hasCompletedAchievement(6));
    EXPECT_FALSE(m()->hasCompletedAchievement(1234));

    // Completing 6 reveals 5, still unread: it was never marked while hidden.
    ASSERT_TRUE(apply("{\"user_achievements\":[" + achievement(6, 3) + "]}"));
    EXPECT_TRUE(m()->isAchievementNew());
    const auto list = m()->getProgressAchievementList(false);
    ASSERT_EQ(list.size(), 5u);
    // With 6 completed and gone from the list, 99 and 2 still lead. Among those in progress, 5
    // comes first with album 2, ahead of 3 and 1, hence index 2. The call passed false, so 5 is
    // still new when it is read here.
    EXPECT_EQ(list[2]->getId(), 5);
    EXPECT_TRUE(list[2]->getIsNew());
    EXPECT_EQ(list[2]->getCount(), 4);
}

TEST_F(UserDataQueries, TitlesAndTheirKeys) {
    EXPECT_FALSE(m()->hasTitle());
    ASSERT_TRUE(apply("{\"user_titles\":[" + upd(R"({"title_id":12,"obtained_at":"t"})") + "," +
                      upd(R"({"title_id":404})") + "]}"));
    EXPECT_TRUE(m()->isTitleNew());
    // The returned models show the state from before the call, while the stored titles become
    // read. That is why this list is unread and the next one is read.
    const auto first = m()->getTitles(true);
    ASSERT_EQ(first.size(), 2u);
    for (const auto& t : first) EXPECT_FALSE(t->getIsRead());
    EXPECT_FALSE(m()->isTitleNew());
    for (const auto& t : m()->getTitles(true)) EXPECT_TRUE(t->getIsRead());
    EXPECT_EQ(m()->getTitle(12)->getObtainedAt(), "t");
    EXPECT_NE(m()->getTitle(0), nullptr);  // no master row for 404: id 0
    // Title 5 has a master row but was never given to the player.
    EXPECT_EQ(m()->getTitle(5), nullptr);

    auto* titles = TitleManager::getInstance();
    // The front id takes the thousands and the back id the rest: 12 * 1000 + 5 = 12005.
    EXPECT_EQ(titles->generateKey(12, 5), 12005);
    EXPECT_EQ(titles->getFrontTitleId(12005), 12);
    EXPECT_EQ(titles->getBackTitleId(12005), 5);
    struct Case {
        int key;
        bool gap;
        const char* name;
    };
    // An id of 0 stands for an empty half. The gap is two spaces and is added even between empty
    // halves, so key 0 gives just the gap. Key 5 has no front title and key 12000 no back title.
    const Case cases[] = {{0, true, "  "}, {0, false, ""}, {5, false, "Knight"}, {12000, false, "Brave"},
                          {12005, true, "Brave  Knight"}};
    for (const Case& c : cases) EXPECT_EQ(titles->getName(c.key, c.gap), c.name) << c.key;
}

}  // namespace
}  // namespace tovra
