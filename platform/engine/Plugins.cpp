/*
 * Logs plug-in and agent calls and answers them from scripts, with the log, the scripts and the
 * loaded plug-ins held in one World object. A share, login or request is recorded first, then
 * takes the front answer of its target's queue, or the default one, and posts it to the main
 * queue. Registry owns the plug-ins and hands out raw pointers that stay good until unload.
 */
#include "platform/engine/Plugins.h"

#include <atomic>
#include <deque>
#include <memory>
#include <set>

#include "platform/dispatch/Queue.h"

namespace engine::plugins {

namespace {

std::atomic<JavaVM*> g_vm{nullptr};

struct World {
    std::map<std::string, std::unique_ptr<Plugin>> loaded;
    std::set<std::string> unavailable;
    std::map<std::string, std::deque<testing::Answer>> scripts;
    std::vector<testing::Call> calls;
};

World& world() {
    static World w;
    return w;
}

const std::set<std::string>& knownShareNames() {
    static const std::set<std::string> names = {"ShareTwitter", "ShareFacebook", "ShareEmail"};
    return names;
}

void record(const std::string& target, const std::string& method, Info args) {
    world().calls.push_back({target, method, std::move(args)});
}

// Takes the answer off the queue, so each script serves one call. Login and request draw from the
// same "SocialAgent" queue: with codes 0 and 1 scripted, a login followed by a request gets 0 and
// the request gets 1.
testing::Answer nextAnswer(const std::string& target, testing::Answer fallback) {
    auto& queue = world().scripts[target];
    if (queue.empty()) return fallback;
    testing::Answer a = std::move(queue.front());
    queue.pop_front();
    return a;
}

// An answer marked as not answering drops the callback unrun. Otherwise `before` runs ahead of the
// callback, so a login callback already sees the new login state, and it runs even when the
// callback is empty.
void deliver(const testing::Answer& a, ResultCallback callback, std::function<void(int)> before = {}) {
    if (!a.answer) return;
    dispatch::main().async([a, callback = std::move(callback), before = std::move(before)] {
        if (before) before(a.code);
        if (callback) callback(a.code, a.message);
    });
}

}  // namespace

// The release store pairs with the acquire load in javaVM(): a thread that reads the pointer also
// sees what was written before it was set.
void setJavaVM(JavaVM* vm) { g_vm.store(vm, std::memory_order_release); }

JavaVM* javaVM() { return g_vm.load(std::memory_order_acquire); }

void SharePlugin::configDeveloperInfo(const Info& info) {
    developerInfo_ = info;
    Info keys;
    for (const auto& [k, v] : info) keys[k] = "";
    record(getName(), "configDeveloperInfo", std::move(keys));
}

void SharePlugin::share(const Info& info, ResultCallback callback) {
    record(getName(), "share", info);
    deliver(nextAnswer(getName(), {}), std::move(callback));
}

Plugin* Registry::load(const std::string& name) {
    World& w = world();
    record(name, "load", {});
    // Loaded plug-ins are looked up first, so marking a name unavailable stops only new loads.
    if (auto it = w.loaded.find(name); it != w.loaded.end()) return it->second.get();
    if (!knownShareNames().count(name) || w.unavailable.count(name)) return nullptr;
    auto plugin = std::make_unique<SharePlugin>(name);
    // Taken before the move, which leaves `plugin` null.
    Plugin* raw = plugin.get();
    w.loaded.emplace(name, std::move(plugin));
    return raw;
}

void Registry::unload(const std::string& name) {
    record(name, "unload", {});
    // Pointers from load() end here; an answer already posted still arrives, as it holds no
    // reference to the plug-in.
    world().loaded.erase(name);
}

Plugin* Registry::loaded(const std::string& name) {
    auto it = world().loaded.find(name);
    return it == world().loaded.end() ? nullptr : it->second.get();
}

SocialAgent* SocialAgent::getInstance() {
    static SocialAgent agent;
    return &agent;
}

void SocialAgent::login(const std::string& permissions, ResultCallback callback) {
    record("SocialAgent", "login", {{"permissions", permissions}});
    // Capturing `this` is sound because the agent is a static object. A code other than 0 leaves
    // the login state as it was.
    deliver(nextAnswer("SocialAgent", {}), std::move(callback), [this](int code) {
        if (code == 0) loggedIn_ = true;
    });
}

void SocialAgent::logout() {
    record("SocialAgent", "logout", {});
    loggedIn_ = false;
}

void SocialAgent::request(const std::string& path, Method method, const Info& params, ResultCallback callback) {
    Info args = params;
    // Written after the copy, so these replace parameters of the same names.
    args["path"] = path;
    args["method"] = method == Method::Post ? "POST" : "GET";
    record("SocialAgent", "request", std::move(args));
    deliver(nextAnswer("SocialAgent", {}), std::move(callback));
}

void setLoggedInForTesting(bool loggedIn) { SocialAgent::getInstance()->loggedIn_ = loggedIn; }

namespace testing {

// Returns a copy, which later calls and clearCalls() leave unchanged.
std::vector<Call> calls() { return world().calls; }
void clearCalls() { world().calls.clear(); }
void script(const std::string& target, Answer answer) { world().scripts[target].push_back(std::move(answer)); }
void setLoggedIn(bool loggedIn) { setLoggedInForTesting(loggedIn); }
void setUnavailable(const std::string& name, bool unavailable) {
    if (unavailable) {
        world().unavailable.insert(name);
    } else {
        world().unavailable.erase(name);
    }
}
void reset() {
    World& w = world();
    w.unavailable.clear();
    w.scripts.clear();
    w.calls.clear();
    setLoggedInForTesting(false);
}

}  // namespace testing

}  // namespace engine::plugins
