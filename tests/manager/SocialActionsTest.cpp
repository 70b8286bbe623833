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
#include "platform/base/LogRecorder.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/Plugins.h"
#include "tests/manager/ActionRowFixture.h"
#include "tests/master/MasterFixture.h"

namespace tovra {
namespace {

// The accessor is protected, not private, because each TEST_F makes a class derived from this one.
// SocialManager is a singleton, so what one test stores or loads in it can still be there for the
// next, and tests that count friends have to clear them first.
class SocialActions : public testing::ActionRowFixture {
protected:
    static SocialManager* social() { return SocialManager::getInstance(); }
};

TEST_F(SocialActions, EachActionSendsItsPathAndBody) {
    struct Row {
        // Unlike the table for the data store, the call takes no manager, since the lambdas reach
        // it through social(). The extra flag tells expectRow whether the action runs with UI.
        // Only the gem share has it off, and a later test shows that its failure brings up no
        // dialog.
        const char* path;
        std::function<void(Done)> call;
        const char* body;
        bool ui;
    };
    // The lambdas below capture this list by reference, so it has to be declared before the rows
    // and live until the last of them has run.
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
    // Of the seven entries only b and e pass. The others fail for one reason each: a is not
    // dormant, one has an empty id, c has no flag, "odd" is no object, and d has the number 1
    // where the JSON value true is needed.
    server.queueAnswer("social/friend_info/get",
                       Answer::json(R"({"friend_infos":[{"social_id":"b","is_dormant":true},
                           {"social_id":"a","is_dormant":false},{"social_id":"","is_dormant":true},
                           {"social_id":"c"},"odd",{"social_id":"d","is_dormant":1},
                           {"social_id":"e","is_dormant":true}]})"));
    // An empty list is a valid result, so it cannot mean "not called yet". The word "unset" marks
    // that state, and the pump waits until it is gone.
    std::vector<std::string> got = {"unset"};
    social()->getComebackStatusAsync({"a", "b"}, [&](int status, std::vector<std::string> idsBack) {
        EXPECT_EQ(status, 0);
        got = std::move(idsBack);
    });
    pump([&] { return got.empty() || got[0] != "unset"; });
    // Only a and b were asked for, yet e is returned as well: the filter goes by the reply and
    // does not compare it with the ids in the request.
    EXPECT_EQ(got, (std::vector<std::string>{"b", "e"}));

    server.queueAnswer("social/friend_info/get", Answer::json(R"({"friend_infos":{"social_id":"x"}})"));
    // The marker has to be set again, because the pump's condition is already true for the list
    // left by the first call. The object in this reply counts as no list and gives an empty
    // result.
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
    // The model is used on the next line, so a null one has to end the test here.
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
    // The pointer is given a real container first. Finding it null afterwards then shows that the
    // callback passed null, and not merely that nothing was assigned.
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
    // No dialog is closed before this pump, in contrast to the two failures above. If the gem
    // share waited for one, its callback would not come through here.
    pump([&] { return calls > 0; });
    EXPECT_EQ(status, 4569);
    EXPECT_FALSE(dialogShown());
}

TEST_F(SocialActions, AFriendPageIsStoredWholeAndBadContactsAreSkipped) {
    // The bad contacts stand between the two good ones: one without an id, one with an empty id, a
    // number and a text. Skipping them must not end the page early, so g2 after them still has to
    // be stored, which makes a count of 2.
    const auto contacts = testsupport::parseJson(
        R"([{"mid":"g1","displayName":"One"},{"displayName":"no id"},{"mid":"","displayName":"empty id"},
            7,"text",{"mid":"g2","displayName":"Two"}])");
    // Game friends from earlier use of the store would add to the count below, so their block is
    // emptied first.
    m()->deleteByType(UserDataManager::BLOCK_SOCIAL_GAME_FRIENDS);
    // The call is given a plain pointer, and the holder in this test goes on owning the parsed
    // page.
    ASSERT_TRUE(social()->storeFriendPage(true, contacts.get()));
    EXPECT_EQ(social()->getGameFriendsTotalCountCache(), 2);
    EXPECT_EQ(social()->getMyGameFriendCache("g2")->getName(), "Two");
    EXPECT_EQ(social()->getMyGameFriendCache(""), nullptr);

