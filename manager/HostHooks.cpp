/*
 * Gives a host program C functions to send a server request, sign in and poll for the outcome. A
 * sign-in chains the provider's login, the user data setup and the user data request, and either
 * failure or success ends in one text report. The file-level state tells the polling function
 * whether that report is pending, ready or already handed out.
 */
#include "manager/HostHooks.h"

#include <jansson.h>

#include <algorithm>
#include <string>

#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/UserDataManager.h"

namespace {

// A sign-in moves from Running to Done when its report is ready, and reading the report moves it
// to Reported.
enum class SignIn { Idle, Running, Done, Reported };
SignIn g_state = SignIn::Idle;
std::string g_report;

// What the answer's blocks left: stored records per table, elements of the in-memory ones.
std::string describeBlocks(const std::shared_ptr<json_t>& answer) {
    auto* m = tovra::UserDataManager::getInstance();
    const auto types = m->getRegisteredType();
    std::string out;
    int blocks = 0;
    const char* name;
    json_t* block;
    json_object_foreach(answer.get(), name, block) {
        const bool stored = std::find(types.begin(), types.end(), name) != types.end();
        // Blocks that are neither stored nor arrays are left out of the report, apart from the one
        // named here, which counts as one record.
        if (!stored && !json_is_array(block) && name != tovra::UserDataManager::BLOCK_POWER_STONE_SHARE_COUNT) continue;
        const size_t count = stored ? static_cast<size_t>(m->getNumberOfIdentifier(name))
                                    : (json_is_array(block) ? json_array_size(block) : 1u);
        out += std::string(name) + ": " + std::to_string(count) + (count == 1 ? " record" : " records") +
               (stored ? " stored\n" : " kept in memory\n");
        ++blocks;
    }
    return std::to_string(blocks) + " blocks applied for " + m->getUid() + "\n" + out;
}

}  // namespace

extern "C" void tovra_host_send_request(const char* path) {
    if (!path || !*path) return;
    tovra::UserDataManager::getInstance()->requestGameServerAsync(path, 1, nullptr, nullptr, true, false);
}

extern "C" void tovra_host_sign_in() {
    const auto provider = vek::KivoAuthProvider::getKivoProvider();
    // A call during a running sign-in is ignored; after Done or Reported a new sign-in may start.
    if (!provider || g_state == SignIn::Running) return;
    g_state = SignIn::Running;
    // Both login outcomes and the data request end here. The text is set before the state, so Done
    // implies a complete report.
    auto finish = [](std::string report) {
        g_report = std::move(report);
        g_state = SignIn::Done;
    };
    provider->login(
        [finish] {
            auto* m = tovra::UserDataManager::getInstance();
            // The manager is set up only after a successful login and before the user data is
            // requested.
            m->init(524288);
            m->requestUserData(
                [finish](int status, std::shared_ptr<json_t> answer) {
                    finish(status == 0 ? describeBlocks(answer) : "user data failed: " + std::to_string(status));
                },
                "", false, false, 1);
        },
        [finish](int code, std::string message) {
            finish("login failed: " + std::to_string(code) + " " + message);
        });
}

// Null means no sign-in has finished, the report is returned once, and later calls give an empty
// string. The returned pointer refers to g_report, so copy the text before another sign-in
// replaces it.
extern "C" const char* tovra_host_sign_in_report() {
    if (g_state == SignIn::Done) {
        g_state = SignIn::Reported;
        return g_report.c_str();
    }
    return g_state == SignIn::Reported ? "" : nullptr;
}
