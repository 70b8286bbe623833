// tovra_host: plays the Android process's part on a desktop. It starts a JVM whose class path
// holds the Java stand-ins, lets the stand-in activity load the core library (so the core's
// exported natives resolve by their JNI names), calls the core's start-up hook with the JNI
// environment and the activity, launches the application on a virtual display of the chosen
// device size and runs the frame loop at 60 frames a second of virtual time, printing scene
// changes and a summary on exit.
//
// The game server is --server-url (with --ca-file for its roots), or, with neither, a local
// test server on 127.0.0.1 with its own test CA, started here. The host sends one probe action
// through the core's request sender at launch and prints every request's action, state and
// time. The title screen then signs the sample player in on the stand-ins, as on the phone:
// login, user data, the master-data and asset downloads (the local server serves an asset
// set), the asset install and the hand-over to the home scene; the host prints a line per
// step of the title and per 10 % of its progress bar.
//
// With --screenshot FILE it captures the chosen frame (--screenshot-frame N, default the last
// one) at the visible size as a PNG, drawing text with real glyphs; --screenshot-download FILE
// captures the frame in which the title's asset download bar first passes 20 %. With --dungeon the road opens
// a sample run's first room once the title has handed over to the home scene, so the picture
// shows the dungeon scene; with --battle a sample battle is pushed over that room a frame later.
// With --main-road the road walks the main road once the player is home: it taps block 1 of
// the own tower, confirms the entry window and starts the run on the game server, until the
// dungeon scene runs; with --screenshot (and no --screenshot-frame) the picture is the home
// scene with the entry window open.
//
// With none of those roads (nor --home-only) the host plays its main job, one whole run from the
// sign-in to the results and home (RunDriver and the run road; see --help).
//
// Exit status: 0 after the frames ran, 1 on bad arguments, 2 when the JVM or the activity could
// not be started, 3 when the core offers no start-up hook or its application failed to launch,
// 4 when the screenshot could not be written, 5 when the tour (--tour) could not open, capture or
// close a screen, or write its contact sheet, or when the run was not played (there is no run
// road), did not finish or its data check failed, or when the monkey (--monkey) met a crash, a
// hang, a screen it could not leave, an endless error dialog or a difference in the data, or
// when another road (--home-only, --shop, --equipment, --main-road, --dungeon, --battle,
// --debug-menu) did not do what it set out to do, or, in any mode, when the local server refused
// something no host run should meet (expected-refusals.txt lists those it may).
//
// --seed (or --clock) pins the wall clock the core and the in-process local server read and
// advances it with the frame time, and every frame waits for the background work (the local
// server's answers with it), so a seeded run's lines depend neither on the day nor on the load.
// With a data folder kept (--data-dir) the pinned clock never goes back behind what the folder's
// last process reached, as a device's clock does not across a kill: the host writes its clock to
// the folder's "host-clock.txt" each second of frame time, and a later process starts two
// seconds after what it finds there when that is later than its own start (a kill loses at most
// the second being played).
#include <dlfcn.h>
#include <jansson.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/base/Clock.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Capture.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextMetrics.h"
#include "platform/engine/View.h"
#include "platform/gameserver/GameServerFixture.h"
#include "platform/gameserver/HomePlayerBooks.h"
#include "platform/gameserver/HomeScreenAnswers.h"
#include "platform/gameserver/ServedMasterRows.h"
#include "platform/gameserver/PricedHomeAnswers.h"
#include "platform/gameserver/PricedItemsAnswers.h"
#include "platform/gameserver/LockedScreenAnswers.h"
#include "platform/gameserver/TourAnswers.h"
#include "platform/gameserver/TourEventAnswers.h"
#include "platform/gameserver/TourOtherTowerAnswers.h"
#include "platform/gameserver/TourCentralAnswers.h"
#include "platform/gameserver/UserDataAnswer.h"
#include "platform/host/EmbeddedJvm.h"
#include "platform/host/Host.h"
#include "platform/host/desktop/ScreenCatalog.h"
#include "platform/host/desktop/LockedScreens.h"
#include "platform/host/desktop/Tour.h"
#include "platform/host/desktop/Monkey.h"
#include "platform/host/desktop/RefusalCheck.h"
#include "platform/host/desktop/RunDriver.h"
#include "platform/jni_host/StaticCall.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kStartHook = "tovra_app_start";
// Optional road export describing the state stack (top last) as one line of text; printed
// whenever it changes. Until the road offers it, state-stack changes are not shown.
constexpr const char* kStateStackHook = "tovra_host_describe_state_stack";
constexpr const char* kHomeHook = "tovra_host_describe_home";
constexpr const char* kScreenHook = "tovra_host_describe_screen";
constexpr const char* kRequestsHook = "tovra_host_describe_requests";
constexpr const char* kSendRequestHook = "tovra_host_send_request";
constexpr const char* kTitleHook = "tovra_host_describe_title";
constexpr const char* kTitleProgressHook = "tovra_host_title_progress";
constexpr const char* kFriendsHook = "tovra_host_describe_friends";
// Optional road export that installs the sample master data and describes its tables.
constexpr const char* kMasterDataHook = "tovra_host_install_sample_master_data";
// Optional road export that selects the sample master data's variant with a priced own tower.
constexpr const char* kPriceOwnTowerHook = "tovra_host_price_sample_own_tower";
// Optional road export that selects the variant whose own tower pays a turn bonus.
constexpr const char* kTurnBonusOwnTowerHook = "tovra_host_turn_bonus_sample_own_tower";
// Optional road export that gives the asset update the package's reader and definition.
constexpr const char* kPrepareAssetsHook = "tovra_host_prepare_assets";
// Optional road export that opens a sample run's dungeon scene (--dungeon).
constexpr const char* kDungeonHook = "tovra_host_open_sample_dungeon";
// Optional road export that pushes a sample battle over the dungeon scene (--battle).
constexpr const char* kBattleHook = "tovra_host_open_sample_battle";
// Optional road exports of the main road (--main-road): one step a frame, and whether it ended.
constexpr const char* kMainRoadHook = "tovra_host_main_road";
constexpr const char* kMainRoadDoneHook = "tovra_host_main_road_done";
// Optional road exports of the equipment sheet road (--equipment).
constexpr const char* kEquipmentHook = "tovra_host_open_equipment";
constexpr const char* kEquipmentStateHook = "tovra_host_describe_equipment";
// Optional road exports of the shop road (--shop): one step a frame, and whether it ended.
constexpr const char* kShopRoadHook = "tovra_host_shop_road";
constexpr const char* kShopRoadDoneHook = "tovra_host_shop_road_done";
// Optional road exports of the priced-items road (--priced-items): the books' callback it prices
// against, the road (played once home) and its status.
constexpr const char* kPricedItemsBooksHook = "tovra_host_priced_items_books";
constexpr const char* kPricedItemsHook = "tovra_host_priced_items_road";
constexpr const char* kPricedItemsStatusHook = "tovra_host_priced_items_status";
// The same of the priced-home road (--priced-home).
constexpr const char* kPricedHomeBooksHook = "tovra_host_priced_home_books";
constexpr const char* kPricedHomeHook = "tovra_host_priced_home_road";
constexpr const char* kPricedHomeStatusHook = "tovra_host_priced_home_status";
// The host's frame the one-shot roads step (the priced-home road's name check is answered by
// the Java side, whose answers the host's frame delivers).
constexpr const char* kRoadFrameStepHook = "tovra_host_road_frame_step";
// Seeds the rules' and the views' random streams (the run's driver calls it for the run and the
// monkey; the host for every other mode).
constexpr const char* kSeedRandomHook = "tovra_host_seed_random";
// Optional road export that pushes a developer test scene over the running scene (--debug-menu).
using OpenSceneFn = const char* (*)(const char*);
constexpr const char* kDebugMenuHook = "tovra_host_open_debug_menu";
// Optional road export naming the master tables the sync test scene on top installed.
constexpr const char* kSyncInstalledHook = "tovra_host_sync_test_installed";
using DescribeFn = const char* (*)();
// The library of the host's roads and hooks (road/), loaded once the Java side has loaded the
// core it drives; null (and a line why) when there is none, as in a release build.
void* openRoad(const std::string& path) {
    if (path.empty()) {
        std::printf("tovra_host: this build has no road library\n");
        return nullptr;
    }
    void* road = dlopen(path.c_str(), RTLD_NOW);
    if (!road) std::printf("tovra_host: no road library: %s\n", dlerror());
    return road;
}
using SendFn = void (*)(const char*);
using ProgressFn = int (*)();

// The local server's asset set: files of 1 KB to 256 KB under "assets/<version>/". Each file's
// first answer drips in eight pieces, so the title's download bar moves over the frames as on a
// phone, whatever the speed of the loopback.
constexpr int kSampleAssetVersion = 2;

void serveSampleAssets(platform::testing::GameServerFixture& server) {
    const std::string prefix = "/assets/" + std::to_string(kSampleAssetVersion) + "/";
    std::string assets;
    for (int i = 0; i < 40; ++i) {
        const std::string path = (i % 2 ? "image/sample_" : "sound/sample_") + std::to_string(i) + ".bin";
        std::string bytes(1024u << (i % 9), '\0');
        for (size_t b = 0; b < bytes.size(); ++b) bytes[b] = static_cast<char>((b * 31 + static_cast<size_t>(i)) & 0xff);
        if (!assets.empty()) assets += ",";
        assets += "\"" + path + "\":{\"md5\":\"" + platform::testing::GameServerFixture::md5Hex(bytes) +
                  "\",\"size\":" + std::to_string(bytes.size()) + ",\"version\":1}";
        platform::testing::GameServerFixture::Answer file;
        file.body = bytes;
        file.contentType = "application/octet-stream";
        file.serverTimestamp = false;
        auto drip = platform::testing::GameServerFixture::Answer::drip(std::move(file), std::chrono::milliseconds(15));
        drip.dripBytes = std::max<size_t>(1, bytes.size() / 8);
        server.queueFileAnswer(prefix + path, std::move(drip));
        server.putFile(prefix + path, std::move(bytes));
    }
    server.putFile(prefix + "assets_current.json",
                   "{\"version\":\"" + std::to_string(kSampleAssetVersion) + "\",\"assets\":{" + assets + "}}");
}

// --- debug menu sync road ---
// With --debug-menu UserInfoSyncTestScene, every "user_data" answer after the sign-in's first
// carries a version object naming one changed master table, served with its checksum, so the
// sync test downloads and installs it.
constexpr const char* kSyncTable = "sharing_pattern";
const std::string kSyncRows = R"({"9001":{"id":9001,"item_id":1000001,"item_amount":1,"friend_count":5,)"
                              R"("game_text_id":"","kivo_message":""}})";

std::string syncMasterVersion(const platform::testing::GameServerFixture& server) {
    return std::string("{\"") + kSyncTable + "\":{\"version\":2,\"size\":" + std::to_string(kSyncRows.size()) +
           ",\"hash\":\"" + platform::testing::GameServerFixture::md5Hex(kSyncRows) + "\",\"path\":\"" +
           server.baseUrl() + "master/" + kSyncTable + ".json\"}}";
}

// The instant a seeded run's wall clock starts at (--clock sets another): 2026-12-27 09:00:00 UTC.
constexpr int64_t kSeededClock = 1798362000;
// The file of a kept data folder that holds the pinned clock its last process reached (seconds).
constexpr const char* kHostClockFile = "host-clock.txt";

