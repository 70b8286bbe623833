#include "debug/SocialRankingTestState.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

SocialRankingTestState* SocialRankingTestState::create() { return engine::twoPhaseCreate(new SocialRankingTestState()); }

bool SocialRankingTestState::init() { return initMenu("SocialRanking Test", EVENT_CLOSE, Close::PopScene, {}); }

}  // namespace tovra
