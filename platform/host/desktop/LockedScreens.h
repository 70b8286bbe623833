// LockedScreens: the host's own steps of the tour of the screens that come over a locked scene
// (--locked-screens, list platform/host/desktop/locked-screens.txt): what the world around the
// player does at a point of a line ("host:STEP"), where a press could not:
//   maintenance:ACTION  the local game server answers the next ACTION with its maintenance
//                       error list (LockedScreenAnswers);
//   login-invalid       the publisher's check of the login (the wrapper's verifyKivoAuth) says
//                       from now on that the login is no longer valid, as when the player
//                       signed out on another device; the game asks it when a scene comes back
//                       to the foreground;
//   resume              the app goes to the background and comes back, as when the player
//                       switches to another app and back.
// Main thread only.
#pragma once

#include <string>

namespace platform {
class Host;
namespace testing {
class LockedScreenAnswers;
}
}  // namespace platform

namespace platform::host {

class LockedScreens {
public:
    // "" once the step is done, else why it cannot be.
    static std::string step(platform::Host& host, platform::testing::LockedScreenAnswers& server, const std::string& step);
};

}  // namespace platform::host
