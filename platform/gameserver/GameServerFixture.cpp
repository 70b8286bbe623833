/*
 * Runs an HTTPS server on the loopback address inside the test process and lets the test script
 * its answers. start makes the certificate and the listening socket and launches the accept
 * thread, which gives each connection its own thread in serve. serve parses requests in turn,
 * records each, takes its answer from pick and writes it, after any hold or frame delay. Impl's
 * mutex guards the scripted answers, the recordings and the counters, and one condition variable
 * wakes all the waits on them. stop ends those waits and joins the threads before it frees the TLS
 * context they use.
 */
#include "platform/gameserver/GameServerFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <random>
#include <csignal>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/base/Clock.h"
#include "platform/gameserver/TestCertificateAuthority.h"

namespace platform::testing {

namespace {

// What follows this prefix is the action: "/game_client/api/login" gives "login". A publisher
// target loses only its leading slash, which is why kPublisherVerify has none.
constexpr const char* kApiPrefix = "/game_client/api/";
constexpr const char* kPublisherPrefix = "/kivolib/api/";
constexpr const char* kPublisherVerify = "kivolib/api/verify";
// A connection is given up once this much is buffered without the blank line that ends a request's
// head.
constexpr size_t kMaxHeaderBytes = 1 << 20;

std::string trimBlanks(const std::string& s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

// Both texts must end together, so a mere prefix does not match: "expect" is not equal to
// "expect-ct".
bool equalsIgnoreCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return i == a.size() && b[i] == '\0';
}

std::string toHex(const unsigned char* bytes, unsigned int length) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 15];
    }
    return out;
}

const char* reasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// The caller owns the context it gets and frees it with SSL_CTX_free; on failure the result is
// null and `error` holds the reason.
SSL_CTX* makeContext(const TestCertificateAuthority::Issued& issued, std::string& error) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx) {
        error = "no TLS context";
        return nullptr;
    }
    BIO* certBio = BIO_new_mem_buf(issued.certificatePem.data(), static_cast<int>(issued.certificatePem.size()));
    BIO* keyBio = BIO_new_mem_buf(issued.keyPem.data(), static_cast<int>(issued.keyPem.size()));
    X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    BIO_free(certBio);
    BIO_free(keyBio);
    const bool ok = cert && key && SSL_CTX_use_certificate(ctx, cert) == 1 && SSL_CTX_use_PrivateKey(ctx, key) == 1;
    // The context took its own references, so ours are dropped on success and failure alike.
    // OpenSSL accepts null here.
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!ok) {
        error = "the server certificate could not be loaded";
        SSL_CTX_free(ctx);
        return nullptr;
    }
    return ctx;
}

}  // namespace

// ---- Request / Answer -------------------------------------------------------------------------

bool GameServerFixture::Request::hasHeader(const std::string& name) const {
    // The comparison is case-sensitive, unlike the parsing in serve, so a header sent in other
    // letters is not found under this name.
    for (const auto& h : headers)
        if (h.name == name) return true;
    return false;
}

// The first of repeated headers wins. An absent header and an empty one both give "", so use
// hasHeader to tell them apart.
std::string GameServerFixture::Request::header(const std::string& name) const {
    for (const auto& h : headers)
        if (h.name == name) return h.value;
    return "";
}

std::vector<std::string> GameServerFixture::Request::headerNames() const {
    std::vector<std::string> names;
    for (const auto& h : headers) names.push_back(h.name);
    return names;
}

