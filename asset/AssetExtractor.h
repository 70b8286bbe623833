// tovra::AssetExtractor: puts the packaged asset state in place when it is needed (first
// start, a newer packaged definition, a missing or empty current definition, or on request):
// the packaged "preload/assets_current.json" becomes the current definition, no asset counts
// as updated, and the next asset check compares every file. Only the definition is copied;
// packaged files stay in the package. Created once; main thread, the copy on the global queue.
#pragma once

#include <atomic>
#include <functional>

namespace tovra {

class AssetExtractor {
public:
    static const char* const PRELOAD_DIR;         // "preload/"
    static const char* const PRELOAD_ASSETS;      // "files/"
    static const char* const PRELOAD_DEFINITION;  // "assets_current.json"

    static AssetExtractor* getInstance();

    // done(true) when the local state is usable; done(false) when the reset failed or another
    // one runs. done runs before the call returns when nothing needs doing or one is running,
    // otherwise on the main queue.
    void initializePreloadedAssets(bool force, std::function<void(bool)> done);
    bool assetDefinitionOutdated();
    void completeOperation(bool result, std::function<void(bool)> done);

private:
    AssetExtractor() = default;
    std::atomic<bool> m_running{false};
};

}  // namespace tovra
