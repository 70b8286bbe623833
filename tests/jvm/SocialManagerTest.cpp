// The social manager against the publisher wrapper's stand-in on the embedded JVM: friend pages
// filled into the player-data store on SQLite files, template messages as the wrapper receives
// them, the friend ranking under its loading state and the guest login's outcomes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LoadingState.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "model/FriendModel.h"
#include "model/SocialRankingPlayerModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Scene.h"
#include "platform/engine/View.h"
#include "tests/jvm/StandIns.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "store/UserDefaultManager.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/Taps.h"
#include "ui/MessageDialog.h"

namespace {

using tovra::SocialManager;
using tovra::UserDataManager;

// The plainest possible state, used as the bottom of the stack. Tests compare the current state
// with it to see that an overlay has gone. If initView() fails, create() deletes the object and
// returns null; otherwise the object is handed to the deferred release, so callers must not delete
// it.
class RootState : public State {
public:
    static RootState* create() {
        auto* state = new RootState();
        if (!state->initView(false)) {
            delete state;
            return nullptr;
        }
        state->releaseLater();
        return state;
    }
};

// Gives the social manager the surroundings it works in: a Java wrapper with scripted answers, a
// player-data store on disk, and a scene with a state stack whose bottom is the root state.
// Answers come in through settle(), while overlays and dialogs move only in frames(), so a test
// that involves a screen needs both.
class SocialManagerTest : public jvmtest::BridgeHost {
protected:
    void SetUp() override {
        BridgeHost::SetUp();
        jvmtest::clearAnswers();
        jvmtest::clearCalls();
        // The folder has to be chosen before init() opens the store in it; reset() then removes
        // what an earlier test may have left in the singleton's data.
        tovra::testing::useUserDataFolder();
        users()->init(524288);
        users()->reset();
        engine::testing::resetDirector();
        engine::View* view = engine::View::create("social test");
        view->setFrameSize(640, 960);
        engine::Director::instance()->setView(view);
        tovra::ScreenManager::getInstance()->init();
        engine::Scene* scene = engine::Scene::create();
        SceneBase* layer = SceneBase::create(false);
        root = RootState::create();
        // The layer gets the root as its first state before it is wrapped and put into the scene,
        // so the first frame already has a current state.
        StateManager::getInstance()->init(layer, root, 1);
        scene->addChild(tovra::ScreenManager::getInstance()->createLayer(layer));
        engine::testing::setRunningScene(scene);
    }
    void TearDown() override {
        // Lets outstanding answers come in while the scene and the store still exist.
        settle();
        jvmtest::clearAnswers();
        engine::testing::resetDirector();
        BridgeHost::TearDown();
    }
    static UserDataManager* users() { return UserDataManager::getInstance(); }
    static SocialManager* social() { return SocialManager::getInstance(); }
    // Runs frames until done() is true or the budget is used up. It checks before each frame, so a
    // condition that already holds costs none. It doesn't report a timeout; the caller has to
    // check the result. A done() that is never true makes it a plain wait: 30 frames are half a
    // second, the default 240 four seconds.
    template <class Done>
    void frames(Done done, int budget = 240) {
        // The scene's own step: the state stack runs once per frame.
        for (int i = 0; i < budget && !done(); ++i) {
            host_->stepFrame();
            StateManager::getInstance()->update(1.f / 60.f);
        }
    }
    // The recorded calls of one wrapper method, as their argument arrays.
    static std::vector<std::string> calls(const std::string& method) {
        std::vector<std::string> out;
        for (const auto& c : jvmtest::callsOf("KivoWrapper")) {
            // The blank after the name keeps a longer method name with the same start out. It is
            // cut off together with the name, so "getMyGameFriends [0,30]" becomes "[0,30]".
            if (c.rfind(method + " ", 0) == 0) out.push_back(c.substr(method.size() + 1));
        }
        return out;
    }