// Writes `unixSeconds` as the clock the data folder's process reached (through a temporary
// file and a rename: a kill leaves the last whole write).
void keepHostClock(const std::string& dataDir, int64_t unixSeconds) {
    const fs::path file = fs::path(dataDir) / kHostClockFile;
    const fs::path temporary = fs::path(dataDir) / (std::string(kHostClockFile) + ".tmp");
    {
        std::ofstream out(temporary, std::ios::trunc);
        if (!(out << unixSeconds << "\n")) return;
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
}

std::atomic<bool> g_stop{false};
void onSignal(int) { g_stop = true; }

struct Args {
    int width = 1080;
    int height = 1920;
    long frames = 600;  // 0 = until interrupted (paced in real time)
    std::string buildDir;
    std::string dataDir;
    std::string config;
    std::string cipherConfig;
    std::string serverUrl;
    std::string caFile;
    std::string probe = "mail/get";
    std::string screenshot;
    long screenshotFrame = -1;  // -1 = the last frame
    bool dungeon = false;       // open a sample run's first room once signed in
    bool battle = false;        // and push a sample battle over it
    bool mainRoad = false;      // enter the own tower from the home and start the run
    bool equipment = false;     // equip a weapon on the home sheet once signed in
    bool shop = false;          // buy an item for gems in the flying shop once home
    bool pricedItems = false;   // every priced item action by taps, priced against the books
    bool pricedHome = false;    // the guardians' and the social priced actions, the same way
    bool debugMenu = false;     // push a developer test scene once signed in
    std::string debugScene;     // which one ("" = the test menu)
    std::string downloadShot;
    bool tour = false;          // visit every screen the home opens, with a picture of each
    std::string tourList;       // the tour's list of screens ("" = the one in the tree)
    std::string tourDir = "tour";  // where its pictures and contact sheet go
    // The tour of the screens that come over a locked scene: its own list, the tour's player
    // with the story rows, the follow-up event and the faults that bring those screens.
    bool lockedScreens = false;
    // The main job: one whole run from the sign-in to the results and back home, unless
    // --home-only or another road is asked for.
    bool homeOnly = false;
    bool framesGiven = false;
    // The wall clock (unix seconds) at launch, pinned and advanced with the frame time: --clock,
    // or kSeededClock with --seed. Unset: the system clock.
    std::optional<int64_t> clock;
    RunDriver::Options run;
    long monkey = 0;  // random touches once signed in (0 = none)
    // Slow answers: the local server holds each action's answer MIN to MAX frames (seeded).
    int answerDelayMin = 0;
    int answerDelayMax = 0;
    // The sample master data's variant that prices the own tower's potions (0: the sample).
    int potionCoins = 0;
    // The variant whose own tower pays coins for each turn a cleared run has left (0: the sample).
    int turnBonusCoins = 0;
};

void usage(FILE* out) {
    std::fprintf(out,
                 "usage: tovra_host [options]\n"
                 "  --device WxH      device surface in pixels (default 1080x1920)\n"
                 "  --frames N        frames to run at 1/60 s of virtual time (default 600;\n"
                 "                    0 runs in real time until interrupted)\n"
                 "  --cipher-config F the stored-text cipher's key file (key=/iv= lines of 32\n"
                 "                    hex digits; default: one made for the data folder)\n"
                 "  --build-dir DIR   build directory holding the stand-ins jar, the core and\n"
                 "                    road libraries (default: the build this host comes from)\n"
                 "  --data-dir DIR    the app's data folder, kept after exit (default: a\n"
                 "                    temporary folder, removed on exit)\n"
                 "  --config FILE     key=value answers of the stand-in activity\n"
                 "  --server-url URL  the game server's base URL (default: a local test server\n"
                 "                    on 127.0.0.1 with its own test CA, started by the host)\n"
                 "  --ca-file FILE    PEM roots the game server's certificate must chain to\n"
                 "                    (default: the system's bundle)\n"
                 "  --request PATH    the action sent once at launch (default mail/get; \"\" for\n"
                 "                    none)\n"
                 "  --screenshot FILE writes the chosen frame as a PNG of the visible size (in a\n"
                 "                    run without --screenshot-frame: the results)\n"
                 "  --screenshot-frame N  the frame to capture (1 = the first; default the last,\n"
                 "                    or 60 when running in real time)\n"
                 "  --dungeon         opens a sample run's first room once the sample player has\n"
                 "                    signed in (with --screenshot: a picture of the dungeon)\n"
                 "  --battle          as --dungeon, then a sample battle over that room\n"
                 "  --main-road       once home, taps block 1 of the own tower, confirms the\n"
                 "                    entry window and starts the run (with --screenshot: the\n"
                 "                    home with the entry window open)\n"
                 "  --equipment       opens the home equipment sheet once signed in and equips a\n"
                 "                    weapon through the game server (with --screenshot: the sheet)\n"
                 "  --shop            once home, taps the flying shop, buys the local server's\n"
                 "                    item for gems and reports the wallet before and after\n"
                 "  --priced-items    once home, plays every priced item action by taps (stones,\n"
                 "                    seeds, an item sale, an item box step, a material sale, a\n"
                 "                    combination, an accessory slot), each price shown compared\n"
                 "                    with the local server's books; then the data check (exit\n"
                 "                    status 5 when one is not done, refused or priced otherwise)\n"
                 "  --priced-home     the same for the guardians' and the social side's priced\n"
                 "                    actions (the login bonus, the coin barrel, a mail's gift, a\n"
                 "                    guardian's worn item, a guardian sale, a guardian's ability,\n"
                 "                    a face and a name change, a decoration)\n"
                 "  --debug-menu [SCENE]  pushes a developer test scene (default the test menu,\n"
                 "                    StateTestScene) over the home scene, or over the dungeon\n"
                 "                    with --dungeon; builds without the test scenes ignore it;\n"
                 "                    UserInfoSyncTestScene syncs a changed table from the local server\n"
                 "  --tour            once home, opens every screen of the tour's list by pressing\n"
                 "                    its buttons, captures it, closes it back to the home, and\n"
                 "                    writes a contact sheet of every capture (runs until done;\n"
                 "                    exit status 5 when a screen could not be opened or closed)\n"
                 "  --tour-list FILE  the tour's list of screens (default the tree's\n"
                 "                    platform/host/desktop/tour-screens.txt)\n"
                 "  --tour-dir DIR    where the tour writes its pictures and contact-sheet.png\n"
                 "                    (default ./tour)\n"
                 "  --locked-screens  the tour of the screens that come over a locked scene\n"
                 "                    (default list platform/host/desktop/locked-screens.txt,\n"
                 "                    pictures in ./locked-screens): the tour's player with the\n"
                 "                    story rows, the follow-up event and the server's faults\n"
                 "                    that bring them\n"
                 "  --screenshot-download FILE  writes the frame in which the title's asset\n"
                 "                    download bar first passes 20 %% as a PNG\n"
                 "  --home-only       signs in and stays home (no run); the default before the run\n"
                 "                    became the main job\n"
                 "  --seed N          fixes every draw of the run or of any other mode (the rules'\n"
                 "                    and the views' random streams, the local server's floors):\n"
                 "                    the same seed gives the same lines (default: a random seed,\n"
                 "                    printed); it also pins the wall clock (see --clock)\n"
                 "  --clock TIME      pins the wall clock (the core's and the local server's) at\n"
                 "                    TIME, YYYY-MM-DDTHH:MM:SSZ or unix seconds, advancing with the\n"
                 "                    frame time (default with --seed: 2026-12-27T09:00:00Z; without\n"
                 "                    either the system clock)\n"
                 "  --continue yes|no answers the run's continue offer (default no: give up)\n"
                 "  --kill-at-frame N ends the process hard, as a kill, at frame N of the run\n"
                 "                    (counted from the dungeon scene's first frame); a second host\n"
                 "                    on the same --data-dir resumes the saved run\n"
                 "  --run-wait N      frames a screen of the run may stand unchanged before the run\n"
                 "                    stops with a line naming it (default 1800)\n"
                 "  --run-monsters sample|strong  the monsters the local server's floors serve:\n"
                 "                    the sample ones (default), or the same made strong enough\n"
                 "                    that the sample party loses its battles, the boss's too (its\n"
                 "                    player then starts with the gems of one continue more)\n"
                 "  --run-ring        the run's player owns the sample's gold ring (a coin option)\n"
                 "                    and wears it in its one accessory slot\n"
                 "  --run-shots PREFIX  pictures of the run: PREFIX-dungeon.png (the first floor),\n"
                 "                    PREFIX-battle.png (a command phase), PREFIX-results.png\n"
                 "  --run-fault ACTION=error|cut|commit-cut  the local server's first answer to\n"
                 "                    that run action (e.g. dungeon/end=cut) is an error list or a\n"
                 "                    cut body, or (commit-cut) the action is applied, then cut\n"
                 "  --monkey N        once signed in, N seeded random touches (taps, long presses,\n"
                 "                    swipes, drags, the back key) at random points or buttons,\n"
                 "                    then home and the data check; exit status 5 on a crash, a\n"
                 "                    hang, a screen it cannot leave, an endless error dialog or\n"
                 "                    a difference in the data (--seed replays a finding)\n"
                 "  --answer-delay MIN-MAX  the local server holds each action's answer a number\n"
                 "                    of frames drawn from MIN to MAX (seeded by --seed), as a\n"
                 "                    slow network does (default 0-0: the next frame)\n"
                 "  --potion-coins N  the sample master data prices each potion taken into the own\n"
                 "                    tower at N coins, which the local server then charges\n"
                 "                    (default 0: no price row; the entrance is free)\n"
                 "  --potions K       the run road takes K potions at the entry window (default 0)\n"
                 "  --turn-bonus-coins N  the sample master data's own tower pays N coins for each\n"
                 "                    turn a cleared run has left, which the local server then\n"
                 "                    credits (default 0: no turn bonus)\n"
                 "  --run-gems N      the run's player starts with N gems (a new player; one kept\n"
                 "                    in --data-dir keeps its own; default 30, 80 with strong monsters)\n"
                 "  --help            this text\n"
                 "With none of --home-only, --main-road, --dungeon, --battle, --equipment, --shop,\n"
                 "--priced-items, --priced-home, --debug-menu and --tour the host plays one whole run (the main job): the own\n"
                 "tower's entry, every floor walked, fought and climbed by taps and swipes, the\n"
                 "end request, the results and the way home; then it compares the player data the\n"
                 "client stored with the local server's (exit status 5 when the run did not finish\n"
                 "or they differ). --frames then only caps the run (default 36000). Any other road\n"
                 "exits 5 when it did not do what it set out to do (the summary's road check),\n"
                 "and every mode exits 5 when the local server refused something no host run\n"
                 "should meet (platform/host/desktop/expected-refusals.txt lists those it may).\n");
}

// "2026-12-27T09:00:00Z" (UTC; the Z may be left off) or unix seconds.
bool parseClock(const char* text, int64_t& out) {
    char* end = nullptr;
    const long long seconds = std::strtoll(text, &end, 10);
    if (*text && !*end && seconds >= 0) {
        out = seconds;
        return true;
    }
    std::tm tm{};
    int used = 0;
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min,
                    &tm.tm_sec, &used) != 6)
        return false;
    if (std::strcmp(text + used, "") != 0 && std::strcmp(text + used, "Z") != 0) return false;
    const std::tm given = tm;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    const time_t at = timegm(&tm);
    // timegm normalises out-of-range fields (a 31st of February); such a date is refused.
    std::tm back{};
    if (at < 0 || !gmtime_r(&at, &back) || back.tm_year + 1900 != given.tm_year || back.tm_mon + 1 != given.tm_mon ||
        back.tm_mday != given.tm_mday || back.tm_hour != given.tm_hour || back.tm_min != given.tm_min ||
        back.tm_sec != given.tm_sec)
        return false;
    out = static_cast<int64_t>(at);
    return true;
}

