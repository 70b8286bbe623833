// LockedScreens: the host's own steps of the tour of the screens that come over a locked scene
// (--locked-screens, list platform/host/desktop/locked-screens.txt): what the world around the
// player does at a point of a line ("host:STEP"), where a press could not:
//   maintenance:ACTION  the local game server answers the next ACTION with its maintenance
//                       error list (LockedScreenAnswers);
//   login-lost          the app goes to the background and comes back, as when the player
//                       switches to another app and back, and the publisher's check of the
//                       login (the wrapper's verifyKivoAuth), which a scene coming back to the
//                       foreground asks, answers that the login is no longer valid (signed out
//                       on another device). That check only: the next sign-in's is valid.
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