    State* root = nullptr;
};

// A page as the platform answers it; total < 0 leaves "total" out. Contacts are "<tag><index>".
std::string page(int start, int count, int total, const std::string& tag = "f") {
    // Contact ids go on from the start index. page(60, 1, 61) gives start 60, count 1, total 61
    // and the single contact f60 with the name Nf60.
    std::string contacts;
    for (int i = 0; i < count; ++i) {
        const std::string id = tag + std::to_string(start + i);
        contacts += (i ? "," : "") + std::string("{\"mid\":\"") + id + "\",\"displayName\":\"N" + id + "\"}";
    }
    std::string json = "{\"start\":" + std::to_string(start) + ",\"count\":" + std::to_string(count);
    if (total >= 0) json += ",\"total\":" + std::to_string(total);
    return json + ",\"contacts\":[" + contacts + "]}";
}

TEST_F(SocialManagerTest, FriendListsFillPageByPageUntilTheirEnd) {
    struct Case {
        std::string name;
        bool game;
        std::vector<std::string> answers;  // one script per request; the last repeats
        int requests;
        int stored;
        bool initialised;  // non-game fills only
    };
    // More full pages than the manager will ask for, with a total far out of reach. The fill
    // therefore ends by the manager's own limit and not because the script runs out: 26 pages of
    // 30 are 780 friends.
    std::vector<std::string> full;
    for (int k = 0; k < 30; ++k) full.push_back("ok:" + page(30 * k, 30, 100000));
    // The two lists differ when a later page has no total. A game fill ends there, with 60 of the
    // announced 100; a non-game fill goes on until an empty page, which takes a fourth request and
    // stores 90. A first page without a total ends both. Unreadable JSON still counts as a
    // finished non-game fill, a provider failure doesn't.
    const std::vector<Case> cases = {
        {"61 friends in three pages", true, {"ok:" + page(0, 30, 61), "ok:" + page(30, 30, 61), "ok:" + page(60, 1, 61)},
         3, 61, false},
        {"always-full pages stop after the 26th answer", true, full, 26, 780, false},
        {"non-game always-full pages stop after the 26th answer", false, full, 26, 780, true},
        {"page 2 without total ends a game fill", true, {"ok:" + page(0, 30, 100), "ok:" + page(30, 30, -1)}, 2, 60,
         false},
        {"page 2 without total does not end a non-game fill", false,
         {"ok:" + page(0, 30, 100), "ok:" + page(30, 30, -1), "ok:" + page(60, 30, -1), "ok:" + page(90, 0, -1)}, 4,
         90, true},
        {"a first page without total ends a game fill", true, {"ok:" + page(0, 30, -1)}, 1, 30, false},
        {"a first page without total ends a non-game fill", false, {"ok:" + page(0, 30, -1)}, 1, 30, true},
        {"invalid JSON ends a non-game fill as initialised", false, {"ok:{not json"}, 1, 0, true},
        {"invalid JSON ends a game fill", true, {"ok:{not json"}, 1, 0, false},
        {"a provider failure ends a non-game fill uninitialised", false, {"fail:7:busy"}, 1, 0, false},
        {"a provider failure after a page keeps that page", true, {"ok:" + page(0, 30, 90), "fail:7:busy"}, 2, 30,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        jvmtest::clearCalls();
        // Removes the stored game friends, so that a case doesn't count those of the case before.
        users()->deleteByType(UserDataManager::BLOCK_SOCIAL_GAME_FRIENDS);
        if (c.game) {
            social()->initMyGameFriendsCache();
        } else {
            social()->initMyNonGameFriendsCache();
        }
        const std::string method = c.game ? "getMyGameFriends" : "getMyFriends";
        int completions = 0;
        // Poll as the title flow and the invitation screen do: ask again until the fill ends.
        for (size_t k = 0; completions == 0 && k < 40; ++k) {
            jvmtest::setAnswer("KivoWrapper." + method, c.answers[std::min(k, c.answers.size() - 1)].c_str());
            if (c.game) {
                social()->updateMyGameFriendsCache([&] { ++completions; });
            } else {
                social()->updateMyNonGameFriendsCache([&] { ++completions; });
            }
            settle();
        }
        EXPECT_EQ(completions, 1);
        const auto sent = calls(method);
        EXPECT_EQ(static_cast<int>(sent.size()), c.requests);
        // front() on an empty list would be undefined, and the count above has already reported
        // that case.
        if (!sent.empty()) {
            EXPECT_EQ(sent.front(), "[0,30]");
        }
        EXPECT_EQ(c.game ? social()->getGameFriendsTotalCountCache() : social()->getNonGameFriendsTotalCountCache(),
                  c.stored);
        if (!c.game) {
            EXPECT_EQ(social()->getIsNonGameFriendInitialized(), c.initialised);
        }
    }
    // The 61-friend pages asked from 0, 30 and 60.
    jvmtest::clearCalls();
    social()->initMyGameFriendsCache();
    // The same fill without a callback, which is allowed, to look at the single requests.
    for (const auto& answer : {page(0, 30, 61), page(30, 30, 61), page(60, 1, 61)}) {
        jvmtest::setAnswer("KivoWrapper.getMyGameFriends", ("ok:" + answer).c_str());
        social()->updateMyGameFriendsCache(nullptr);
        settle();
    }
    // The size asked for stays 30, even where only one friend is left.
    EXPECT_EQ(calls("getMyGameFriends"), (std::vector<std::string>{"[0,30]", "[30,30]", "[60,30]"}));
    ASSERT_NE(social()->getMyGameFriendCache("f60"), nullptr);
    EXPECT_EQ(social()->getMyGameFriendCache("f60")->getName(), "Nf60");
    // The common count is the sum of both lists; the non-game part is what the cases above left
    // behind.
    EXPECT_EQ(social()->getFriendsTotalCountCache(), 61 + social()->getNonGameFriendsTotalCountCache());
}

TEST_F(SocialManagerTest, ASecondUpdateWhileAPageIsInFlightSendsNothingAndNeverCompletes) {
    social()->initMyGameFriendsCache();
    jvmtest::setAnswer("KivoWrapper.getMyGameFriends", ("ok:" + page(0, 30, 90)).c_str());
    int first = 0, second = 0;
    // Three updates with no settle() between them, so the first page is still on its way when the
    // others are made. Their callbacks are dropped, not queued: "second" stays 0 even after the
    // fill has ended.
    social()->updateMyGameFriendsCache([&] { ++first; });
    social()->updateMyGameFriendsCache([&] { ++second; });
    social()->updateMyNonGameFriendsCache([&] { ++second; });  // one list at a time
    settle();
    EXPECT_EQ(calls("getMyGameFriends").size(), 1u);
    EXPECT_TRUE(calls("getMyFriends").empty());
    EXPECT_EQ(first + second, 0);  // the page was not the last
    // Sixty contacts in answer to a request for 30. Together with the first page they reach the
    // total of 90, so this second page is the last and the first list's callback runs.
    jvmtest::setAnswer("KivoWrapper.getMyGameFriends", ("ok:" + page(30, 60, 90)).c_str());
    social()->updateMyGameFriendsCache([&] { ++first; });
    settle();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(calls("getMyGameFriends"), (std::vector<std::string>{"[0,30]", "[30,30]"}));
}

TEST_F(SocialManagerTest, TemplateMessagesReachTheWrapperWithTheirParameters) {
    const std::vector<std::string> ids = {"a1", "b2"};
    social()->sendMessagePower(ids, "Me", 1);
    social()->sendMessagePower(ids, "Me", 2);
    social()->sendMessageAddFloor(ids, "Me", 42);
    social()->sendMessageInvite(ids, "Me");
    social()->sendMessageComeback(ids, "Me", 3);
    social()->sendMessagePresent(ids, "present7", "Me", "Sword", "", "2027/01/02");
    social()->sendMessage(ids, "custom", {{"k", "v"}});
    settle();
    // The wrapper takes the receivers as one string that itself holds a JSON array. In the
    // recorded call the inner quotes are therefore escaped once more. The template parameters are
    // passed in the same way.
    const std::string to = "\"[\\\"a1\\\",\\\"b2\\\"]\"";
    const std::string rest = ",\"{}\",\"{}\",\"{}\"]";
    // The messages must arrive in the order of sending. The number given to the power message
    // picks the template, power1 or power2, while the floor is a parameter and is sent as the text
    // "42". Parameter names come in alphabetical order whatever the order of the arguments.
    EXPECT_EQ(calls("sendMessage"),
              (std::vector<std::string>{
                  "[" + to + ",\"power1\",\"{\\\"person_name\\\":\\\"Me\\\"}\"" + rest,
                  "[" + to + ",\"power2\",\"{\\\"person_name\\\":\\\"Me\\\"}\"" + rest,
                  "[" + to + ",\"add_floor1\",\"{\\\"floor_num\\\":\\\"42\\\",\\\"person_name\\\":\\\"Me\\\"}\"" + rest,
                  "[" + to + ",\"invite1\",\"{\\\"person_name\\\":\\\"Me\\\"}\"" + rest,
                  "[" + to + ",\"comeback1\",\"{\\\"person_name\\\":\\\"Me\\\"}\"" + rest,
                  "[" + to +
                      ",\"present7\",\"{\\\"event_end_date\\\":\\\"2027/01/02\\\",\\\"item_name\\\":\\\"Sword\\\","
                      "\\\"person_name\\\":\\\"Me\\\"}\"" +
                      rest,
                  "[" + to + ",\"custom\",\"{\\\"k\\\":\\\"v\\\"}\"" + rest,
              }));
}

TEST_F(SocialManagerTest, OnlyTheFirstRankingAnswerCountsAndTheCallerRunsAfterTheOverlayLeft) {
    // "twice" makes the wrapper deliver the same answer two times, which the manager has to reduce
    // to one.
    jvmtest::setAnswer("KivoWrapper.getRankingScoreList",
                       "twice ok:{\"data\":[{\"mid\":\"f1\",\"score\":50},{\"mid\":\"f2\",\"score\":40}]}");
    int answers = 0;
    std::vector<std::string> seen;
    social()->getRankingScoreList(
        7, 1, 100,
        [&](std::vector<std::shared_ptr<tovra::SocialRankingPlayerModel>> rows) {
            ++answers;
            // The answer has no rank field; ranks are counted from the position in the list,
            // starting at 1. The check after the loop runs inside the callback, as only there can
            // it show that the overlay had already left.
            for (const auto& row : rows) seen.push_back(row->getSocialId() + "#" + std::to_string(row->getRank()));
            EXPECT_EQ(StateManager::getInstance()->getCurrent(), root);
        },
        [&](int, std::string) { ++answers; });
    // The overlay is up as soon as the call returns, before a frame has run.
    EXPECT_NE(dynamic_cast<tovra::LoadingState*>(StateManager::getInstance()->getCurrent()), nullptr);
    frames([&] { return answers > 0; });
    settle();
    // Thirty more frames after the first answer, to give the second a chance to be reported; the
    // count must still be 1.
    frames([] { return false; }, 30);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"f1#1", "f2#2"}));
    EXPECT_EQ(calls("getRankingScoreList"), (std::vector<std::string>{"[7,1,100]"}));
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), root);

    // An unreadable answer gives an empty list, still once.
    jvmtest::setAnswer("KivoWrapper.getRankingScoreList", "ok:[broken");
    answers = 0;
    seen.clear();
    // Adds 1 for the call plus the number of rows, so a result of 1 means one call with an empty
    // list.
    social()->getRankingScoreList(
        7, 1, 100, [&](auto rows) { answers += 1 + static_cast<int>(rows.size()); }, nullptr);
    frames([&] { return answers > 0; });
    EXPECT_EQ(answers, 1);
}

