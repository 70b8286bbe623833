// The moderation bridge on the embedded JVM: each request reaches the stand-in service with
// its exact method, signature and arguments, and its answer reaches the stored callback once,
// on the main thread, after the request call returned.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bridge/KeywordFilter.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/host/EmbeddedJvm.h"
#include "tests/jvm/StandIns.h"

namespace {

using tarnix::KeywordFilter;

// What the callbacks saw, in order; each entry marked when it ran off the main thread.
std::vector<std::string> g_seen;

// The suffix becomes part of the recorded text, so a callback on the wrong thread breaks the exact
// comparisons below without a separate thread assertion.
void see(const std::string& what) { g_seen.push_back(dispatch::isMainThread() ? what : what + " (off main)"); }

// The tag is captured by value because the callback runs later, from settle(), when the caller's
// string may be gone.
KeywordFilter::SuccessCallback onOk(const std::string& tag) {
    return [tag] { see(tag + " ok"); };
}
// The quotes make an empty message visible: code -3 with no text under the tag "q" is recorded as
// "q fail -3 ''".
KeywordFilter::FailureCallback onFail(const std::string& tag) {
    return [tag](int code, std::string message) { see(tag + " fail " + std::to_string(code) + " '" + message + "'"); };
}

// Ends in a dot so that a listener's simple class name can be appended. The call log shows a
// listener argument as its full class name, which is how the tables check which adapter was
// passed.
constexpr const char* kPkg = "net.dravo.tarnix.moderation.jnibind.";

class KeywordFilterTest : public jvmtest::BridgeHost {
protected:
    void SetUp() override {
        BridgeHost::SetUp();
        // The vector has namespace scope and outlives a test, so entries from the previous test
        // would otherwise show up in this one's comparisons.
        g_seen.clear();
    }
    // Asks for the instance on each use instead of keeping a pointer, because a pointer fetched
    // before dispose() must not be used after it.
    KeywordFilter* filter() { return KeywordFilter::getInstance(); }
};

// One request of each kind, described for a table.
struct Request {
    const char* kind;                       // the stand-in's method
    // Takes the filter as a parameter, so the same row can be issued against a working service and
    // against a missing one.
    std::function<void(KeywordFilter*)> issue;
    std::string recorded;                   // "method args" as the stand-in recorded it
    std::string delivered;                  // what the callback saw
};

std::vector<Request> requests() {
    return {
        {"authorize", [](KeywordFilter* f) { f->authorize("{\"x_uid\":\"u1\"}", onOk("authorize"), onFail("authorize")); },
         std::string("authorize [\"{\\\"x_uid\\\":\\\"u1\\\"}\",\"") + kPkg + "AuthorizeListener\"]", "authorize ok"},
        {"queryXuid",
         [](KeywordFilter* f) {
             // The 4 is the last argument here but the first one recorded, ahead of the listener,
             // so this row also pins the argument order.
             f->queryXuid([](tarnix::Xuid x) { see("xuid " + x.xuid() + "/" + x.xappid()); }, onFail("queryXuid"), 4);
         },
         std::string("queryXuid [4,\"") + kPkg + "QueryXuidListener\"]",
         "xuid xuid-00000000-0000-4000-8000-000000000001/moderation-app"},
        {"registerXuid",
         [](KeywordFilter* f) { f->registerXuid(tarnix::Xuid("X1", "A1"), onOk("registerXuid"), onFail("registerXuid")); },
         std::string("registerXuid [\"X1\",\"A1\",\"") + kPkg + "RegisterXuidListener\"]", "registerXuid ok"},
        {"queryKeywordList", [](KeywordFilter* f) { f->updateKeywordList(onOk("keywords"), onFail("keywords")); },
         std::string("queryKeywordList [\"") + kPkg + "QueryKeywordListListener\"]", "keywords ok"},
        {"filter", [](KeywordFilter* f) { f->filter("a cheat name", [](tarnix::ResultType r) { see("verdict " + std::to_string(r)); }); },
         std::string("filter [\"a cheat name\",\"") + kPkg + "FilterListener\"]", "verdict 1"},
    };
}

TEST_F(KeywordFilterTest, EachRequestReachesTheServiceAndAnswersOnceOnTheMainThreadAfterReturning) {
    for (const Request& r : requests()) {
        SCOPED_TRACE(r.kind);
        // Rows share the vector and the call log. Without both resets the second row would still
        // see "authorize ok" and the recorded authorize call.
        g_seen.clear();
        jvmtest::clearCalls();
        r.issue(filter());
        // Checked before settle(), so the service must have been reached by the time the request
        // returns. Comparing whole vectors also rejects a duplicate or extra call.
        EXPECT_EQ(jvmtest::callsOf("KeywordFilter"), std::vector<std::string>{r.recorded});
        EXPECT_TRUE(g_seen.empty()) << "no answer during the request call";
        settle();
        // A vector of exactly one element proves three things at once: the answer came, it came
        // once, and it carries no off-main suffix.
        EXPECT_EQ(g_seen, std::vector<std::string>{r.delivered});
    }
}

TEST_F(KeywordFilterTest, AnswersFromAnotherJavaThreadStillRunOnTheMainThread) {
    jni_host::callStaticVoid(jvmtest::kTestControl, "setDeliverFromForeignThread", "(Z)V", JNI_TRUE);
    filter()->updateKeywordList(onOk("keywords"), onFail("keywords"));
    // The result 1 matches the single request made above. The callback still must not have run,
    // because the native side has to queue it for the main thread first.
    EXPECT_EQ(jni_host::callStaticInt(jvmtest::kTestControl, "deliverPending", "()I"), 1);
    EXPECT_TRUE(g_seen.empty()) << "the answer waits for the main queue";
    settle();
    EXPECT_EQ(g_seen, std::vector<std::string>{"keywords ok"});
}

TEST_F(KeywordFilterTest, FailuresDeliverTheCodeAndMessage) {
    struct Case {
        const char* kind;
        // The script reads "fail:code:message". A "~" stands for a null text and the message may
        // be left out; both arrive as an empty string.
        const char* script;
        std::function<void(KeywordFilter*)> issue;
        const char* delivered;
    };
    // The table mixes a negative code, a zero code and a non-ASCII message that must come back
    // byte for byte. queryXuid passes a null success callback, which is fine because a failure
    // uses the other slot.
    const Case cases[] = {
        {"authorize", "fail:401:denied", [](KeywordFilter* f) { f->authorize("{}", onOk("a"), onFail("a")); }, "a fail 401 'denied'"},
        {"queryXuid", "fail:-3:~", [](KeywordFilter* f) { f->queryXuid(nullptr, onFail("q"), 1); }, "q fail -3 ''"},
        {"registerXuid", "fail:7:\xE3\x82\xBF", [](KeywordFilter* f) { f->registerXuid({}, onOk("r"), onFail("r")); },
         "r fail 7 '\xE3\x82\xBF'"},
        {"queryKeywordList", "fail:0", [](KeywordFilter* f) { f->updateKeywordList(onOk("k"), onFail("k")); }, "k fail 0 ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        g_seen.clear();
        // The key uses the service's method name, so the updateKeywordList row is scripted as
        // "KeywordFilter.queryKeywordList". Scripts of earlier rows stay set but belong to other
        // methods.
        jvmtest::setAnswer(std::string("KeywordFilter.") + c.kind, c.script);
        c.issue(filter());
        settle();
        EXPECT_EQ(g_seen, std::vector<std::string>{c.delivered});
    }
}

TEST_F(KeywordFilterTest, ANewerRequestTakesOverTheStoredCallbacks) {
    // The first request's answer is still queued when the second one is made: both answers
    // reach the second request's callbacks, the first callbacks never run.
    filter()->authorize("{}", onOk("first"), onFail("first"));
    // Must come before settle(): the takeover happens only while the first answer is still
    // waiting. Settling in between would give "first ok", "second ok".
    filter()->authorize("{}", onOk("second"), onFail("second"));
    settle();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"second ok", "second ok"}));

    // Answered twice: the stored callback runs twice. Never answered: nothing runs.
    g_seen.clear();
    // "twice" delivers the scripted answer two times, here verdict 2 in place of the default
    // verdict 1.
    jvmtest::setAnswer("KeywordFilter.filter", "twice ok:2");
    filter()->filter("x", [](tarnix::ResultType r) { see("verdict " + std::to_string(r)); });
    settle();
    // The vector is not cleared between the two filter requests, so an unexpected answer to this
    // one would add a "late" entry to the two verdicts.
    jvmtest::setAnswer("KeywordFilter.filter", "never");
    filter()->filter("y", [](tarnix::ResultType r) { see("late " + std::to_string(r)); });
    settle();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"verdict 2", "verdict 2"}));

    // Empty callbacks are skipped, in either slot.
    g_seen.clear();
    // Drops the "never" script left on filter. With it in place the null filter callback below
    // would not be reached by an answer and the check would prove nothing.
    jvmtest::clearAnswers();
    // The default answer is a success, so it meets the null slot; the failure callback beside it
    // must not be used as a substitute.
    filter()->authorize("{}", nullptr, onFail("none"));
    filter()->filter("z", nullptr);
    // Turns the next answer into a failure, so that this time the null failure slot is the one
    // that gets hit.
    jvmtest::setAnswer("KeywordFilter.queryKeywordList", "fail:5:x");
    filter()->updateKeywordList(onOk("k"), nullptr);
    settle();
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(KeywordFilterTest, QueriesReturnTheServicesValues) {
    std::string out = "before";
    filter()->sign("payload", out);
    ASSERT_EQ(out.size(), 64u) << out;
    std::string again, other;
    // Signing must depend on the text alone: the same payload gives the same result, a different
    // one gives another.
    filter()->sign("payload", again);
    filter()->sign("payload2", other);
    EXPECT_EQ(out, again);
    EXPECT_NE(out, other);
    // Game-server requests sign on their transfer thread: that thread reaches the SDK too.
    std::string fromWorker;
    // join() has to come before the comparison. The lambda writes to a local by reference, and
    // joining both ends that access and makes the result visible here.
    std::thread([&] { filter()->sign("payload", fromWorker); }).join();
    EXPECT_EQ(fromWorker, out);
    jvmtest::setAnswer("KeywordFilter.sign", nullptr);  // the SDK answers null
    // The string still holds the earlier signature, so the empty result shows that a null answer
    // overwrites it. A missing service, by contrast, leaves the string untouched.
    filter()->sign("payload", out);
    EXPECT_EQ(out, "");

    EXPECT_EQ(filter()->uuid(), "00000000-0000-4000-8000-000000000001");
    jvmtest::setAnswer("KeywordFilter.getUuid", "~");
    EXPECT_EQ(filter()->uuid(), "");

    // Both callbacks are null, yet the authorization state still has to change: the state does not
    // depend on somebody listening.
    filter()->authorize("{}", nullptr, nullptr);
    settle();
    EXPECT_TRUE(filter()->isAuthorized());
    filter()->resetAuthorization();
    EXPECT_FALSE(filter()->isAuthorized());
    filter()->enableCache(false);
    // Looks at the last entry only, because the log also holds the earlier calls of this test.
    EXPECT_EQ(jvmtest::callsOf("KeywordFilter").back(), "setCacheEnabled [false]");
}

