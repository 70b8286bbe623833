#include "screen/shop/PackShopState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

PackShopState* PackShopState::create(int packageId) {
    return engine::twoPhaseCreate(new PackShopState(), [&](PackShopState* s) { return s->init(packageId); });
}

bool PackShopState::init(int packageId) {
    if (!initView(true)) return false;
    packageId_ = packageId;
    return tap_to_close::addCatcher(this);
}

void PackShopState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