// A ranking answered while a notice covers its overlay: the overlay closes once the notice has
// been tapped away, the caller hears only then, and the screen takes touches again.
TEST_F(SocialManagerTest, ARankingAnsweredUnderANoticeClosesItsOverlayOnceTheNoticeIsTappedAway) {
    jvmtest::setAnswer("KivoWrapper.getRankingScoreList", "ok:{\"data\":[{\"mid\":\"f1\",\"score\":5}]}");
    // Starts at -1 because 0 would be a valid answer, an empty list.
    int rows = -1;
    social()->getRankingScoreList(1, 1, 10, [&](auto list) { rows = static_cast<int>(list.size()); }, nullptr);
    ASSERT_NE(dynamic_cast<tovra::LoadingState*>(StateManager::getInstance()->getCurrent()), nullptr);
    // A notice a timer opens while the ranking is asked for.
    tovra::MessageDialog* notice = tovra::MessageDialog::create("A notice", tovra::GRAVITY_DEFAULT);
    // Now the notice is the current state and the overlay lies below it, where it can't simply
    // leave when the answer comes.
    StateManager::getInstance()->pushState(notice, {});
    settle();                           // the answer is in
    frames([] { return false; }, 30);  // and the notice has come in
    EXPECT_EQ(rows, -1) << "answered while its overlay was still up";
    ASSERT_TRUE(test_support::tap(notice, tovra::MessageDialog::EVENT_CLOSE));
    frames([&] { return rows >= 0; });
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), root) << "the overlay stayed up";
    // The middle of the 640 by 960 frame. That the root claims the touch shows that neither the
    // notice nor the overlay still covers the screen; comparing the current state alone wouldn't
    // prove it.
    const engine::testing::TouchOutcome touch = engine::testing::tapAt(engine::Vec2(320, 480));
    EXPECT_TRUE(touch.delivered) << "the screen takes no touches";
    EXPECT_EQ(touch.claimedBy, root);
}

