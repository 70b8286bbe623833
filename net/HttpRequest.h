// tovra::HttpRequest: one HTTP POST over a libcurl easy handle: its header lines, its body (from
// the virtual getPostData), the raw response (header text and body, appended as they arrive)
// and a response state read from the response code:
//   0  no HTTP answer (name lookup, connection, TLS, stall or any other transfer failure)
//   2  200..399
//   4  400..499
//   5  500..599 and any other non-zero code (also set by subclasses whose answer failed)
// The server certificate must verify against the trusted roots (ServerSettings' CA file, else
// the system bundle) and match the host name. A transfer is aborted when it runs slower than
// 1 byte/s for 15 s, or when the connection takes over 5 s; there is no overall time limit and
// redirects are not followed. Requests of the process share libcurl's connection cache, so
// one TLS connection to the game server is kept and reused where the server allows it, and a
// finished request's easy handle is reset and kept (up to 64, so that a burst of requests made
// at once, each holding its handle from construction, finds them all again next time) for the
// next request, which then starts from libcurl's defaults like a new one. Both caches may be used from any thread
// (they take their own locks) and hold nothing that a crash could lose.
// A request is built, sent once and then read; it is not meant for concurrent use.
#pragma once

#include <string>
#include <vector>

typedef void CURL;

namespace tovra {

class HttpRequest {
public:
    explicit HttpRequest(const std::string& url);
    virtual ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // post(), then handleResponse(code, header text, body).
    virtual void send();
    // The request body; the base has none.
    virtual std::string getPostData();
    // Called by send() with what arrived (also after a failed transfer); the base does nothing.
    virtual void handleResponse(int code, std::string headers, std::string body);
    virtual void setupHeaderFunction();
    virtual void setupWriteFunction();

    // Appends the line "name: value"; duplicates are not checked. A header whose value is empty
    // still goes out (as "name:").
    void addHeader(std::string name, std::string value);
    // Recorded only: the transfer's limits are the fixed ones above.
    void setTimeout(long seconds);
    long getTimeout() const { return timeout_; }

    // Performs the transfer and returns the response code (0 when no HTTP answer arrived).
    int post();
    int getResponseState() const { return responseState_; }
    // The state a response code gives (table above).
    static int responseStateForCode(long code);

    const std::string& getUrl() const { return url_; }
    // The URL's game-server action ("mail/get" of ".../game_client/api/mail/get"), or its path
    // after the host; for log lines, which never carry query texts or headers.
    std::string getAction() const;
    const std::vector<std::string>& getHeaderLines() const { return headerLines_; }

protected:
    void init();
    void setResponseState(int state) { responseState_ = state; }

    CURL* handle_ = nullptr;

private:
    std::string url_;
    long timeout_ = 15;
    int responseState_ = 0;
    std::vector<std::string> headerLines_;
    std::string responseBody_;
    std::string responseHeaders_;
};

}  // namespace tovra
