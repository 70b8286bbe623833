#include "screen/shop/ShopItemListState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

ShopItemListState* ShopItemListState::create() { return engine::twoPhaseCreate(new ShopItemListState()); }

bool ShopItemListState::init() {
    if (!initView(true)) return false;
    return tap_to_close::addCatcher(this);
}

void ShopItemListState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