TEST_F(KeywordFilterTest, WithoutTheServiceNothingIsCalledAndQueriesAreNeutral) {
    // A null from getInstance plays the missing service. It is set before the log is cleared and
    // before any bridge call in this test.
    jvmtest::setAnswer("KeywordFilter.getInstance", "~");
    jvmtest::clearCalls();
    std::string out = "kept";
    filter()->sign("payload", out);
    // sign() returns early without a service, so the caller's text survives; compare the null
    // answer, which empties it.
    EXPECT_EQ(out, "kept");
    EXPECT_EQ(filter()->uuid(), "");
    EXPECT_FALSE(filter()->isAuthorized());
    filter()->resetAuthorization();
    filter()->enableCache(true);
    // Reuses the full request table. Neither the success nor the failure callback may run, so
    // callers get no answer at all in this state.
    for (const Request& r : requests()) r.issue(filter());
    settle();
    EXPECT_TRUE(g_seen.empty());
    EXPECT_TRUE(jvmtest::callsOf("KeywordFilter").empty());
}

TEST_F(KeywordFilterTest, NullTextsArriveEmpty) {
    // The values of a success are separated by "|", so this is a null user identifier followed by
    // a null app identifier.
    jvmtest::setAnswer("KeywordFilter.queryXuid", "ok:~|~");
    filter()->queryXuid([](tarnix::Xuid x) { see("xuid '" + x.xuid() + "' '" + x.xappid() + "'"); }, nullptr, 4);
    settle();
    EXPECT_EQ(g_seen, std::vector<std::string>{"xuid '' ''"});
}

