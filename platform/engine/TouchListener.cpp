/*
 * Supplies an init step that cannot fail, so create yields a pooled listener with swallowing off.
 */
#include "platform/engine/TouchListener.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

TouchListener* TouchListener::create() {
    return twoPhaseCreate(new TouchListener(), [](TouchListener*) { return true; });
}

}  // namespace engine
