// tovra::GameServerRequest: one signed request to the game server.
//
// Just before the transfer it adds the identity headers of the device, the application and the
// player, signs body + user id + client key + the device time through the parent SDK, and
// chains itself to the signature of the last request whose answer carried JSON. The whole
// exchange (headers, signing, transfer, answer handling) runs under one process-wide signing
// lock, so one game-server request at a time is between signing and handling and the chain
// follows the order of the requests. The answer's server time goes to the main thread; a
// successful answer's blocks are applied to the player-data store on the request's own thread
// (the request queue), still under the lock.
//
// The request reaches the player-data store, the publisher provider's country code and the
// server clock through the Hooks below, which the player-data store installs; net/ knows
// nothing above it. Without an answer hook a successful answer cannot be applied and the
// request ends in state 5.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/JsonHttpRequest.h"

namespace tovra {

class GameServerRequest : public JsonHttpRequest {
public:
    struct Hooks {
        // Applies a successful answer's blocks for the user; false when they could not be.
        // Runs on the request queue under the signing lock.
        std::function<bool(const std::string& uid, std::shared_ptr<json_t> answer)> applyAnswer;
        // The server's clock from an answer header. Runs on the main thread.
        std::function<void(unsigned serverTime)> serverTime;
        // The publisher platform's country code for "X-TOVRA-REGION". Request queue.
        std::function<std::string()> countryCode;
    };
    // Replaces the hooks (any thread; a request being sent keeps the ones it started with).
    static void setHooks(Hooks hooks);

    GameServerRequest(const std::string& url, const std::string& userId, const std::string& masterVersion,
                      const std::string& uuid, const std::string& clientSessionId);

    void send() override;
    void setHeaders();
    void handleJsonResponse(int code, std::string headers, std::shared_ptr<json_t> json) override;
    void parseHeaders(const std::string& headers);
    void onSuccess(std::shared_ptr<json_t> json);
    void onError(int code, std::shared_ptr<json_t> json);
    std::string getCountryCode();

    // The text without leading and trailing characters of `set`.
    static std::string trim(const std::string& text, const std::string& set);

    const std::string& getUserId() const { return userId_; }

private:
    std::string userId_;
    std::string masterVersion_;
    std::string uuid_;
    std::string clientSessionId_;
    Hooks hooks_;
};

}  // namespace tovra
