/*
 * Prefixes a relative asset path with the packaged folder unless a resolver has been installed, in
 * which case the resolver decides.
 */
#include "Classes/Util/AssetPathLookup.h"

#include "Classes/Util/SwappableSource.h"

namespace tovra {

namespace {

using Installed = SwappableSource<AssetPathLookup, AssetPathLookup::Resolver>;

}  // namespace

std::string AssetPathLookup::getAssetPath(const std::string& relativePath)
{
    if (relativePath.empty()) {
        return relativePath;
    }
    if (const auto resolver = Installed::get()) {
        return (*resolver)(relativePath);
    }
    return "preload/files/" + relativePath;
}

void AssetPathLookup::setResolver(Resolver resolver)
{
    // An empty function is stored as null so that getAssetPath takes its default branch instead of
    // calling it.
    Installed::set(resolver ? std::make_shared<const Resolver>(std::move(resolver)) : nullptr);
}

}  // namespace tovra
