#include "Classes/Util/AssetPathLookup.h"

#include <memory>
#include <mutex>

namespace tovra {

namespace {

std::mutex& resolverMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const AssetPathLookup::Resolver>& currentResolver()
{
    static std::shared_ptr<const AssetPathLookup::Resolver> resolver;
    return resolver;
}

}  // namespace

std::string AssetPathLookup::getAssetPath(const std::string& relativePath)
{
    if (relativePath.empty()) {
        return relativePath;
    }
    std::shared_ptr<const Resolver> resolver;
    {
        const std::lock_guard<std::mutex> lock(resolverMutex());
        resolver = currentResolver();
    }
    if (resolver && *resolver) {
        return (*resolver)(relativePath);
    }
    return "preload/" + relativePath;
}

void AssetPathLookup::setResolver(Resolver resolver)
{
    auto next = resolver ? std::make_shared<const Resolver>(std::move(resolver)) : nullptr;
    const std::lock_guard<std::mutex> lock(resolverMutex());
    currentResolver() = std::move(next);
}

}  // namespace tovra
