// Title scenes whose root is a plain state instead of the sign-in flow, for tests and fuzz
// targets that only need the title scene as a host stepping its stack (the request sender's
// routing replaces the running scene with title scenes). Call before making a title scene.
#pragma once

#include "app/State.h"
#include "app/TitleScene.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace test_support {

class PlainTitleRoot : public State {
public:
    static PlainTitleRoot* create() { return engine::twoPhaseCreate(new PlainTitleRoot()); }
    bool init() override { return initView(true); }
};

inline void usePlainTitleRoot() {
    tovra::TitleScene::setRootFactoryForTesting([]() -> State* { return PlainTitleRoot::create(); });
}

}  // namespace test_support
