/*
 * Checks the transport under the game's requests against a loopback TLS server: how codes become
 * states, what goes out on the wire, and how completions come back. Some tests call send()
 * directly and read the result on the same thread; others go through HttpClient, which delivers a
 * success or failure callback on the main thread, so those must settle or drain the queue first.
 * The state depends on the response code alone, with 0 for no answer. An asynchronous send also
 * needs JSON to count as a success, while a synchronous one does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/HttpClient.h"
#include "net/HttpRequest.h"
#include "tests/net/NetTestSupport.h"

namespace tovra::testing {
namespace {

using Transport = ServerTest;

// Everything starts false, so a callback that never arrives shows as done == false and not as a
// failed request.
struct Outcome {
    bool done = false;
    bool success = false;
    bool onMain = false;
};

// Sends through the client and waits for the main-thread delivery.
Outcome sendAndSettle(std::shared_ptr<JsonHttpRequest> request) {
    Outcome out;
    // Builds the success and failure callbacks from one body. Both refer to the local result, so
    // settle() has to run the delivery before this function returns.
    auto mark = [&out](bool ok) {
        return [&out, ok](std::shared_ptr<JsonHttpRequest>) {
            out.done = true;
            out.success = ok;
            out.onMain = dispatch::isMainThread();
        };
    };
    HttpClient::getInstance()->sendRequestAsync(std::move(request), mark(true), mark(false));
    EXPECT_TRUE(dispatch::testing::settle());
    return out;
}

TEST(ResponseState, FollowsTheResponseCode) {
    // The pairs sit on both sides of each limit: 200 to 399 give 2, 400 to 499 give 4, and other
    // codes than 0 give 5. The state is not simply the first digit: 302 gives 2 and 600 gives 5.
    const std::vector<std::pair<long, int>> cases = {{0, 0},   {100, 5}, {199, 5}, {200, 2}, {302, 2}, {399, 2},
                                                     {400, 4}, {499, 4}, {500, 5}, {599, 5}, {600, 5}, {999, 5}};
    for (const auto& [code, state] : cases) EXPECT_EQ(HttpRequest::responseStateForCode(code), state) << code;
}

TEST(RequestAction, TheLoggedActionNeverCarriesTheQuery) {
    // The API prefix is removed, a path outside it is kept whole without its leading slash, and a
    // URL with no path is returned unchanged. In each case with a query, the text from the
    // question mark on is gone.
    const struct {
        const char* url;
        const char* action;
    } cases[] = {
        {"https://game.example/game_client/api/mail/get", "mail/get"},
        {"https://game.example/gameweb/profile/summary/get?user_id=source-xuid", "gameweb/profile/summary/get"},
        {"https://game.example/game_client/api/a/b?token=secret", "a/b"},
        {"https://game.example", "https://game.example"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpRequest(c.url).getAction(), c.action) << c.url;
}

TEST_F(Transport, ServerCodesGiveTheirStates) {
    // 1xx codes are interim answers on the wire; the table above covers them.
    const std::vector<std::pair<int, int>> cases = {{200, 2}, {399, 2}, {400, 4}, {499, 4},
                                                    {500, 5}, {599, 5}, {600, 5}};
    for (const auto& [status, state] : cases) {
        server.queueAnswer("state", Answer::json("{\"ok\":1}", status));
        auto request = std::make_shared<KeepingRequest>(url("state"));
        request->send();
        EXPECT_EQ(request->getResponseState(), state) << status;
        EXPECT_EQ(request->lastCode, status);
        // Error codes keep their parsed body too, so JSON being present does not mean success.
        EXPECT_NE(request->getResponseJson(), nullptr) << status;
    }
}

TEST_F(Transport, RedirectWithHtmlIsNotFollowedAndReportsAnError) {
    Answer redirect = Answer::json("<html><body>moved</body></html>", 302);
    redirect.contentType = "text/html";
    // The target is on the same server, so following the redirect would show up as a second
    // request in the count below.
    redirect.headers.push_back({"Location", server.baseUrl() + "game_client/api/elsewhere"});
    server.queueAnswer("moved", redirect);
    auto request = std::make_shared<KeepingRequest>(url("moved"));
    const Outcome out = sendAndSettle(request);
    EXPECT_TRUE(out.done);
    // State 2 alone is not enough here: the HTML body gave no JSON, so the client takes the
    // failure callback.
    EXPECT_FALSE(out.success);
    EXPECT_EQ(request->getResponseState(), 2);
    EXPECT_EQ(request->getResponseJson(), nullptr);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(Transport, BodyIsTheCompactParameterObject) {
    auto empty = std::make_shared<KeepingRequest>(url("body"));
    empty->send();

    auto full = std::make_shared<KeepingRequest>(url("body"));
    full->addParam("b", 1);
    full->addParam("a", std::string("x\"y"));
    full->addParam("b", 2);  // replaces the first value, keeps its place
    full->addParam("list", std::vector<std::string>{"p", "q"});
    full->addParam("ints", std::vector<int>{3, -4});
    json_t* value = json_pack("{s:i}", "k", 5);
    full->addParam("obj", value);
    // A null value adds no member at all, so "none" is missing from the expected body.
    full->addParam("none", static_cast<json_t*>(nullptr));
    EXPECT_EQ(value->refcount, 2u);  // the request took its own reference
    // Gives up the test's own reference. The request's reference must keep the object alive until
    // send() writes it out.
    json_decref(value);
    full->send();

    const auto recorded = server.requests();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].body, "{}");
    // Members appear in the order they were first added, so "b" stays in front of "a" although its
    // value was replaced later.
    EXPECT_EQ(recorded[1].body, "{\"b\":2,\"a\":\"x\\\"y\",\"list\":[\"p\",\"q\"],\"ints\":[3,-4],\"obj\":{\"k\":5}}");
    EXPECT_EQ(recorded[1].method, "POST");
}

TEST_F(Transport, HeadersGoOutInOrderAndEmptyOnesAreKept) {
    auto request = std::make_shared<KeepingRequest>(url("headers"));
    request->addHeader("X-First", "1");
    request->addHeader("X-Empty", "");
    request->addHeader("X-Last", "a b");
    request->send();
    const auto recorded = server.requests();
    ASSERT_EQ(recorded.size(), 1u);
    std::vector<std::string> ours;
    // Keeps only names that start with "X-", since the transport sends headers of its own. rfind
    // with position 0 looks at the start of the name and nowhere else.
    for (const auto& h : recorded[0].headers)
        if (h.name.rfind("X-", 0) == 0) ours.push_back(h.name + "=" + h.value);
    EXPECT_EQ(ours, (std::vector<std::string>{"X-First=1", "X-Empty=", "X-Last=a b"}));
}

TEST_F(Transport, RequestsRunOneAtATimeAndCompleteInOrderOnTheMainThread) {
    // Holding the first answer keeps that request unfinished, which gives the second and third a
    // chance to overtake it if the client allowed that.
    server.queueAnswer("first", Answer::hold(Answer::json("{\"n\":1}")));
    std::vector<std::string> order;
    bool allOnMain = true;
    for (const std::string action : {"first", "second", "third"}) {
        // The action is copied because the loop variable is gone by the time the callback runs.
        // The same callback serves success and failure, so the list shows order and not result.
        auto done = [&order, &allOnMain, action](std::shared_ptr<JsonHttpRequest>) {
            order.push_back(action);
            allOnMain = allOnMain && dispatch::isMainThread();
        };
        HttpClient::getInstance()->sendRequestAsync(std::make_shared<KeepingRequest>(url(action)), done, done);
    }
    // The first answer is held: nothing else reached the server and nothing completed.
    ASSERT_TRUE(server.waitForHeld(1));
    // Runs anything already posted, so a completion that came too early would be seen by the
    // checks below.
    dispatch::testing::drainMain();
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_TRUE(order.empty());
    // The queue cannot finish while the answer is held, so the release has to come before
    // settle().
    server.releaseHeld();
    ASSERT_TRUE(dispatch::testing::settle());
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(allOnMain);
    const auto recorded = server.requests();
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[1].action, "second");
    EXPECT_EQ(recorded[2].action, "third");
    // One kept TLS connection served all three.
    EXPECT_EQ(server.connectionsAccepted(), 1);
}

TEST_F(Transport, AKeptHandleCarriesNothingOfTheRequestBefore) {
    Answer html = Answer::json("<p>moved</p>", 302);
    html.contentType = "text/html";
    server.queueAnswer("before", html);
    {
        auto before = std::make_shared<KeepingRequest>(url("before"));
        // This request leaves as many traces as it can: a header, a parameter and an answer that
        // is not JSON. The ones after it set nothing, so whatever was left behind would show in
        // them.
        before->addHeader("X-Only-Before", "1");
        before->addParam("a", 1);
        before->send();
        EXPECT_EQ(before->getResponseState(), 2);
    }
    for (int i = 0; i < 6; ++i) {
        auto after = std::make_shared<KeepingRequest>(url("after"));
        after->send();
        EXPECT_EQ(after->getResponseState(), 2);
        ASSERT_NE(after->getResponseJson(), nullptr);
    }
    const auto recorded = server.requests();
    // One request before and six after. The loop starts at index 1 to skip the first, which does
    // carry the header.
    ASSERT_EQ(recorded.size(), 7u);
    for (size_t i = 1; i < recorded.size(); ++i) {
        EXPECT_EQ(recorded[i].target, "/game_client/api/after");
        EXPECT_FALSE(recorded[i].hasHeader("X-Only-Before"));
        EXPECT_EQ(recorded[i].body, "{}");
    }
}

TEST_F(Transport, CallerMayDropItsReferenceAtOnce) {
    bool success = false;
    // The temporary is the only reference the caller has, so the client must keep the request
    // alive until the callback has run. The failure callback may be null.
    HttpClient::getInstance()->sendRequestAsync(
        std::make_shared<KeepingRequest>(url("dropped")),
        [&success](std::shared_ptr<JsonHttpRequest> r) { success = r->getResponseJson() != nullptr; }, nullptr);
    ASSERT_TRUE(dispatch::testing::settle());
    EXPECT_TRUE(success);
    // An empty request is ignored.
    HttpClient::getInstance()->sendRequestAsync(nullptr, nullptr, nullptr);
    // The null request must not leave a background job behind that never ends.
    EXPECT_EQ(dispatch::testing::backgroundPending(), 0);
}

TEST_F(Transport, SyncSendLooksOnlyAtTheState) {
    Answer html = Answer::json("not json");
    html.contentType = "text/plain";
    server.queueAnswer("sync", html);
    bool success = false;
    auto request = std::make_shared<KeepingRequest>(url("sync"));
    // The transfer itself happens inside this call, but the callback is still posted to the main
    // queue, so the result is checked only after draining.
    HttpClient::getInstance()->sendRequestSync(
        request, [&success](std::shared_ptr<JsonHttpRequest>) { success = true; }, nullptr);
    EXPECT_EQ(server.requestCount(), 1u);  // transferred on this thread already
    dispatch::testing::drainMain();
    // Success although there is no JSON: state 2 is enough here, where sendRequestAsync would have
    // reported a failure.
    EXPECT_TRUE(success);
    EXPECT_EQ(request->getResponseJson(), nullptr);
}

TEST_F(Transport, UntrustedOrMismatchedCertificatesGiveNoAnswer) {
    // The system bundle does not hold the test root.
    ServerSettings::setCaFile("");
    auto untrusted = std::make_shared<KeepingRequest>(url("tls"));
    untrusted->send();
    EXPECT_EQ(untrusted->getResponseState(), 0);
    // lastCode starts at -1, so 0 shows that the handler was called even though no answer came.
    EXPECT_EQ(untrusted->lastCode, 0);

    Server other(Server::Options{{"other.tovra.invalid"}, {}, ""});
    ASSERT_TRUE(other.start()) << other.lastError();
    // The client now trusts this server's root, so only the host name in the certificate can make
    // the connection fail.
    ServerSettings::setCaFile(other.caFile());
    auto mismatched = std::make_shared<KeepingRequest>(other.baseUrl() + "game_client/api/tls");
    const Outcome out = sendAndSettle(mismatched);
    EXPECT_FALSE(out.success);
    EXPECT_EQ(mismatched->getResponseState(), 0);
    // The connection fails during the TLS handshake, before any HTTP request is written, so
    // neither server records one.
    EXPECT_EQ(other.requestCount(), 0u);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(Transport, NoServerGivesNoAnswer) {
    // The address is copied while the server runs and used after it has stopped, so nothing is
    // listening there.
    const std::string closed = server.baseUrl();
    server.stop();
    auto request = std::make_shared<KeepingRequest>(closed + "game_client/api/none");
    const Outcome out = sendAndSettle(request);
    // A failed connection must still complete through a callback, or the caller would wait
    // forever.
    EXPECT_TRUE(out.done);
    EXPECT_FALSE(out.success);
    EXPECT_EQ(request->getResponseState(), 0);
}

TEST_F(Transport, AStallOfFifteenSecondsEndsWithNoAnswer) {
    server.queueAnswer("stall", Answer::stall());
    auto request = std::make_shared<KeepingRequest>(url("stall"));
    // send() blocks this thread, so the test really lasts as long as the client takes to give up.
    request->send();
    EXPECT_EQ(request->getResponseState(), 0);
    EXPECT_EQ(request->lastCode, 0);
}

TEST_F(Transport, ASlowDripIsNotAStall) {
    // Data keeps coming with short pauses of 20 milliseconds, so the stall limit must not end the
    // transfer. The parsed JSON shows that the pieces were joined into the whole body.
    server.queueAnswer("drip", Answer::drip(Answer::json("{\"a\":[1,2]}"), std::chrono::milliseconds(20)));
    auto request = std::make_shared<KeepingRequest>(url("drip"));
    request->send();
    EXPECT_EQ(request->getResponseState(), 2);
    ASSERT_NE(request->getResponseJson(), nullptr);
}

}  // namespace
}  // namespace tovra::testing
