// The user-data download against the loopback game server: a full answer of every block
// replaces the tables, later answers change what they name, and the block digests (checked
// against a computation of the test's own) go out only for data of the running version.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/kivo/AuthFactory.h"
#include "manager/UserDataManager.h"
#include "model/VisitorSummaryModel.h"
#include "net/HttpHeaderUtil.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/Dispatch.h"
#include "model/DecorationModel.h"
#include "model/GuardianInfoModel.h"
#include "model/PlayerModel.h"
#include "Classes/Util/RequestParam.h"
#include "platform/gameserver/GameServerFixture.h"
#include "platform/gameserver/HomePlayerBooks.h"
#include "platform/gameserver/LocalRunServer.h"
#include "platform/gameserver/UserDataAnswer.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "master/sample/SampleMasterData.h"
#include "platform/gameserver/ServedMasterRows.h"
#include "tests/support/TempDir.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

using platform::testing::UserDataAnswer;
using Server = platform::testing::GameServerFixture;
using testsupport::parseJson;


// MD5 hex of the compact, key-sorted dump of an object of records, computed here.
std::string expectedDigest(const std::string& recordsJson) {
    auto records = parseJson(recordsJson);
    char* text = json_dumps(records.get(), JSON_COMPACT | JSON_SORT_KEYS);
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text, std::strlen(text), md, &length, EVP_md5(), nullptr);
    std::free(text);
    std::string hex;
    char byte[3];
    for (unsigned int i = 0; i < length; ++i) {
        const unsigned char c = md[i];
        std::snprintf(byte, sizeof byte, "%02x", c);
        hex += byte;
    }
    return hex;
}

class UserDataDownload : public ::testing::Test {
protected:
    void SetUp() override {
        testing::useUserDataFolder();
        HttpHeaderUtil::setValues("2.1.0", "210", "14", "agent", "key");
        UserDefaultManager::getInstance()->reset();
        ASSERT_TRUE(server.start()) << server.lastError();
        ServerSettings::setBaseUrl(server.baseUrl());
        ServerSettings::setCaFile(server.caFile());
        vek::AuthFactory::useProvider("KIVO");
        vek::AuthFactory::getFactory()->getAuthProvider();
        m()->init(524288);
        m()->reset();
        m()->setUid("u1");
    }
    void TearDown() override {
        dispatch::testing::settle();
        server.stop();
        ServerSettings::clear();
        HttpHeaderUtil::setValues("", "", "", "", "");
    }
    static UserDataManager* m() { return UserDataManager::getInstance(); }

    // One sign-in's "user_data" round trip answered with `answer` (the store set up first, as
    // the title screen does); the status the caller got.
    int download(const std::string& answer) {
        m()->init(524288);
        server.queueAnswer("user_data", Server::Answer::json(answer));
        int status = 99;
        m()->requestUserData([&](int s, std::shared_ptr<json_t>) { status = s; }, "social-1", true, false, 1);
        dispatch::testing::settle();
        return status;
    }
    // The digest members of the last request's body.
    std::vector<std::string> sentDigests() {
        std::vector<std::string> names;
        auto body = parseJson(server.requests().back().body);
        const char* key;
        json_t* value;
        json_object_foreach(body.get(), key, value) {
            const std::string name = key;
            if (name.size() > 7 && name.compare(name.size() - 7, 7, "_digest") == 0) names.push_back(name);
        }
        return names;
    }

    Server server;
};

