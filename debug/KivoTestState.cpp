/*
 * Builds a fixed menu of platform calls and runs the one whose row was tapped. The table kBoards
 * feeds both the menu rows and the board ids, so a label and the board it opens stay paired.
 * Friend and profile requests go through the social manager; boards, token and reset go to the
 * login provider, which may be absent, in which case its calls are skipped. Only the token and
 * reset rows show a result, each in a message dialog.
 */
#include "debug/KivoTestState.h"

#include <map>

#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/SocialManager.h"
#include "model/FriendContainerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/MessageDialog.h"

namespace tovra {

namespace {

// Ties one menu event to its row label and to the id handed to the provider.
struct Board {
    int event;
    const char* label;
    const char* id;
};

// menuRows lists these in table order, after the help and notice rows. A new entry also needs its
// event among the board cases of onMenuEvent, or its row does nothing.
const Board kBoards[] = {
    {KivoTestState::EVENT_BOARD_TERM, "Show Board(利用規約)", "KVAPP_term"},
    {KivoTestState::EVENT_BOARD_PRIVACY, "Show Board(Privacy Policy)", "KVAPP_privacy"},
    {KivoTestState::EVENT_BOARD_EBIZ, "Show Board(特定商取引法に基づく表記)", "KVAPP_ebiz_rules"},
    {KivoTestState::EVENT_BOARD_SIKIN, "Show Board(資金決済法に基づく表示)", "KVARRO_sikin"},
    {KivoTestState::EVENT_BOARD_SALES, "Show Board(ランダム型アイテムの提供割合)", "KVAPP_sales"},
};

// Reads a friend list answer into its container; nothing is shown of it.
void readFriends(const std::string& json) { (void)FriendContainerModel::createFromJsonString(json); }

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& KivoTestState::testUserIds() {
    static const std::vector<std::string> ids = {"u00000000000000000000000000000001",
                                                 "u00000000000000000000000000000002"};
    return ids;
}

KivoTestState* KivoTestState::create() { return engine::twoPhaseCreate(new KivoTestState()); }

TestMenuWindow::Rows KivoTestState::menuRows() {
    std::shared_ptr<vek::KivoAuthProvider> provider = vek::KivoAuthProvider::getKivoProvider();
    // Without a provider this is false, so the row then reads "KIVO".
    const bool guest = provider && provider->isGuestLogin();
    TestMenuWindow::Rows rows = {
        TestMenuWindow::row(std::string("Login Type:") + (guest ? "GUEST" : "KIVO"), EVENT_LOGIN_TYPE),
        TestMenuWindow::row("Get My Profile", EVENT_MY_PROFILE),
        TestMenuWindow::row("Get My Game Friends", EVENT_MY_GAME_FRIENDS),
        TestMenuWindow::row("Get My Friend By Cache", EVENT_FRIEND_CACHE),
        TestMenuWindow::row("Get My Friends", EVENT_MY_FRIENDS),
        TestMenuWindow::row("Get Profiles", EVENT_PROFILES),
        TestMenuWindow::row("Send Message", EVENT_SEND_MESSAGE),
        TestMenuWindow::row("Show Board(Help)", EVENT_BOARD_HELP),
        TestMenuWindow::row("Show Board(Notice)", EVENT_BOARD_NOTICE),
    };
    for (const Board& b : kBoards) rows.push_back(TestMenuWindow::row(b.label, b.event));
    rows.push_back(TestMenuWindow::row("Show GameToken", EVENT_GAME_TOKEN));
    rows.push_back(TestMenuWindow::row("Forced reset KIVO Login", EVENT_FORCED_RESET));
    return rows;
}

// The rows are built once here, so the login type shown is the one at the time the menu was
// opened.
bool KivoTestState::init() { return initMenu("KIVO API", EVENT_CLOSE, Close::PopScene, menuRows()); }

// Searches the table by event: EVENT_BOARD_PRIVACY gives "KVAPP_privacy". Help and notice are not
// in the table because they have provider calls of their own.
std::string KivoTestState::boardFor(int event) {
    for (const Board& b : kBoards)
        if (b.event == event) return b.id;
    return "";
}

std::string KivoTestState::maskedToken(const std::string& token) {
    if (token.empty()) return "GameToken: none";
    // The length check comes first because size() - 4 would wrap round on a shorter token and make
    // substr throw. A 40-character token ending in "9f3c" becomes "GameToken: ...9f3c (40
    // characters)".
    const std::string tail = token.size() > 4 ? token.substr(token.size() - 4) : token;
    return "GameToken: ..." + tail + " (" + std::to_string(token.size()) + " characters)";
}

void KivoTestState::onMenuEvent(int event, int value) {
    (void)value;
    SocialManager* social = SocialManager::getInstance();
    std::shared_ptr<vek::KivoAuthProvider> provider = vek::KivoAuthProvider::getKivoProvider();
    switch (event) {
        case EVENT_MY_PROFILE:
            social->getMyProfile([](std::string) {});
            break;
        case EVENT_MY_GAME_FRIENDS:
            social->getMyGameFriends(0, 20, readFriends, [](int, std::string) {});
            break;
        case EVENT_FRIEND_CACHE:
            // The cache is asked for one id at a time, unlike the profile request below, which
            // passes the whole list. The results are discarded.
            for (const std::string& id : testUserIds()) (void)social->getMyGameFriendCache(id);
            break;
        case EVENT_MY_FRIENDS:
            social->getMyFriends(0, 100, readFriends, [](int, std::string) {});
            break;
        case EVENT_PROFILES:
            social->getProfiles(testUserIds(), [](std::string) {});
            break;
        case EVENT_SEND_MESSAGE:
            social->sendMessage(testUserIds(), "add_floor1",
                                {{"person_name", SAMPLE_PERSON_NAME}, {"floor_num", "12"}});
            break;
        case EVENT_BOARD_HELP:
            if (provider) provider->showBoardHelp();
            break;
        case EVENT_BOARD_NOTICE:
            if (provider) provider->showBoardNotice();
            break;
        case EVENT_BOARD_TERM:
        case EVENT_BOARD_PRIVACY:
        case EVENT_BOARD_EBIZ:
        case EVENT_BOARD_SIKIN:
        case EVENT_BOARD_SALES:
            // Each of the five events above has an entry in kBoards, so the id is never empty
            // here.
            if (provider) provider->showBoardTerm(boardFor(event));
            break;
        // The braces give the token its own scope; without them the later case labels would jump
        // over its initialisation, which C++ rejects.
        case EVENT_GAME_TOKEN: {
            // A missing provider gives an empty token, which maskedToken reports as "GameToken:
            // none".
            const std::string token = provider ? provider->getCachedGameToken() : "";
            if (MessageDialog* dialog = MessageDialog::create(maskedToken(token), GRAVITY_DEFAULT))
                StateManager::getInstance()->pushState(dialog, [](StateEvent) {});
            break;
        }
        case EVENT_FORCED_RESET:
            // The reset runs before the message is shown, and the title scene restarts only from
            // the dialog's callback. Without a provider the message and the restart still happen.
            if (provider) provider->reset();
            if (MessageDialog* dialog = MessageDialog::create(RESET_MESSAGE, GRAVITY_DEFAULT))
                StateManager::getInstance()->pushState(dialog, [](StateEvent) { TitleScene::restart(0.f); });
            break;
        default:
            break;  // the login-type row and unknown events
    }
}

}  // namespace tovra
