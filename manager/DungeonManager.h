// tovra::DungeonManager: the dungeon-run singleton. Only what the request sender needs exists
// so far: whether a run is in progress, and reset(), which ends it.
#pragma once

namespace tovra {

class DungeonManager {
public:
    static DungeonManager* getInstance();
    virtual ~DungeonManager() = default;

    // Clears the run state flag.
    virtual void reset();
    bool isRunning() const { return running_; }
    void setRunning(bool running) { running_ = running; }

protected:
    DungeonManager() = default;

private:
    bool running_ = false;
};

}  // namespace tovra
