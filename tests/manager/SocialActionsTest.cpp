// The social manager's server actions against the loopback game server (exact bodies, the
// values read from the answers, failures) and its friend pages written to the store.
#include <functional>
#include <string>
#include <vector>

#include "app/LoadingState.h"
#include "manager/SocialManager.h"
#include "model/FriendModel.h"
#include "model/StoneSharingContainerModel.h"
#include "model/UserTowerSupportContainerModel.h"
#include "model/UserTowerSupportModel.h"
#include "tests/manager/ActionRowFixture.h"

namespace tovra {
namespace {

class SocialActions : public testing::ActionRowFixture {
protected:
    static SocialManager* social() { return SocialManager::getInstance(); }
};

TEST_F(SocialActions, EachActionSendsItsPathAndBody) {
    struct Row {
        const char* path;
        std::function<void(Done)> call;
        const char* body;
        bool ui;
    };
    const std::vector<std::string> ids = {"s1", "s2"};
    const std::vector<Row> rows = {
        {"social/friend_info/get",
         [&](Done d) { social()->getComebackStatusAsync(ids, [d](int s, std::vector<std::string>) { d(s); }); },
         R"({"social_ids":["s1","s2"]})", true},
        {"social/item/share", [&](Done d) { social()->itemShareAsync(ids, 12, 1700000000, d); },
         R"({"social_ids":["s1","s2"],"sharing_pattern_id":12,"end_time":1700000000})", true},
        {"social/gem/share", [&](Done d) { social()->gemShareAsync(ids, "order-9", "77", d); },
         R"({"order_id":"order-9","social_ids":["s1","s2"],"sharing_gem_pattern_id":"77"})", false},
        {"social/stone/share", [&](Done d) { social()->stoneShareAsync(ids, [d](int s, auto) { d(s); }); },
         R"({"social_ids":["s1","s2"]})", true},
        {"social/stone/shared_list", [&](Done d) { social()->stoneSharedListAsync([d](int s, auto) { d(s); }); },
         R"({})", true},
        {"tower/support/request", [&](Done d) { social()->towerSupportRequest(1, 4, ids, d); },
         R"({"tower_type":1,"floor_block_index":4,"social_ids":["s1","s2"]})", true},
        {"tower/support/list", [&](Done d) { social()->towerSupportList(2, 3, [d](int s, auto) { d(s); }); },
         R"({"tower_type":2,"floor_block_index":3})", true},
    };
    for (const auto& row : rows) expectRow(row.path, row.call, row.body, row.ui);
}

TEST_F(SocialActions, TheComebackFilterKeepsDormantFriendsWithAnIdInReplyOrder) {
    server.queueAnswer("social/friend_info/get",
                       Answer::json(R"({"friend_infos":[{"social_id":"b","is_dormant":true},
                           {"social_id":"a","is_dormant":false},{"social_id":"","is_dormant":true},
                           {"social_id":"c"},"odd",{"social_id":"d","is_dormant":1},
                           {"social_id":"e","is_dormant":true}]})"));
    std::vector<std::string> got = {"unset"};
    social()->getComebackStatusAsync({"a", "b"}, [&](int status, std::vector<std::string> idsBack) {
        EXPECT_EQ(status, 0);
        got = std::move(idsBack);
    });
    pump([&] { return got.empty() || got[0] != "unset"; });
    EXPECT_EQ(got, (std::vector<std::string>{"b", "e"}));

