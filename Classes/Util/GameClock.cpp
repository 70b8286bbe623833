#include "Classes/Util/GameClock.h"

#include "platform/base/Clock.h"

#include <memory>
#include <mutex>

namespace tovra {

namespace {

std::mutex& sourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const GameClock::Source>& currentSource()
{
    static std::shared_ptr<const GameClock::Source> source;
    return source;
}

}  // namespace

std::int32_t GameClock::now()
{
    std::shared_ptr<const Source> source;
    {
        const std::lock_guard<std::mutex> lock(sourceMutex());
        source = currentSource();
    }
    if (source && *source) {
        return (*source)();
    }
    return static_cast<std::int32_t>(platform::now());
}

void GameClock::setSource(Source source)
{
    auto next = source ? std::make_shared<const Source>(std::move(source)) : nullptr;
    const std::lock_guard<std::mutex> lock(sourceMutex());
    currentSource() = std::move(next);
}

}  // namespace tovra
