// tovra::KivoTestState: the publisher-platform test of the debug menu ("KIVO API"). Its rows call
// the platform directly through the social manager and the shared platform provider: the own
// profile, game friends, the friend cache, friends, profiles, a floor message to two test
// accounts, the five boards, the cached game token, and a forced reset of the platform login
// (a message, then a new title scene). Answers and failures are dropped. The game token is a
// bearer secret: the dialog shows only its length and last four characters, and nothing logs
// it. The close button (999) pops the running scene. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "debug/TestMenuState.h"

namespace tovra {

class KivoTestState : public TestMenuState {
public:
    enum Event : int {
        EVENT_MY_PROFILE = 1,
        EVENT_MY_GAME_FRIENDS = 2,
        EVENT_FRIEND_CACHE = 3,
        EVENT_MY_FRIENDS = 4,
        EVENT_PROFILES = 5,
        EVENT_SEND_MESSAGE = 6,
        EVENT_LOGIN_TYPE = 7,
        EVENT_BOARD_HELP = 8,
        EVENT_BOARD_NOTICE = 9,
        EVENT_BOARD_TERM = 10,
        EVENT_BOARD_PRIVACY = 11,
        EVENT_BOARD_EBIZ = 12,
        EVENT_BOARD_SIKIN = 13,
        EVENT_BOARD_SALES = 14,
        EVENT_GAME_TOKEN = 15,
        EVENT_FORCED_RESET = 16,
        EVENT_CLOSE = 999,
    };
    // Obviously fake test accounts of the platform ("u" + 32 hex digits) and a sample name.
    static const std::vector<std::string>& testUserIds();
    static constexpr const char* SAMPLE_PERSON_NAME = "Test Person";
    static constexpr const char* RESET_MESSAGE = "KIVO Login info was deleted!";

    static KivoTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::KivoTestState"; }

    // The rows in display order (the login-type row reads the provider's login now).
    static TestMenuWindow::Rows menuRows();
    // The board id a board row opens ("" for the help and notice boards and other events).
    static std::string boardFor(int event);
    // What the game-token dialog shows: the length and the last four characters only.
    static std::string maskedToken(const std::string& token);

protected:
    KivoTestState() = default;
    void onMenuEvent(int event, int value) override;
};

}  // namespace tovra
