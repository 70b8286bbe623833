// tovra::ImageCacheManager: pictures fetched on demand (server images named by the game server,
// and outside images at full URLs), kept as files in the cache folder with a record of when
// each was saved and how long it may be kept. Requests for one key share one transfer;
// transfers run in batches through download engines, at most 10 batches at a time, and every
// batch takes all requests waiting at that moment.
//
// A key counts as in flight while its transfer runs, also when every request of it has been
// removed meanwhile: a request asked again then joins that transfer. A second transfer of the
// key would write the same staging file as the first, and the first one's failure would drop
// the new request unanswered.
//
// Each request keeps its kind (server image or outside image), and a batch builds each
// request's descriptor with the factory of that kind, so a batch that mixes the two kinds
// fetches each from its own address. A key that is not a safe file name gets no cache path,
// its download is refused, and its requests are dropped without an answer.
//
// Each request sweeps the expired images first, at most once per second of the player-data
// store's clock: ages are whole seconds, so the asked image's own freshness (checked on every
// request) is all a second sweep within that second could change. A crash loses nothing: the
// expired images are swept at a later request.
//
// Main thread only: the engines report there and addCache posts its record write there.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovra {

class DownloadFileModel;
class FileDownloadEngine;
class ImageCacheModel;

class ImageCacheManager {
public:
    static constexpr size_t kMaxBatches = 10;
    using Callback = std::function<void(const std::string& path)>;

    struct RequestContainer {
        std::string key;
        std::string source;
        std::string callbackId;
        Callback callback;
        int cacheType = 0;
        bool external = false;
    };

    static ImageCacheManager* getInstance();

    void getAsync(const std::string& name, int cacheType, Callback callback, const std::string& callbackId);
    void getAsyncWithFileFullPath(const std::string& url, int cacheType, Callback callback,
                                  const std::string& callbackId);
    void removeCallback(const std::string& key, const std::string& callbackId);
    void removeCallbackWithFileFullPath(const std::string& url, const std::string& callbackId);
    bool hasCache(const std::string& key);
    bool isExpire(const std::shared_ptr<ImageCacheModel>& record);
    void checkAllCache();
    void cleanAllCache();
    void addCache(const std::string& sourcePath, const std::string& key, int cacheType);
    std::string getTextureCache(const std::string& key);
    static std::string getKeyname(const std::string& url);

    void tryExec();
    void tryExternalImageExec();
    void exec(const std::vector<std::shared_ptr<DownloadFileModel>>& files);
    void callbackOnDownload(const std::string& stagingPath, const std::string& key);

    size_t runningBatches() const { return m_running.size(); }
    size_t waitingRequests() const { return m_waiting.size(); }

private:
    ImageCacheManager() = default;
    void request(RequestContainer request);
    void batchEnded(FileDownloadEngine* engine, const std::vector<std::string>& keys, bool success);
    void dropInFlight(const std::string& key);
    // Drops one entry of the key from m_transferring.
    void forgetTransfer(const std::string& key);
    void removeCache(const std::shared_ptr<ImageCacheModel>& record);
    // checkAllCache, unless it already ran in this second of the store's clock.
    void sweepExpired();

    std::vector<std::shared_ptr<RequestContainer>> m_inFlight;
    std::vector<std::unique_ptr<FileDownloadEngine>> m_running;
    std::vector<std::shared_ptr<RequestContainer>> m_waiting;
    // The keys of the running batches whose files have not reported yet, one entry per file.
    std::vector<std::string> m_transferring;
    bool m_swept = false;
    std::int32_t m_lastSweep = 0;
};

}  // namespace tovra