    // Not an array: nothing stored, nothing lost.
    EXPECT_FALSE(social()->storeFriendPage(true, testsupport::parseJson(R"({"mid":"g3"})").get()));
    // A null page is refused with false, just like one that is not an array, and the count stays
    // at 2.
    EXPECT_FALSE(social()->storeFriendPage(false, nullptr));
    EXPECT_EQ(social()->getGameFriendsTotalCountCache(), 2);

    // A game friend is never stored as a non-game friend.
    ASSERT_TRUE(social()->storeFriendPage(false, testsupport::parseJson(R"([{"mid":"g1"},{"mid":"n1"}])").get()));
    // g1 is already a game friend, so of the two contacts only n1 is stored here. The total is 2
    // game friends and 1 other, 3 in all, with g1 counted once.
    EXPECT_EQ(social()->getNonGameFriendsTotalCountCache(), 1);
    EXPECT_EQ(social()->getFriendsTotalCountCache(), 3);
    // This empties the friends outside the game and leaves the 2 game friends untouched. The
    // initialized flag reads false afterwards.
    social()->initMyNonGameFriendsCache();
    EXPECT_EQ(social()->getNonGameFriendsTotalCountCache(), 0);
    EXPECT_EQ(social()->getGameFriendsTotalCountCache(), 2);
    EXPECT_FALSE(social()->getIsNonGameFriendInitialized());
}

// The sharing services over the plug-ins' stand-in: which plug-in or agent call each service
// makes, with which info, and what reaches the caller.
class SocialSharing : public SocialActions {
protected:
    void SetUp() override {
        SocialActions::SetUp();
        engine::plugins::testing::reset();
    }
    void TearDown() override {
        engine::plugins::testing::reset();
        SocialActions::TearDown();
    }
    // Filters the recorded calls down to one method of one target and keeps their order, so a test
    // can count them and look at the first one's info.
    static std::vector<engine::plugins::testing::Call> callsOf(const std::string& target, const std::string& method) {
        std::vector<engine::plugins::testing::Call> out;
        for (const auto& c : engine::plugins::testing::calls())
            if (c.target == target && c.method == method) out.push_back(c);
        return out;
    }
    struct Result {
        int calls = 0;
        int code = 99;
        std::string message;
    };
    // The callback holds a reference to the result, so the result must live until the callback has
    // run. The tests therefore drain the main queue while it is still in scope.
    static SocialManager::ShareCallback into(Result& r) {
        return [&r](int code, std::string message) {
            ++r.calls;
            r.code = code;
            r.message = std::move(message);
        };
    }
};