GameServerFixture::Answer GameServerFixture::Answer::json(std::string body, int status) {
    Answer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

// What pick falls back on when nothing is queued and no handler is set.
GameServerFixture::Answer GameServerFixture::standardAnswer(const Request& request) {
    // The publisher's check of a login accepts it unless a test says otherwise.
    if (request.action == kPublisherVerify) return Answer::json("{\"result\":\"OK\"}");
    return Answer::json("{}");
}

GameServerFixture::Answer GameServerFixture::Answer::blocks(
    const std::vector<std::pair<std::string, std::string>>& members) {
    // Each value goes in as it is, so it must already be JSON text: the members a = 1 and b = {}
    // give {"a":1,"b":{}}. No members give {}.
    std::string body = "{";
    for (const auto& [name, value] : members) {
        if (body.size() > 1) body += ",";
        body += "\"" + name + "\":" + value;
    }
    return json(body + "}");
}

GameServerFixture::Answer GameServerFixture::Answer::errorList(const std::string& code, int status,
                                                               const std::string& message) {
    // The code and the message are not escaped, so they must be free of quotes, backslashes and
    // control characters.
    return json("{\"error_list\":[{\"code\":\"" + code + "\",\"message\":\"" + message + "\"}]}", status);
}

// serve keeps such a request open until the server stops, then closes the connection without a
// response.
GameServerFixture::Answer GameServerFixture::Answer::stall() {
    Answer a;
    a.mode = Mode::Stall;
    return a;
}

GameServerFixture::Answer GameServerFixture::Answer::hold(Answer then) {
    // Only the mode changes; status, headers and body stay as given. An answer has one mode, so
    // when hold, drip and cut are nested, the outermost wins.
    then.mode = Mode::Hold;
    return then;
}

GameServerFixture::Answer GameServerFixture::Answer::drip(Answer then, std::chrono::milliseconds interval) {
    then.mode = Mode::Drip;
    then.dripInterval = interval;
    return then;
}

GameServerFixture::Answer GameServerFixture::Answer::cut(Answer then) {
    then.mode = Mode::Cut;
    return then;
}

GameServerFixture::Answer GameServerFixture::Answer::errorPage(int status) {
    Answer a;
    a.status = status;
    a.contentType = "text/html";
    a.body = "<html><body><h1>" + std::to_string(status) + "</h1></body></html>";
    a.serverTimestamp = false;
    return a;
}

// ---- the server -------------------------------------------------------------------------------

struct GameServerFixture::Impl {
    Options options;
    // Mutable because the const waits and getters lock it too.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool running = false;
    bool stopping = false;
    std::string error;
    std::string directory;
    bool ownsDirectory = false;
    std::string caPath;
    int listenFd = -1;
    int port = 0;
    SSL_CTX* ctx = nullptr;
    std::thread acceptThread;
    // A finished thread stays here until stop joins it.
    std::vector<std::thread> connectionThreads;
    std::map<int, int> openFds;  // connection id -> socket
    int connections = 0;

    Handler handler;
    // By action; the empty key holds answers for whichever request comes next without one queued
    // for its own action.
    std::map<std::string, std::deque<Answer>> queued;
    std::map<std::string, std::string> files;
    std::map<std::string, std::deque<Answer>> queuedFiles;
    // A counter rather than a flag: each held answer waits for it to differ from the value it saw
    // on arrival, so one release frees the answers held at that moment and not later ones.
    uint64_t releaseGeneration = 0;
    // Counts answers waiting for releaseHeld and answers waiting for their frame together.
    size_t held = 0;
    // Slow answers (setAnswerDelay).
    int delayMin = 0;
    int delayMax = 0;
    std::mt19937 delayRandom;
    // Moves only through advanceFrame, so frame delays depend on the test's own steps and not on
    // real time.
    uint64_t frame = 0;
    std::multiset<uint64_t> dueFrames;  // of the answers held for their frame, until sent
    // Requests recorded but not yet answered or given up.
    size_t answering = 0;
    Clock clock;
    SigningRule signingRule;
    std::string clientKey;
    std::vector<Request> recorded;

    void acceptLoop();
    void serve(int fd, int id);
    Answer pick(const Request& request);
    bool waitUntilStoppedOr(const std::function<bool()>& done, std::chrono::milliseconds limit);
};

GameServerFixture::GameServerFixture() : GameServerFixture(Options{}) {}

GameServerFixture::GameServerFixture(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

// The threads work on Impl, so they must be joined before it goes.
GameServerFixture::~GameServerFixture() { stop(); }

bool GameServerFixture::start() {
    Impl& d = *impl_;
    if (running()) return true;
    auto fail = [&](const std::string& why) {
        std::lock_guard<std::mutex> lock(d.mutex);
        d.error = why;
        return false;
    };
    // A client that drops a connection must not kill the process through SIGPIPE.
    struct sigaction current {};
    // Only the default action is replaced; a handler already installed by the process stays.
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) std::signal(SIGPIPE, SIG_IGN);

    TestCertificateAuthority ca;
    if (!ca.ok()) return fail("the test root could not be made");
    const auto issued = ca.issue(d.options.certificateDnsNames, d.options.certificateIps);
    if (issued.certificatePem.empty()) return fail("the server certificate could not be issued");

    namespace fs = std::filesystem;
    if (d.options.directory.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "tovra-gameserver-XXXXXX").string();
        // mkdtemp writes the final name into the string itself. Only a folder made here is marked
        // as owned and deleted by stop; one given in the options is left in place.
        if (!mkdtemp(tmpl.data())) return fail("no temporary folder");
        d.directory = tmpl;
        d.ownsDirectory = true;
    } else {
        d.directory = d.options.directory;
        std::error_code ec;
        fs::create_directories(d.directory, ec);
    }
    d.caPath = (fs::path(d.directory) / "test-root-ca.pem").string();
    // A client needs this root to accept the server's certificate; caFile gives its path.
    if (!ca.writeRoot(d.caPath)) return fail("the root PEM could not be written");

    std::string why;
    d.ctx = makeContext(issued, why);
    if (!d.ctx) return fail(why);

    d.listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (d.listenFd < 0) return fail("no socket");
    int one = 1;
    setsockopt(d.listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so several servers can run side by side;
    // getsockname below learns which one it was.
    addr.sin_port = 0;
    if (::bind(d.listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(d.listenFd, 64) != 0) {
        ::close(d.listenFd);
        d.listenFd = -1;
        return fail("cannot listen on 127.0.0.1");
    }
    socklen_t len = sizeof addr;
    getsockname(d.listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        d.port = ntohs(addr.sin_port);
        d.running = true;
        // Must be cleared before the accept thread starts: left set by an earlier stop, it would
        // end the loop at its first connection.
        d.stopping = false;
    }
    d.acceptThread = std::thread([&d] { d.acceptLoop(); });
    return true;
}

void GameServerFixture::stop() {
    Impl& d = *impl_;
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        if (!d.running) return;
        d.stopping = true;
        // Shut down, not closed: this wakes the blocked accept and socket reads, while the
        // descriptor numbers stay taken until their users are done with them.
        if (d.listenFd >= 0) ::shutdown(d.listenFd, SHUT_RDWR);
        for (const auto& [id, fd] : d.openFds) ::shutdown(fd, SHUT_RDWR);
    }
    // Wakes the held, delayed, stalled and dripping answers, which then see `stopping`.
    d.changed.notify_all();
    // Joined first: after this no connection thread can be added, so the swap below takes them
    // all.
    if (d.acceptThread.joinable()) d.acceptThread.join();
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        threads.swap(d.connectionThreads);
    }
    // Joined without the lock, since serve needs the mutex to finish and would otherwise wait
    // forever.
    for (auto& t : threads) t.join();
    std::lock_guard<std::mutex> lock(d.mutex);
    if (d.listenFd >= 0) ::close(d.listenFd);
    d.listenFd = -1;
    // No connection is left to use the context. The recorded requests are kept, so a test can
    // still read them after the stop.
    SSL_CTX_free(d.ctx);
    d.ctx = nullptr;
    d.running = false;
    if (d.ownsDirectory) {
        std::error_code ec;
        std::filesystem::remove_all(d.directory, ec);
        d.ownsDirectory = false;
    }
}

