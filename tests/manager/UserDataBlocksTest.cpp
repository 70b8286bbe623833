// The player-data store's block updates on a real store (SQLite files in a temporary folder):
// the answer table's order and stops, identifiers, read flags, tickets, the fields handed to
// the main thread, and the rollback of a block whose table could not be written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/tracking/TrackingKivoProfileModel.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/UserDataManager.h"
#include "platform/dispatch/Dispatch.h"
#include "store/ReadCheckBaseDAO.h"
#include "store/SharedJson.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

using testsupport::dumpJson;
using testsupport::parseJson;


std::string op(const std::string& name, const std::string& data) {
    return "{\"operation\":\"" + name + "\",\"data\":" + data + "}";
}
std::string upd(const std::string& data) { return op("update", data); }

class UserDataBlocks : public ::testing::Test {
protected:
    void SetUp() override {
        testing::useUserDataFolder();
        m()->init(524288);
        m()->reset();
        m()->setUid("u1");
    }
    static UserDataManager* m() { return UserDataManager::getInstance(); }
    // Applies an answer as the request queue would, then runs the tasks it handed to main.
    static bool apply(const std::string& answer) {
        const bool ok = m()->updateInfos("u1", parseJson(answer));
        dispatch::testing::drainMain();
        return ok;
    }
    static std::vector<std::string> ids(const std::string& type) { return m()->findIdentifiersByType(type); }
    static bool read(const std::string& type, const std::string& id) {
        return ReadCheckBaseDAO::getIsRead(m()->findByIdentifier(type, id));
    }
    // Marks a stored read-flagged record as seen, as a screen would.
    static void markRead(const std::string& type, const std::string& id) {
        auto stored = m()->findByIdentifier(type, id);
        ASSERT_TRUE(stored);
        m()->updateAndResize(type, id,
                             ReadCheckBaseDAO::encodeDatabaseJson(retainJson(ReadCheckBaseDAO::getJsonValue(stored)), true));
    }
};

TEST_F(UserDataBlocks, IdentifiersKeepTheirTextForms) {
    ASSERT_TRUE(apply("{\"user_towers\":[" + upd("{\"type\":1,\"tower_id\":25}") + "," +
                      upd("{\"type\":5,\"tower_id\":\"1003\"}") + "," + upd("{\"type\":5,\"tower_id\":1003,\"v\":2}") +
                      "],\"user_items\":[" + upd("{\"id\":7}") + "," + upd("{\"id\":\"8\"}") + "," +
                      upd("{\"id\":true}") + ",\"junk\"," + op("rename", "{\"id\":9}") + "," +
                      "{\"operation\":\"update\",\"data\":[1]}]}"));
    EXPECT_EQ(ids("user_towers"), (std::vector<std::string>{"1_25", "5_1003"}));
    EXPECT_EQ(dumpJson(m()->findByIdentifier("user_towers", "5_1003")), "{\"tower_id\":1003,\"type\":5,\"v\":2}");
    // A key of another JSON type gives no identifier, so that record is left out.
    EXPECT_EQ(ids("user_items"), (std::vector<std::string>{"7", "8"}));
    // An integer 7 in a delete removes the record stored as "7"; a delete of an unknown id
    // changes nothing and the element after it still applies.
    ASSERT_TRUE(apply("{\"user_items\":[" + op("delete", "{\"id\":7}") + "," + op("delete", "{\"id\":70}") + "," +
                      upd("{\"id\":9}") + "]}"));
    EXPECT_EQ(ids("user_items"), (std::vector<std::string>{"9"}));  // still a full answer: the table is replaced
}

