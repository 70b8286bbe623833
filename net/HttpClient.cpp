/*
 * Runs requests on a serial background queue or on the calling thread, and brings each outcome
 * back to the main thread. Both ways end in deliver, which tells the observer first and then calls
 * one of the two callbacks. The lambdas hold the request by shared pointer, which keeps it alive
 * from the call to the delivery.
 */
#include "net/HttpClient.h"

#include <chrono>

#include "platform/dispatch/Dispatch.h"

namespace tovra {

namespace {

HttpClient::Observer observer;  // main thread only

using Clock = std::chrono::steady_clock;

void deliver(const std::shared_ptr<JsonHttpRequest>& request, Clock::time_point started, bool success,
             const HttpClient::Callback& onSuccess, const HttpClient::Callback& onError) {
    if (observer) {
        // The time runs from the call, so it includes waiting behind earlier requests and for the
        // main thread.
        observer(*request, std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    }
    const HttpClient::Callback& callback = success ? onSuccess : onError;
    if (callback) callback(request);
}

}  // namespace

HttpClient::HttpClient() : queue_(dispatch::Queue::serial("Request Queue")) {}

HttpClient::~HttpClient() = default;

HttpClient* HttpClient::getInstance() {
    static dispatch::OnceFlag flag;
    static HttpClient* instance = nullptr;
    // The instance is created once and is not deleted here, so its queue stays available to late
    // callers.
    dispatch::once(flag, [] { instance = new HttpClient(); });
    return instance;
}

void HttpClient::setObserver(Observer o) { observer = std::move(o); }

void HttpClient::sendRequestAsync(std::shared_ptr<JsonHttpRequest> request, Callback onSuccess, Callback onError) {
    if (!request) return;
    const auto started = Clock::now();
    // The callbacks are moved, never copied, off the main thread: what they capture may only be
    // touched on the main thread.
    queue_->async([request, onSuccess = std::move(onSuccess), onError = std::move(onError), started]() mutable {
        // Blocks the serial queue for the whole transfer; the next request starts after it
        // returns.
        request->send();
        dispatch::main().async([request, onSuccess = std::move(onSuccess), onError = std::move(onError), started] {
            // A request that ended in state 5, or in state 2 without JSON, goes to onError.
            const bool success = request->getResponseJson() != nullptr && request->getResponseState() == 2;
            deliver(request, started, success, onSuccess, onError);
        });
    });
}

void HttpClient::sendRequestSync(std::shared_ptr<JsonHttpRequest> request, Callback onSuccess, Callback onError) {
    if (!request) return;
    const auto started = Clock::now();
    // Bypasses the queue and blocks the caller, so it can overlap a queued request, though
    // game-server requests still wait for each other at the signing lock.
    request->send();
    dispatch::main().async([request, onSuccess = std::move(onSuccess), onError = std::move(onError), started] {
        deliver(request, started, request->getResponseState() == 2, onSuccess, onError);
    });
}

}  // namespace tovra