bool GameServerFixture::running() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->running;
}

const std::string& GameServerFixture::lastError() const { return impl_->error; }

int GameServerFixture::port() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->port;
}

std::string GameServerFixture::baseUrl() const { return "https://127.0.0.1:" + std::to_string(port()) + "/"; }

std::string GameServerFixture::caFile() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->caPath;
}

void GameServerFixture::setHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->handler = std::move(handler);
}

// Queued answers are used once each, in order, and come before the handler. An empty action serves
// a request other than GET whose own action has nothing queued.
void GameServerFixture::queueAnswer(const std::string& action, Answer answer) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->queued[action].push_back(std::move(answer));
}

// The target is matched exactly as the request line gives it, with its leading slash and any
// query.
void GameServerFixture::putFile(const std::string& target, std::string bytes) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->files[target] = std::move(bytes);
}

void GameServerFixture::removeFile(const std::string& target) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->files.erase(target);
}

// Used once, ahead of the bytes set by putFile; after the queue is empty the file is served again.
void GameServerFixture::queueFileAnswer(const std::string& target, Answer answer) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->queuedFiles[target].push_back(std::move(answer));
}

size_t GameServerFixture::fileRequestCount(const std::string& target) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    size_t n = 0;
    for (const auto& r : impl_->recorded)
        if (r.method == "GET" && r.target == target) ++n;
    return n;
}

