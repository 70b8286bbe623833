// The avatar of the battle and run benchmarks: level 1 with a fixed base status strong enough to
// win the sample monsters' fights. Any thread; a new model per call.
#pragma once

#include <memory>

#include "model/PlayerModel.h"
#include "model/StatusModel.h"

namespace bench_support {

inline std::shared_ptr<tovra::PlayerModel> benchAvatar() {
    auto player = tovra::PlayerModel::createWithParams("Bench", "1", 1);
    auto status = StatusModel::create();
    status->setHp(600);
    status->setAttack(120);
    status->setDefense(15);
    status->setSpeed(14);
    status->setLuck(12);
    status->setCoinMul(100);
    player->setBaseStatus(status);
    player->updateStatus();
    return player;
}

}  // namespace bench_support