TEST_F(SocialSharing, EachServiceReachesItsPluginAndAnswersOnce) {
    using engine::plugins::Info;
    struct Case {
        SocialManager::Service service;
        std::string image;
        std::string target;  // the plug-in (or agent) asked; "" for none
        Info info;
        int answers;         // after the main queue ran
    };
    // Facebook has two routes. With an image the plug-in gets only imageUrl, without the text, and
    // with no image the text is posted through the agent to me/feed. Mail still gets its image
    // path when that is empty. The value 5 is none of the handled services: nothing is asked and
    // the callback never runs.
    const Case cases[] = {
        {SocialManager::SERVICE_TWITTER, "/p/qm_br_1.png", "ShareTwitter",
         {{"SharedText", "t"}, {"SharedImagePath", "/p/qm_br_1.png"}}, 1},
        {SocialManager::SERVICE_MAIL, "", "ShareEmail", {{"SharedText", "t"}, {"SharedImagePath", ""}}, 1},
        {SocialManager::SERVICE_FACEBOOK, "/p/qm_ps_1.png", "ShareFacebook", {{"imageUrl", "/p/qm_ps_1.png"}}, 1},
        {SocialManager::SERVICE_FACEBOOK, "", "SocialAgent", {{"message", "t"}, {"path", "me/feed"}, {"method", "POST"}},
         1},
        {static_cast<SocialManager::Service>(5), "", "", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.service) + " " + c.image);
        engine::plugins::testing::reset();
        // The reset before this also clears the login, so it has to be set again afterwards. Being
        // logged in sends the Facebook cases straight to the post.
        engine::plugins::testing::setLoggedIn(true);
        Result r;
        social()->shareMessage(SHARE_TYPE_BATTLE_RESULT, c.service, "t", c.image, into(r));
        EXPECT_EQ(r.calls, 0) << "answers come through the main queue";
        dispatch::testing::drainMain();
        EXPECT_EQ(r.calls, c.answers);
        const auto all = engine::plugins::testing::calls();
        int posts = 0;
        for (const auto& call : all) {
            // Other recorded calls, such as those made while loading, are passed over. Only a
            // share or a request counts as a post, and there must be exactly one for each known
            // service.
            if (call.method != "share" && call.method != "request") continue;
            ++posts;
            EXPECT_EQ(call.target, c.target);
            EXPECT_EQ(call.args, c.info);
        }
        EXPECT_EQ(posts, c.target.empty() ? 0 : 1);
        // Without an answer the code still has its initial 99, so it is compared with 0 only when
        // an answer is due.
        if (c.answers) {
            EXPECT_EQ(r.code, 0);
        }
    }

    // The messenger answers at once (the activity encodes its text into the address).
    Result kivo;
    social()->shareMessage(SHARE_TYPE_RANKING, SocialManager::SERVICE_KIVO, "a b/c?d=e&f#g\n", "", into(kivo));
    // The main queue is not drained between the call and this check, so the answer has to come
    // within shareMessage itself. The message also tells the caller that success here does not
    // mean the text was really sent.
    EXPECT_EQ(kivo.calls, 1);
    EXPECT_EQ(kivo.code, 0);
    EXPECT_EQ(kivo.message, "Success! Share with KIVO can not verify completion.");
}

TEST_F(SocialSharing, FacebookLogsInFirstAndNeverTwice) {
    Result r;
    // The answer for the agent's login has to be scripted before the share, because nobody is
    // logged in after the reset and the share therefore starts with a login.
    engine::plugins::testing::script("SocialAgent", {0, "in", true});
    social()->shareMessageToFacebook("hello", "", into(r));
    dispatch::testing::drainMain();
    ASSERT_EQ(callsOf("SocialAgent", "login").size(), 1u);
    EXPECT_EQ(callsOf("SocialAgent", "login")[0].args.at("permissions"), "public_profile,publish_actions");
    ASSERT_EQ(callsOf("SocialAgent", "request").size(), 1u);
    EXPECT_EQ(callsOf("SocialAgent", "request")[0].args.at("message"), "hello");
    // Two calls went to the agent, a login and a request, but the caller hears only once. The
    // login's own success must not be passed on as a result of the share.
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(social()->isLogin(SocialManager::SERVICE_FACEBOOK));
    EXPECT_FALSE(social()->isLogin(SocialManager::SERVICE_TWITTER));

    // Logged in: (0, "") at once and no second login.
    Result again;
    social()->login(SocialManager::SERVICE_FACEBOOK, into(again));
    dispatch::testing::drainMain();
    EXPECT_EQ(again.calls, 1);
    EXPECT_EQ(again.code, 0);
    // The message is empty and not the scripted "in" of the first login, which shows that the
    // agent was not asked again.
    EXPECT_EQ(again.message, "");
    EXPECT_EQ(callsOf("SocialAgent", "login").size(), 1u);

    // A failed login posts nothing and reaches the caller.
    social()->logout(SocialManager::SERVICE_FACEBOOK);
    // The log still holds the first login and its post. Clearing it makes the check below speak
    // only of the refused attempt.
    engine::plugins::testing::clearCalls();
    engine::plugins::testing::script("SocialAgent", {5, "refused", true});
    Result refused;
    // This share has an image, so after a good login it would go to ShareFacebook. That is why the
    // check below looks for a share there and not for a request to the agent.
    social()->shareMessageToFacebook("hello", "/p/x.png", into(refused));
    dispatch::testing::drainMain();
    EXPECT_EQ(refused.code, 5);
    EXPECT_EQ(refused.message, "refused");
    EXPECT_TRUE(callsOf("ShareFacebook", "share").empty());

    Result other;
    social()->login(SocialManager::SERVICE_TWITTER, into(other));
    // A login for a service other than Facebook answers at once, with no draining of the main
    // queue in between.
    EXPECT_EQ(other.code, -1);
    EXPECT_EQ(other.message, "Not Yet Implemented");
}

