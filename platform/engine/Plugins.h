// The engine's plug-in layer: the process's Java VM, handed over once by the game's start-up
// hook, and the social-sharing plug-ins with the social-network agent.
//
// On this machine the plug-ins and the agent are stand-ins: they post nothing anywhere. Every
// call is recorded, and every answer comes from a script (testing namespace below), delivered
// through the main-thread queue, never inside the call. A plug-in without a scripted answer
// answers (0, "Success"); the agent's login without a script succeeds and sets it logged in.
//
// The VM pointer may be read from any thread; everything else is main-thread only. Loaded
// plug-ins live until they are unloaded (or the process ends).
#pragma once

#include <jni.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::plugins {

void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

using Info = std::map<std::string, std::string>;
using ResultCallback = std::function<void(int code, std::string message)>;

class Plugin {
public:
    explicit Plugin(std::string name) : name_(std::move(name)) {}
    virtual ~Plugin() = default;
    const std::string& getName() const { return name_; }
    virtual bool isSharePlugin() const { return false; }

private:
    std::string name_;
};

class SharePlugin : public Plugin {
public:
    using Plugin::Plugin;
    bool isSharePlugin() const override { return true; }
    // Keeps the developer info (keys of the service); the record holds only the key names.
    void configDeveloperInfo(const Info& info);
    const Info& getDeveloperInfo() const { return developerInfo_; }
    // Shares `info` ("SharedText", "SharedImagePath", "imageUrl", ...); the answer comes later
    // through the main queue.
    void share(const Info& info, ResultCallback callback);

private:
    Info developerInfo_;
};

// The plug-ins known by name: "ShareTwitter", "ShareFacebook", "ShareEmail" (all share
// plug-ins), unless a test made one unavailable.
class Registry {
public:
    // The loaded plug-in of that name (loaded now when needed), or null for an unknown name.
    static Plugin* load(const std::string& name);
    // Deletes the loaded plug-in of that name; nothing when none is loaded.
    static void unload(const std::string& name);
    static Plugin* loaded(const std::string& name);
};

// The social-network agent: login state, login with a permission list, logout and graph
// requests.
class SocialAgent {
public:
    enum class Method { Get, Post };

    static SocialAgent* getInstance();
    bool isLoggedIn() const { return loggedIn_; }
    // The answer comes through the main queue; success (code 0) sets the agent logged in.
    void login(const std::string& permissions, ResultCallback callback);
    void logout();
    void request(const std::string& path, Method method, const Info& params, ResultCallback callback);

private:
    friend void setLoggedInForTesting(bool);
    SocialAgent() = default;
    bool loggedIn_ = false;
};

void setLoggedInForTesting(bool loggedIn);

namespace testing {

struct Call {
    std::string target;  // plug-in name, or "SocialAgent"
    std::string method;  // "configDeveloperInfo", "share", "login", "logout", "request", "load", "unload"
    Info args;           // the info map; for login {"permissions"}; for request {"path", "method", params...}
};

// One scripted answer; `answer` false means the call never answers.
struct Answer {
    int code = 0;
    std::string message = "Success";
    bool answer = true;
};

std::vector<Call> calls();
void clearCalls();
// Queues the answer of the next call of that target ("ShareTwitter", ..., or "SocialAgent"
// for login and request in call order).
void script(const std::string& target, Answer answer);
void setLoggedIn(bool loggedIn);
// A plug-in name that load() does not know (true) or knows again (false).
void setUnavailable(const std::string& name, bool unavailable);
// Forgets scripts, calls, the login state and availability changes; loaded plug-ins stay.
void reset();

}  // namespace testing

}  // namespace engine::plugins
