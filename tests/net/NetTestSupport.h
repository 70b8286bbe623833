// Shared set-up of the transport and game-server request tests: a loopback game server with a
// fresh test CA, the client's CA setting pointed at it, and a request subclass that keeps the
// parsed answer the way the game-server request does.
#pragma once

#include <gtest/gtest.h>

#include "net/JsonHttpRequest.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/gameserver/GameServerFixture.h"

namespace tovra::testing {

using Server = platform::testing::GameServerFixture;
using Answer = Server::Answer;

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.lastError();
        ServerSettings::setBaseUrl(server.baseUrl());
        ServerSettings::setCaFile(server.caFile());
    }
    void TearDown() override {
        server.releaseHeld();
        dispatch::testing::settle();
        server.stop();
        ServerSettings::clear();
    }
    std::string url(const std::string& action) const { return server.baseUrl() + "game_client/api/" + action; }

    Server server;
};

// Keeps the parsed answer, as every request kind the game sends does.
class KeepingRequest : public JsonHttpRequest {
public:
    using JsonHttpRequest::JsonHttpRequest;
    void handleJsonResponse(int code, std::string, std::shared_ptr<json_t> json) override {
        lastCode = code;
        setResponseJson(std::move(json));
    }
    int lastCode = -1;
};

}  // namespace tovra::testing
