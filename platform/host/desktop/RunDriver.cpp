/*
 * Drives a run against an in-process local server: it prepares the server's player, prices and
 * planted fault, steps the road through functions looked up in a loaded library, and turns the
 * outcome into an exit status. The calls build on each other: bind finds the functions, start
 * passes them the seed and the choices, afterFrame runs once a frame until it returns false, and
 * summarize compares what the client holds with what the server holds. A null road_ marks a run
 * that cannot be played, and both afterFrame and summarize test for it.
 */
#include "platform/host/desktop/RunDriver.h"

#include <dlfcn.h>
#include <jansson.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>

#include "platform/engine/Capture.h"
#include "platform/engine/TextMetrics.h"
#include "platform/host/desktop/RunResults.h"

namespace {

// "coins ...; items ...; tower T/ID cleared ..." -> T and ID.
void towerOf(const std::string& text, int& type, std::string& id) {
    // "coins 5; items 2; tower 1/42 cleared" gives type 1 and id "42": atoi starts after the 8
    // characters of "; tower " and stops at the slash. Text without a complete tower part leaves
    // both outputs as they were.
    const size_t at = text.find("; tower ");
    if (at == std::string::npos) return;
    const size_t slash = text.find('/', at);
    const size_t end = text.find(' ', slash == std::string::npos ? at : slash);
    if (slash == std::string::npos || end == std::string::npos) return;
    type = std::atoi(text.c_str() + at + 8);
    id = text.substr(slash + 1, end - slash - 1);
}

}  // namespace

RunDriver::RunDriver(const Options& options, const std::string& stateFile) : options_(options) {
    // The drawn seed is written back into options_, so the server, the road's random numbers and
    // the line start prints all use the same one.
    if (!options_.seeded) options_.seed = std::random_device("default")();
    std::error_code missing;
    // Asked before the server is made with this path, so the answer describes the file as the run
    // found it. The gems below are set only for a new player, which leaves a kept player's purse
    // alone.
    const bool newPlayer = stateFile.empty() || !std::filesystem::exists(stateFile, missing);
    server_ = std::make_unique<platform::testing::LocalRunServer>(stateFile, options_.seed, options_.monsters);
    if (options_.gems >= 0 && newPlayer) {
        // changePurse needs an object to report into; its content is not used here, and this
        // function owns and releases it.
        json_t* changed = json_object();
        server_->changePurse(
            [gems = options_.gems](platform::testing::LocalRunServer::Purse& purse) {
                purse.gems = gems;
                return true;
            },
            changed);
        json_decref(changed);
    }
    if (options_.ring) {
        json_t* changed = json_object();
        server_->changePurse(
            [](platform::testing::LocalRunServer::Purse& purse) {
                for (const auto& item : purse.items)
                    if (item.id == RING_ID) return false;  // a kept player owns it already
                purse.items.push_back({RING_ID, RING_MASTER_ID, 1});
                return true;
            },
            changed);
        json_decref(changed);
    }
    if (!options_.fault.empty()) {
        // Relies on the ACTION=KIND form that parseFault accepts. "dungeon/end=cut" splits into
        // the action "dungeon/end" and the kind "cut"; a kind that is neither "commit-cut" nor
        // "cut" plants the error list.
        const size_t eq = options_.fault.find('=');
        const std::string action = options_.fault.substr(0, eq), kind = options_.fault.substr(eq + 1);
        using Answer = platform::testing::GameServerFixture::Answer;
        if (kind == "commit-cut") {
            server_->cutNextAfterApplying(action);
        } else {
            server_->failNext(action, kind == "cut" ? Answer::cut(Answer::json("{\"user_wallet\":[]}"))
                                                    : Answer::errorList("9001", 400, "the local server refused it"));
        }
    }
}

void RunDriver::priceEntries(const std::string& floorEnterFile) {
    if (!options_.enabled) return;
    // The run plays the own tower (type 1), whose window the home opens with a free entrance and
    // the potion coins of the row of the tower height's block at dungeon level 0 and tower 0.
    // The server prices a tower type, not a block: it gets the lowest-id row of the own tower
    // (the sample's priced variant gives every block one price), and the road checks the price
    // the window shows against the master data.
    constexpr int kOwnTower = 1;
    // A file that cannot be loaded gives a null table, which the loop and json_decref both accept.
    // id then stays -1 and potion 0, and the printed line says that no row was found.
    json_t* table = json_load_file(floorEnterFile.c_str(), 0, nullptr);
    json_int_t id = -1;
    int potion = 0;
    const char* key;
    json_t* row;
    json_object_foreach(table, key, row) {
        auto number = [row](const char* name) { return json_integer_value(json_object_get(row, name)); };
        // Keeps the matching row with the lowest id whatever the order of the table: ids 7, 3, 5
        // leave 3. A field that is absent or not an integer reads as 0 here.
        if (number("tower_type") != kOwnTower || number("dungeon_level") != 0 || number("tower_id") != 0 ||
            (id >= 0 && number("id") > id))
            continue;
        id = number("id");
        potion = static_cast<int>(number("potion_coins"));
    }
    json_decref(table);
    server_->setEntryPrice(kOwnTower, 0, potion);
    std::printf("tovra_host: the own tower's entrance from the master data: free, %d coins a potion%s\n", potion,
                id < 0 ? " (no floor-entry row)" : "");
}