    server.queueAnswer("social/friend_info/get", Answer::json(R"({"friend_infos":{"social_id":"x"}})"));
    got = {"unset"};
    social()->getComebackStatusAsync({"a"}, [&](int, std::vector<std::string> idsBack) { got = std::move(idsBack); });
    pump([&] { return got.empty() || got[0] != "unset"; });
    EXPECT_TRUE(got.empty());
}

TEST_F(SocialActions, RepliesBecomeModelsAndFailuresGiveNone) {
    server.queueAnswer("social/stone/shared_list",
                       Answer::json(R"({"last_shared_at":"1700000000","recipients":["f1","f2"],"is_comeback":true})"));
    int calls = 0;
    std::shared_ptr<StoneSharingContainerModel> stones;
    social()->stoneSharedListAsync([&](int status, auto model) {
        ++calls;
        EXPECT_EQ(status, 0);
        stones = model;
    });
    pump([&] { return calls > 0; });
    ASSERT_NE(stones, nullptr);
    EXPECT_EQ(stones->getRecipients(), (std::vector<std::string>{"f1", "f2"}));

    // A support list the model cannot read is an empty container, not none.
    server.queueAnswer("tower/support/list", Answer::json(R"({"user_tower_supports":"nonsense"})"));
    std::shared_ptr<UserTowerSupportContainerModel> supports;
    calls = 0;
    social()->towerSupportList(1, 0, [&](int status, auto model) {
        ++calls;
        EXPECT_EQ(status, 0);
        supports = model;
    });
    pump([&] { return calls > 0; });
    ASSERT_NE(supports, nullptr);
    EXPECT_TRUE(supports->getRecipients().empty());

    // Failures: the status and no model, after the error dialog of the actions with UI.
    server.queueAnswer("social/stone/share", Answer::errorList("4567"));
    int status = 0;
    stones = StoneSharingContainerModel::create();
    calls = 0;
    social()->stoneShareAsync({"f1"}, [&](int s, auto model) {
        ++calls;
        status = s;
        stones = model;
    });
    closeErrorDialog();
    pump([&] { return calls > 0; });
    EXPECT_EQ(status, 4567);
    EXPECT_EQ(stones, nullptr);

    server.queueAnswer("tower/support/list", Answer::errorList("4568"));
    calls = 0;
    supports = UserTowerSupportContainerModel::create();
    social()->towerSupportList(1, 0, [&](int s, auto model) {
        ++calls;
        status = s;
        supports = model;
    });
    closeErrorDialog();
    pump([&] { return calls > 0; });
    EXPECT_EQ(status, 4568);
    EXPECT_EQ(supports, nullptr);

    // The gem share shows no dialog: its failure reaches the caller at once.
    server.queueAnswer("social/gem/share", Answer::errorList("4569"));
    calls = 0;
    social()->gemShareAsync({"f1"}, "o", "p", [&](int s) {
        ++calls;
        status = s;
    });
    pump([&] { return calls > 0; });
    EXPECT_EQ(status, 4569);
    EXPECT_FALSE(dialogShown());
}

TEST_F(SocialActions, AFriendPageIsStoredWholeAndBadContactsAreSkipped) {
    const auto contacts = testsupport::parseJson(
        R"([{"mid":"g1","displayName":"One"},{"displayName":"no id"},{"mid":"","displayName":"empty id"},
            7,"text",{"mid":"g2","displayName":"Two"}])");
    m()->deleteByType(UserDataManager::BLOCK_SOCIAL_GAME_FRIENDS);
    ASSERT_TRUE(social()->storeFriendPage(true, contacts.get()));
    EXPECT_EQ(social()->getGameFriendsTotalCountCache(), 2);
    EXPECT_EQ(social()->getMyGameFriendCache("g2")->getName(), "Two");
    EXPECT_EQ(social()->getMyGameFriendCache(""), nullptr);

    // Not an array: nothing stored, nothing lost.
    EXPECT_FALSE(social()->storeFriendPage(true, testsupport::parseJson(R"({"mid":"g3"})").get()));
    EXPECT_FALSE(social()->storeFriendPage(false, nullptr));
    EXPECT_EQ(social()->getGameFriendsTotalCountCache(), 2);

    // A game friend is never stored as a non-game friend.
    ASSERT_TRUE(social()->storeFriendPage(false, testsupport::parseJson(R"([{"mid":"g1"},{"mid":"n1"}])").get()));
    EXPECT_EQ(social()->getNonGameFriendsTotalCountCache(), 1);
    EXPECT_EQ(social()->getFriendsTotalCountCache(), 3);
    social()->initMyNonGameFriendsCache();
    EXPECT_EQ(social()->getNonGameFriendsTotalCountCache(), 0);
    EXPECT_EQ(social()->getGameFriendsTotalCountCache(), 2);
    EXPECT_FALSE(social()->getIsNonGameFriendInitialized());
}

TEST_F(SocialActions, SharingToOutsideServicesIsNotOfferedYet) {
    std::vector<int> codes;
    auto record = [&](int code, std::string) { codes.push_back(code); };
    social()->shareMessage(SHARE_TYPE_RANKING, SocialManager::SERVICE_TWITTER, "t", "", record);
    social()->login(SocialManager::SERVICE_FACEBOOK, record);
    social()->loginFacebook(record);
    EXPECT_EQ(codes, (std::vector<int>(3, SocialManager::SHARE_NOT_AVAILABLE)));
    EXPECT_FALSE(social()->isLogin(SocialManager::SERVICE_FACEBOOK));
}

}  // namespace
}  // namespace tovra