bool parseSize(const char* text, int& w, int& h) {
    char x = 0;
    char tail = 0;
    return std::sscanf(text, "%d%c%d%c", &w, &x, &h, &tail) == 3 && (x == 'x' || x == 'X') &&
           w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// 0 = go on, 1 = bad arguments, -1 = help shown.
int parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tovra_host: %s needs a value\n", opt.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (opt == "--help" || opt == "-h") {
            usage(stdout);
            return -1;
        } else if (opt == "--device") {
            if (!value(v)) return 1;
            if (!parseSize(v, a.width, a.height)) {
                std::fprintf(stderr, "tovra_host: bad device size '%s' (expected WxH)\n", v);
                return 1;
            }
        } else if (opt == "--frames") {
            if (!value(v)) return 1;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (!*v || *end || n < 0) {
                std::fprintf(stderr, "tovra_host: bad frame count '%s'\n", v);
                return 1;
            }
            a.frames = n;
            a.framesGiven = true;
        } else if (opt == "--tour") {
            a.tour = true;
        } else if (opt == "--locked-screens") {
            a.tour = true;
            a.lockedScreens = true;
        } else if (opt == "--tour-list") {
            if (!value(v)) return 1;
            a.tourList = v;
            a.tour = true;
        } else if (opt == "--tour-dir") {
            if (!value(v)) return 1;
            a.tourDir = v;
            a.tour = true;
        } else if (opt == "--monkey") {
            if (!value(v)) return 1;
            char* end = nullptr;
            const long n = std::strtol(v, &end, 10);
            if (!*v || *end || n < 1 || n > 100000000L) {
                std::fprintf(stderr, "tovra_host: bad touch count '%s'\n", v);
                return 1;
            }
            a.monkey = n;
        } else if (opt == "--answer-delay") {
            if (!value(v)) return 1;
            int low = 0;
            int high = 0;
            char tail = 0;
            if (std::sscanf(v, "%d-%d%c", &low, &high, &tail) != 2 || low < 0 || high < low || high > 600) {
                std::fprintf(stderr, "tovra_host: bad answer delay '%s' (expected MIN-MAX frames, at most 600)\n", v);
                return 1;
            }
            a.answerDelayMin = low;
            a.answerDelayMax = high;
        } else if (opt == "--potion-coins" || opt == "--potions") {
            if (!value(v)) return 1;
            char* end = nullptr;
            const long n = std::strtol(v, &end, 10);
            if (!end || *end || n < 0 || n > (opt == "--potions" ? 9 : 100000)) {
                std::fprintf(stderr, "tovra_host: bad %s '%s'\n", opt.c_str() + 2, v);
                return 1;
            }
            (opt == "--potions" ? a.run.potions : a.potionCoins) = static_cast<int>(n);
        } else if (opt == "--turn-bonus-coins" || opt == "--run-gems") {
            if (!value(v)) return 1;
            char* end = nullptr;
            const long n = std::strtol(v, &end, 10);
            if (!*v || !end || *end || n < 0 || n > 100000) {
                std::fprintf(stderr, "tovra_host: bad %s '%s'\n", opt.c_str() + 2, v);
                return 1;
            }
            (opt == "--run-gems" ? a.run.gems : a.turnBonusCoins) = static_cast<int>(n);
        } else if (opt == "--home-only") {
            a.homeOnly = true;
        } else if (opt == "--seed") {
            if (!value(v)) return 1;
            char* end = nullptr;
            const unsigned long n = std::strtoul(v, &end, 10);
            if (!*v || *end || n > 0xffffffffUL) {
                std::fprintf(stderr, "tovra_host: bad seed '%s'\n", v);
                return 1;
            }
            a.run.seeded = true;
            a.run.seed = static_cast<uint32_t>(n);
        } else if (opt == "--clock") {
            if (!value(v)) return 1;
            int64_t at = 0;
            if (!parseClock(v, at)) {
                std::fprintf(stderr, "tovra_host: bad clock '%s' (expected YYYY-MM-DDTHH:MM:SSZ or unix seconds)\n", v);
                return 1;
            }
            a.clock = at;
        } else if (opt == "--continue") {
            if (!value(v)) return 1;
            if (std::strcmp(v, "yes") != 0 && std::strcmp(v, "no") != 0) {
                std::fprintf(stderr, "tovra_host: --continue takes yes or no, not '%s'\n", v);
                return 1;
            }
            a.run.acceptContinue = std::strcmp(v, "yes") == 0;
        } else if (opt == "--kill-at-frame" || opt == "--run-wait") {
            if (!value(v)) return 1;
            char* end = nullptr;
            const long n = std::strtol(v, &end, 10);
            if (!*v || *end || n < (opt == "--run-wait" ? 60 : 1)) {
                std::fprintf(stderr, "tovra_host: bad %s '%s'\n", opt.c_str(), v);
                return 1;
            }
            if (opt == "--run-wait") a.run.maxWaitFrames = static_cast<int>(std::min(n, 1000000L));
            else a.run.killAtFrame = n;
        } else if (opt == "--run-monsters") {
            if (!value(v)) return 1;
            if (std::strcmp(v, "sample") != 0 && std::strcmp(v, "strong") != 0) {
                std::fprintf(stderr, "tovra_host: --run-monsters takes sample or strong, not '%s'\n", v);
                return 1;
            }
            a.run.monsters = std::strcmp(v, "strong") == 0 ? platform::testing::LocalRunServer::Monsters::Strong
                                                           : platform::testing::LocalRunServer::Monsters::Sample;
        } else if (opt == "--run-ring") {
            a.run.ring = true;
        } else if (opt == "--run-shots") {
            if (!value(v)) return 1;
            a.run.shots = v;
        } else if (opt == "--run-fault") {
            if (!value(v)) return 1;
            if (!RunDriver::parseFault(v)) {
                std::fprintf(stderr, "tovra_host: bad run fault '%s' (expected dungeon/ACTION=error, =cut or =commit-cut)\n", v);
                return 1;
            }
            a.run.fault = v;
        } else if (opt == "--build-dir") {
            if (!value(v)) return 1;
            a.buildDir = v;
        } else if (opt == "--data-dir") {
            if (!value(v)) return 1;
            a.dataDir = v;
        } else if (opt == "--config") {
            if (!value(v)) return 1;
            a.config = v;
        } else if (opt == "--server-url") {
            if (!value(v)) return 1;
            a.serverUrl = v;
        } else if (opt == "--ca-file") {
            if (!value(v)) return 1;
            a.caFile = fs::absolute(v).string();
        } else if (opt == "--request") {
            if (!value(v)) return 1;
            a.probe = v;
        } else if (opt == "--screenshot") {
            if (!value(v)) return 1;
            a.screenshot = v;
        } else if (opt == "--dungeon") {
            a.dungeon = true;
        } else if (opt == "--battle") {
            a.dungeon = true;
            a.battle = true;
        } else if (opt == "--main-road") {
            a.mainRoad = true;
        } else if (opt == "--equipment") {
            a.equipment = true;
        } else if (opt == "--shop") {
            a.shop = true;
        } else if (opt == "--priced-items") {
            a.pricedItems = true;
        } else if (opt == "--priced-home") {
            a.pricedHome = true;
        } else if (opt == "--debug-menu") {
            a.debugMenu = true;
            if (i + 1 < argc && argv[i + 1][0] != '-') a.debugScene = argv[++i];
        } else if (opt == "--screenshot-frame") {
            if (!value(v)) return 1;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (!*v || *end || n < 1) {
                std::fprintf(stderr, "tovra_host: bad screenshot frame '%s'\n", v);
                return 1;
            }
            a.screenshotFrame = n;
        } else if (opt == "--screenshot-download") {
            if (!value(v)) return 1;
            a.downloadShot = v;
        } else if (opt == "--cipher-config") {
            if (!value(v)) return 1;
            a.cipherConfig = v;
        } else {
            std::fprintf(stderr, "tovra_host: unknown option '%s'\n", opt.c_str());
            usage(stderr);
            return 1;
        }
    }
    if (a.run.seeded && !a.clock) a.clock = kSeededClock;
    if (a.clock && !a.dataDir.empty()) {
        if (std::ifstream kept(fs::path(a.dataDir) / kHostClockFile); kept) {
            int64_t reached = 0;
            if (kept >> reached && reached + 2 > *a.clock) a.clock = reached + 2;
        }
    }
    a.run.enabled = !a.homeOnly && !a.mainRoad && !a.dungeon && !a.equipment && !a.shop && !a.debugMenu && !a.tour;
    if (a.monkey > 0 && a.run.killAtFrame >= 0) {
        std::fprintf(stderr, "tovra_host: --kill-at-frame counts the frames of the run road, which the monkey does "
                             "not play: give one or the other\n");
        return 1;
    }
    if (a.pricedItems || a.pricedHome) {
        // Its road presses; the books price what it does, and the data check follows it.
        a.run.enabled = true;
        a.run.playRun = false;
        if (!a.framesGiven) a.frames = 3000;
    }
    if (a.monkey > 0) {
        // The monkey presses; the run's side of the local server answers a run it starts, and
        // the data check follows it. The frames only bound it.
        a.run.enabled = true;
        a.run.playRun = false;
    }
    if (a.run.enabled && !a.framesGiven) a.frames = a.monkey > 0 ? 40 * a.monkey + 60L * 60 * 20 : 36000;
    if (a.run.enabled && !a.screenshot.empty() && a.screenshotFrame < 0) {
        // The run's picture is that of its results.
        a.run.resultsFile = a.screenshot;
        a.screenshot.clear();
    }
    return 0;
}

