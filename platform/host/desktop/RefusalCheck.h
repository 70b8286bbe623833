// RefusalCheck: every error list the local server answered in one host run, against the list of
// the refusals a host run may meet (platform/host/desktop/expected-refusals.txt, each with its
// reason). Any other refusal fails the run, whatever its mode: a client that sends what the
// player could not do, or a price the books do not take, is refused by the local server, and
// the refusal is the finding.
//
// The list has one refusal a line, "ACTION CODE | why"; the action "run-fault" stands for the
// action the run's --run-fault ACTION=error plants its error list on. Blank lines and lines
// starting with "#" are skipped. note() any thread; the rest on one.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform::host {

class RefusalCheck {
public:
    struct Expected {
        std::string action;
        std::string code;
        std::string reason;
    };
    // Reads the list; false with `error` naming the file and line when it cannot.
    static bool read(const std::string& path, std::vector<Expected>& out, std::string& error);

    // `planted`: the action the run's fault answers with an error list ("" for none).
    RefusalCheck(std::vector<Expected> expected, std::string planted);

    // An answer of the local server to `action`: each code of its "error_list" is a refusal.
    void note(const std::string& action, const std::string& body);
    // The reason the list gives for that refusal, or "" when it is not on the list.
    std::string reasonOf(const std::string& action, const std::string& code) const;
    // Prints the refusals met ("refusals") and the verdict ("refusal check", naming each
    // refusal not on the list by its action and code); 0, or 5 when one is not on the list.
    int summarize() const;

private:
    std::vector<Expected> expected_;
    std::string planted_;
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, int> met_;  // (action, code) -> times
};

}  // namespace platform::host
