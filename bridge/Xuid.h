// The cross-app user identifier and the application identifier that goes with it.
#pragma once

#include <string>

namespace tarnix {

class Xuid {
public:
    Xuid() = default;
    Xuid(std::string xuid, std::string xappid) : xuid_(std::move(xuid)), xappid_(std::move(xappid)) {}
    Xuid(const Xuid&) = default;
    Xuid& operator=(const Xuid&) = default;
    virtual ~Xuid() = default;

    std::string xuid() { return xuid_; }
    std::string xappid() { return xappid_; }
    void setXuid(const std::string& xuid) { xuid_ = xuid; }
    void setXappid(const std::string& xappid) { xappid_ = xappid; }

private:
    std::string xuid_;
    std::string xappid_;
};

}  // namespace tarnix
