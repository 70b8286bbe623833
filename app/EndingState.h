// EndingState: the only state of the ending scene, where the ending sequence will live. For
// now it keeps the five values it was made from and shows the bare screen.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"

namespace tovra {

class PlayerModel;
}  // namespace tovra

namespace engine {
class Node;
}

namespace tovra {

class EndingState : public State {
public:
    // The phase numbering of the ending sequence (0 is the start).
    using PHASE_MAIN = int;

    // Constructs and runs init with the same values; null when initialisation fails.
    static EndingState* create(std::vector<std::shared_ptr<PlayerModel>> party, int bossId,
                               bool seenBefore, PHASE_MAIN startPhase, bool endRequest);

    // Fills the node with the final battle's background (its sky and its floor), centred on
    // the design screen; nothing for a null node.
    static void createBattleBackground(engine::Node* node);

    using State::init;
    virtual bool init(std::vector<std::shared_ptr<PlayerModel>> party, int bossId,
                      bool seenBefore, PHASE_MAIN startPhase, bool endRequest);

    const std::vector<std::shared_ptr<PlayerModel>>& getParty() const { return party; }
    int getBossId() const { return bossId; }
    bool getSeenBefore() const { return seenBefore; }
    PHASE_MAIN getPhase() const { return phase; }
    bool getEndRequest() const { return endRequest; }

protected:
    EndingState() = default;

private:
    std::vector<std::shared_ptr<PlayerModel>> party;
    int bossId = 0;
    bool seenBefore = false;
    PHASE_MAIN phase = 0;
    bool endRequest = false;
};

}  // namespace tovra
