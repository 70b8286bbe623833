// tovra::HttpClient: the process-wide sender. Requests run one after another, in the order they
// were given, on one serial background queue ("Request Queue"); each outcome is delivered on
// the main thread, in completion order. The client keeps every queued request alive until its
// main-thread delivery has run, so callers may drop their reference at once.
#pragma once

#include <functional>
#include <memory>

#include "net/JsonHttpRequest.h"

namespace dispatch {
class Queue;
}

namespace tovra {

class HttpClient {
public:
    using Callback = std::function<void(std::shared_ptr<JsonHttpRequest>)>;
    // Sees every finished request on the main thread just before its callback: the request and
    // the milliseconds from sendRequestAsync to the delivery. For diagnostics only.
    using Observer = std::function<void(const JsonHttpRequest&, double milliseconds)>;

    static HttpClient* getInstance();
    virtual ~HttpClient();

    // Queues the request; on the main thread afterwards, onSuccess when it holds a response
    // JSON and its state is 2, else onError. An empty request does nothing.
    void sendRequestAsync(std::shared_ptr<JsonHttpRequest> request, Callback onSuccess, Callback onError);
    // The same transfer on the calling thread; the main-thread delivery then looks only at the
    // state (2 = onSuccess).
    void sendRequestSync(std::shared_ptr<JsonHttpRequest> request, Callback onSuccess, Callback onError);

    // Main thread only; an empty observer removes it.
    static void setObserver(Observer observer);

private:
    HttpClient();

    std::shared_ptr<dispatch::Queue> queue_;
};

}  // namespace tovra