TEST_F(SocialManagerTest, WithoutAScreenTheRankingAnswersAtOnce) {
    engine::testing::resetDirector();
    // No layer and no root, so there is nowhere to show an overlay. The answer then has to come
    // with settle() alone; a manager that waited for an overlay to close would leave rows at -1.
    StateManager::getInstance()->init(nullptr, nullptr, 0);
    jvmtest::setAnswer("KivoWrapper.getRankingScoreList", "ok:{\"data\":[{\"mid\":\"f1\",\"score\":5}]}");
    int rows = -1;
    social()->getRankingScoreList(1, 1, 10, [&](auto list) { rows = static_cast<int>(list.size()); }, nullptr);
    settle();
    EXPECT_EQ(rows, 1);
}

TEST_F(SocialManagerTest, TheCachedOwnProfileComesFromTheProvider) {
    auto provider = vek::KivoAuthProvider::getKivoProvider();
    ASSERT_NE(provider, nullptr);
    // Fills the provider directly, without a login. The manager's getters read from this same
    // provider, and its "mid" is what they give as the social id.
    provider->parseProfileModel(
        "{\"displayName\":\"Player One\",\"mid\":\"mid-1\",\"pictureUrl\":\"https://img.invalid/p1.png\"}");
    EXPECT_EQ(social()->getCachedSocialId(), "mid-1");
    EXPECT_EQ(social()->getCachedDisplayName(), "Player One");
    EXPECT_EQ(social()->getCachedPictureUrl(), "https://img.invalid/p1.png");
}