void GameServerFixture::setAnswerDelay(int minFrames, int maxFrames, uint32_t seed) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // A negative minimum becomes 0 and a maximum below the minimum is raised to it: (-1, 5) gives
    // 0 to 5, and (4, 2) gives 4 to 4. With (0, 0) the delay is off, as serve tests delayMax.
    impl_->delayMin = std::max(0, minFrames);
    impl_->delayMax = std::max(impl_->delayMin, maxFrames);
    // The same seed repeats the same series of draws; which request gets which draw follows the
    // order in which the requests reach it.
    impl_->delayRandom.seed(seed);
}

void GameServerFixture::advanceFrame() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        ++impl_->frame;
    }
    impl_->changed.notify_all();
}

size_t GameServerFixture::answering() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->answering;
}

void GameServerFixture::releaseHeld() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        ++impl_->releaseGeneration;
    }
    impl_->changed.notify_all();
}

size_t GameServerFixture::heldForLaterFrames() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // An answer due now or earlier may still be in dueFrames until its thread wakes, so it is
    // skipped: at frame 5, due frames 5, 6 and 8 count as 2.
    return static_cast<size_t>(std::distance(impl_->dueFrames.upper_bound(impl_->frame), impl_->dueFrames.end()));
}

size_t GameServerFixture::heldCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->held;
}

bool GameServerFixture::waitForHeld(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->held >= count; });
}

void GameServerFixture::setClock(Clock clock) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->clock = std::move(clock);
}

void GameServerFixture::setSigningRule(SigningRule rule, std::string clientKey) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->signingRule = std::move(rule);
    impl_->clientKey = std::move(clientKey);
}

GameServerFixture::SigningRule GameServerFixture::hmacSha256Hex(std::string key) {
    // The rule owns its copy of the key, so it can be kept and called after this function returns.
    return [key = std::move(key)](const std::string& text) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
                  reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length))
            return std::string();
        return toHex(digest, length);
    };
}

std::string GameServerFixture::md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return std::string();
    return toHex(digest, length);
}

std::vector<GameServerFixture::Request> GameServerFixture::requests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->recorded;
}

size_t GameServerFixture::requestCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->recorded.size();
}

void GameServerFixture::clearRequests() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->recorded.clear();
}

bool GameServerFixture::waitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    // Counts requests of every kind since the last clearRequests. They are recorded before their
    // answer is picked, so true does not mean that they have been answered.
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->recorded.size() >= count; });
}