TEST_F(UserDataDownload, AFullAnswerReplacesEveryTableAndLaterOnesChangeWhatTheyName) {
    ASSERT_TRUE(m()->insertOrUpdateAndResize("user_items", "99", parseJson("{\"id\":99}")));
    ASSERT_EQ(download(UserDataAnswer::make({})), 0);
    EXPECT_TRUE(m()->getHasFullUserData());
    EXPECT_EQ(m()->findIdentifiersByType("user_items"), (std::vector<std::string>{"1", "2"}));
    for (const auto& block : UserDataAnswer::multiRecordBlocks()) {
        EXPECT_EQ(m()->getNumberOfIdentifier(block), 2) << block;
    }
    EXPECT_EQ(m()->getCoins(), 100);  // the wallet task ran before the callback
    const auto body = parseJson(server.requests().back().body);
    EXPECT_EQ(testsupport::dumpJson(json_object_get(body.get(), "social_id")), "\"social-1\"");
    EXPECT_EQ(testsupport::dumpJson(json_object_get(body.get(), "force_login")), "1");
    EXPECT_TRUE(sentDigests().empty());  // nothing stored for this version before

    // Now an action's blocks only change what they name; an empty block removes nothing.
    server.queueAnswer("item/sell", Server::Answer::blocks({{"user_items", "[{\"operation\":\"update\",\"data\":"
                                                                           "{\"id\":2,\"level\":9}}]"},
                                                          {"user_tower_visits", "[]"}}));
    int status = 99;
    m()->requestGameServerAsync("item/sell", 1, nullptr, [&](int s, std::shared_ptr<json_t>) { status = s; }, false,
                                false);
    dispatch::testing::settle();
    ASSERT_EQ(status, 0);
    EXPECT_EQ(m()->findIdentifiersByType("user_items"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(testsupport::dumpJson(m()->findByIdentifier("user_items", "2")), "{\"id\":2,\"level\":9}");
    EXPECT_EQ(m()->getNumberOfIdentifier("user_tower_visits"), 2);
}

// The local server's sample player with coins in its barrel: the summary block carries them
// under the key the client reads, so the barrel shows them.
TEST_F(UserDataDownload, TheSamplePlayersBarrelCoinsReachTheVisitorSummary) {
    UserDataAnswer::Options player;
    player.visitorCoins = 40;
    ASSERT_EQ(download(UserDataAnswer::make(player)), 0);
    dispatch::testing::settle();
    const auto summary = m()->getVisitorSummary();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->getGetCoins(), 40);
}

TEST_F(UserDataDownload, DigestsMatchAnIndependentComputationAndFollowTheVersion) {
    UserDataAnswer::Options first;
    first.omit = {"user_bookmarks"};
    ASSERT_EQ(download(UserDataAnswer::make(first)), 0);
    EXPECT_EQ(m()->getBlockDigest("user_items"),
              expectedDigest("{\"1\":{\"id\":1,\"item_id\":1001,\"level\":1},\"2\":{\"id\":2,\"item_id\":1002,\"level\":1}}"));
    EXPECT_EQ(m()->getBlockDigest("user_towers"),
              expectedDigest("{\"1_1\":{\"type\":1,\"tower_id\":1},\"1_2\":{\"tower_id\":2,\"type\":1}}"));
    EXPECT_EQ(m()->getBlockDigest("user_bookmarks"), "");

    // Same version as the stored data: one digest per listed block, the empty one as "".
    UserDataAnswer::Options again;
    again.omit = {"user_items"};  // a matching digest: the server leaves the block out
    again.recordsOf["user_towers"] = 1;
    ASSERT_EQ(download(UserDataAnswer::make(again)), 0);
    std::vector<std::string> expected;
    for (const auto& block : UserDataManager::DIGEST_AVAILABLE_BLOCKS) expected.push_back(block + "_digest");
    auto sent = sentDigests();
    std::sort(sent.begin(), sent.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sent, expected);
    const auto body = parseJson(server.requests().back().body);
    EXPECT_EQ(testsupport::dumpJson(json_object_get(body.get(), "user_bookmarks_digest")), "\"\"");
    // While a sign-in's answer is applied every block it holds replaces its table, and a block
    // it leaves out keeps its records.
    EXPECT_EQ(m()->getNumberOfIdentifier("user_towers"), 1);
    EXPECT_EQ(m()->getNumberOfIdentifier("user_items"), 2);

    // After an update of the application the first download sends none, the next ones do.
    HttpHeaderUtil::setValues("2.2.0", "220", "14", "agent", "key");
    ASSERT_EQ(download(UserDataAnswer::make({})), 0);
    EXPECT_TRUE(sentDigests().empty());
    ASSERT_EQ(download(UserDataAnswer::make({})), 0);
    EXPECT_EQ(sentDigests().size(), 11u);
}

TEST_F(UserDataDownload, TwoStoresWithTheSameRecordsInAnotherOrderGiveOneDigest) {
    auto apply = [](const std::string& block) {
        m()->updateInfos("u1", parseJson("{\"user_invitations\":" + block + "}"));
        dispatch::testing::drainMain();
        return m()->getBlockDigest("user_invitations");
    };
    const std::string a = "{\"operation\":\"update\",\"data\":{\"id\":1,\"b\":{\"y\":1,\"x\":2}}}";
    const std::string b = "{\"operation\":\"update\",\"data\":{\"id\":2}}";
    const std::string one = apply("[" + a + "," + b + "]");
    m()->deleteByType("user_invitations");
    EXPECT_EQ(apply("[" + b + "," + a + "]"), one);
}

// The local server's sample player, as its books answer it: the client finds each guardian by
// the guardian id the decks name, and a lock and a release answered from the books change just
// those guardians in the store, which then holds what the books hold.
TEST_F(UserDataDownload, TheSamplePlayersGuardiansAreFoundLockedAndReleasedAsTheBooksHoldThem) {
    platform::testing::LocalRunServer run("", 7);
    platform::testing::HomePlayerBooks books(run, "");
    UserDataAnswer::Options player;
    player.recordsOf["user_guardian_infos"] = 4;
    server.setHandler([&](const Server::Request& request) {
        if (request.action != "user_data") {
            const auto answer = books.answer(request);
            return answer ? *answer : Server::Answer::json("{}");
        }
        json_t* answer = json_loads(UserDataAnswer::make(player).c_str(), 0, nullptr);
        run.patchUserData(answer, "u1");
        books.patchUserData(answer);
        char* text = json_dumps(answer, JSON_COMPACT);
        const std::string body = text;
        std::free(text);
        json_decref(answer);
        return Server::Answer::json(body);
    });
    int status = 99;
    m()->requestUserData([&](int s, std::shared_ptr<json_t>) { status = s; }, "social-1", true, false, 1);
    dispatch::testing::settle();
    ASSERT_EQ(status, 0);
    const auto third = m()->getGuardianInfo("3");
    ASSERT_NE(third, nullptr) << "no guardian found by its guardian id";
    EXPECT_EQ(third->getName(), "Guardian 3");
    EXPECT_EQ(m()->getUserInfo()->getCurrentGuardianDeckId(), 1);

    int locked = 99;
    int released = 99;
    m()->updateGuardianLockAsync("1", true, [&](int s) { locked = s; });
    dispatch::testing::settle();
    m()->sellGuardianAsync("3", 1, [&](int s) { released = s; });
    dispatch::testing::settle();
    ASSERT_EQ(locked, 0);
    ASSERT_EQ(released, 0);
    std::string ids;
    for (const auto& guardian : m()->getGuardiansInfo(false))
        ids += (ids.empty() ? "" : " ") + guardian->getGuardianId() + (guardian->getIsLocked() ? "*" : "");
    EXPECT_EQ(ids, "1* 2 4");
    EXPECT_NE(books.describe().find("; guardians [" + ids + "]; "), std::string::npos) << books.describe();
    EXPECT_EQ(m()->getCoins(), 101);
}

// A guardian's own actions answered from the local server's books reach the client's store as
// the books hold them: the fed guardians are gone and their points joined the ability, the face
// is the preset chosen, and the worn item has the level paid for, the coins paid.
TEST_F(UserDataDownload, AGuardiansEnhancementFaceAndWornItemReachTheStoreAsTheBooksHoldThem) {
    platform::testing::ServedMasterRows rows;
    auto table = [](const char* text) { return json_loads(text, 0, nullptr); };  // put takes the reference
    rows.put("ability", table(R"({"1": {"id": 1, "max_level": 3}})"));
    rows.put("ability_growth", table(R"({"1": {"id": 1, "ability_id": 1, "ability_level": 1, "required_exp": 0, "unite_exp": 10},
        "2": {"id": 2, "ability_id": 1, "ability_level": 2, "required_exp": 100, "unite_exp": 20},
        "3": {"id": 3, "ability_id": 1, "ability_level": 3, "required_exp": 250, "unite_exp": 40}})"));
    rows.put("item", table(R"({"1000001": {"id": 1000001, "max_level": 20, "enhancing_coins": 10}})"));
    platform::testing::LocalRunServer run("", 7);
    platform::testing::HomePlayerBooks books(run, "");
    books.useMasterRows(&rows);
    UserDataAnswer::Options player;
    player.recordsOf["user_guardian_infos"] = 4;
    server.setHandler([&](const Server::Request& request) {
        if (request.action != "user_data") {
            const auto answer = books.answer(request);
            return answer ? *answer : Server::Answer::json("{}");
        }
        json_t* answer = json_loads(UserDataAnswer::make(player).c_str(), 0, nullptr);
        json_t* guardians = json_object_get(answer, "user_guardian_infos");
        json_object_set_new(json_object_get(json_array_get(guardians, 0), "data"), "ability_id", json_integer(1));
        json_object_set_new(json_object_get(json_array_get(guardians, 2), "data"), "ability_exp", json_integer(100));
        json_t* worn = json_object_get(json_array_get(json_object_get(answer, "user_guardian_items"), 0), "data");
        json_object_set_new(worn, "id", json_string("1"));  // as the client reads an item's id
        json_object_set_new(worn, "item_id", json_integer(1000001));
        json_object_set_new(worn, "level", json_integer(1));
        json_object_set_new(worn, "guardian_id", json_string("1"));
        run.patchUserData(answer, "u1");
        books.patchUserData(answer);
        char* text = json_dumps(answer, JSON_COMPACT);
        const std::string body = text;
        std::free(text);
        json_decref(answer);
        return Server::Answer::json(body);
    });
    int status = 99;
    m()->requestUserData([&](int s, std::shared_ptr<json_t>) { status = s; }, "social-1", true, false, 1);
    dispatch::testing::settle();
    ASSERT_EQ(status, 0);

    int fed = 99;
    int faced = 99;
    int raised = 99;
    m()->enhanceGuardianByGuardiansAsync("1", {3, 4}, [&](int s) { fed = s; });
    dispatch::testing::settle();
    m()->changeGuardianFaceAsync(3, "1", [&](int s) { faced = s; });
    dispatch::testing::settle();
    m()->enhanceGuardianItemsAsync("1", {"1"}, 40, 0, 2, [&](int s) { raised = s; });
    dispatch::testing::settle();
    ASSERT_EQ(fed, 0);
    ASSERT_EQ(faced, 0);
    ASSERT_EQ(raised, 0);
    std::string ids;
    for (const auto& guardian : m()->getGuardiansInfo(false)) ids += (ids.empty() ? "" : " ") + guardian->getGuardianId();
    EXPECT_EQ(ids, "1 2");
    const auto first = m()->getGuardianInfo("1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAbilityExp(), 30);  // level 2's 20 points and level 1's 10
    EXPECT_EQ(first->getFaceImageName(), "preset://face_image/3");
    int level = -1;
    for (const auto& item : m()->getGuardianItems("1"))
        if (item->getUserItemId() == "1") level = item->getLevel();
    EXPECT_EQ(level, 2);
    EXPECT_EQ(m()->getCoins(), 60);
    EXPECT_NE(books.describe().find("; guardians [" + ids + "]; "), std::string::npos) << books.describe();
}

TEST_F(UserDataDownload, AFailedDownloadStillEndsTheFullAnswerPhase) {
    server.queueAnswer("user_data", Server::Answer::errorList("20300001"));
    int status = 99;
    m()->requestUserData([&](int s, std::shared_ptr<json_t>) { status = s; }, "s", false, false, 1);
    dispatch::testing::settle();
    EXPECT_EQ(status, 20300001);
    EXPECT_TRUE(m()->getHasFullUserData());
    EXPECT_EQ(UserDefaultManager::getInstance()->getStringForKey(UserDefaultKeys::LAST_APPLICATION_VERSION, ""), "2.1.0");
}

// The bookmarks and a decoration as the local server's books answer them: the client's store
// lists the player bookmarked and drops it again, and holds the decorated floor and the price
// paid for it (the master's 3000 coins: the sample's 100 and 3 gems), as the books do.
TEST_F(UserDataDownload, TheBooksBookmarksAndDecorationReachTheClientsStore) {
    platform::testing::LocalRunServer run("", 7);
    platform::testing::HomePlayerBooks books(run, "");
    platform::testing::ServedMasterRows rows;
    testsupport::TempDir masterDir("tovra-master");
    ASSERT_TRUE(SampleMasterData::write(masterDir.path()));
    ASSERT_GT(rows.readFolder(masterDir.path()), 3);
    run.useMasterRows(&rows);
    books.useMasterRows(&rows);
    server.setHandler([&](const Server::Request& request) {
        if (request.action != "user_data") {
            const auto answer = books.answer(request);
            return answer ? *answer : Server::Answer::json("{}");
        }
        json_t* answer = json_loads(UserDataAnswer::make({}).c_str(), 0, nullptr);
        run.patchUserData(answer, "u1");
        books.patchUserData(answer);
        char* text = json_dumps(answer, JSON_COMPACT);
        const std::string body = text;
        std::free(text);
        json_decref(answer);
        return Server::Answer::json(body);
    });
    int status = 99;
    m()->requestUserData([&](int s, std::shared_ptr<json_t>) { status = s; }, "social-1", true, false, 1);
    dispatch::testing::settle();
    ASSERT_EQ(status, 0);
    auto bookmarked = [&] {
        std::string ids;
        for (const auto& player : m()->getBookmarkPlayers()) ids += (ids.empty() ? "" : " ") + player->getId();
        return ids;
    };
    int added = 99;
    int again = 99;
    m()->addBookmarkUserAsync("p7", [&](int s) { added = s; });
    dispatch::testing::settle();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(bookmarked(), "p7");
    m()->addBookmarkUserAsync("p8", [&](int s) { again = s; });
    dispatch::testing::settle();
    EXPECT_EQ(again, 0);
    int removed = 99;
    m()->removeBookmarkUserAsync("p7", [&](int s) { removed = s; });
    dispatch::testing::settle();
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(bookmarked(), "p8");

    int decorated = 99;
    RequestParamMap parts;
    parts.insert(RequestParam::createInt("floor_block_index", 2));
    parts.insert(RequestParam::createInt("preset_id", 4));
    m()->changeDecorationAsync(100, 3, parts, [&](int s) { decorated = s; });
    dispatch::testing::settle();
    EXPECT_EQ(decorated, 0);
    const auto floor = m()->getDecorationModel(2);
    ASSERT_NE(floor, nullptr) << "the decorated floor is not in the store";
    EXPECT_EQ(floor->getPresetId(), 4);
    EXPECT_EQ(m()->getCoins(), 0);
    EXPECT_EQ(m()->getTotalGems(), 27);
    EXPECT_EQ(books.socialBooks().rfind("bookmarks [p8=4]; decorations [2:preset 4]; ", 0), 0u) << books.socialBooks();
}

}  // namespace
}  // namespace tovra
