/*
 * Creates a plain container node through the engine's two-phase construction.
 */
#include "app/ViewBase.h"

#include "platform/engine/TwoPhaseCreate.h"

ViewBase* ViewBase::create() {
    return engine::twoPhaseCreate(new ViewBase());
}