TEST_F(UserDataBlocks, AWrongBlockStopsTheChainWhereItsRowSays) {
    struct Case {
        std::string name;
        std::string answer;
        bool result;
        std::vector<std::string> stored;  // types that hold a record afterwards
    };
    const std::string info = "\"user_info\":[" + upd("{\"name\":\"A\"}") + "]";
    const std::string items = "\"user_items\":[" + upd("{\"id\":1}") + "]";
    const std::string titles = "\"user_titles\":[" + upd("{\"title_id\":3}") + "]";
    const std::vector<Case> cases = {
        {"equipments not an array", "{" + info + ",\"user_equipments\":{}," + items + "}", false, {"user_info"}},
        {"prior notices last", "{" + info + "," + items + "," + titles + ",\"prior_notices\":{}}", false,
         {"user_info", "user_items", "user_titles"}},
        {"guardians null", "{" + info + ",\"user_guardian_infos\":null," + items + "}", true, {"user_info", "user_items"}},
        {"guardians text", "{\"user_guardian_infos\":\"x\"," + items + "," + titles + "}", false, {"user_items"}},
        {"tickets never stop", "{\"user_tickets\":{}," + titles + "}", true, {"user_titles"}},
        {"environment not an object", "{\"game_environment\":[]," + titles + "}", false, {}},
        {"players not an array", "{" + info + ",\"players\":{}," + titles + "}", false, {"user_info"}},
        {"empty answer object", "{}", true, {}},
    };
    const std::vector<std::string> types = {"user_info", "user_items", "user_titles", "user_guardian_infos"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& type : types) m()->deleteByType(type);
        EXPECT_EQ(apply(c.answer), c.result);
        std::vector<std::string> stored;
        for (const auto& type : types) {
            if (!ids(type).empty()) stored.push_back(type);
        }
        EXPECT_EQ(stored, c.stored);
    }
    EXPECT_FALSE(m()->updateInfos("u1", nullptr));
}

TEST_F(UserDataBlocks, BlocksKeptInMemoryReachTheMainThread) {
    ASSERT_TRUE(apply("{\"user_info\":[" + upd("{\"name\":\"Ann\",\"tower_code\":\"T9\"}") + "],\"user_wallet\":[" +
                      upd("{\"coins\":12,\"ranking_points\":3,\"gacha_points\":\"x\"}") + "],\"gems\":[" +
                      upd("{\"total\":9,\"charged\":4,\"free\":5}") +
                      "],\"mail_category_states\":[{\"category\":2,\"unread_count\":4},{\"category\":9,"
                      "\"unread_count\":1}],\"user_sharing_stone_info\":{\"max\":3,\"available\":3},"
                      "\"user_guardian_infos\":[" +
                      upd("{\"id\":1}") + "," + upd("{\"id\":2}") + "]}"));
    EXPECT_EQ(m()->getCoins(), 12);
    EXPECT_EQ(m()->getRankingPoints(), 3);
    EXPECT_EQ(m()->getGachaPoints(), 0);  // not an integer
    EXPECT_EQ(m()->getTotalGems(), 9);
    EXPECT_EQ(m()->getChargedGems(), 4);
    EXPECT_EQ(m()->getFreeGems(), 5);
    EXPECT_EQ(m()->getMailCategoryState()->getUnreadFriendCount(), 4);
    // The message count counts unread local mails, whatever the server's count.
    EXPECT_EQ(m()->getMailCategoryState()->getUnreadMessageCount(), 0);
    EXPECT_TRUE(m()->getIsPowerStoneShareAvailable());
    EXPECT_EQ(m()->getGuardianCount(), 2);
    ASSERT_TRUE(m()->getUserInfoCache());
    EXPECT_EQ(m()->getUserInfoCache()->getName(), "Ann");
    EXPECT_EQ(m()->getTowerCode(), "T9");

    // An answer with the info but no wallet keeps the wallet.
    ASSERT_TRUE(apply("{\"user_info\":[" + upd("{\"name\":\"Bo\"}") + "],\"user_sharing_stone_info\":{\"max\":4}}"));
    EXPECT_EQ(m()->getCoins(), 12);
    EXPECT_EQ(m()->getName(), "Bo");
    EXPECT_FALSE(m()->getIsPowerStoneShareAvailable());
}