bool RunDriver::parseFault(const std::string& text) {
    const size_t eq = text.find('=');
    if (eq == std::string::npos) return false;
    const std::string action = text.substr(0, eq), kind = text.substr(eq + 1);
    const bool known = action == "dungeon/start" || action == "dungeon/next" || action == "dungeon/retry" ||
                       action == "dungeon/porter" || action == "dungeon/end";
    return known && (kind == "cut" || kind == "error" || kind == "commit-cut");
}

bool RunDriver::bind(void* core) {
    // dlsym gives null for a name the library lacks, and one null among the ten refuses the whole
    // road. Only road_ is cleared then; the other pointers keep what was found, so each use
    // outside a played run needs its own test, as start does for seedRandom_.
    road_ = reinterpret_cast<Step>(dlsym(core, "tovra_host_run_road"));
    outcome_ = reinterpret_cast<Outcome>(dlsym(core, "tovra_host_run_road_outcome"));
    frames_ = reinterpret_cast<Frames>(dlsym(core, "tovra_host_run_road_frames"));
    summary_ = reinterpret_cast<Step>(dlsym(core, "tovra_host_run_road_summary"));
    describePlayer_ = reinterpret_cast<Step>(dlsym(core, "tovra_host_describe_player_data"));
    where_ = reinterpret_cast<Step>(dlsym(core, "tovra_host_run_road_where"));
    standing_ = reinterpret_cast<Step>(dlsym(core, "tovra_host_run_road_standing"));
    results_ = reinterpret_cast<Step>(dlsym(core, "tovra_host_run_road_results"));
    configure_ = reinterpret_cast<Configure>(dlsym(core, "tovra_host_run_road_configure"));
    seedRandom_ = reinterpret_cast<Seed>(dlsym(core, "tovra_host_seed_random"));
    if (road_ && outcome_ && frames_ && summary_ && describePlayer_ && where_ && standing_ && results_ && configure_ &&
        seedRandom_)
        return true;
    road_ = nullptr;  // a part of the road is no road: the run is not played
    return false;
}

void RunDriver::start() {
    // Comes before the test for a played run, so the seed also takes effect when the host plays no
    // run.
    if (seedRandom_) seedRandom_(options_.seed);
    if (!enabled() || !options_.playRun || !configure_) return;
    // The road gets its choices as one text, for example "continue=1;potions=2;wait=600".
    const std::string choices = std::string("continue=") + (options_.acceptContinue ? "1" : "0") +
                                ";potions=" + std::to_string(options_.potions) +
                                ";wait=" + std::to_string(options_.maxWaitFrames);
    configure_(choices.c_str());
    const bool strong = options_.monsters == platform::testing::LocalRunServer::Monsters::Strong;
    std::printf("tovra_host: run: seed %u, %s monsters, continue offer %s, a screen waits at most %d frames\n",
                options_.seed, strong ? "strong" : "sample",
                options_.acceptContinue ? "paid once a run (when the gems reach it)" : "declined", options_.maxWaitFrames);
}

std::string RunDriver::shotPath(const std::string& which) const {
    // An empty path means that no picture is wanted, and shoot returns on it. With shots "out/a"
    // the battle picture goes to "a-battle.png" in the folder "out", made absolute.
    if (options_.shots.empty()) return "";
    return std::filesystem::absolute(options_.shots + "-" + which + ".png").string();
}

void RunDriver::shoot(const std::string& which, const std::string& path) {
    if (path.empty()) return;
    engine::TextMetrics::instance().useFontFiles(true);
    engine::captureScreen(
        [path, which](bool ok, const std::string&) {
            std::printf("tovra_host: run picture of the %s %s %s\n", which.c_str(), ok ? "written to" : "failed:",
                        path.c_str());
        },
        path);
}

