// RunDriver: the desktop host's side of a whole run (the host's main job, --run). It owns the
// local server's run actions (LocalRunServer, its player kept in the data folder), seeds the
// core's random streams, steps the run road (road/) once a frame and prints its lines, takes the
// run's pictures (the first floor, a battle's command phase, the results), kills the process
// hard at a chosen frame of the run (--kill-at-frame), and at the end prints the run's summary,
// compares the player data the client stored with the local server's player, and checks the
// stored wallet's and items' change against what the run's dialogs showed. Main thread,
// except that the local server calls server() from its own threads (LocalRunServer locks).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gameserver/GameServerFixture.h"
#include "platform/gameserver/LocalRunServer.h"

class RunDriver {
public:
    struct Options {
        bool enabled = false;
        // False: only the local server's run actions and the data check at the end, no road
        // (another driver, the monkey, presses).
        bool playRun = true;
        bool seeded = false;
        uint32_t seed = 0;
        bool acceptContinue = false;
        int potions = 0;         // potions the road takes at the entry window (--potions)
        long killAtFrame = -1;   // frame of the run (from the dungeon scene's first frame)
        int maxWaitFrames = 1800;
        std::string shots;       // picture prefix: PREFIX-dungeon.png, -battle.png, -results.png
        std::string resultsFile; // the results picture also (or only) here
        std::string fault;       // "ACTION=error", "=cut" or "=commit-cut": that action's first answer
        // The monsters the local server's floors serve (--run-monsters).
        platform::testing::LocalRunServer::Monsters monsters = platform::testing::LocalRunServer::Monsters::Sample;
        // The player owns the sample's gold ring (its coin option of 120 %) and wears it in its
        // one accessory slot (--run-ring).
        bool ring = false;
        // The gems a new player starts with (--run-gems); -1 leaves the local server's own (30,
        // and one continue's more with strong monsters). A player kept in the data folder keeps
        // its gems.
        int gems = -1;
    };
    // The gold ring's user item id and master id (--run-ring).
    static constexpr const char* RING_ID = "90900";
    static constexpr int RING_MASTER_ID = 3000001;

    // `stateFile` keeps the local server's player ("" in memory only); a bad fault is refused
    // by parseFault before.
    RunDriver(const Options& options, const std::string& stateFile);

    // "dungeon/end=cut" -> true: one of the five run actions, "=error", "=cut" or "=commit-cut"
    // (applied by the server, then cut); false for anything else (the host then refuses the
    // option).
    static bool parseFault(const std::string& text);

    bool enabled() const { return options_.enabled; }
    uint32_t seed() const { return options_.seed; }
    platform::testing::LocalRunServer& server() { return *server_; }

    // Finds the run road's hooks in the road library (`road`, its handle); false when it has no
    // run road (or only part of one): the run then stops at once and summarize() fails it.
    bool bind(void* road);
    // The local server's entry price of the own tower from the master data's floor-entry table
    // (`floorEnterFile`, the package's "floor_enter.json"): the potion coins of its lowest-id row
    // at dungeon level 0 (the server prices a tower type, not a block), the entrance itself free
    // as the home opens the own tower's window; 0 without a row. A line says what was set.
    void priceEntries(const std::string& floorEnterFile);
    // Before the first frame: the seed and the road's choices.
    void start();
    // After each frame: the road's step and its lines. False once the run is over.
    bool afterFrame(long frame, bool signedIn);
    // The summary lines; returns the host's exit status for the run (0, or 5 when the run was
    // not played or did not finish, or the client's data and the server's disagree).
    int summarize(bool localServer);

private:
    void shoot(const std::string& which, const std::string& path);
    std::string shotPath(const std::string& which) const;

    Options options_;
    std::unique_ptr<platform::testing::LocalRunServer> server_;
    using Step = const char* (*)();
    using Outcome = int (*)();
    using Frames = long (*)();
    using Configure = void (*)(const char*);
    using Seed = void (*)(unsigned);
    Step road_ = nullptr;
    Outcome outcome_ = nullptr;
    Frames frames_ = nullptr;
    Step summary_ = nullptr;
    Step describePlayer_ = nullptr;
    Step where_ = nullptr;
    Step standing_ = nullptr;
    Step results_ = nullptr;
    Configure configure_ = nullptr;
    Seed seedRandom_ = nullptr;
    std::chrono::steady_clock::time_point launched_ = std::chrono::steady_clock::now();
    double signInSeconds_ = -1.0;
    bool dungeonShot_ = false;
    bool battleShot_ = false;
    bool resultsShot_ = false;
    int towerType_ = 0;
    std::string towerId_;
    long endFrame_ = -1;
};
