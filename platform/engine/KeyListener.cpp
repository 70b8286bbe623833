/*
 * Creates key listeners with both callbacks unset; the second phase always succeeds.
 */
#include "platform/engine/KeyListener.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

KeyListener* KeyListener::create() {
    return twoPhaseCreate(new KeyListener(), [](KeyListener*) { return true; });
}

}  // namespace engine
