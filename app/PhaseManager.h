// The battle screen's current and next phase numbers. The battle's setPhase writes the next
// phase; its per-frame step switches phase objects when the two differ. The values persist
// across battles until the next init(). Main thread only.
#pragma once

namespace tovra {

class PhaseManager {
public:
    // Created on first use, never destroyed.
    static PhaseManager* getInstance();

    // Both phases back to 0; the battle screen calls it when it initialises.
    void init();

    virtual int getCurrentPhase() const;
    virtual void setCurrentPhase(int phase);
    virtual int getNextPhase() const;
    virtual void setNextPhase(int phase);

protected:
    PhaseManager() = default;
    virtual ~PhaseManager() = default;

private:
    int currentPhase_ = 0;
    int nextPhase_ = 0;
};

}  // namespace tovra