TEST_F(SocialManagerTest, AFailedGuestLoginShowsItsCodeAndOnlyTheResetCodeStartsAgain) {
    // Looks up the current state anew at each call and gives null when that isn't a message, so it
    // serves both to wait for the dialog and to wait until it has gone.
    auto dialog = [] { return dynamic_cast<tovra::MessageDialog*>(StateManager::getInstance()->getCurrent()); };
    auto closeDialog = [&] {
        frames([] { return false; }, 30);  // let it come in
        ASSERT_TRUE(test_support::tap(dialog(), tovra::MessageDialog::EVENT_CLOSE));  // the tap catcher
        frames([&] { return dialog() == nullptr; });
    };
    engine::Scene* scene = engine::Director::instance()->getRunningScene();
    // A setting and one stored friend as markers: they must survive an ordinary failure and be
    // gone after the reset code.
    tovra::UserDefaultManager::getInstance()->setIntegerForKey("social_test_key", 5);
    ASSERT_TRUE(social()->storeFriendPage(true, testsupport::parseJson(R"([{"mid":"g1"}])").get()));
    ASSERT_EQ(social()->getGameFriendsTotalCountCache(), 1);

    // The device's own answer: the code in brackets, and the screen stays.
    int completions = 0;
    social()->leadLogin([&] { ++completions; });
    frames([&] { return dialog() != nullptr; });
    ASSERT_NE(dialog(), nullptr);
    const std::string text = dialog()->getText();
    // The last five characters are the blank, both brackets and the code -1, so the code has to
    // stand at the very end of the text.
    EXPECT_EQ(text.substr(text.size() - 5), " (-1)") << text;
    closeDialog();
    frames([] { return false; }, 10);
    EXPECT_EQ(engine::Director::instance()->getRunningScene(), scene);
    EXPECT_EQ(tovra::UserDefaultManager::getInstance()->getIntegerForKey("social_test_key", 0), 5);
    // A failed login doesn't run the callback, not even after the dialog has been closed.
    EXPECT_EQ(completions, 0);

    jvmtest::setAnswer("KivoWrapper.leadKivoLogin", "ok");
    social()->leadLogin([&] { ++completions; });
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(dialog(), nullptr);

    // 131344: closing the dialog resets the data, the settings and the authorisation, then the title.
    jvmtest::clearCalls();
    jvmtest::setAnswer("KivoWrapper.leadKivoLogin", "fail:131344:expired");
    social()->leadLogin([&] { ++completions; });
    frames([&] { return dialog() != nullptr; });
    ASSERT_NE(dialog(), nullptr);
    EXPECT_NE(dialog()->getText().find("(131344)"), std::string::npos) << dialog()->getText();
    auto resets = [] {
        int n = 0;
        // The reset of the authorisation is recorded under KeywordFilter and not under the wrapper
        // that does the login.
        for (const auto& c : jvmtest::callsOf("KeywordFilter")) n += c.rfind("resetAuthorization", 0) == 0;
        return n;
    };
    // While the dialog is still open nothing may be reset yet; the closing tap starts it.
    EXPECT_EQ(resets(), 0);
    EXPECT_EQ(tovra::UserDefaultManager::getInstance()->getIntegerForKey("social_test_key", 0), 5);
    closeDialog();
    // The new scene is the last visible step, so the checks of the cleared data wait for it.
    frames([&] { return engine::Director::instance()->getRunningScene() != scene; });
    EXPECT_NE(engine::Director::instance()->getRunningScene(), scene);
    // The setting was 5 and now reads as the fallback 0, so it has been removed. The stored friend
    // is gone as well, and the authorisation was reset once.
    EXPECT_EQ(tovra::UserDefaultManager::getInstance()->getIntegerForKey("social_test_key", 0), 0);
    EXPECT_EQ(social()->getGameFriendsTotalCountCache(), 0);
    EXPECT_EQ(resets(), 1);
    // Still the 1 from the successful login in the middle; the reset doesn't count as a login.
    EXPECT_EQ(completions, 1);
}

}  // namespace
