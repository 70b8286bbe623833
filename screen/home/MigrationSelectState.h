// tovra::MigrationSelectState: the account migration menu. This form is a plain screen that a tap
// closes (event 1, no callback value); the menu itself is built over it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class MigrationSelectState : public State {
public:
    static MigrationSelectState* create();
    bool init() override;
    void update(float dt) override;

protected:
    MigrationSelectState() = default;
};

}  // namespace tovra