int GameServerFixture::connectionsAccepted() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->connections;
}

void GameServerFixture::Impl::acceptLoop() {
    for (;;) {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        std::lock_guard<std::mutex> lock(mutex);
        // Tested under the lock, so a connection accepted while stop is under way is closed here
        // and not added after stop has gone through openFds, where nothing would wake it.
        if (stopping) {
            if (fd >= 0) ::close(fd);
            return;
        }
        if (fd < 0) continue;
        int one = 1;
        // Sends small writes at once, so that a dripped answer leaves in the pieces serve writes.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // Connections are known by a number of their own, from 1 up, because the system reuses
        // descriptor numbers.
        const int id = ++connections;
        openFds[id] = fd;
        connectionThreads.emplace_back([this, fd, id] { serve(fd, id); });
    }
}

// False only when the server is stopping; an elapsed limit gives true just as `done` does, which
// lets a drip use this as a sleep that stop can cut short. `done` runs with the mutex held, so it
// may read the shared fields but must not lock.
bool GameServerFixture::Impl::waitUntilStoppedOr(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait_for(lock, limit, [&] { return stopping || done(); });
    return !stopping;
}

GameServerFixture::Answer GameServerFixture::Impl::pick(const Request& request) {
    Handler h;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (request.method == "GET") {
            auto q = queuedFiles.find(request.target);
            // For a GET, a queued answer comes first, then the file, then a 404; the handler is
            // not asked.
            if (q != queuedFiles.end() && !q->second.empty()) {
                Answer a = std::move(q->second.front());
                q->second.pop_front();
                return a;
            }
            auto f = files.find(request.target);
            if (f == files.end()) return Answer::errorPage(404);
            Answer a;
            a.body = f->second;
            a.contentType = "application/octet-stream";
            a.serverTimestamp = false;
            return a;
        }
        // The queue of the request's own action comes before the general one under the empty key.
        for (const std::string& key : {request.action, std::string()}) {
            auto it = queued.find(key);
            if (it != queued.end() && !it->second.empty()) {
                Answer a = std::move(it->second.front());
                it->second.pop_front();
                return a;
            }
        }
        // Copied so that it runs without the lock: a handler may call the fixture's methods. It
        // may also run on several connection threads at once, so it must guard its own state.
        h = handler;
    }
    return h ? h(request) : standardAnswer(request);
}

