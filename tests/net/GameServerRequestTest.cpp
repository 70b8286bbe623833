/*
 * Sends game-server requests to the loopback server and checks both ends: the headers and body
 * that arrive there, and the state, JSON and hook calls that the answer leads to. The fixture
 * installs hooks that write into a Recorder, so a test can see which blocks were applied and which
 * server times were reported. A request is sent on the test's own thread, and the main queue must
 * then be drained before the results are read. Hooks, header values and the wall clock are shared
 * by the whole process, so they are set for a test and put back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/KeywordFilter.h"
#include "net/GameServerRequest.h"
#include "net/HttpHeaderUtil.h"
#include "platform/base/Clock.h"
#include "platform/base/LogRecorder.h"
#include "tests/net/NetTestSupport.h"

namespace tovra::testing {
namespace {

// The hooks the player-data store installs, recorded.
struct Recorder {
    // The result that applyAnswer reports. Setting it to false plays a store that refuses the
    // blocks.
    bool applies = true;
    std::vector<std::string> applied;  // "uid compact-json"
    std::vector<unsigned> serverTimes;
    // Starts true and can only turn false, so it also stays true when no time is reported. It
    // proves something only together with a check of serverTimes.
    bool serverTimeOnMain = true;

    // The hooks capture this Recorder by pointer, so it must stay in place and alive for as long
    // as they are installed.
    GameServerRequest::Hooks hooks() {
        GameServerRequest::Hooks h;
        h.applyAnswer = [this](const std::string& uid, std::shared_ptr<json_t> answer) {
            // json_dumps returns a buffer that the caller has to free, while the answer itself
            // stays owned by the shared pointer. The compact form has no blanks, so tests can
            // compare the text exactly.
            char* text = json_dumps(answer.get(), JSON_COMPACT);
            applied.push_back(uid + " " + text);
            std::free(text);
            return applies;
        };
        h.serverTime = [this](unsigned t) {
            serverTimes.push_back(t);
            serverTimeOnMain = serverTimeOnMain && dispatch::isMainThread();
        };
        h.countryCode = [] { return std::string("JP"); };
        return h;
    }
};

class GameServerRequestTest : public ServerTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it starts the server, whose address url() needs.
        ServerTest::SetUp();
        HttpHeaderUtil::setValues("1.2.3", "123", "13", "TestAgent/1", "client-key");
        tarnix::KeywordFilter::getInstance();
        GameServerRequest::setHooks(recorder.hooks());
    }
    void TearDown() override {
        // The hooks are removed here, before the fixture's recorder member, which they point to,
        // is destroyed.
        GameServerRequest::setHooks({});
        HttpHeaderUtil::setValues("", "", "", "", "");
        ServerTest::TearDown();
    }
    std::shared_ptr<GameServerRequest> request(const std::string& action, const std::string& uid = "u1",
                                               const std::string& master = "5:abc", const std::string& uuid = "uuid-1",
                                               const std::string& sid = "u11700000000") {
        return std::make_shared<GameServerRequest>(url(action), uid, master, uuid, sid);
    }
    // Sends on this thread and runs what it posted to the main thread.
    void sendNow(const std::shared_ptr<GameServerRequest>& r) {
        r->send();
        dispatch::testing::drainMain();
    }
    // The headers that the request itself adds, as "name=value", in wire order.
    static std::vector<std::string> ownHeaders(const Server::Request& r) {
        std::vector<std::string> out;
        for (const auto& h : r.headers) {
            // These four are left out as the transport's own. Any other unexpected header stays in
            // the list and makes the exact comparison fail.
            if (h.name == "Host" || h.name == "Accept" || h.name == "Content-Length" || h.name == "Expect") continue;
            out.push_back(h.name + "=" + h.value);
        }
        return out;
    }

    Recorder recorder;
};

TEST_F(GameServerRequestTest, SendsTheHeaderSetInOrder) {
    // A fixed clock makes the client timestamp header predictable: it must read 1700000123 in both
    // cases.
    platform::testing::setWallClock(1700000123);
    struct Case {
        std::string uid, master, uuid, sid;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"u1", "5:abc", "uuid-1", "u11700000000",
         {"User-Agent=TestAgent/1", "Content-Type=application/json", "X-TOVRA-OS=android", "X-TOVRA-OS-VERSION=13",
          "X-TOVRA-CLIENT-VERSION=123", "X-TOVRA-USER=u1", "X-TOVRA-MASTER-VERSION=5:abc",
          "X-TOVRA-CLIENT-SID=u11700000000", "X-TOVRA-UUID=uuid-1", "X-TOVRA-SIGNATURE=", "X-TOVRA-LAST-SIGNATURE=",
          "X-TOVRA-CLIENT-TIMESTAMP=1700000123", "X-TOVRA-REGION=JP"}},
        // Empty master version, UUID and session id leave their rows out; the user row stays.
        {"", "", "", "",
         {"User-Agent=TestAgent/1", "Content-Type=application/json", "X-TOVRA-OS=android", "X-TOVRA-OS-VERSION=13",
          "X-TOVRA-CLIENT-VERSION=123", "X-TOVRA-USER=", "X-TOVRA-SIGNATURE=", "X-TOVRA-LAST-SIGNATURE=",
          "X-TOVRA-CLIENT-TIMESTAMP=1700000123", "X-TOVRA-REGION=JP"}},
    };
    for (const auto& c : cases) {
        // Drops what the case before recorded, so that exactly one request can be expected in each
        // round.
        server.clearRequests();
        sendNow(request("user_data", c.uid, c.master, c.uuid, c.sid));
        const auto recorded = server.requests();
        ASSERT_EQ(recorded.size(), 1u);
        // Comparing whole lists checks order and completeness at once: a row that is moved, added
        // or missing fails.
        EXPECT_EQ(ownHeaders(recorded[0]), c.expected);
        EXPECT_EQ(recorded[0].target, "/game_client/api/user_data");
        EXPECT_EQ(recorded[0].body, "{}");
    }
    // Gives later tests in this process the real clock again.
    platform::testing::clearWallClock();
}

TEST_F(GameServerRequestTest, SuccessAppliesTheBlocksForTheUser) {
    server.queueAnswer("ok", Answer::blocks({{"user_info", "[]"}}));
    // A user id other than the default shows that the hook receives this request's own id.
    auto r = request("ok", "player-9");
    r->addParam("n", 1);
    sendNow(r);
    EXPECT_EQ(r->getResponseState(), 2);
    ASSERT_NE(r->getResponseJson(), nullptr);
    EXPECT_EQ(recorder.applied, (std::vector<std::string>{"player-9 {\"user_info\":[]}"}));

    // Blocks that cannot be applied end the request in state 5 without JSON.
    recorder.applies = false;
    auto failed = request("ok");
    sendNow(failed);
    EXPECT_EQ(failed->getResponseState(), 5);
    EXPECT_EQ(failed->getResponseJson(), nullptr);
}

TEST_F(GameServerRequestTest, ErrorAnswersKeepTheirJsonAndApplyNothing) {
    server.queueAnswer("err", Answer::errorList("20100109", 400));
    auto r = request("err");
    sendNow(r);
    // The 400 gives state 4 and the body stays readable for the caller, but it must not reach
    // applyAnswer.
    EXPECT_EQ(r->getResponseState(), 4);
    ASSERT_NE(r->getResponseJson(), nullptr);
    EXPECT_NE(json_object_get(r->getResponseJson().get(), "error_list"), nullptr);
    EXPECT_TRUE(recorder.applied.empty());
}

TEST_F(GameServerRequestTest, ReadsTheServerClockOnlyFromAReadableHeader) {
    struct Case {
        std::string headerName;
        std::string value;
        bool read;
    };
    // Blanks around the value are dropped, but the rest must be a whole number that fits: "17e8"
    // starts with digits and is still refused, and 99999999999 is above 4294967295, the largest
    // 32-bit unsigned value.
    const std::vector<Case> cases = {
        {"X-TOVRA-SERVER-TIMESTAMP", "1700000500", true},
        {"X-TOVRA-SERVER-TIMESTAMP", "  1700000501\t", true},
        {"x-tovra-server-timestamp", "1700000502", false},  // the name's case matters
        {"X-TOVRA-SERVER-TIMESTAMP", "soon", false},
        {"X-TOVRA-SERVER-TIMESTAMP", "17e8", false},
        {"X-TOVRA-SERVER-TIMESTAMP", "99999999999", false},
        {"X-TOVRA-SERVER-TIMESTAMP", "", false},
    };
    for (const auto& c : cases) {
        recorder.serverTimes.clear();
        Answer a = Answer::json("{}");
        // Turns off the fixture's own timestamp header. Otherwise the server would send a readable
        // time along with the bad ones, and the rows that expect no call would fail.
        a.serverTimestamp = false;
        a.headers.push_back({c.headerName, c.value});
        server.queueAnswer("clock", a);
        sendNow(request("clock"));
        EXPECT_EQ(recorder.serverTimes.size(), c.read ? 1u : 0u) << c.headerName << ": '" << c.value << "'";
    }
    // No blank after the colon, straight from parseHeaders.
    recorder.serverTimes.clear();
    auto r = request("clock");
    r->send();
    dispatch::testing::drainMain();
    // The full exchange above may have reported a time of its own. Clearing it leaves only what
    // the direct parseHeaders call reports.
    recorder.serverTimes.clear();
    r->parseHeaders("HTTP/1.1 200 OK\r\nX-TOVRA-SERVER-TIMESTAMP:1700000600\r\n\r\n");
    dispatch::testing::drainMain();
    EXPECT_EQ(recorder.serverTimes, (std::vector<unsigned>{1700000600u}));
    // The flag never returns to true, so this covers the calls made in the loop above too.
    EXPECT_TRUE(recorder.serverTimeOnMain);
}

TEST_F(GameServerRequestTest, BadAnswersFailWithOneLogLineAndNoSecrets) {
    struct Case {
        const char* name;
        Answer answer;
        int state;
    };
    Answer truncated = Answer::json("{\"user_info\":[{\"operation\":\"upd");
    Answer html = Answer::json("<html>busy</html>");
    html.contentType = "text/html";
    // 24 << 20 is 25165824 characters, or 24 MiB.
    Answer huge = Answer::json(std::string(24 << 20, 'x'));
    // The 4096 blanks are legal JSON whitespace, so this body would parse if it arrived whole. It
    // fails only because it is cut.
    Answer cut = Answer::cut(Answer::json("{\"user_info\":[" + std::string(4096, ' ') + "]}"));
    // The scalar and the array are valid JSON, but their top level is not an object, and they are
    // turned down like broken text.
    Answer scalar = Answer::json("42");
    Answer array = Answer::json("[{\"user_info\":[]}]");
    // State 2 everywhere: the state follows the HTTP code, not the body. A caller that needs data
    // must check the JSON for null as well.
    const std::vector<Case> cases = {{"truncated", truncated, 2}, {"html", html, 2}, {"huge", huge, 2},
                                     {"cut", cut, 2},             {"scalar", scalar, 2}, {"array", array, 2}};
    for (const auto& c : cases) {
        // A new recorder for each case, created before sending, so the count of one line belongs
        // to this request alone.
        platform::testing::LogRecorder log;
        server.queueAnswer("bad", c.answer);
        // The session id carries a marker that is easy to search for in the log. The client key
        // was set in SetUp.
        auto r = request("bad", "u1", "5:abc", "uuid-1", "u1SECRET-SESSION");
        sendNow(r);
        EXPECT_EQ(r->getResponseState(), c.state) << c.name;
        EXPECT_EQ(r->getResponseJson(), nullptr) << c.name;
        EXPECT_TRUE(recorder.applied.empty()) << c.name;
        const auto lines = log.entries();
        // This has to stop the test on failure, because the next checks read lines[0].
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].message.find("SECRET-SESSION"), std::string::npos);
        EXPECT_EQ(lines[0].message.find("client-key"), std::string::npos);
    }
}

TEST(GameServerRequestTrim, DropsTheSetAtBothEnds) {
    EXPECT_EQ(GameServerRequest::trim(" \t a b \r\n", " \t\v\r\n"), "a b");
    // When the text holds nothing but characters of the set there is no first character to keep,
    // and the result is empty.
    EXPECT_EQ(GameServerRequest::trim(" \t\r\n", " \t\v\r\n"), "");
    EXPECT_EQ(GameServerRequest::trim("", " "), "");
    // The second argument is a set of characters, not a prefix or suffix, and only the ends are
    // touched.
    EXPECT_EQ(GameServerRequest::trim("xax", "x"), "a");
}

}  // namespace
}  // namespace tovra::testing
