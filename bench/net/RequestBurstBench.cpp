// A burst of game-server actions, as the title or a screen sends several at once: 50 signed
// requests handed to the client in one go, timed from the first send to the last callback on
// the main thread, next to 50 bare libcurl POSTs of the same bodies sent back to back on one
// reused easy handle (one kept TLS connection), on the loopback test server; goal: the signed
// burst within 1.2 x the bare one. Two more bursts show where the difference goes: the same
// bare POSTs carrying the signed requests' header lines (what the transport and the server
// spend on them), and the signed requests sent one after another on the calling thread (the
// pipeline's work without the queue hand-offs and main-thread deliveries). The four alternate,
// so a busy machine slows them alike. Counters: each burst's milliseconds, the signed burst's
// time per request, and the ratios to the bare burst.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "manager/UserDataManager.h"
#include "net/GameServerRequest.h"
#include "net/HttpClient.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/gameserver/GameServerFixture.h"
#include "tests/support/WaitSupport.h"

namespace {

using Server = platform::testing::GameServerFixture;
using Clock = std::chrono::steady_clock;

constexpr int kBurst = 50;
constexpr int kBursts = 20;
constexpr const char* kAnswer = "{\"result\":\"OK\",\"mail_count\":3,\"items\":[1,2,3]}";

std::shared_ptr<tovra::GameServerRequest> burstRequest(const Server& s, int page) {
    auto request = std::make_shared<tovra::GameServerRequest>(s.baseUrl() + "game_client/api/mail/get", "u1",
                                                              "5:abc", "uuid-1", "u11700000000");
    request->addParam("page", page);
    request->addParam("kind", std::string("all"));
    return request;
}

size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

// The bare side: the bodies the signed requests send, POSTed one after another on one handle,
// with only a content type, or with every header line a signed request sends.
class BareBurst {
public:
    BareBurst(const Server& s, std::vector<std::string> bodies, const std::vector<std::string>& headerLines)
        : url_(s.baseUrl() + "game_client/api/mail/get"), bodies_(std::move(bodies)) {
        curl_ = curl_easy_init();
        curl_easy_setopt(curl_, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(curl_, CURLOPT_CAINFO, s.caFile().c_str());
        curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &discard);
        if (headerLines.empty()) headers_ = curl_slist_append(nullptr, "Content-Type: application/json");
        for (const auto& line : headerLines) headers_ = curl_slist_append(headers_, line.c_str());
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
    }
    ~BareBurst() {
        curl_slist_free_all(headers_);
        curl_easy_cleanup(curl_);
    }
    bool post(const std::string& body) {
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body.c_str());
        long code = 0;
        const bool sent = curl_easy_perform(curl_) == CURLE_OK;
        curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &code);
        return sent && code == 200;
    }
    bool burst() {
        bool ok = true;
        for (const auto& body : bodies_) ok = post(body) && ok;
        return ok;
    }

private:
    std::string url_;
    std::vector<std::string> bodies_;
    CURL* curl_ = nullptr;
    curl_slist* headers_ = nullptr;
};

// The signed side: every request queued at once, then the main thread polls its queue as the
// frame loop does (without sleeping) until the last callback has run. True when all succeeded.
bool signedBurst(const Server& s) {
    int done = 0;
    int succeeded = 0;
    for (int i = 0; i < kBurst; ++i) {
        tovra::HttpClient::getInstance()->sendRequestAsync(
            burstRequest(s, i + 1),
            [&](std::shared_ptr<tovra::JsonHttpRequest>) {
                ++done;
                ++succeeded;
            },
            [&](std::shared_ptr<tovra::JsonHttpRequest>) { ++done; });
    }
    const bool ended = testsupport::waitUntil([&] { return done >= kBurst; }, [] {
        if (dispatch::testing::runMainQueueOnce() == 0) std::this_thread::yield();
    });
    return ended && succeeded == kBurst;
}

// The signed requests sent one after another on this thread, then their main-thread tasks.
bool signedBurstInline(const Server& s) {
    bool ok = true;
    for (int i = 0; i < kBurst; ++i) {
        auto request = burstRequest(s, i + 1);
        request->send();
        ok = request->getResponseState() == 2 && request->getResponseJson() && ok;
    }
    dispatch::testing::drainMain();
    return ok;
}

void BM_RequestBurstAgainstBarePosts(benchmark::State& state) {
    Server s;
    s.setHandler([](const Server::Request&) { return Server::Answer::json(kAnswer); });
    if (!s.start()) {
        state.SkipWithError(("no server: " + s.lastError()).c_str());
        return;
    }
    tovra::ServerSettings::setBaseUrl(s.baseUrl());
    tovra::ServerSettings::setCaFile(s.caFile());
    tovra::UserDataManager::getInstance();  // answers are applied by the player-data store

    std::vector<std::string> bodies;
    for (int i = 0; i < kBurst; ++i) bodies.push_back(burstRequest(s, i + 1)->getPostData());
    auto sample = burstRequest(s, 1);
    sample->setHeaders();
    BareBurst bare(s, bodies, {});
    BareBurst bareWithHeaders(s, bodies, sample->getHeaderLines());
    // Every connection is made before the timing starts.
    bool ok = bare.post(bodies.front()) && bareWithHeaders.post(bodies.front()) && signedBurst(s);
    Clock::duration bareTime{}, headersTime{}, signedTime{}, inlineTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ok = bare.burst() && ok;
        const auto t1 = Clock::now();
        ok = signedBurst(s) && ok;
        const auto t2 = Clock::now();
        ok = bareWithHeaders.burst() && ok;
        const auto t3 = Clock::now();
        ok = signedBurstInline(s) && ok;
        const auto t4 = Clock::now();
        bareTime += t1 - t0;
        signedTime += t2 - t1;
        headersTime += t3 - t2;
        inlineTime += t4 - t3;
    }
    const auto connections = s.connectionsAccepted();
    s.stop();
    if (!ok) {
        state.SkipWithError("a transfer failed");
        return;
    }
    const double bursts = static_cast<double>(state.iterations());
    const double bareMs = std::chrono::duration<double, std::milli>(bareTime).count() / bursts;
    const double signedMs = std::chrono::duration<double, std::milli>(signedTime).count() / bursts;
    const double headersMs = std::chrono::duration<double, std::milli>(headersTime).count() / bursts;
    const double inlineMs = std::chrono::duration<double, std::milli>(inlineTime).count() / bursts;
    state.counters["bare_burst_ms"] = bareMs;
    state.counters["signed_burst_ms"] = signedMs;
    state.counters["signed_us_per_request"] = signedMs * 1e3 / kBurst;
    state.counters["ratio"] = signedMs / bareMs;
    state.counters["bare_with_headers_ratio"] = headersMs / bareMs;
    state.counters["same_thread_ratio"] = inlineMs / bareMs;
    state.counters["connections"] = static_cast<double>(connections);
}
BENCHMARK(BM_RequestBurstAgainstBarePosts)->Iterations(kBursts)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
