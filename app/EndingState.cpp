#include "app/EndingState.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

EndingState* EndingState::create(std::vector<std::shared_ptr<PlayerModel>> party, int bossId,
                                 bool seenBefore, PHASE_MAIN startPhase, bool endRequest) {
    return engine::twoPhaseCreate(new EndingState(), [&](EndingState* s) {
        return s->init(std::move(party), bossId, seenBefore, startPhase, endRequest);
    });
}

bool EndingState::init(std::vector<std::shared_ptr<PlayerModel>> p, int boss, bool seen,
                       PHASE_MAIN startPhase, bool end) {
    if (!initView(true)) return false;
    party = std::move(p);
    bossId = boss;
    seenBefore = seen;
    phase = startPhase;
    endRequest = end;
    return true;
}

}  // namespace tovra
