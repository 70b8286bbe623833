/*
 * Supplies the default start and removal, dispatched virtually so that a subclass's overrides are
 * used.
 */
#include "view/Effect.h"

#include "platform/engine/Actions.h"

namespace tovra {

void Effect::play()
{
    play(engine::act::call([] {}));
}

void Effect::remove()
{
    removeFromParent(true);
}

engine::Action* Effect::removeAction()
{
    return engine::act::call([this] { remove(); });
}

}  // namespace tovra
