// The loopback game server of the home scene tests whose screens send requests: started with
// the request layer pointed at it and the publisher login set up, stopped once the background
// work has settled.
#pragma once

#include <gtest/gtest.h>

#include "bridge/kivo/AuthFactory.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/gameserver/GameServerFixture.h"

namespace home_scene_test {

struct SceneServer {
    platform::testing::GameServerFixture server;

    void start() {
        ASSERT_TRUE(server.start()) << server.lastError();
        tovra::ServerSettings::setBaseUrl(server.baseUrl());
        tovra::ServerSettings::setCaFile(server.caFile());
        vek::AuthFactory::useProvider("KIVO");
        vek::AuthFactory::getFactory()->getAuthProvider();
    }
    void stop() {
        dispatch::testing::settle();
        server.stop();
        tovra::ServerSettings::clear();
    }
};

}  // namespace home_scene_test
