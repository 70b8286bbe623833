// vek::AuthProvider: the interface of a publisher-platform provider (login, identifiers,
// friends). Answers arrive through the callbacks only; a failure carries (code, message).
#pragma once

#include <functional>
#include <map>
#include <string>

namespace vek {

class AuthProvider {
public:
    using LoginSuccess = std::function<void()>;
    using Failure = std::function<void(int, std::string)>;
    using XuidSuccess = std::function<void(std::map<std::string, std::string>)>;
    using TextSuccess = std::function<void(std::string)>;

    virtual ~AuthProvider() = default;

    virtual void login(LoginSuccess success, Failure failure) = 0;
    virtual void reset() = 0;
    // The integer is a request option some providers ignore.
    virtual void queryXUID(XuidSuccess success, Failure failure, int option) = 0;
    virtual std::string getName() = 0;
    virtual void getFriendList(int a, int b, TextSuccess success, Failure failure) = 0;
    virtual void getGameFriendList(int a, int b, TextSuccess success, Failure failure) = 0;
};

}  // namespace vek
