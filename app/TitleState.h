// TitleState: the root state of the title scene, where the sign-in flow will live. For now it
// is the bare screen: a state with the standard transparent background and nothing else, so
// the first scene of the app has its root state on the stack.
#pragma once

#include "app/State.h"

namespace tovra {

class TitleState : public State {
public:
    // Constructs and initialises; null when initialisation fails.
    static TitleState* create();

    bool init() override;

protected:
    TitleState() = default;
};

}  // namespace tovra
