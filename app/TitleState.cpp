#include "app/TitleState.h"

namespace tovra {

TitleState* TitleState::create() {
    auto* state = new TitleState();
    if (!state->init()) {
        delete state;
        return nullptr;
    }
    state->releaseLater();
    return state;
}

bool TitleState::init() { return initView(true); }

}  // namespace tovra
