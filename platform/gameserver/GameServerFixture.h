// GameServerFixture: a real HTTPS game server on 127.0.0.1 for tests and the desktop host.
//
// start() makes a fresh test certificate authority, issues the server a certificate (for
// "localhost" and 127.0.0.1 by default, or for another name to test host checks), writes the
// root to a PEM file the client's CA setting can name, and listens on an ephemeral port. Each
// accepted connection gets a thread of its own that serves HTTP/1.1 requests over it until the
// client closes it (keep-alive), so a client can reuse one TLS connection for many requests.
//
// The protocol is the game server's: POST to "game_client/api/" plus an action path. Every
// request is recorded as it came off the wire (header lines in order, empty values included);
// when a signing rule is set, the request's "X-TOVRA-SIGNATURE" is checked against the rule
// applied to body + "X-TOVRA-USER" + client key + "X-TOVRA-CLIENT-TIMESTAMP". Every answer
// carries "X-TOVRA-SERVER-TIMESTAMP" unless the answer says otherwise.
//
// Answers come from, in this order: a one-shot answer queued for the action (or for any
// action), the handler, the default (200 with "{}"; the publisher's login check
// "kivolib/api/verify" answers {"result":"OK"}). UserDataAnswer makes full "user_data" answers. An answer can also stall (read the
// request, send nothing until the server stops), drip its body a byte at a time, be held until
// releaseHeld(), or cut the connection half-way through its body.
//
// File server: GET requests for a target put with putFile() are answered with the file's
// bytes (200, "application/octet-stream"); other GET targets get a 404 error page. One-shot
// answers queued with queueFileAnswer() for a target go first, in queue order, so a test can
// make a file fail N times (cut connections), stall, drip slowly, come back truncated or as an
// error page before it is served whole. Drip sends dripBytes per pause.
//
// All methods are thread-safe. stop() (and the destructor) shut every connection and join the
// threads; held and stalled answers end without being sent.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::testing {

class GameServerFixture {
public:
    struct Header {
        std::string name;
        std::string value;
    };

    struct Request {
        int connection = 0;         // 1 for the first accepted connection, and so on
        std::string method;         // "POST"
        std::string target;         // "/game_client/api/user_data"
        // "user_data" for "/game_client/api/user_data"; a publisher endpoint keeps its whole
        // path ("kivolib/api/verify"); "" for any other target.
        std::string action;
        std::vector<Header> headers;  // in wire order; value without the blank after the colon
        std::string body;
        std::optional<bool> signatureValid;  // set when a signing rule is installed

        bool hasHeader(const std::string& name) const;
        // The first header of that name (exact case), "" when absent.
        std::string header(const std::string& name) const;
        std::vector<std::string> headerNames() const;
    };

    struct Answer {
        enum class Mode { Respond, Stall, Drip, Hold, Cut };

        int status = 200;
        std::string body = "{}";
        std::string contentType = "application/json";
        std::vector<Header> headers;  // extra header lines, in order
        // "X-TOVRA-SERVER-TIMESTAMP": sent unless false; its value is timestampValue, or the
        // server clock in decimal when that is empty.
        bool serverTimestamp = true;
        std::string timestampValue;
        Mode mode = Mode::Respond;
        std::chrono::milliseconds dripInterval{50};  // Drip: pause before each piece of the body
        size_t dripBytes = 1;                        // Drip: bytes per piece

        static Answer json(std::string body, int status = 200);
        // A success answer of blocks: each (name, JSON text) is one member, in order, e.g.
        // {{"user_info", "[{\"operation\":\"update\",\"data\":{...}}]"}}.
        static Answer blocks(const std::vector<std::pair<std::string, std::string>>& members);
        // An error answer: {"error_list":[{"code":"<code>","message":"<message>"}]}.
        static Answer errorList(const std::string& code, int status = 400, const std::string& message = "error");
        static Answer stall();
        static Answer hold(Answer then);
        static Answer drip(Answer then, std::chrono::milliseconds interval);
        static Answer cut(Answer then);
        // An HTML error page with that status.
        static Answer errorPage(int status);
    };

    using Handler = std::function<Answer(const Request&)>;
    using SigningRule = std::function<std::string(const std::string& signedText)>;
    using Clock = std::function<int64_t()>;

    struct Options {
        // Names the server certificate is issued for. The default matches the base URL.
        std::vector<std::string> certificateDnsNames{"localhost"};
        std::vector<std::string> certificateIps{"127.0.0.1"};
        // Folder for the root PEM; "" = a fresh temporary folder removed by stop().
        std::string directory;
    };

    GameServerFixture();
    explicit GameServerFixture(Options options);
    ~GameServerFixture();
    GameServerFixture(const GameServerFixture&) = delete;
    GameServerFixture& operator=(const GameServerFixture&) = delete;

    // False (with the reason in lastError) when the certificates, the root file or the
    // listening socket could not be made.
    bool start();
    void stop();
    bool running() const;
    const std::string& lastError() const;

    int port() const;
    // "https://127.0.0.1:<port>/": the game server's base URL (it ends with a slash).
    std::string baseUrl() const;
    // The PEM file of the test root that signed the server certificate.
    std::string caFile() const;

    void setHandler(Handler handler);
    // The answer without a queued one or a handler; handlers may fall back to it.
    static Answer standardAnswer(const Request& request);
    // A one-shot answer for the next request of `action` ("" = the next request of any action
    // that has no answer of its own queued). Answers of one action are used in queue order.
    void queueAnswer(const std::string& action, Answer answer);
    // File server (see above). Targets are request targets such as "/assets/13/a.png".
    void putFile(const std::string& target, std::string bytes);
    void removeFile(const std::string& target);
    void queueFileAnswer(const std::string& target, Answer answer);
    // GET requests recorded for the target.
    size_t fileRequestCount(const std::string& target) const;

    // Lets every answer now held go out.
    void releaseHeld();
    size_t heldCount() const;
    // Waits until at least `count` answers are held; false at the time limit.
    bool waitForHeld(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;

    // Slow answers: each action's answer (not a file's) is held until the frame counter has
    // advanced a number of frames drawn from [minFrames, maxFrames] by a stream seeded with
    // `seed`, drawn in the order the requests arrive. 0-0 (the default) answers at once.
    void setAnswerDelay(int minFrames, int maxFrames, uint32_t seed);
    // One frame of the host has run: the held answers whose frame has come go out.
    void advanceFrame();
    // Requests received whose answer is not yet written (the held ones among them).
    size_t answering() const;
    // Answers held for a frame that has not come yet. Unlike heldCount, an answer whose frame
    // has come leaves this count at once, before its connection's thread wakes to send it.
    size_t heldForLaterFrames() const;

    // The clock of the timestamp header (default: platform::now()).
    void setClock(Clock clock);
    void setSigningRule(SigningRule rule, std::string clientKey);
    // The rule of the parent SDK's stand-in: lowercase hex HMAC-SHA256 of the text under `key`.
    static SigningRule hmacSha256Hex(std::string key);
    // Lowercase hex MD5 of the bytes: the checksum a served file's definition lists.
    static std::string md5Hex(const std::string& bytes);

    std::vector<Request> requests() const;
    size_t requestCount() const;
    void clearRequests();
    // Waits until at least `count` requests have been recorded; false at the time limit.
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    int connectionsAccepted() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::testing