// The stored-text cipher's key and vector are a deployment setting the core reads from the file
// named by TOVRA_CIPHER_CONFIG. An explicit file (--cipher-config, or the variable already set)
// is used as it is. Otherwise the host makes a random key for this data folder once and keeps it
// beside the data (mode 0600), so that a kept data folder stays readable on the next run; with a
// temporary data folder the key lives in a temporary directory removed on exit.
std::string prepareCipherConfig(const Args& args, std::string& removeDir) {
    if (!args.cipherConfig.empty()) return fs::absolute(args.cipherConfig).string();
    if (const char* set = std::getenv("TOVRA_CIPHER_CONFIG"); set && *set) return set;
    fs::path dir;
    if (!args.dataDir.empty()) {
        dir = fs::absolute(args.dataDir);
    } else {
        std::string tmpl = (fs::temp_directory_path() / "tovra-host-key-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) return "";
        dir = tmpl;
        removeDir = tmpl;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path file = dir / "cipher.conf";
    if (fs::exists(file)) return file.string();
    FILE* random = std::fopen("/dev/urandom", "rb");
    unsigned char bytes[32];
    const bool ok = random && std::fread(bytes, 1, sizeof bytes, random) == sizeof bytes;
    if (random) std::fclose(random);
    if (!ok) return "";
    std::string text = "key=";
    char hex[3];
    for (int i = 0; i < 32; ++i) {
        if (i == 16) text += "\niv=";
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        text += hex;
    }
    text += "\n";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return "";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written ? file.string() : "";
}

// A "key=value" line of the activity's config file, or `fallback`.
std::string configValue(const std::string& path, const std::string& key, const std::string& fallback) {
    FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "r");
    if (!f) return fallback;
    std::string found = fallback;
    char line[1024];
    while (std::fgets(line, sizeof line, f)) {
        std::string text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
        const size_t eq = text.find('=');
        if (eq == std::string::npos || text[0] == '#') continue;
        std::string name = text.substr(0, eq);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        if (name == key) found = text.substr(eq + 1);
    }
    std::fclose(f);
    return found;
}

std::string sceneName(engine::Scene* scene) {
    return scene ? engine::testing::kindOf(scene) : std::string("(none)");
}

using Request = platform::testing::GameServerFixture::Request;
using Answer = platform::testing::GameServerFixture::Answer;

// --- the tour's list ---
// Reads the tour's list of screens and the screens the code defines that it does not reach.
// False (with a line why) when a list cannot be read.
bool readTour(Args& args, std::vector<platform::host::TourScreen>& screens, std::vector<std::string>& leftOut) {
    std::string error;
#ifdef TOVRA_LOCKED_SCREENS_LIST
    if (args.lockedScreens && args.tourList.empty()) args.tourList = TOVRA_LOCKED_SCREENS_LIST;
#endif
    if (args.lockedScreens && args.tourDir == "tour") args.tourDir = "locked-screens";
#ifdef TOVRA_TOUR_LIST
    if (args.tourList.empty()) args.tourList = TOVRA_TOUR_LIST;
#endif
    if (!platform::host::TourList::read(args.tourList, screens, error)) {
        std::fprintf(stderr, "tovra_host: tour list: %s\n", error.c_str());
        return false;
    }
    // The locked screens' tour visits a few screens the whole tour reaches otherwise: it leaves
    // none of the code's screens out that the tour does not.
    if (args.lockedScreens) {
        if (!args.framesGiven) args.frames = 60L * 60 * 20;
        return true;
    }
#ifdef TOVRA_SOURCE_DIR
    // The screens the code defines that the list does not reach, each with its reason.
    std::vector<platform::host::ScreenCatalog::Why> whys;
    if (!platform::host::ScreenCatalog::readWhys(TOVRA_TOUR_LEFT_OUT, whys, error)) {
        std::fprintf(stderr, "tovra_host: tour list: %s\n", error.c_str());
        return false;
    }
    leftOut = platform::host::ScreenCatalog::unreached(platform::host::ScreenCatalog::scan(TOVRA_SOURCE_DIR), screens,
                                                       whys);
#endif
    // The tour runs until it is done; the frame count only bounds it.
    if (!args.framesGiven) args.frames = 60L * 60 * 20;
    return true;
}

// The host's options for the core, the stand-ins and the data folder; "" in `missing` unless a
// file of the build directory is missing.
platform::testing::HostOptions hostOptions(const Args& args, std::string& roadLibrary, std::string& missing) {
    platform::testing::HostOptions options;
    options.jvm = true;
    options.frameWidth = args.width;
    options.frameHeight = args.height;
    options.startHookSymbol = kStartHook;
    options.activityConfigFile = args.config;
    // A run is resumed only from a client of version 3.0.0 or later: unless the config says
    // otherwise, the stand-in activity reports a current one for the run.
    if (args.run.enabled && configValue(args.config, "appVersionCode", "").empty())
        options.activityConfig["appVersionCode"] = "3.1.0";
#ifdef TOVRA_ROAD_LIBRARY
    roadLibrary = TOVRA_ROAD_LIBRARY;
#endif
    if (!args.buildDir.empty()) {
        const fs::path build = fs::absolute(args.buildDir).lexically_normal();
        options.classPath = (build / "platform/java/tovra-standins.jar").string();
        options.coreLibrary = (build / "libtovra_core.so").string();
        roadLibrary = (build / "libtovra_road.so").string();
        for (const auto& p : {options.classPath, options.coreLibrary}) {
            if (!fs::exists(p) && missing.empty()) missing = p;
        }
    } else {
        options.coreLibrary = platform::EmbeddedJvm::defaultCoreLibrary();
    }
    // The placeholder pictures and fonts this build wrote, installed into the package.
    options.pictureSet = args.buildDir.empty() ? TOVRA_PICTURE_SET_DIR
                                               : (fs::absolute(args.buildDir).lexically_normal() / "pictures").string();
    if (!args.dataDir.empty()) {
        options.sandboxRoot = fs::absolute(args.dataDir).lexically_normal().string();
        options.keepSandbox = true;
    }
    // A seeded run follows its own calendar, not the day it is played on (visit limits, event
    // windows, weekdays, the mail's dates): the host's clock, which the local server in this
    // process reads too.
    options.wallClock = args.clock;
    return options;
}

// --- the local server's answers, one concern each ---

// The locked screens' tour's faults, planted by its host steps and taken by the server's
// threads; it outlives both.
platform::testing::LockedScreenAnswers& lockedScreenAnswers() {
    static platform::testing::LockedScreenAnswers answers;
    return answers;
}

// The tour's served master rows amended for its variant: the locked screens' rows, or none.
platform::testing::TourAnswers::Amend tourVariant(const Args& args) {
    if (!args.lockedScreens) return {};
    return &platform::testing::LockedScreenAnswers::amend;
}

// The locked screens' tour: a fault its list planted, and the event tower's end with the
// record of its first clear (its best floor the top), which opens the follow-up event.
std::optional<Answer> lockedScreensAnswer(const Args& args, const Request& request) {
    if (!args.lockedScreens) return std::nullopt;
    if (auto planted = lockedScreenAnswers().answer(request)) return planted;
    if (request.action != "dungeon/end") return std::nullopt;
    auto end = platform::testing::TourEventAnswers::answer(request);
    if (end) end->body = platform::testing::LockedScreenAnswers::withEventTowerRecord(end->body);
    return end;
}

// The tour's shop: the sample shop with a lucky box and a guardian box.
std::optional<Answer> tourAnswer(const Args& args, const Request& request) {
    if (args.tour && request.action == "shop/list")
        return Answer::json(platform::testing::HomeScreenAnswers::shopListWithBoxes());
    return std::nullopt;
}

// The roads' sample answers: visitors, a tower's floors, the ranking, the equipment sheet, and
// the shop road's one item for gems with its purchase.
std::optional<Answer> sampleAnswer(const Request& request) {
    using platform::testing::UserDataAnswer;
    if (request.action == "visitor/get") return Answer::json(UserDataAnswer::visitorList());
    if (request.action == "dungeon/start") return Answer::json(UserDataAnswer::dungeonStart());
    if (request.action == "ranking/get") return Answer::json(UserDataAnswer::coinRanking(request.header("X-TOVRA-USER")));
    if (request.action == "equipment/set") return Answer::json(UserDataAnswer::equipmentSet(request.body));
    if (request.action == "shop/list") return Answer::json(UserDataAnswer::shopList());
    if (request.action == "shop/shop_item/buy") {
        const std::string bought = UserDataAnswer::shopItemBuy(request.body);
        return bought.empty() ? Answer::errorList("2001", 400, "no such offer") : Answer::json(bought);
    }
    return std::nullopt;
}

// --run-ring: the player's current preset (1) wears the gold ring in its one accessory slot.
void wearRing(json_t* answer) {
    if (json_t* info = json_object_get(json_array_get(json_object_get(answer, "user_info"), 0), "data")) {
        json_object_set_new(info, "accessory_slot_count", json_integer(1));
        json_object_set_new(info, "current_equipment_id", json_integer(1));
    }
    size_t i;
    json_t* op;
    json_array_foreach(json_object_get(answer, "user_equipments"), i, op) {
        json_t* preset = json_object_get(op, "data");
        if (json_integer_value(json_object_get(preset, "equipment_id")) == 1)
            json_object_set_new(preset, "accessory1", json_string(RunDriver::RING_ID));
    }
}

// The sign-in's "user_data": the sample player with every block of a full sign-in, its assets
// this server's set, the run's books over it, and (the sync road) a changed master table after
// the first answer.
Answer userDataAnswer(const Args& args, const platform::testing::GameServerFixture& server, RunDriver& runDriver,
                      platform::testing::HomePlayerBooks* books, const platform::testing::ServedMasterRows& masterRows,
                      const Request& request, bool syncRoad) {
    static std::atomic<int> userDataAnswers{0};
    // The sample player is past story scenario 2 (no name or face to choose), and its assets
    // are this server's set.
    platform::testing::UserDataAnswer::Options player;
    player.uid = request.header("X-TOVRA-USER");
    player.centralClearedFloor = 3;
    player.sampleWeapon = args.equipment;
    player.sampleDeck = args.mainRoad || args.tour || runDriver.enabled();  // the own tower takes guardian allies
    // Four guardians, two of them in no deck: the guardian list offers those two for release.
    player.recordsOf["user_guardian_infos"] = 4;
    if (args.tour) {
        // Coins in the barrel, and the own tower climbed to its top so it may grow.
        player.visitorCoins = platform::testing::HomeScreenAnswers::kVisitorCoins;
        player.ownClearedFloor = 3;
        // A login bonus waiting: the home shows its calendar when it next arrives as after a
        // sign-in (the first arrival goes to the tower's story instead).
        player.hasLoginBonus = true;
        // The locked screens' tour: none, so that the first arrival brings the balloon's tap
        // guide (which waits for no bonus) with the tower's story.
        if (args.lockedScreens) player.hasLoginBonus = false;
    }
    if (args.pricedHome) {
        // Coins in the barrel to collect, and a login bonus due (shown when the home next
        // arrives as after a sign-in: on the way back from the decoration).
        player.visitorCoins = platform::testing::HomeScreenAnswers::kVisitorCoins;
        player.hasLoginBonus = true;
        // Five guardians: past the deck's two, one to sell, one whose ability is raised and one
        // to feed it.
        player.recordsOf["user_guardian_infos"] = 5;
    }
    json_t* answer = json_loads(platform::testing::UserDataAnswer::make(player).c_str(), 0, nullptr);
    json_t* assets = json_object();
    json_object_set_new(assets, "server", json_string((server.baseUrl() + "assets").c_str()));
    json_object_set_new(assets, "version", json_integer(kSampleAssetVersion));
    json_object_set_new(answer, "assets_version", assets);
    if (runDriver.enabled()) runDriver.server().patchUserData(answer, player.uid);
    if (args.run.ring) wearRing(answer);
    if (args.pricedItems) platform::testing::PricedItemsAnswers::patchUserData(answer);  // before the books open
    if (args.pricedHome) platform::testing::PricedHomeAnswers::patchUserData(answer);  // the same
    if (books) {
        books->patchUserData(answer);
        books->markStart();
    }
    if (args.tour) {
        platform::testing::TourOtherTowerAnswers::patchUserData(answer);  // maps to other players' towers
        platform::testing::TourAnswers::patchUserData(answer);  // its guardians' faces and ability
        // and its master tables (the sign-in installs them)
        json_object_set_new(answer, "master_version",
                            json_loads(platform::testing::TourAnswers::masterVersion(masterRows, server.baseUrl(),
                                                                                     tourVariant(args))
                                           .c_str(),
                                       0, nullptr));
    }
    if (syncRoad && userDataAnswers++ > 0) {
        json_object_set_new(answer, "master_version", json_loads(syncMasterVersion(server).c_str(), 0, nullptr));
    }
    char* text = json_dumps(answer, JSON_COMPACT);
    std::string body = text ? text : "{}";
    std::free(text);
    json_decref(answer);
    return Answer::json(body);
}

// The actions no books or sample answered (the fixture's plain answer, "{}"), by action, for the
// monkey's summary: every action the home's screens send is answered from the books. Any thread.
struct Unbooked {
    std::mutex mutex;
    std::map<std::string, int> counts;
    void add(const std::string& action) {
        std::lock_guard<std::mutex> lock(mutex);
        ++counts[action];
    }
    std::string text() {
        std::lock_guard<std::mutex> lock(mutex);
        std::string out;
        for (const auto& [action, count] : counts) out += (out.empty() ? "" : ", ") + action + " " + std::to_string(count);
        return out.empty() ? "none" : out;
    }
};
Unbooked& unbooked() {
    static Unbooked instance;
    return instance;
}

// Starts the local test server and sets its handler; false (with a line why) when it cannot.
bool startLocalServer(platform::testing::GameServerFixture& server, Args& args, RunDriver& runDriver,
                      platform::testing::HomePlayerBooks* books, const platform::testing::ServedMasterRows& masterRows,
                      platform::host::RefusalCheck& refusals) {
    // It checks signatures by the stand-in parent SDK's rule and the activity's client key.
    server.setSigningRule(platform::testing::GameServerFixture::hmacSha256Hex(
                              configValue(args.config, "moderationSigningKey", "stand-in-signing-key")),
                          configValue(args.config, "signature", ""));
    const bool syncRoad = args.debugMenu && args.debugScene == "UserInfoSyncTestScene";
    server.setAnswerDelay(args.answerDelayMin, args.answerDelayMax, runDriver.seed() ^ 0x5bd1e995u);
    auto answerOf = [&server, &args, &runDriver, books, &masterRows, syncRoad](const Request& request) {
        // The tour's own served content: its runs' floors and ends (platform/gameserver/TourAnswers.h
        // and the tour's other towers: TourOtherTowerAnswers.h, TourCentralAnswers.h, TourEventAnswers.h).
        if (auto locked = lockedScreensAnswer(args, request)) return *locked;
        if (args.tour) {
            if (auto other = platform::testing::TourOtherTowerAnswers::answer(request)) return *other;
            if (auto central = platform::testing::TourCentralAnswers::answer(request)) return *central;
            if (auto toured = platform::testing::TourAnswers::answer(request)) return *toured;
        }
        if (books) {
            if (auto answer = books->answer(request)) return *answer;
        }
        if (runDriver.enabled()) {
            if (auto answer = runDriver.server().answer(request)) {
                if (books) books->stampLocks(*answer);
                return *answer;
            }
        }
        if (auto screens = platform::testing::HomeScreenAnswers::answer(request)) return *screens;
        if (auto tour = tourAnswer(args, request)) return *tour;
        if (auto sample = sampleAnswer(request)) return *sample;
        if (request.action == "user_data") return userDataAnswer(args, server, runDriver, books, masterRows, request, syncRoad);
        // The publisher's login check is the fixture's own answer; anything else is unbooked.
        if (request.action != "kivolib/api/verify") unbooked().add(request.action);
        return platform::testing::GameServerFixture::standardAnswer(request);
    };
    // Every error list it answers is a refusal the run's summary checks against the list.
    server.setHandler([answerOf, &refusals](const Request& request) {
        Answer answer = answerOf(request);
        refusals.note(request.action, answer.body);
        return answer;
    });
    if (!server.start()) {
        std::fprintf(stderr, "tovra_host: the local game server could not start: %s\n", server.lastError().c_str());
        return false;
    }
    args.serverUrl = server.baseUrl();
    args.caFile = server.caFile();
    serveSampleAssets(server);
    if (syncRoad) server.putFile(std::string("/master/") + kSyncTable + ".json", kSyncRows);
    return true;
}

// What the priced-items road prices against: the local server's books, read by the road through
// pricedHoldings (main thread, while the server's threads answer under the books' locks).
struct PricedBooks {
    platform::testing::LocalRunServer* run = nullptr;
    const platform::testing::HomePlayerBooks* books = nullptr;
    std::string text;
};
PricedBooks& pricedBooks() {
    static PricedBooks instance;
    return instance;
}
const char* pricedHoldings(const char* action) {
    PricedBooks& p = pricedBooks();
    p.text = p.run && p.books ? platform::testing::PricedItemsAnswers::holdings(*p.run, *p.books, action) : "";
    return p.text.c_str();
}
// The host whose frames the priced-home road steps (hostFrame), set while it plays.
platform::Host*& roadHost() {
    static platform::Host* host = nullptr;
    return host;
}
void hostFrame() {
    if (platform::Host* host = roadHost()) host->stepFrame();
}
const char* pricedHomeHoldings(const char* action) {
    PricedBooks& p = pricedBooks();
    p.text = p.run && p.books ? platform::testing::PricedHomeAnswers::holdings(*p.run, *p.books, action) : "";
    return p.text.c_str();
}

// --- the road library's hooks ---
// Each null when the road offers none.
struct RoadHooks {
    DescribeFn describeStack = nullptr;
    DescribeFn describeHome = nullptr;
    DescribeFn describeScreen = nullptr;
    DescribeFn describeRequests = nullptr;
    SendFn sendRequest = nullptr;
    DescribeFn describeTitle = nullptr;
    ProgressFn titleProgress = nullptr;
    DescribeFn describeFriends = nullptr;
    DescribeFn installMasterData = nullptr;
    void (*priceOwnTower)(int) = nullptr;
    void (*turnBonusOwnTower)(int) = nullptr;
    DescribeFn prepareAssets = nullptr;
    DescribeFn openDungeon = nullptr;
    DescribeFn openBattle = nullptr;
    DescribeFn mainRoad = nullptr;
    ProgressFn mainRoadDone = nullptr;
    DescribeFn openEquipment = nullptr;
    DescribeFn describeEquipment = nullptr;
    OpenSceneFn openDebugMenu = nullptr;
    DescribeFn shopRoad = nullptr;
    ProgressFn shopRoadDone = nullptr;
    void (*pricedItemsBooks)(const char* (*)(const char*)) = nullptr;
    DescribeFn pricedItems = nullptr;
    ProgressFn pricedItemsStatus = nullptr;
    void (*pricedHomeBooks)(const char* (*)(const char*)) = nullptr;
    DescribeFn pricedHome = nullptr;
    ProgressFn pricedHomeStatus = nullptr;
    void (*roadFrameStep)(void (*)()) = nullptr;
    void (*seedRandom)(unsigned) = nullptr;
    DescribeFn syncInstalled = nullptr;

    void bind(void* road) {
        describeStack = reinterpret_cast<DescribeFn>(dlsym(road, kStateStackHook));
        describeHome = reinterpret_cast<DescribeFn>(dlsym(road, kHomeHook));
        describeScreen = reinterpret_cast<DescribeFn>(dlsym(road, kScreenHook));
        describeRequests = reinterpret_cast<DescribeFn>(dlsym(road, kRequestsHook));
        sendRequest = reinterpret_cast<SendFn>(dlsym(road, kSendRequestHook));
        describeTitle = reinterpret_cast<DescribeFn>(dlsym(road, kTitleHook));
        titleProgress = reinterpret_cast<ProgressFn>(dlsym(road, kTitleProgressHook));
        describeFriends = reinterpret_cast<DescribeFn>(dlsym(road, kFriendsHook));
        installMasterData = reinterpret_cast<DescribeFn>(dlsym(road, kMasterDataHook));
        priceOwnTower = reinterpret_cast<void (*)(int)>(dlsym(road, kPriceOwnTowerHook));
        turnBonusOwnTower = reinterpret_cast<void (*)(int)>(dlsym(road, kTurnBonusOwnTowerHook));
        prepareAssets = reinterpret_cast<DescribeFn>(dlsym(road, kPrepareAssetsHook));
        openDungeon = reinterpret_cast<DescribeFn>(dlsym(road, kDungeonHook));
        openBattle = reinterpret_cast<DescribeFn>(dlsym(road, kBattleHook));
        mainRoad = reinterpret_cast<DescribeFn>(dlsym(road, kMainRoadHook));
        mainRoadDone = reinterpret_cast<ProgressFn>(dlsym(road, kMainRoadDoneHook));
        openEquipment = reinterpret_cast<DescribeFn>(dlsym(road, kEquipmentHook));
        describeEquipment = reinterpret_cast<DescribeFn>(dlsym(road, kEquipmentStateHook));
        openDebugMenu = reinterpret_cast<OpenSceneFn>(dlsym(road, kDebugMenuHook));
        shopRoad = reinterpret_cast<DescribeFn>(dlsym(road, kShopRoadHook));
        shopRoadDone = reinterpret_cast<ProgressFn>(dlsym(road, kShopRoadDoneHook));
        pricedItemsBooks = reinterpret_cast<void (*)(const char* (*)(const char*))>(dlsym(road, kPricedItemsBooksHook));
        pricedItems = reinterpret_cast<DescribeFn>(dlsym(road, kPricedItemsHook));
        pricedItemsStatus = reinterpret_cast<ProgressFn>(dlsym(road, kPricedItemsStatusHook));
        pricedHomeBooks = reinterpret_cast<void (*)(const char* (*)(const char*))>(dlsym(road, kPricedHomeBooksHook));
        pricedHome = reinterpret_cast<DescribeFn>(dlsym(road, kPricedHomeHook));
        pricedHomeStatus = reinterpret_cast<ProgressFn>(dlsym(road, kPricedHomeStatusHook));
        roadFrameStep = reinterpret_cast<void (*)(void (*)())>(dlsym(road, kRoadFrameStepHook));
        seedRandom = reinterpret_cast<void (*)(unsigned)>(dlsym(road, kSeedRandomHook));
        syncInstalled = reinterpret_cast<DescribeFn>(dlsym(road, kSyncInstalledHook));
    }
    std::string stack() const {
        const char* text = describeStack ? describeStack() : nullptr;
        return text ? text : "";
    }
    bool downloading() const { return describeTitle && std::strstr(describeTitle(), "download") != nullptr; }
    bool home() const { return describeTitle && std::strncmp(describeTitle(), "home", 4) == 0; }
};

// --- the frame loop ---

// What the loop printed and counted, for the summary.
struct Watch {
    engine::Scene* lastScene = nullptr;
    std::string lastSceneName = "(none)";
    std::string lastStack;
    long sceneChanges = 0;
    long stackChanges = 0;
    long requestsDone = 0;
    std::string lastTitle;
    int lastDecile = -1;
    bool downloading = false;
};

// Prints what changed since the last frame: the scene, the completed requests, the title's
// step and its download bar, the state stack.
void report(long f, engine::Director* director, const RoadHooks& road, platform::host::Monkey* monkey, Watch& w) {
    engine::Scene* scene = director->runningScene();
    if (scene != w.lastScene) {
        w.lastScene = scene;
        w.lastSceneName = sceneName(scene);
        ++w.sceneChanges;
        std::printf("[frame %ld] scene: %s\n", f, w.lastSceneName.c_str());
    }
    if (road.describeRequests) {
        const std::string lines = road.describeRequests();
        size_t start = 0;
        while (start < lines.size()) {
            size_t end = lines.find('\n', start);
            if (end == std::string::npos) end = lines.size();
            std::printf("[frame %ld] request %s\n", f, lines.substr(start, end - start).c_str());
            if (monkey) monkey->noteRequest(lines.substr(start, end - start));
            ++w.requestsDone;
            start = end + 1;
        }
    }
    if (road.describeTitle) {
        const std::string title = road.describeTitle();
        if (!title.empty() && title != w.lastTitle) std::printf("[frame %ld] title: %s\n", f, title.c_str());
        w.lastTitle = title;
    }
    if (road.titleProgress) {
        const int percent = road.titleProgress();
        w.downloading = percent >= 0;
        if (!w.downloading) {
            w.lastDecile = -1;
        } else if (percent / 10 > w.lastDecile) {
            w.lastDecile = percent / 10;
            std::printf("[frame %ld] title: download %d%%\n", f, percent);
        }
    }
    if (road.describeStack) {
        const std::string stack = road.stack();
        if (stack != w.lastStack) {
            w.lastStack = stack;
            ++w.stackChanges;
            std::printf("[frame %ld] states: %s\n", f, stack.c_str());
        }
    }
}

// The tour over the home's screens (--tour), or null without one.
std::unique_ptr<platform::host::Tour> makeTour(const Args& args, const RoadHooks& road, platform::Host& host,
                                               std::vector<platform::host::TourScreen> screens,
                                               const std::vector<std::string>& leftOut) {
    if (!args.tour) return nullptr;
    platform::host::Tour::Probes probes;
    if (args.lockedScreens) {
        probes.act = [&host](const std::string& step) {
            return platform::host::LockedScreens::step(host, lockedScreenAnswers(), step);
        };
    }
    probes.stack = [&road] { return road.stack(); };
    if (road.describeHome) probes.home = [describeHome = road.describeHome] { return std::string(describeHome()); };
    // The page as the activity's web view shows it, not as the core means it.
    probes.page = [] {
        return jni_host::callStaticString("net.corvane.tovra.TovraActivity", "shownWebViewUrl", "()Ljava/lang/String;");
    };
    auto tour = std::make_unique<platform::host::Tour>(std::move(screens), args.tourDir, std::move(probes));
    if (!road.describeStack) std::printf("tovra_host: the road offers no state-stack hook; the tour cannot run\n");
    if (!road.describeHome) std::printf("tovra_host: the road offers no home hook; the tour cannot find the own home\n");
    for (const std::string& line : leftOut) std::printf("tour: not on the list: %s\n", line.c_str());
    return tour;
}

// The one-shot roads (--dungeon, --battle, --equipment, --debug-menu) and the stepped ones
// (--main-road, --shop), each once a frame after the frame ran.
struct Roads {
    bool dungeonPending = false;
    bool battlePending = false;
    bool equipmentPending = false;
    bool debugMenuPending = false;
    bool pricedItemsPending = false;
    bool pricedItemsPlayed = false;
    // The last line of each road, for its verdict.
    std::string mainRoadLine, shopRoadLine, equipmentLine, debugMenuLine, dungeonLine, battleLine;
    bool pricedHomePending = false;
    bool pricedHomePlayed = false;

    Roads(const Args& args, const RoadHooks& road) {
        dungeonPending = args.dungeon && road.openDungeon;
        if (args.dungeon && !road.openDungeon) std::printf("tovra_host: the road offers no dungeon hook\n");
        equipmentPending = args.equipment && road.openEquipment;
        if (args.equipment && !road.openEquipment) std::printf("tovra_host: the road offers no equipment hook\n");
        debugMenuPending = args.debugMenu && road.openDebugMenu;
        if (args.debugMenu && !road.openDebugMenu) std::printf("tovra_host: the road offers no debug menu\n");
        if (args.mainRoad && !road.mainRoad) std::printf("tovra_host: the road offers no main-road hook\n");
        if (args.shop && !road.shopRoad) std::printf("tovra_host: the road offers no shop-road hook\n");
        pricedItemsPending = args.pricedItems && road.pricedItems && road.pricedItemsBooks && road.pricedItemsStatus;
        if (args.pricedItems && !pricedItemsPending) std::printf("tovra_host: the road offers no priced-items road\n");
        pricedHomePending = args.pricedHome && road.pricedHome && road.pricedHomeBooks && road.pricedHomeStatus;
        if (args.pricedHome && !pricedHomePending) std::printf("tovra_host: the road offers no priced-home road\n");
    }

    // The stepped roads; true when the main road's entry window just opened (its picture).
    bool stepRoads(long frame, const Args& args, const RoadHooks& road) {
        bool entryOpen = false;
        if (args.mainRoad && road.mainRoad && !(road.mainRoadDone && road.mainRoadDone())) {
            const std::string line = road.mainRoad();
            if (!line.empty()) {
                std::printf("[frame %ld] %s\n", frame, line.c_str());
                mainRoadLine = line;
            }
            entryOpen = line.rfind("main road: entry window open", 0) == 0;
        }
        if (args.shop && road.shopRoad && !(road.shopRoadDone && road.shopRoadDone())) {
            const std::string line = road.shopRoad();
            if (!line.empty()) {
                std::printf("[frame %ld] %s\n", frame, line.c_str());
                shopRoadLine = line;
            }
        }
        if (battlePending) {
            battlePending = false;
            battleLine = road.openBattle();
            std::printf("[frame %ld] %s\n", frame, battleLine.c_str());
        }
        return entryOpen;
    }

    // The one-shot roads once home.
    void openOnce(long frame, const Args& args, const RoadHooks& road, bool homeReached) {
        if (debugMenuPending && homeReached && !dungeonPending && !battlePending) {
            // Over the home scene, or over the sample run's room a frame after it opened.
            debugMenuPending = false;
            debugMenuLine = road.openDebugMenu(args.debugScene.c_str());
            std::printf("[frame %ld] %s\n", frame, debugMenuLine.c_str());
        }
        if (dungeonPending && road.home()) {
            // The run needs the signed-in player's avatar: it opens once the title has handed
            // over to the home scene.
            dungeonPending = false;
            dungeonLine = road.openDungeon();
            std::printf("[frame %ld] %s\n", frame, dungeonLine.c_str());
            battlePending = args.battle && road.openBattle;
        }
        if (equipmentPending && road.home()) {
            equipmentPending = false;
            equipmentLine = road.openEquipment();
            std::printf("[frame %ld] %s\n", frame, equipmentLine.c_str());
        }
        if (pricedItemsPending && road.home()) {
            pricedItemsPending = false;
            pricedItemsPlayed = true;
            road.pricedItemsBooks(&pricedHoldings);
            const std::string lines = road.pricedItems();
            for (size_t start = 0; start < lines.size();) {
                size_t end = lines.find('\n', start);
                if (end == std::string::npos) end = lines.size();
                std::printf("[frame %ld] %s\n", frame, lines.substr(start, end - start).c_str());
                start = end + 1;
            }
        }
        if (pricedHomePending && road.home()) {
            pricedHomePending = false;
            pricedHomePlayed = true;
            road.pricedHomeBooks(&pricedHomeHoldings);
            if (road.roadFrameStep) road.roadFrameStep(&hostFrame);
            const std::string lines = road.pricedHome();
            if (road.roadFrameStep) road.roadFrameStep(nullptr);
            for (size_t start = 0; start < lines.size();) {
                size_t end = lines.find('\n', start);
                if (end == std::string::npos) end = lines.size();
                std::printf("[frame %ld] %s\n", frame, lines.substr(start, end - start).c_str());
                start = end + 1;
            }
        }
    }

    // Whether each road asked for did what it set out to do, once the frames ran: "" when it
    // did, else the line why (its last line or what is missing). `stack` is the state stack on top
    // at the end ("LAYER: TOP covering N").
    std::string failure(const Args& args, const RoadHooks& road, bool homeReached, const std::string& stack) const;
};

std::string Roads::failure(const Args& args, const RoadHooks& road, bool homeReached, const std::string& stack) const {
    auto last = [](const std::string& line) { return line.empty() ? std::string("no line") : "last: " + line; };
    if (!homeReached) {
        const char* title = road.describeTitle ? road.describeTitle() : "";
        return std::string("the sign-in did not reach the home (title: ") + (*title ? title : "none") + ")";
    }
    if (args.mainRoad && mainRoadLine.rfind("main road: dungeon scene reached", 0) != 0)
        return "--main-road did not reach the dungeon scene (" + last(mainRoadLine) + ")";
    if (args.shop) {
        int item = 0, price = 0, before = 0, after = 0, shown = 0;
        if (std::sscanf(shopRoadLine.c_str(), "shop road: bought item %d for %d gems, wallet %d -> %d, home shows %d", &item,
                        &price, &before, &after, &shown) != 5)
            return "--shop bought nothing (" + last(shopRoadLine) + ")";
        if (after != before - price || shown != after)
            return "--shop: the wallet did not follow the price (" + shopRoadLine + ")";
    }
    if (args.equipment) {
        const size_t at = equipmentLine.find("right hand <- item ");
        const std::string sent = at == std::string::npos ? "" : equipmentLine.substr(at + 19, equipmentLine.find(' ', at + 19) - at - 19);
        const std::string shown = road.describeEquipment ? road.describeEquipment() : "";
        if (sent.empty() || equipmentLine.find("(sent)") == std::string::npos)
            return "--equipment equipped nothing (" + last(equipmentLine) + ")";
        if (shown != "equipment: sheet on top, right hand " + sent)
            return "--equipment: item " + sent + " was sent, but " + (shown.empty() ? "nothing is shown" : shown);
    }
    if (args.dungeon && dungeonLine.rfind("dungeon: central tower floor", 0) != 0)
        return "--dungeon opened no sample run (" + last(dungeonLine) + ")";
    if (args.battle && battleLine.find(" sample monsters over the first room") == std::string::npos)
        return "--battle pushed no sample battle (" + last(battleLine) + ")";
    if (args.dungeon && !args.debugMenu && stack.rfind("tovra::DungeonScene: ", 0) != 0)
        return "the sample run's dungeon scene is not on top at the end (" + stack + ")";
    if (args.battle && !args.debugMenu && stack.rfind("tovra::DungeonScene: tovra::BattleState ", 0) != 0)
        return "the sample battle is not on top at the end (" + stack + ")";
    if (args.debugMenu) {
        const std::string name = args.debugScene.empty() ? "StateTestScene" : args.debugScene;
        if (debugMenuLine.find(" pushed over the running scene") == std::string::npos ||
            debugMenuLine.find("cannot press") != std::string::npos)
            return "--debug-menu pushed no " + name + " (" + last(debugMenuLine) + ")";
        if (stack.rfind(name + ": ", 0) != 0) return "--debug-menu: " + name + " is not on top at the end (" + stack + ")";
        if (name == "UserInfoSyncTestScene") {
            const std::string installed = road.syncInstalled ? road.syncInstalled() : "";
            if (installed.find(kSyncTable) == std::string::npos)
                return std::string("--debug-menu: the sync test installed ") + (installed.empty() ? "no table" : installed) +
                       ", not the changed " + kSyncTable;
        }
    }
    return "";
}

enum class Shot { None, Asked, Written, Failed };

// Everything one host process plays and prints, from the first frame to the summary.
struct Session {
    Session(const Args& a, platform::Host& h, const platform::testing::HostOptions& o, const RoadHooks& r, RunDriver& d,
            platform::host::Monkey* m, const std::vector<std::string>& leftOut, bool local,
            platform::testing::GameServerFixture& server)
        : args(a), host(h), options(o), road(r), runDriver(d), monkey(m), tourLeftOut(leftOut), useLocalServer(local),
          localServer(server) {}

    const Args& args;
    platform::Host& host;
    const platform::testing::HostOptions& options;
    const RoadHooks& road;
    RunDriver& runDriver;
    platform::host::Monkey* monkey;
    // The priced-items road's data check (a monkey that sends no touch), and whether it played.
    platform::host::Monkey* pricedCheck = nullptr;
    bool pricedItemsPlayed = false;
    bool pricedHomePlayed = false;
    std::unique_ptr<platform::host::Tour> tour;
    const std::vector<std::string>& tourLeftOut;
    bool useLocalServer;
    platform::testing::GameServerFixture& localServer;
    const platform::testing::HomePlayerBooks* books = nullptr;
    // The refusals the local server answered, checked against the list of those a run may meet.
    const platform::host::RefusalCheck* refusals = nullptr;
    // The master rows the local server reads, filled from the master data the road installs.
    platform::testing::ServedMasterRows* masterRows = nullptr;

    Watch watch;
    // The roads' verdict once the frames ran ("" when each did what it set out to do).
    std::string roadFailure;
    long frame = 0;
    long shotFrame = -1;
    Shot shot = Shot::None;
    Shot downloadShot = Shot::None;
    std::string shotPath;
    std::string downloadShotPath;
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();

    // Prints the launch lines and the probe's outcome; the frames, then the summary. The exit
    // status.
    int play();
    // Waits for the background work, as waitBackgroundIdle; with slow answers, only until every
    // request the local server has not answered yet is one it holds for a later frame (and the
    // rest of the background work has stopped moving). False at the time limit.
    bool waitBackground(std::chrono::milliseconds limit);
    void launch();
    void frames();
    void shoot();
    int summarize();
};

bool Session::waitBackground(std::chrono::milliseconds limit) {
    if (args.answerDelayMax == 0 || !useLocalServer) return dispatch::testing::waitBackgroundIdle(limit);
    const auto until = std::chrono::steady_clock::now() + limit;
    int64_t lastPending = -1;
    int still = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (dispatch::testing::waitBackgroundIdle(std::chrono::milliseconds(2))) return true;
        const size_t held = localServer.heldForLaterFrames();
        const int64_t pending = dispatch::testing::backgroundPending();
        still = pending == lastPending ? still + 1 : 0;
        lastPending = pending;
        if (held > 0 && localServer.answering() == held && still >= 3) return true;
    }
    return false;
}