TEST_F(SocialSharing, KeysReachTwitterButNoLogAndAMissingPluginFails) {
    // The recorder starts before the keys are set and the plug-ins loaded, so that loading is
    // covered by the log checks too.
    platform::testing::LogRecorder log;
    const std::string key = "DummyKey0123456789abcdeXY";
    const std::string secret = "DummySecret0123456789abcdefghijklmnopqrstuvwxyzABC";
    SocialManager::sTwitterKey = key;
    SocialManager::sTwitterSecret = secret;
    // The keys are handed over when a plug-in is loaded. Any that are loaded already have to go
    // first, and the mail plug-in has to be made unavailable before the new load.
    social()->unloadPlugin();
    engine::plugins::testing::setUnavailable("ShareEmail", true);
    social()->loadPlugin();
    // The cast gives null when the plug-in is not loaded or is of another type, and the assertion
    // below stops the test in both cases.
    auto* twitter = dynamic_cast<engine::plugins::SharePlugin*>(engine::plugins::Registry::loaded("ShareTwitter"));
    ASSERT_NE(twitter, nullptr);
    EXPECT_EQ(twitter->getDeveloperInfo(), (engine::plugins::Info{{"TwitterKey", key}, {"TwitterSecret", secret}}));
    EXPECT_FALSE(social()->hasPlugin("ShareEmail"));

    Result r;
    social()->shareMessageByMail("t", "", into(r));
    dispatch::testing::drainMain();
    // A missing plug-in does not leave the caller without an answer: the callback still runs once,
    // with -1 and a message.
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.message, "plug-in not loaded");
    // The Twitter plug-in gets the keys as developer info. They must not turn up in the info of
    // any other recorded call, so every value is searched for both.
    for (const auto& call : engine::plugins::testing::calls()) {
        for (const auto& [k, v] : call.args) {
            EXPECT_EQ(v.find(key), std::string::npos);
            EXPECT_EQ(v.find(secret), std::string::npos);
        }
    }
    EXPECT_FALSE(log.contains(key));
    EXPECT_FALSE(log.contains(secret));
    // No Java VM here: the activity cannot be asked.
    EXPECT_FALSE(social()->hasKIVO());

    // Mail is made available again and everything is loaded anew, since the manager lives on after
    // this test. It also shows that a plug-in that failed to load once can be loaded later.
    engine::plugins::testing::setUnavailable("ShareEmail", false);
    social()->unloadPlugin();
    social()->loadPlugin();
    EXPECT_TRUE(social()->hasPlugin("ShareEmail"));
}

TEST_F(SocialSharing, ShareMessageJoinsTextAndFooter) {
    // The table holds one message and the footer, whose text has the tower name twice and the code
    // once.
    mastertest::installShared("game_text", R"({
        "txt_brag": {"id": "txt_brag", "text_ja": "Up I go"},
        "txt_share_message_footer": {"id": "txt_share_message_footer", "text_ja": "#tower_name#/#tower_code#/#tower_name#"}})");
    // The message and the footer are joined by an empty line. Every occurrence of a placeholder is
    // replaced, so "#tower_name#/#tower_code#/#tower_name#" becomes "Spire/AB12/Spire".
    EXPECT_EQ(social()->getShareMessage("txt_brag", "Spire", "AB12"), "Up I go\n\nSpire/AB12/Spire");
}

}  // namespace
}  // namespace tovra
