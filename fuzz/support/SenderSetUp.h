// What a fuzz target needs to send game-server requests through the player-data store's
// sender: a loopback HTTPS game server with its own test CA (started once, stopped at exit), a
// running title scene on a 640x960 view with the publisher login verified, and frame stepping
// until a condition holds. For targets that link the manager, the host stand-ins and the game
// server fixture, one source file of each including it (it defines the leak suppressions).
// Main thread only.
#pragma once

#include <cstdlib>
#include <functional>

#include "app/ScreenManager.h"
#include "app/TitleScene.h"
#include "tests/support/PlainTitleRoot.h"
#include "bridge/kivo/AuthFactory.h"
#include "fuzz/support/FuzzSupport.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Scene.h"
#include "platform/engine/View.h"
#include "platform/gameserver/GameServerFixture.h"

// Memory that libcurl and OpenSSL keep for the kept-alive TLS connection and its sessions is
// not reachable from the process's own pointers while the connection lives, so LeakSanitizer
// would report it (during the run and at exit). Only allocations made inside libcurl and the
// TLS libraries under it are left out; the readers under test allocate outside them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcurl.so\nleak:libssl.so\nleak:libcrypto.so\n"; }

namespace fuzz {

inline platform::testing::GameServerFixture& loopbackServer() {
    static platform::testing::GameServerFixture* server = [] {
        auto* s = new platform::testing::GameServerFixture();  // lives until exit
        if (!s->start()) fail("the loopback game server did not start: " + s->lastError());
        std::atexit([] { loopbackServer().stop(); });
        tovra::ServerSettings::setBaseUrl(s->baseUrl());
        tovra::ServerSettings::setCaFile(s->caFile());
        return s;
    }();
    return *server;
}

// A fresh director with a title scene running; the publisher login as the wrapper's set-up
// leaves it (verified), since the error routing may have reset it.
inline engine::Scene* startTitleScene() {
    engine::testing::resetDirector();
    engine::View* view = engine::View::create("fuzz");
    view->setFrameSize(640, 960);
    engine::Director::instance()->setView(view);
    tovra::ScreenManager::getInstance()->init();
    test_support::usePlainTitleRoot();
    engine::Scene* scene = tovra::TitleScene::createScene();
    engine::testing::setRunningScene(scene);
    vek::AuthFactory::useProvider("KIVO");
    vek::AuthFactory::getFactory()->getAuthProvider();
    return scene;
}

// Steps frames (after the background work each waits for) until `done` or `frames` have run;
// every `tapEvery` frames a tap near the bottom closes a dialog that has come in (a message
// closes on a tap anywhere; the news page on its close button in the footer). Whether done.
inline bool stepUntil(const std::function<bool()>& done, int frames, int tapEvery = 0) {
    for (int frame = 1; frame <= frames; ++frame) {
        if (done()) return true;
        dispatch::testing::waitBackgroundIdle();
        engine::testing::stepFrames(1);
        if (tapEvery > 0 && frame % tapEvery == 0) engine::testing::tap(engine::Vec2(320, 48));
    }
    return done();
}

}  // namespace fuzz
