#include "Classes/Util/MasterTextLookup.h"

#include <memory>
#include <mutex>

namespace tovra {

namespace {

std::mutex& sourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const MasterTextLookup::Source>& currentSource()
{
    static std::shared_ptr<const MasterTextLookup::Source> source =
        std::make_shared<const MasterTextLookup::Source>();
    return source;
}

// The installed source, kept alive for the caller's lookup even if it is replaced meanwhile.
std::shared_ptr<const MasterTextLookup::Source> snapshot()
{
    const std::lock_guard<std::mutex> lock(sourceMutex());
    return currentSource();
}

}  // namespace

std::string MasterTextLookup::gameText(std::string_view key)
{
    const auto source = snapshot();
    return source->gameText ? source->gameText(key) : std::string();
}

std::string MasterTextLookup::itemName(int id)
{
    const auto source = snapshot();
    return source->itemName ? source->itemName(id) : std::string();
}

std::string MasterTextLookup::monsterName(int id)
{
    const auto source = snapshot();
    return source->monsterName ? source->monsterName(id) : std::string();
}

void MasterTextLookup::setSource(Source source)
{
    auto next = std::make_shared<const Source>(std::move(source));
    const std::lock_guard<std::mutex> lock(sourceMutex());
    currentSource() = std::move(next);
}

}  // namespace tovra