void Session::launch() {
    engine::Director* director = host.director();
    if (engine::View* view = director->view()) {
        const auto design = view->designResolution();
        std::printf("tovra_host: launched; design resolution %.0fx%.0f\n", design.width, design.height);
    }
    if (road.describeScreen) std::printf("tovra_host: screen: %s\n", road.describeScreen());
    if (road.installMasterData) {
        if (args.potionCoins > 0 && road.priceOwnTower) road.priceOwnTower(args.potionCoins);
        if (args.turnBonusCoins > 0 && road.turnBonusOwnTower) road.turnBonusOwnTower(args.turnBonusCoins);
        std::printf("tovra_host: master data: %s\n", road.installMasterData());
        runDriver.priceEntries(host.packageRoot() + "/master_data/floor_enter.json");
        // The local server prices by the rows the client installed, and the tour's tables are
        // those rows with its own added.
        if (useLocalServer && masterRows) {
            masterRows->readFolder(host.packageRoot() + "/master_data");
            if (args.tour) {
                using platform::testing::TourAnswers;
                for (const std::string& table : TourAnswers::servedTables())
                    localServer.putFile(TourAnswers::pathOf(table), TourAnswers::rowsOf(*masterRows, table, tourVariant(args)));
            }
        }
    }
    if (road.prepareAssets) {
        const std::string failed = road.prepareAssets();
        if (!failed.empty()) std::printf("tovra_host: assets: %s\n", failed.c_str());
    }
    runDriver.start();
    // Every other mode draws from the same seed: the tour, --dungeon and the other roads.
    if (!runDriver.enabled() && road.seedRandom) {
        road.seedRandom(runDriver.seed());
        std::printf("tovra_host: seed %u\n", runDriver.seed());
    }
    if (road.describeRequests) road.describeRequests();  // starts the recording
    if (road.sendRequest && !args.probe.empty()) {
        // The transfer runs on the core's request queue; its outcome arrives with the first
        // frame, so every run shows it at the same frame.
        road.sendRequest(args.probe.c_str());
        waitBackground(std::chrono::seconds(20));
    }
    report(0, director, road, monkey, watch);
}