void GameServerFixture::Impl::serve(int fd, int id) {
    SSL* ssl = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (ctx) ssl = SSL_new(ctx);
    }
    bool cleanClose = true;
    // One read may bring part of a request or the start of the next, so callers append and look
    // again; false means a closed connection or an error.
    auto readMore = [&](std::string& buf) {
        char chunk[16384];
        const int n = SSL_read(ssl, chunk, sizeof chunk);
        if (n <= 0) return false;
        buf.append(chunk, static_cast<size_t>(n));
        return true;
    };
    auto writeAll = [&](const std::string& data) {
        size_t off = 0;
        while (off < data.size()) {
            const int n = SSL_write(ssl, data.data() + off, static_cast<int>(data.size() - off));
            if (n <= 0) return false;
            off += static_cast<size_t>(n);
        }
        return true;
    };

    if (ssl && SSL_set_fd(ssl, fd) == 1 && SSL_accept(ssl) == 1) {
        std::string buf;
        for (;;) {
            size_t end;
            bool ok = true;
            // The buffer is searched before reading, since it may already hold the next request.
            while ((end = buf.find("\r\n\r\n")) == std::string::npos && ok) {
                ok = buf.size() < kMaxHeaderBytes && readMore(buf);
            }
            if (!ok) break;
            Request request;
            request.connection = id;
            const std::string head = buf.substr(0, end);
            size_t lineEnd = head.find("\r\n");
            const std::string requestLine = head.substr(0, lineEnd);
            const size_t sp1 = requestLine.find(' ');
            const size_t sp2 = requestLine.find(' ', sp1 + 1);
            request.method = requestLine.substr(0, sp1);
            // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so two characters from 4 give "/a".
            // Without a second space the rest of the line is the target.
            request.target = sp1 == std::string::npos ? "" : requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
            // Other targets leave the action empty, and such requests skip the frame delay below.
            if (request.target.rfind(kApiPrefix, 0) == 0) {
                request.action = request.target.substr(std::string(kApiPrefix).size());
            } else if (request.target.rfind(kPublisherPrefix, 0) == 0) {
                request.action = request.target.substr(1);
            }
            size_t contentLength = 0;
            bool expectContinue = false;
            bool closeAfter = false;
            size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
            while (pos < head.size()) {
                size_t next = head.find("\r\n", pos);
                if (next == std::string::npos) next = head.size();
                const std::string line = head.substr(pos, next - pos);
                pos = next + 2;
                const size_t colon = line.find(':');
                if (colon == std::string::npos) continue;
                Header h{line.substr(0, colon), trimBlanks(line.substr(colon + 1))};
                // The body's length is known from this header alone; without it the body counts as
                // empty.
                if (equalsIgnoreCase(h.name, "content-length")) contentLength = std::strtoul(h.value.c_str(), nullptr, 10);
                if (equalsIgnoreCase(h.name, "expect") && equalsIgnoreCase(h.value, "100-continue")) expectContinue = true;
                if (equalsIgnoreCase(h.name, "connection") && equalsIgnoreCase(h.value, "close")) closeAfter = true;
                request.headers.push_back(std::move(h));
            }
            // A client that asks for this may hold back its body until it arrives, so it goes out
            // before the body is read.
            if (expectContinue && !writeAll("HTTP/1.1 100 Continue\r\n\r\n")) break;
            const size_t bodyStart = end + 4;
            while (buf.size() < bodyStart + contentLength && ok) ok = readMore(buf);
            if (!ok) break;
            request.body = buf.substr(bodyStart, contentLength);
            // Bytes beyond this request stay in the buffer for the next round.
            buf.erase(0, bodyStart + contentLength);

            Clock serverClock;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (signingRule) {
                    // The order of the parts matters: body "{}", user "7", key "k" and timestamp
                    // "100" are signed as "{}7k100". A missing header counts as empty. The rule
                    // runs under the mutex, so it must not call the fixture.
                    const std::string text = request.body + request.header("X-TOVRA-USER") + clientKey +
                                             request.header("X-TOVRA-CLIENT-TIMESTAMP");
                    request.signatureValid = signingRule(text) == request.header("X-TOVRA-SIGNATURE");
                }
                recorded.push_back(request);
                // Copied to be called later without the lock; a setClock while this answer is held
                // does not affect it.
                serverClock = clock;
                // Raised under the same lock as the recording, so whoever sees the request also
                // sees it counted as unanswered.
                ++answering;
            }
            changed.notify_all();
            // However the connection ends from here, the request is answered or given up.
            struct Answered {
                Impl* impl;
                // Takes the mutex, so the loop must not be left with it held. On a normal turn it
                // runs after the response is written.
                ~Answered() {
                    {
                        std::lock_guard<std::mutex> lock(impl->mutex);
                        --impl->answering;
                    }
                    impl->changed.notify_all();
                }
            } answered{this};

            // Picked before any wait, so a queued answer is used up, and the handler runs, when
            // the request arrives and not when its answer is let go.
            Answer answer = pick(request);
            if (!request.action.empty()) {
                uint64_t due = 0;
                bool holding = false;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    if (delayMax > 0) {
                        const int span = delayMax - delayMin + 1;
                        // With delays of 2 to 5 the span is 4 and the remainder 0 to 3, so a
                        // request at frame 10 is due at 12 to 15. A draw of 0 is not held at all.
                        due = frame + static_cast<uint64_t>(delayMin) + delayRandom() % static_cast<uint32_t>(span);
                        holding = due > frame;
                        if (holding) {
                            ++held;
                            dueFrames.insert(due);
                        }
                    }
                }
                if (holding) {
                    changed.notify_all();
                    const bool came = waitUntilStoppedOr([&] { return frame >= due; }, std::chrono::hours(24));
                    {
                        std::lock_guard<std::mutex> lock(mutex);
                        --held;
                        // Erased by iterator to remove a single element; erasing by value would
                        // drop every other answer due at the same frame.
                        dueFrames.erase(dueFrames.find(due));
                    }
                    if (!came) break;
                }
            }
            if (answer.mode == Answer::Mode::Stall) {
                // The condition is never met, so a stop ends the wait, and the connection closes
                // without a response.
                waitUntilStoppedOr([] { return false; }, std::chrono::hours(24));
                break;
            }
            if (answer.mode == Answer::Mode::Hold) {
                uint64_t generation;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    // Noted in the same lock that raises `held`: a test that calls releaseHeld as
                    // soon as waitForHeld returns is sure to release this answer too.
                    generation = releaseGeneration;
                    ++held;
                }
                changed.notify_all();
                const bool released =
                    waitUntilStoppedOr([&] { return releaseGeneration != generation; }, std::chrono::hours(24));
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    --held;
                }
                if (!released) break;
            }
            std::string response = "HTTP/1.1 " + std::to_string(answer.status) + " " + reasonPhrase(answer.status) + "\r\n";
            if (!answer.contentType.empty()) response += "Content-Type: " + answer.contentType + "\r\n";
            response += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
            if (answer.serverTimestamp) {
                // A fixed value in the answer comes first, then the clock set by the test, then
                // the platform's. It is read after any hold, so a clock's value tells when the
                // answer is sent, not when the request came.
                const std::string value = !answer.timestampValue.empty() ? answer.timestampValue
                                          : serverClock                  ? std::to_string(serverClock())
                                                                         : std::to_string(platform::now());
                response += "X-TOVRA-SERVER-TIMESTAMP: " + value + "\r\n";
            }
            for (const auto& h : answer.headers) response += h.name + ": " + h.value + "\r\n";
            if (closeAfter) response += "Connection: close\r\n";
            response += "\r\n";

            bool written = true;
            if (answer.mode == Answer::Mode::Drip) {
                written = writeAll(response);
                // The head has gone out whole; each piece of the body waits its interval first. A
                // stop during a wait ends the answer unfinished.
                for (size_t i = 0; written && i < answer.body.size(); ++i) {
                    if (!waitUntilStoppedOr([] { return false; }, answer.dripInterval)) {
                        written = false;
                        break;
                    }
                    const size_t n = std::max<size_t>(1, answer.dripBytes);
                    written = writeAll(answer.body.substr(i, n));
                    // Together with the loop's ++i this moves on by n: 5 bytes in pieces of 2 go
                    // out from 0, 2 and 4, the last with one byte.
                    i += n - 1;
                }
            } else if (answer.mode == Answer::Mode::Cut) {
                // The length header still announces the whole body, so the client sees it break
                // off: of 9 bytes it gets 4.
                writeAll(response + answer.body.substr(0, answer.body.size() / 2));
                cleanClose = false;
                break;
            } else {
                written = writeAll(response + answer.body);
            }
            if (!written || closeAfter) break;
        }
    }
    if (ssl) {
        // Sends TLS's closing alert. After a cut it is left out, so the connection ends as a
        // broken one would.
        if (cleanClose) SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    ERR_clear_error();
    // The close and the removal share one lock, so stop cannot shut down a descriptor number that
    // has already passed to another socket.
    std::lock_guard<std::mutex> lock(mutex);
    ::close(fd);
    openFds.erase(id);
}

}  // namespace platform::testing
