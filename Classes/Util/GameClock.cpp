/*
 * Reads the time from the installed source, or from the device clock without one.
 */
#include "Classes/Util/GameClock.h"

#include "Classes/Util/SwappableSource.h"
#include "platform/base/Clock.h"

namespace tovra {

namespace {

using Installed = SwappableSource<GameClock, GameClock::Source>;

}  // namespace

std::int32_t GameClock::now()
{
    if (const auto source = Installed::get()) {
        return (*source)();
    }
    return static_cast<std::int32_t>(platform::now());
}

void GameClock::setSource(Source source)
{
    // Null selects the device clock; a wrapped empty function would throw when called.
    Installed::set(source ? std::make_shared<const Source>(std::move(source)) : nullptr);
}

}  // namespace tovra