// The analytics profile follows the gems: the counts the block's last update left, the current
// counts for a block with no update, nothing for a block that fails.
TEST_F(UserDataBlocks, AGemsBlockUpdatesTheAnalyticsProfile) {
    auto* tracking = TrackingManager::getInstance();
    tracking->resetForTesting();
    tracking->init("mid-1", false, 0, 0, 0, 1);
    dispatch::testing::drainMain();
    const auto cash = [tracking] {
        const auto profile = tracking->getProfileRecord();
        return profile->get("K_PCASH").asString() + "/" + profile->get("K_FCASH").asString();
    };
    ASSERT_TRUE(apply("{\"gems\":[" + upd("{\"total\":9,\"charged\":4,\"free\":5}") + "," +
                      upd("{\"total\":8,\"charged\":7,\"free\":1}") + "]}"));
    EXPECT_EQ(cash(), "7/1");

    tracking->trackUpdateGem(0, 0);
    dispatch::testing::drainMain();
    ASSERT_TRUE(apply("{\"gems\":[" + op("delete", "{}") + "]}"));
    EXPECT_EQ(cash(), "7/1");

    tracking->trackUpdateGem(0, 0);
    dispatch::testing::drainMain();
    EXPECT_FALSE(apply("{\"gems\":{\"total\":3}}"));
    EXPECT_EQ(cash(), "0/0");
    tracking->resetForTesting();
}

TEST_F(UserDataBlocks, ReadFlagsSurviveUpdatesAsDecided) {
    ASSERT_TRUE(apply("{\"user_monster_books\":[" + upd("{\"monster_id\":1}") + "," + upd("{\"monster_id\":2}") +
                      "],\"user_achievements\":[" + upd("{\"achievement_id\":5,\"progress\":1}") + "," +
                      upd("{\"achievement_id\":6,\"progress\":1}") + "]}"));
    EXPECT_FALSE(read("user_monster_books", "1"));
    EXPECT_EQ(m()->getMonsterBookCount(), 2);
    // Listing with markRead stores them as read; the models keep the flag they were read with.
    const auto books = m()->getMonsterBooksList(true);
    ASSERT_EQ(books.size(), 2u);
    EXPECT_FALSE(books[0]->getIsRead());
    EXPECT_TRUE(read("user_monster_books", "1"));
    markRead("user_achievements", "5");
    markRead("user_achievements", "6");

    ASSERT_TRUE(apply("{\"user_monster_books\":[" + upd("{\"monster_id\":1,\"encountered_at\":\"x\"}") + "," +
                      op("delete", "{\"monster_id\":2}") + "," + upd("{\"monster_id\":2}") +
                      "],\"user_achievements\":[" + upd("{\"achievement_id\":5,\"progress\":1,\"count\":\"3\"}") +
                      "," + upd("{\"achievement_id\":6,\"progress\":2}") + "]}"));
    EXPECT_TRUE(read("user_monster_books", "1"));   // an update keeps what the player saw
    EXPECT_FALSE(read("user_monster_books", "2"));  // deleted and sent again: new
    EXPECT_TRUE(read("user_achievements", "5"));    // progress unchanged
    EXPECT_FALSE(read("user_achievements", "6"));   // progress changed
}

TEST_F(UserDataBlocks, TicketsNotNamedAreKeptEvenInAFullAnswer) {
    ASSERT_TRUE(apply("{\"user_tickets\":[" + upd("{\"id\":\"a\"}") + "," + upd("{\"id\":\"b\"}") + "]}"));
    ASSERT_TRUE(apply("{\"user_tickets\":[" + op("delete", "{\"id\":\"a\"}") + "," + upd("{\"id\":\"c\"}") + "]}"));
    EXPECT_EQ(m()->getUserTicketIds(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(UserDataBlocks, ABlockThatCannotBeStoredLeavesItsTableAsItWas) {
    ASSERT_TRUE(apply("{\"user_items\":[" + upd("{\"id\":1,\"v\":\"old\"}") + "," + upd("{\"id\":2}") + "]}"));
    std::string big = "[";
    for (int i = 3; i < 400; ++i) big += upd("{\"id\":" + std::to_string(i) + ",\"pad\":\"" + std::string(600, 'p') + "\"}") + ",";
    big += upd("{\"id\":1,\"v\":\"new\"}") + "]";
    bool ok = true;
    {
        const testsupport::FileSizeLimit full(std::filesystem::file_size(m()->getDatabasePathForType("user_items")));
        ok = apply("{\"user_items\":" + big + ",\"user_titles\":[" + upd("{\"title_id\":1}") + "]}");
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(ids("user_items"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(dumpJson(m()->findByIdentifier("user_items", "1")), "{\"id\":1,\"v\":\"old\"}");
    EXPECT_TRUE(ids("user_titles").empty());  // the chain stopped at the failed block
}

}  // namespace
}  // namespace tovra
