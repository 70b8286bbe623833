#include "road/NetHostHooks.h"

#include <cstdio>
#include <string>

#include "net/HttpClient.h"

namespace {

std::string pending;  // lines not yet handed to the host
std::string handed;   // the text of the last call, kept until the next one
bool recording = false;

}  // namespace

const char* tovra_host_describe_requests() {
    if (!recording) {
        recording = true;
        tovra::HttpClient::setObserver([](const tovra::JsonHttpRequest& request, double ms) {
            char line[96];
            std::snprintf(line, sizeof line, ": state %d, %s, %.1f ms", request.getResponseState(),
                          request.getResponseJson() ? "json" : "no json", ms);
            if (!pending.empty()) pending += "\n";
            pending += request.getAction() + line;
        });
    }
    handed.swap(pending);
    pending.clear();
    return handed.c_str();
}
