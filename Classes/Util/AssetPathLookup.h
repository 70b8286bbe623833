#pragma once
// tovra::AssetPathLookup: the seam through which the image-path helpers turn a relative asset
// path into the path of the copy to use. The asset layer, which sits above this one and knows
// which assets an update has downloaded, installs its resolver here; without one every asset
// resolves to its packaged copy under "preload/files/" (as the asset
// layer answers for an asset no update has replaced). Any thread.

#include <functional>
#include <string>

namespace tovra {

class AssetPathLookup {
public:
    AssetPathLookup() = delete;

    using Resolver = std::function<std::string(const std::string& relativePath)>;

    // The empty path comes back unchanged; otherwise the resolver's answer.
    static std::string getAssetPath(const std::string& relativePath);

    // An empty resolver restores the packaged-copy default.
    static void setResolver(Resolver resolver);
    static void resetResolver() { setResolver(nullptr); }
};

}  // namespace tovra
