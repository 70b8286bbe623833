#include "Classes/Util/MasterTextLookup.h"

#include "Classes/Util/SwappableSource.h"

namespace tovra {

namespace {

using Installed = SwappableSource<MasterTextLookup, MasterTextLookup::Source>;

// The installed source (an empty one when none is), kept alive for the caller's lookup even if
// it is replaced meanwhile.
std::shared_ptr<const MasterTextLookup::Source> snapshot()
{
    static const auto empty = std::make_shared<const MasterTextLookup::Source>();
    auto source = Installed::get();
    return source ? source : empty;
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
    Installed::set(std::make_shared<const Source>(std::move(source)));
}

}  // namespace tovra
