// tovra::DungeonManager: the dungeon-run singleton. So far: whether a run is in progress,
// reset(), which ends it, fresh ids for items made during a run, and the status lock in force
// (the record without any lock until runs keep their tower and floor) and the avatar level the
// run started at (1 until runs keep it). Main thread only.
#pragma once

#include <memory>
#include <string>

namespace tovra {

class MasterFloorStatusLockModel;

class DungeonManager {
public:
    static DungeonManager* getInstance();
    virtual ~DungeonManager() = default;

    // Clears the run state flag.
    virtual void reset();
    bool isRunning() const { return running_; }
    void setRunning(bool running) { running_ = running; }

    // A new item id text, never handed out before by this process ("run_item_" and a number).
    std::string getNewUserItemID();
    // The status lock of the current run; never null (the record without any lock when none
    // applies).
    std::shared_ptr<MasterFloorStatusLockModel> loadStatusLockModel();
    // The avatar level at which the current run started (duel fighters are levelled to it).
    int getStartLevel() const { return startLevel_; }
    void setStartLevel(int level) { startLevel_ = level; }

protected:
    DungeonManager() = default;

private:
    bool running_ = false;
    long long nextItemNumber_ = 1;
    int startLevel_ = 1;
};

}  // namespace tovra