bool RunDriver::afterFrame(long frame, bool signedIn) {
    // A negative signInSeconds_ means not yet measured, so only the first moment counts. A resumed
    // run can reach the dungeon before signedIn is set, which is why the line search below can
    // take the time as well.
    if (signedIn && signInSeconds_ < 0)
        signInSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - launched_).count();
    if (!enabled() || !options_.playRun) return true;
    if (!road_) return false;  // nothing to play: the summary says so
    const std::string lines = road_();
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find('\n', start);
        // The last line may lack its newline; end is then the text's length, and start moves past
        // it and ends the loop.
        if (end == std::string::npos) end = lines.size();
        const std::string line = lines.substr(start, end - start);
        std::printf("[frame %ld] %s\n", frame, line.c_str());
        if (signInSeconds_ < 0 && line.find("dungeon scene reached") != std::string::npos)
            signInSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - launched_).count();
        // Each picture is taken at the first line that matches; its flag is set before shooting,
        // so later matches in the run do not overwrite the file.
        if (!dungeonShot_ && line.find("): swiped ") != std::string::npos) {
            dungeonShot_ = true;
            shoot("dungeon", shotPath("dungeon"));
        }
        if (!battleShot_ && line.find(": pressed fight") != std::string::npos) {
            battleShot_ = true;
            shoot("battle", shotPath("battle"));
        }
        if (!resultsShot_ && line.find("GameResultDialog: pressed") != std::string::npos) {
            resultsShot_ = true;
            // One capture a frame: the results file, else the picture set's.
            shoot("results", options_.resultsFile.empty() ? shotPath("results")
                                                          : std::filesystem::absolute(options_.resultsFile).string());
        }
        start = end + 1;
    }
    // killAtFrame counts the road's own frames, not the host's, and a negative value turns it off.
    // SIGKILL cannot be caught and runs no exit code, so buffered output would be lost without the
    // flush.
    if (options_.killAtFrame >= 0 && frames_() >= options_.killAtFrame) {
        std::printf("[frame %ld] run: killed at frame %ld of the run, %s; %s\n", frame, frames_(), where_(),
                    standing_());
        std::fflush(stdout);
        std::raise(SIGKILL);
    }
    // The end frame is fixed the first time the outcome is not 0. With an end at frame 500, frames
    // 500 and 501 return true and 502 returns false.
    if (outcome_() != 0 && endFrame_ < 0) endFrame_ = frame;
    // A few frames past the end, so the last picture's capture completes.
    return endFrame_ < 0 || frame < endFrame_ + 2;
}

int RunDriver::summarize(bool localServer) {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    if (signInSeconds_ >= 0) std::printf("  sign-in time     %.2f s wall (launch to the home or to the resumed run)\n", signInSeconds_);
    // ru_maxrss is in kilobytes on Linux, so one division gives megabytes.
    std::printf("  peak memory      %.1f MB resident\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    if (!enabled()) return 0;
    if (!road_) {
        // The run was asked for and never played: that is no success.
        std::printf("  run              not played: no road library offers a run road\n");
        return 5;
    }
    int status = 0;
    RunResults results;
    if (options_.playRun) {
        std::printf("%s", summary_());
        // Only outcome 1 is a success; 0, a run that has not ended, fails like the others.
        status = outcome_() == 1 ? 0 : 5;
        if (!RunResults::parse(results_(), results)) {
            std::printf("  results check    FAILED: the road's results could not be read\n");
            status = 5;
        }
        for (const auto& verdict : {results.checkResults(), results.checkGems()}) {
            // Tested before printing, so the first failing verdict is still shown and the ones
            // after it are skipped. The server checks further down print whatever the status is.
            if (status != 0) break;
            std::printf("  %s\n", verdict.line.c_str());
            if (!verdict.ok) status = 5;
        }
    }
    const std::string client = describePlayer_();
    // The tower named in the client's text is handed to the server, so that both describe the same
    // one. The two texts are then compared whole, and a difference in wording alone would fail the
    // check.
    towerOf(client, towerType_, towerId_);
    std::printf("  player data      %s\n", client.c_str());
    if (localServer) {
        const std::string server = server_->describe(towerType_, towerId_);
        if (server == client) {
            std::printf("  data check       the client's store and the local server agree\n");
        } else {
            std::printf("  data check       FAILED: the local server holds %s\n", server.c_str());
            status = 5;
        }
        std::string actions;
        for (const auto& [action, count] : server_->counts())
            actions += (actions.empty() ? "" : ", ") + action + " " + std::to_string(count);
        std::printf("  run actions      %s\n", actions.empty() ? "none" : actions.c_str());
        if (options_.playRun) {
            // These three checks do not stop at a failure: each prints its line, and one that
            // fails sets the status to 5, which nothing later resets.
            const auto verdict = results.checkContinues(server_->continuesCharged());
            std::printf("  %s\n", verdict.line.c_str());
            if (!verdict.ok) status = 5;
            const auto lists = server_->priceLists();
            const auto prices = results.checkPrices(lists.shop, lists.buyer);
            std::printf("  %s\n", prices.line.c_str());
            if (!prices.ok) status = 5;
            const auto rooms = results.checkRooms(
                [this](const std::string& signature, int floor) { return server_->servedFloor(signature, floor); });
            std::printf("  %s\n", rooms.line.c_str());
            if (!rooms.ok) status = 5;
        }
    }
    return status;
}