// Asks for this frame's pictures: the chosen frame, and the one whose download bar passes 20 %.
void Session::shoot() {
    if (!shotPath.empty() && shot == Shot::None && frame + 1 == shotFrame) {
        // Rendered at this frame's render step, after its updates.
        engine::TextMetrics::instance().useFontFiles(true);
        engine::captureScreen([this](bool ok, const std::string&) { shot = ok ? Shot::Written : Shot::Failed; },
                              shotPath);
        shot = Shot::Asked;
    }
    if (!downloadShotPath.empty() && downloadShot == Shot::None && road.titleProgress && road.titleProgress() >= 20) {
        engine::TextMetrics::instance().useFontFiles(true);
        engine::captureScreen([this](bool ok, const std::string&) { downloadShot = ok ? Shot::Written : Shot::Failed; },
                              downloadShotPath);
        downloadShot = Shot::Asked;
    }
}

void Session::frames() {
    engine::Director* director = host.director();
    Roads roads(args, road);
    roadHost() = &host;  // the frames the priced-home road steps
    bool homeReached = false;
    shotFrame = args.screenshotFrame;
    if (shotFrame < 0) shotFrame = args.frames > 0 ? args.frames : 60;
    // The main road's picture is taken once the entry window is open.
    const bool roadShot = args.mainRoad && road.mainRoad && args.screenshotFrame < 0;
    if (roadShot) shotFrame = 0;
    shotPath = args.screenshot.empty() ? "" : fs::absolute(args.screenshot).string();
    downloadShotPath = args.downloadShot.empty() ? "" : fs::absolute(args.downloadShot).string();
    const double dt = 1.0 / 60.0;
    auto next = std::chrono::steady_clock::now();
    // A touch a road, the tour or the monkey queued is delivered at the next frame's input
    // phase, where its handler may send a request: the frame waits for it there too, so its
    // answer lands in that frame's task phase however loaded the machine (while a download bar
    // runs on the system clock, as below, it does not wait).
    director->setAfterInputHook([this] {
        if (args.clock || !(watch.downloading || road.downloading())) waitBackground(std::chrono::seconds(20));
    });
    while (!g_stop && (args.frames == 0 || frame < args.frames) && !(tour && tour->done())) {
        shoot();
        host.stepFrame(dt);
        ++frame;
        if (useLocalServer) localServer.advanceFrame();
        if (args.clock) platform::testing::setWallClockMillis(*args.clock * 1000 + std::llround(frame * dt * 1000.0));
        if (args.clock && !args.dataDir.empty() && frame % 60 == 0) keepHostClock(args.dataDir, *args.clock + frame / 60);
        // The sign-in's transfers run on the request and background queues; each frame waits
        // for them, so every run reports at the same frame, except while a download bar is
        // shown, whose files arrive over the frames as they come. With a pinned clock the
        // download is waited for too (every file is in before the next frame, and the bar
        // fills in the few frames its reports take), so no answer lands at a frame that
        // depends on the machine's speed or load.
        const bool downloadStep = !args.clock && (watch.downloading || road.downloading());
        if (!(downloadStep ? dispatch::testing::waitBackgroundIdle(std::chrono::milliseconds(4))
                           : waitBackground(std::chrono::seconds(20))) &&
            !downloadStep) {
            std::printf("[frame %ld] tovra_host: background work still running after 20 s; later frames depend "
                        "on the machine's speed\n", frame);
        }
        report(frame, director, road, monkey, watch);
        if (roads.stepRoads(frame, args, road) && roadShot) shotFrame = frame + 1;
        if (road.home()) homeReached = true;
        if (tour && homeReached && road.describeStack) {
            for (const std::string& line : tour->step()) std::printf("[frame %ld] %s\n", frame, line.c_str());
        }
        if (!runDriver.afterFrame(frame, homeReached)) break;
        if (monkey && homeReached) {
            for (const std::string& line : monkey->step()) std::printf("[frame %ld] %s\n", frame, line.c_str());
            if (monkey->done()) break;
        }
        roads.openOnce(frame, args, road, homeReached);
        if (roads.pricedItemsPlayed) {
            pricedItemsPlayed = true;  // the road played its frames itself
            break;
        }
        if (roads.pricedHomePlayed) {
            pricedHomePlayed = true;  // the same
            break;
        }
        if (args.frames == 0) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    director->setAfterInputHook(nullptr);
    if (!runDriver.enabled() && !tour) roadFailure = roads.failure(args, road, homeReached, road.stack());
    dispatch::testing::waitBackgroundIdle(std::chrono::seconds(10));
    if (shot == Shot::Asked) dispatch::testing::drainMain();  // the completion of the last frame's capture
}

int Session::summarize() {
    int status = 0;
    engine::Director* director = host.director();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const auto mainQueue = dispatch::testing::counters(dispatch::main());
    std::printf("tovra_host: summary\n");
    std::printf("  frames run       %ld (%.2f s virtual, %.2f s wall)%s\n", frame, director->frameTime(), wall,
                g_stop ? ", interrupted" : "");
    std::printf("  device           %dx%d\n", args.width, args.height);
    if (engine::View* view = director->view()) {
        std::printf("  design size      %.0fx%.0f\n", view->designResolution().width, view->designResolution().height);
    }
    std::printf("  scene changes    %ld, last scene %s\n", watch.sceneChanges, watch.lastSceneName.c_str());
    if (road.describeStack)
        std::printf("  state changes    %ld, last stack %s\n", watch.stackChanges, watch.lastStack.c_str());
    else
        std::printf("  state changes    (the road offers no state-stack hook yet)\n");
    std::printf("  main-queue tasks %llu run\n", static_cast<unsigned long long>(mainQueue.run));
    std::printf("  requests         %ld completed", watch.requestsDone);
    if (useLocalServer) std::printf(", %zu answered by the local server", localServer.requestCount());
    std::printf("\n");
    if (road.describeTitle)
        std::printf("  sign-in          %s\n", watch.lastTitle.empty() ? "(no title)" : watch.lastTitle.c_str());
    if (road.describeFriends) std::printf("  game friends     %s\n", road.describeFriends());
    if (args.equipment && road.describeEquipment) std::printf("  equipment        %s\n", road.describeEquipment());
    if (tour) {
        const std::string sheet = (fs::absolute(tour->outDir()) / "contact-sheet.png").string();
        std::string error;
        const bool sheetWritten = tour->writeContactSheet(sheet, error);
        std::printf("  tour             %d screens opened, captured and closed, %d failed, %d not reached%s\n",
                    tour->visited(), tour->failed(), tour->skipped(), tour->done() ? "" : " (frames ran out)");
        std::printf("  tour left out    %zu screens the code defines, %zu of them without a reason\n", tourLeftOut.size(),
                    platform::host::ScreenCatalog::withoutReason(tourLeftOut));
        if (sheetWritten)
            std::printf("  contact sheet    %s\n", sheet.c_str());
        else
            std::printf("  contact sheet    not written (%s)\n", error.c_str());
        if (!sheetWritten || tour->failed() > 0 || tour->skipped() > 0 || !tour->done()) status = 5;
    }
    std::printf("  data folder      %s%s\n", host.dataDir().c_str(), options.keepSandbox ? "" : " (removed on exit)");
    if (const int monkeyStatus = monkey ? monkey->summarize() : 0; monkeyStatus != 0 && status == 0) status = monkeyStatus;
    if (monkey && books && useLocalServer) {
        if (const int dataStatus = monkey->checkData(books->start(), books->describe(), books->towers());
            dataStatus != 0 && status == 0)
            status = dataStatus;
        std::string actions;
        for (const auto& [action, count] : books->counts())
            actions += (actions.empty() ? "" : ", ") + action + " " + std::to_string(count);
        std::printf("  home actions     %s\n", actions.empty() ? "none" : actions.c_str());
        std::printf("  not booked       %s\n", unbooked().text().c_str());
    }
    // A priced road's own lines said what was done; it fails the host unless every action was,
    // and the client's store must then agree with the books.
    auto pricedVerdict = [&](const char* label, bool played, ProgressFn roadStatusOf) {
        const int roadStatus = played && roadStatusOf ? roadStatusOf() : 5;
        std::printf("  %-16s %s\n", label, !played ? "not played (the home never came)"
                                         : roadStatus == 0 ? "every action done and priced as the books price it"
                                                           : "FAILED (see the road's lines)");
        if (roadStatus != 0 && status == 0) status = roadStatus;
        if (pricedCheck && books && useLocalServer) {
            if (const int dataStatus = pricedCheck->checkData(books->start(), books->describe(), books->towers());
                dataStatus != 0 && status == 0)
                status = dataStatus;
        } else {
            std::printf("  monkey data      not compared: %s\n", pricedCheck ? "no local server's books" : "the road offers no store hook");
            status = 5;
        }
    };
    if (args.pricedItems) pricedVerdict("priced items", pricedItemsPlayed, road.pricedItemsStatus);
    if (args.pricedHome) pricedVerdict("priced home", pricedHomePlayed, road.pricedHomeStatus);
    if (useLocalServer && refusals) {
        if (const int refusalStatus = refusals->summarize(); refusalStatus != 0 && status == 0) status = refusalStatus;
    }
    if (!runDriver.enabled() && !tour) {
        // The roads and --home-only: each says whether it did what it set out to do.
        if (roadFailure.empty()) {
            std::printf("  road check       done\n");
        } else {
            std::printf("  road check       FAILED: %s\n", roadFailure.c_str());
            if (status == 0) status = 5;
        }
    }
    if (const int runStatus = runDriver.summarize(useLocalServer); runStatus != 0 && status == 0) status = runStatus;
    if (!downloadShotPath.empty()) {
        if (downloadShot == Shot::Written) {
            std::printf("  download shot    %s\n", downloadShotPath.c_str());
        } else {
            std::printf("  download shot    not written (%s)\n",
                        downloadShot == Shot::None ? "no download bar passed 20 %" : "the capture failed");
            status = 4;
        }
    }
    if (!shotPath.empty()) {
        const engine::Size visible = director->visibleSize();
        if (shot == Shot::Written) {
            std::printf("  screenshot       %s (frame %ld, %.0fx%.0f)\n", shotPath.c_str(), shotFrame, visible.width,
                        visible.height);
        } else {
            std::printf("  screenshot       not written (%s)\n",
                        shot == Shot::None ? "the run ended before that frame" : "the capture failed");
            status = 4;
        }
    }
    return status;
}

int Session::play() {
    launch();
    frames();
    return summarize();
}

// Prints where the host plays: the device, the game server, the core and the clock.
void printSetting(const Args& args, const platform::testing::HostOptions& options, bool useLocalServer) {
    std::printf("tovra_host: device %dx%d, %ld frames\n", args.width, args.height, args.frames);
    std::printf("tovra_host: game server %s%s\n", args.serverUrl.c_str(), useLocalServer ? " (local test server)" : "");
    std::printf("tovra_host: core library %s\n", options.coreLibrary.c_str());
    if (args.clock) {
        const time_t at = static_cast<time_t>(*args.clock);
        std::tm tm{};
        char text[32] = "?";
        if (gmtime_r(&at, &tm)) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
        std::printf("tovra_host: wall clock pinned at %s, advancing with the frame time\n", text);
    }
    std::fflush(stdout);
}

// Boots the host, binds the road and plays; the exit status.
int bootAndPlay(const Args& args, const platform::testing::HostOptions& options, const std::string& roadLibrary,
                RunDriver& runDriver, platform::testing::GameServerFixture& localServer,
                const platform::testing::HomePlayerBooks* books, platform::testing::ServedMasterRows& masterRows,
                bool useLocalServer, std::vector<platform::host::TourScreen> tourScreens,
                const std::vector<std::string>& tourLeftOut, const platform::host::RefusalCheck& refusals) {
    int status = 0;
    platform::Host host(options);
    const auto wallStart = std::chrono::steady_clock::now();
    if (!host.boot()) {
        std::fprintf(stderr, "tovra_host: start-up failed: %s\n", host.lastError().c_str());
        if (!host.activity()) {
            status = 2;
        } else {
            if (!host.startHook()) std::fprintf(stderr, "tovra_host: the core library exports no '%s'\n", kStartHook);
            status = 3;
        }
    }
    RoadHooks road;
    std::unique_ptr<platform::host::Monkey> monkey;
    if (args.monkey > 0) {
        monkey = std::make_unique<platform::host::Monkey>(
            platform::host::Monkey::Options{args.monkey, runDriver.seed()}, [&road] {
                return road.stack() + " / " + (road.describeTitle ? road.describeTitle() : "");
            });
    }
    // The priced-items road's data check: the monkey's comparison of the client's store with the
    // books, without its touches.
    std::unique_ptr<platform::host::Monkey> pricedCheck;
    if (args.pricedItems || args.pricedHome)
        pricedCheck = std::make_unique<platform::host::Monkey>(platform::host::Monkey::Options{0, runDriver.seed()},
                                                               [] { return std::string(); });
    // The road stays loaded for the rest of the process: its hooks are called every frame.
    if (void* library = status == 0 ? openRoad(roadLibrary) : nullptr) {
        road.bind(library);
        if (runDriver.enabled() && !runDriver.bind(library)) std::printf("tovra_host: the road offers no run road\n");
        if (monkey && !monkey->bind(library)) {
            std::printf("tovra_host: the road offers no monkey hooks\n");
            status = 5;
        }
        if (monkey) monkey->armCrashNote();
        if (pricedCheck && !pricedCheck->bind(library)) pricedCheck.reset();
    }
    if (status != 0) return status;
    Session session(args, host, options, road, runDriver, monkey.get(), tourLeftOut, useLocalServer, localServer);
    session.wallStart = wallStart;
    session.books = books;
    session.pricedCheck = pricedCheck.get();
    session.refusals = &refusals;
    session.masterRows = &masterRows;
    session.tour = makeTour(args, road, host, std::move(tourScreens), tourLeftOut);
    return session.play();
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (int rc = parse(argc, argv, args)) return rc < 0 ? 0 : rc;
    std::vector<platform::host::TourScreen> tourScreens;
    std::vector<std::string> tourLeftOut;
    if (args.tour && !readTour(args, tourScreens, tourLeftOut)) return 1;
    dispatch::bindMainThread();
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    std::string roadLibrary;
    std::string missing;
    const platform::testing::HostOptions options = hostOptions(args, roadLibrary, missing);
    if (!missing.empty()) {
        std::fprintf(stderr, "tovra_host: %s is missing; build it first\n", missing.c_str());
        return 2;
    }
    // Pinned from here on, before the local server and its run side are made (the host pins it
    // again at boot and lets it go when it ends).
    if (args.clock) platform::testing::setWallClock(*args.clock);

    std::string removeKeyDir;
    const std::string cipherConfig = prepareCipherConfig(args, removeKeyDir);
    if (cipherConfig.empty()) {
        std::fprintf(stderr, "tovra_host: could not prepare the cipher settings\n");
        return 2;
    }
    setenv("TOVRA_CIPHER_CONFIG", cipherConfig.c_str(), 1);

    // The master rows the local server prices by (filled once the road installed the master
    // data); made first, so it outlives the server's threads that read it.
    platform::testing::ServedMasterRows masterRows;
    // The refusals a host run may meet, against which every error list the local server answers
    // is checked (made before the server, whose threads note them). A planted error list
    // (--run-fault ACTION=error) is one of them.
    std::vector<platform::host::RefusalCheck::Expected> expectedRefusals;
    std::string refusalError;
    if (!platform::host::RefusalCheck::read(TOVRA_EXPECTED_REFUSALS, expectedRefusals, refusalError)) {
        std::fprintf(stderr, "tovra_host: expected refusals: %s\n", refusalError.c_str());
        return 1;
    }
    const size_t faultEq = args.run.fault.find('=');
    platform::host::RefusalCheck refusals(
        std::move(expectedRefusals),
        faultEq != std::string::npos && args.run.fault.substr(faultEq + 1) == "error" ? args.run.fault.substr(0, faultEq) : "");
    // The run's side of the local server; its player is kept beside a kept data folder. Made
    // before the server, whose handler holds it, so it outlives the server's threads.
    RunDriver runDriver(args.run, args.dataDir.empty() ? std::string()
                                                       : (fs::absolute(args.dataDir) / "local-server-player.json").string());
    // The game server: as given, or the local test server. The core reads both settings from
    // the environment on first use.
    platform::testing::GameServerFixture localServer;
    const bool useLocalServer = args.serverUrl.empty() && args.caFile.empty();
    // The home's side of the same player, beside the run's: the host's main job and the monkey.
    std::unique_ptr<platform::testing::HomePlayerBooks> books;
    if (runDriver.enabled()) {
        books = std::make_unique<platform::testing::HomePlayerBooks>(
            runDriver.server(),
            args.dataDir.empty() ? std::string() : (fs::absolute(args.dataDir) / "local-server-home.json").string());
    }
    if (runDriver.enabled()) {
        runDriver.server().useMasterRows(&masterRows);
        books->useMasterRows(&masterRows);
        // A run starts in what the home's books say the avatar wears.
        runDriver.server().useEquipment([home = books.get()] { return home->currentEquipment(); });
    }
    if (args.pricedItems && books) {
        platform::testing::PricedItemsAnswers::fillPurse(runDriver.server());
        pricedBooks().run = &runDriver.server();
        pricedBooks().books = books.get();
    }
    if (args.pricedHome && books) {
        platform::testing::PricedHomeAnswers::fillPurse(runDriver.server());
        pricedBooks().run = &runDriver.server();
        pricedBooks().books = books.get();
    }
    if (useLocalServer && !startLocalServer(localServer, args, runDriver, books.get(), masterRows, refusals)) return 2;
    if (!args.serverUrl.empty()) setenv("TOVRA_SERVER_URL", args.serverUrl.c_str(), 1);
    if (!args.caFile.empty()) setenv("TOVRA_CA_FILE", args.caFile.c_str(), 1);
    printSetting(args, options, useLocalServer);
    if (useLocalServer && args.answerDelayMax > 0)
        std::printf("tovra_host: the local server holds each answer %d to %d frames\n", args.answerDelayMin,
                    args.answerDelayMax);

    const int status =
        bootAndPlay(args, options, roadLibrary, runDriver, localServer, books.get(), masterRows, useLocalServer,
                    std::move(tourScreens), tourLeftOut, refusals);
    std::fflush(stdout);
    dispatch::testing::shutdown();
    if (!removeKeyDir.empty()) {
        std::error_code ec;
        fs::remove_all(removeKeyDir, ec);
    }
    return status;
}