TEST_F(KeywordFilterTest, DisposeMakesAFreshInstanceAndPendingCallbacksSurvive) {
    KeywordFilter::dispose();
    KeywordFilter::dispose();  // nothing to delete: harmless
    KeywordFilter* first = filter();
    EXPECT_EQ(filter(), first);
    first->updateKeywordList(onOk("keywords"), onFail("keywords"));
    // Disposes while the answer is still queued. The callback must therefore be kept apart from
    // the instance, and first must not be used after this line.
    KeywordFilter::dispose();
    settle();
    EXPECT_EQ(g_seen, std::vector<std::string>{"keywords ok"});
    // Checks for non-null rather than for a different address, since a new object may be placed
    // where the deleted one was.
    EXPECT_NE(filter(), nullptr);
    EXPECT_EQ(KeywordFilter::version(), "1.0.3");
}

TEST_F(KeywordFilterTest, EveryAdapterNativeIsExportedUnderItsJavaName) {
    const std::vector<std::string> adapters = {"AuthorizeListener", "QueryXuidListener", "RegisterXuidListener",
                                               "QueryKeywordListListener", "FilterListener"};
    std::vector<std::string> classes;
    for (const auto& a : adapters) classes.push_back(kPkg + a);
    // unboundNatives returns a text that is empty when everything binds, so a failure prints what
    // is missing.
    EXPECT_EQ(jvmtest::unboundNatives(classes), "");
    // A name the core does not export is caught.
    EXPECT_NE(jvmtest::unboundNatives({"platform.testing.Unbound"}), "");
}

}  // namespace
