// The game-server pipeline against a bare libcurl POST, in one run, on the loopback test
// server: 1,000 signed requests with a small JSON answer each, over one kept TLS connection
// (the pipeline's requests share libcurl's connection cache), next to 1,000 POSTs of the same
// body on one reused easy handle, and the same signed request sent on the calling thread. The
// three alternate, so a busy machine slows them alike. The ratio to the bare transfer is
// printed; the pipeline's own work (headers, signing, parsing, the queue hops) should stay
// under 1.3 x the bare transfer.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "manager/UserDataManager.h"
#include "net/GameServerRequest.h"
#include "net/HttpClient.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/gameserver/GameServerFixture.h"

namespace {

using Server = platform::testing::GameServerFixture;

constexpr int kRequests = 1000;
constexpr const char* kAnswer = "{\"result\":\"OK\",\"mail_count\":3,\"items\":[1,2,3]}";
const std::string kBody = "{\"page\":1,\"kind\":\"all\"}";

Server& server() {
    static Server* s = [] {
        auto* made = new Server();
        made->setHandler([](const Server::Request&) { return Server::Answer::json(kAnswer); });
        if (!made->start()) std::fprintf(stderr, "bench: no server: %s\n", made->lastError().c_str());
        tovra::ServerSettings::setBaseUrl(made->baseUrl());
        tovra::ServerSettings::setCaFile(made->caFile());
        tovra::UserDataManager::getInstance();  // answers are applied by the player-data store
        return made;
    }();
    return *s;
}

double bareSeconds = 0;
double pipelineSeconds = 0;
double directSeconds = 0;

size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

// A bare POST of the body on one reused easy handle (its own kept connection).
class BarePost {
public:
    explicit BarePost(Server& s) : url_(s.baseUrl() + "game_client/api/mail/get") {
        curl_ = curl_easy_init();
        curl_easy_setopt(curl_, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(curl_, CURLOPT_CAINFO, s.caFile().c_str());
        curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &discard);
        headers_ = curl_slist_append(nullptr, "Content-Type: application/json");
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, kBody.c_str());
    }
    ~BarePost() {
        curl_slist_free_all(headers_);
        curl_easy_cleanup(curl_);
    }
    bool post() { return curl_easy_perform(curl_) == CURLE_OK; }

private:
    std::string url_;
    CURL* curl_ = nullptr;
    curl_slist* headers_ = nullptr;
};

std::shared_ptr<tovra::GameServerRequest> signedRequest(Server& s) {
    auto request = std::make_shared<tovra::GameServerRequest>(s.baseUrl() + "game_client/api/mail/get", "u1", "5:abc",
                                                              "uuid-1", "u11700000000");
    request->addParam("page", 1);
    request->addParam("kind", std::string("all"));
    return request;
}

// The same request sent on this thread: the transport, the headers, the signing and the
// parsing without the two queue hand-offs.
bool sendDirect(Server& s) {
    auto request = signedRequest(s);
    request->send();
    dispatch::testing::drainMain();  // the server-clock task
    return request->getResponseState() == 2 && request->getResponseJson();
}

// One signed request through the client, waited for on this (the main) thread.
bool sendSigned(Server& s) {
    auto request = signedRequest(s);
    bool done = false;
    bool ok = false;
    tovra::HttpClient::getInstance()->sendRequestAsync(
        request,
        [&](std::shared_ptr<tovra::JsonHttpRequest>) {
            done = true;
            ok = true;
        },
        [&](std::shared_ptr<tovra::JsonHttpRequest>) { done = true; });
    // The main thread polls its queue, as the frame loop does, without sleeping.
    while (!done) {
        if (dispatch::testing::runMainQueueOnce() == 0) std::this_thread::yield();
    }
    return ok;
}

// Alternates the two, so a busy machine slows both alike.
void BM_SignedPipelineAgainstBarePost(benchmark::State& state) {
    Server& s = server();
    BarePost bare(s);
    // Both connections are made before the timing starts.
    bool ok = bare.post() && sendSigned(s);
    using Clock = std::chrono::steady_clock;
    Clock::duration bareTime{}, pipelineTime{}, directTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ok = bare.post() && ok;
        const auto t1 = Clock::now();
        ok = sendSigned(s) && ok;
        const auto t2 = Clock::now();
        ok = sendDirect(s) && ok;
        const auto t3 = Clock::now();
        bareTime += t1 - t0;
        pipelineTime += t2 - t1;
        directTime += t3 - t2;
    }
    if (!ok) state.SkipWithError("a transfer failed");
    bareSeconds = std::chrono::duration<double>(bareTime).count();
    pipelineSeconds = std::chrono::duration<double>(pipelineTime).count();
    state.counters["bare_us"] = bareSeconds * 1e6 / kRequests;
    state.counters["pipeline_us"] = pipelineSeconds * 1e6 / kRequests;
    directSeconds = std::chrono::duration<double>(directTime).count();
    state.counters["same_thread_us"] = directSeconds * 1e6 / kRequests;
    state.counters["connections"] = s.connectionsAccepted();
}
BENCHMARK(BM_SignedPipelineAgainstBarePost)->Iterations(kRequests)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    dispatch::bindMainThread();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (bareSeconds > 0 && pipelineSeconds > 0) {
        const double ratio = pipelineSeconds / bareSeconds;
        std::printf("signed pipeline %.1f us per request, bare libcurl POST %.1f us: %.2f x (target under 1.30)\n",
                    pipelineSeconds * 1e6 / kRequests, bareSeconds * 1e6 / kRequests, ratio);
        std::printf("the same signed request on the calling thread %.1f us: %.2f x; the rest is the two queue "
                    "hand-offs\n",
                    directSeconds * 1e6 / kRequests, directSeconds / bareSeconds);
    }
    benchmark::Shutdown();
    server().stop();
    dispatch::testing::shutdown();
    return 0;
}
