/*
 * Reads the list of refusals a run may meet, counts the refusals found in the server's answers by
 * action and code, and looks each counted pair up in the list at the end. A refusal is therefore
 * judged in the summary, not when it arrives. After construction only the counts change, and the
 * mutex guards them.
 */
#include "platform/host/desktop/RefusalCheck.h"

#include <jansson.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform::host {

namespace {

std::string trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

}  // namespace

bool RefusalCheck::read(const std::string& path, std::vector<Expected>& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string text = trimmed(line);
        if (text.empty() || text[0] == '#') continue;
        const size_t bar = text.find('|');
        std::istringstream words(text.substr(0, bar == std::string::npos ? 0 : bar));
        Expected entry;
        std::string extra;
        // The bar is tested first, so bar + 1 is never reached without one. A third word fails
        // too: "a/b 12 | why" is an entry, "a/b 12 x | why" an error. Entries read before a bad
        // line stay in out.
        if (bar == std::string::npos || !(words >> entry.action >> entry.code) || (words >> extra) ||
            trimmed(text.substr(bar + 1)).empty()) {
            error = path + ":" + std::to_string(number) + ": expected \"ACTION CODE | why\"";
            return false;
        }
        entry.reason = trimmed(text.substr(bar + 1));
        out.push_back(std::move(entry));
    }
    return true;
}

RefusalCheck::RefusalCheck(std::vector<Expected> expected, std::string planted)
    : expected_(std::move(expected)), planted_(std::move(planted)) {}

void RefusalCheck::note(const std::string& action, const std::string& body) {
    if (body.find("\"error_list\"") == std::string::npos) return;
    json_t* answer = json_loads(body.c_str(), 0, nullptr);
    size_t i;
    json_t* error;
    std::lock_guard<std::mutex> lock(mutex_);
    // A body that does not parse leaves answer null, and the loop then runs zero times. error and
    // code are borrowed from answer, so it is released last.
    json_array_foreach(json_object_get(answer, "error_list"), i, error) {
        const json_t* code = json_object_get(error, "code");
        // The string "9001" and the number 9001 count under the same key.
        ++met_[{action, json_is_string(code) ? json_string_value(code)
                                             : json_is_integer(code) ? std::to_string(json_integer_value(code)) : "?"}];
    }
    json_decref(answer);
}

std::string RefusalCheck::reasonOf(const std::string& action, const std::string& code) const {
    for (const Expected& entry : expected_) {
        if (entry.code != code) continue;
        if (entry.action == action || (entry.action == "run-fault" && !planted_.empty() && planted_ == action))
            return entry.reason;
    }
    return "";
}

int RefusalCheck::summarize() const {
    // reasonOf takes no lock, so it may be called while this one is held; the mutex is not
    // recursive.
    std::lock_guard<std::mutex> lock(mutex_);
    std::string met;
    std::string unexpected;
    for (const auto& [refusal, times] : met_) {
        const std::string text = refusal.first + " refused " + refusal.second + " x" + std::to_string(times);
        met += (met.empty() ? "" : ", ") + text;
        // An empty reason can mean "not listed" because read refuses an entry without one.
        if (reasonOf(refusal.first, refusal.second).empty()) unexpected += (unexpected.empty() ? "" : ", ") + text;
    }
    std::printf("  refusals         %s\n", met.empty() ? "none" : met.c_str());
    if (!unexpected.empty()) {
        std::printf("  refusal check    FAILED: %s: not among the refusals a host run may meet "
                    "(platform/host/desktop/expected-refusals.txt)\n",
                    unexpected.c_str());
        return 5;
    }
    std::printf("  refusal check    every refusal is one a host run may meet\n");
    return 0;
}

}  // namespace platform::host
