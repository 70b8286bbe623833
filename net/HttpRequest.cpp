#include "net/HttpRequest.h"

#include <curl/curl.h>

#include <mutex>
#include <vector>

#include "net/ServerSettings.h"

namespace tovra {

namespace {

// libcurl's process-wide set-up and the connection cache every request shares. Transfers run
// one at a time on the request queue, but sendRequestSync may run one on another thread, so
// the share takes its locks.
struct Shared {
    CURLSH* share = nullptr;
    std::mutex locks[CURL_LOCK_DATA_LAST];
    // Easy handles of finished requests, reset and kept for the next ones (making a handle costs
    // more than the rest of a kept-alive transfer). At most kPoolSize; any thread.
    std::mutex poolMutex;
    std::vector<CURL*> pool;
};
constexpr size_t kPoolSize = 64;  // a burst of a screen's requests reuses its handles

Shared& shared() {
    static Shared* s = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        auto* made = new Shared();
        made->share = curl_share_init();
        if (made->share) {
            curl_share_setopt(made->share, CURLSHOPT_LOCKFUNC,
                              +[](CURL*, curl_lock_data data, curl_lock_access, void* user) {
                                  static_cast<Shared*>(user)->locks[data].lock();
                              });
            curl_share_setopt(made->share, CURLSHOPT_UNLOCKFUNC, +[](CURL*, curl_lock_data data, void* user) {
                static_cast<Shared*>(user)->locks[data].unlock();
            });
            curl_share_setopt(made->share, CURLSHOPT_USERDATA, made);
            curl_share_setopt(made->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
            curl_share_setopt(made->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
            curl_share_setopt(made->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        }
        return made;
    }();
    return *s;
}

size_t appendTo(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// libcurl drops a custom header written "Name:" with nothing after the colon; "Name;" is its
// form for a header that must go out empty.
std::string wireForm(const std::string& line) {
    size_t end = line.size();
    while (end > 0 && line[end - 1] == ' ') --end;
    if (end > 0 && line[end - 1] == ':') return line.substr(0, end - 1) + ";";
    return line;
}

}  // namespace

HttpRequest::HttpRequest(const std::string& url) : url_(url) { init(); }

HttpRequest::~HttpRequest() {
    if (!handle_) return;
    curl_easy_reset(handle_);
    Shared& s = shared();
    {
        std::lock_guard<std::mutex> lock(s.poolMutex);
        if (s.pool.size() < kPoolSize) {
            s.pool.push_back(handle_);
            return;
        }
    }
    curl_easy_cleanup(handle_);
}

void HttpRequest::init() {
    responseBody_.clear();
    responseHeaders_.clear();
    Shared& s = shared();
    {
        std::lock_guard<std::mutex> lock(s.poolMutex);
        if (!s.pool.empty()) {
            handle_ = s.pool.back();
            s.pool.pop_back();
        }
    }
    if (!handle_) handle_ = curl_easy_init();
    CURLSH* share = s.share;
    if (!handle_) return;
    curl_easy_setopt(handle_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(handle_, CURLOPT_POST, 1L);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    if (share) curl_easy_setopt(handle_, CURLOPT_SHARE, share);
    setupHeaderFunction();
    setupWriteFunction();
}

void HttpRequest::setupHeaderFunction() {
    if (!handle_) return;
    curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &appendTo);
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, &responseHeaders_);
}

void HttpRequest::setupWriteFunction() {
    if (!handle_) return;
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &appendTo);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &responseBody_);
}

void HttpRequest::addHeader(std::string name, std::string value) { headerLines_.push_back(name + ": " + value); }

void HttpRequest::setTimeout(long seconds) { timeout_ = seconds; }

std::string HttpRequest::getPostData() { return ""; }

void HttpRequest::send() {
    const int code = post();
    handleResponse(code, responseHeaders_, responseBody_);
}

void HttpRequest::handleResponse(int, std::string, std::string) {}

std::string HttpRequest::getAction() const {
    // The query may carry ids of the player (a profile look-up): log lines never show it.
    const std::string url = url_.substr(0, url_.find('?'));
    const std::string marker = "game_client/api/";
    const size_t at = url.find(marker);
    if (at != std::string::npos) return url.substr(at + marker.size());
    const size_t scheme = url.find("://");
    const size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return path == std::string::npos ? url : url.substr(path + 1);
}

int HttpRequest::responseStateForCode(long code) {
    if (code >= 200 && code <= 399) return 2;
    if (code >= 400 && code <= 499) return 4;
    if (code != 0) return 5;
    return 0;
}

int HttpRequest::post() {
    const std::string body = getPostData();
    long code = 0;
    if (handle_) {
        curl_slist* list = nullptr;
        for (const auto& line : headerLines_) {
            if (curl_slist* grown = curl_slist_append(list, wireForm(line).c_str())) list = grown;
        }
        curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
        const std::string caFile = ServerSettings::getCaFile();
        if (!caFile.empty()) curl_easy_setopt(handle_, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, 15L);
        curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, 5L);
        curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, list);
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_perform(handle_);
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
        curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, nullptr);
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, nullptr);
        curl_slist_free_all(list);
    }
    responseState_ = responseStateForCode(code);
    return static_cast<int>(code);
}

}  // namespace tovra
