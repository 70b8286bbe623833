/*
 * Answers picture requests from the cache folder or fetches the missing ones in batches. A request
 * sweeps expired records, then asks hasCache: a hit is answered before the call returns, while a
 * miss joins m_inFlight if its key is already being fetched and m_waiting otherwise. tryExec turns
 * the waiting requests into one batch and moves them to m_inFlight, where callbackOnDownload looks
 * for them as files arrive. batchEnded then frees the batch's slot and calls tryExec again, so
 * requests held back by the batch limit start there.
 */
#include "manager/ImageCacheManager.h"

#include <algorithm>

#include "asset/AssetFileUtils.h"
#include "asset/DownloadFileModel.h"
#include "asset/FileDownloadEngine.h"
#include "asset/ImageCacheModel.h"
#include "manager/UserDataManager.h"
#include "platform/dispatch/Dispatch.h"
#include "store/LocalStorage.h"

namespace tovra {

ImageCacheManager* ImageCacheManager::getInstance()
{
    static ImageCacheManager* instance = new ImageCacheManager();
    return instance;
}

std::string ImageCacheManager::getKeyname(const std::string& url)
{
    std::string key = url;
    for (char c : {'/', '.', ':'}) std::replace(key.begin(), key.end(), c, '_');
    return key;
}

bool ImageCacheManager::isExpire(const std::shared_ptr<ImageCacheModel>& record)
{
    // A missing record counts as expired, and a permanent one is kept whatever its age.
    if (!record) return true;
    if (record->getCacheType() == ImageCacheModel::PERMANENT) return false;
    const std::int32_t now = UserDataManager::getInstance()->getCurrentTimestamp();
    const std::int32_t age = now - static_cast<std::int32_t>(record->getSavedAt());
    // The comparison is strict: with a period of 100, an image saved at 1000 is still fresh at
    // 1100 and expires at 1101.
    return ImageCacheModel::getPeriod(record->getCacheType()) < age;
}

void ImageCacheManager::removeCache(const std::shared_ptr<ImageCacheModel>& record)
{
    const std::string path = AssetFileUtils::getCachePath(record->getName());
    // An empty path means the name has no place in the cache folder, so there is no file to
    // delete, but the record still goes.
    if (!path.empty()) AssetFileUtils::deleteFile(path);
    UserDataManager::getInstance()->removeImageCacheModel(record->getName());
}

bool ImageCacheManager::hasCache(const std::string& key)
{
    // Records are stored under their names, so the one record of the key is read by itself.
    const auto record = UserDataManager::getInstance()->getImageCacheModel(key);
    if (!record || record->getName() != key) return false;
    const std::string path = AssetFileUtils::getCachePath(key);
    // An expired image is reported as absent but left in place here; checkAllCache is what deletes
    // it. A record whose file has vanished is dropped below, so that it cannot vouch for a missing
    // picture.
    if (!path.empty() && LocalStorage::exists(path)) return !isExpire(record);
    UserDataManager::getInstance()->removeImageCacheModel(key);
    return false;
}

void ImageCacheManager::checkAllCache()
{
    for (const auto& record : UserDataManager::getInstance()->getImageCacheModels()) {
        if (isExpire(record)) removeCache(record);
    }
}

void ImageCacheManager::sweepExpired()
{
    const std::int32_t now = UserDataManager::getInstance()->getCurrentTimestamp();
    // m_swept tells the first sweep from a clock that happens to read 0, the starting value of
    // m_lastSweep. Any other reading, even an earlier one, sweeps again.
    if (m_swept && now == m_lastSweep) return;
    m_swept = true;
    m_lastSweep = now;
    checkAllCache();
}

void ImageCacheManager::cleanAllCache()
{
    for (const auto& record : UserDataManager::getInstance()->getImageCacheModels()) removeCache(record);
}

// Returns an empty string when the image is absent or expired; it starts no download.
std::string ImageCacheManager::getTextureCache(const std::string& key)
{
    return hasCache(key) ? AssetFileUtils::getCachePath(key) : "";
}

void ImageCacheManager::getAsync(const std::string& name, int cacheType, Callback callback,
                                 const std::string& callbackId)
{
    if (name.empty()) return;
    sweepExpired();
    if (hasCache(name)) {
        // On a hit the callback runs inside this call, so a caller must be ready for the answer
        // before getAsync returns.
        if (callback) callback(AssetFileUtils::getCachePath(name));
        return;
    }
    request({name, name, callbackId, std::move(callback), cacheType, false});
}

void ImageCacheManager::getAsyncWithFileFullPath(const std::string& url, int cacheType, Callback callback,
                                                 const std::string& callbackId)
{
    if (url.empty()) return;
    const std::string key = getKeyname(url);
    sweepExpired();
    if (hasCache(key)) {
        // A permanent request upgrades an image that may have been saved with a limited period.
        // Hits of other types leave the record alone, so reading an image does not prolong its
        // life.
        if (cacheType == ImageCacheModel::PERMANENT) {
            UserDataManager* store = UserDataManager::getInstance();
            store->addImageCacheModel(ImageCacheModel::create(key, store->getCurrentTimestamp(), cacheType));
        }
        if (callback) callback(AssetFileUtils::getCachePath(key));
        return;
    }
    request({key, url, callbackId, std::move(callback), cacheType, true});
}

void ImageCacheManager::request(RequestContainer request)
{
    auto shared = std::make_shared<RequestContainer>(std::move(request));
    // m_transferring is checked as well as m_inFlight because a running transfer may have no
    // requests left. Requests that are merely waiting are not checked: tryExec merges those by
    // key.
    const bool inFlight = std::any_of(m_inFlight.begin(), m_inFlight.end(),
                                      [&](const auto& r) { return r->key == shared->key; }) ||
                          std::find(m_transferring.begin(), m_transferring.end(), shared->key) != m_transferring.end();
    if (inFlight) {
        m_inFlight.push_back(shared);
        return;
    }
    m_waiting.push_back(shared);
    if (shared->external) {
        tryExternalImageExec();
    } else {
        tryExec();
    }
}

void ImageCacheManager::tryExec()
{
    // At the limit the requests simply stay in m_waiting until batchEnded calls back here.
    if (m_waiting.empty() || m_running.size() >= kMaxBatches) return;
    std::vector<std::shared_ptr<DownloadFileModel>> files;
    for (const auto& request : m_waiting) {
        // Two waiting requests for one key yield one file, described by the first of them, yet
        // both move to m_inFlight and both are answered.
        const bool listed = std::any_of(files.begin(), files.end(), [&](const auto& f) { return f->getName() == request->key; });
        if (listed) continue;
        files.push_back(request->external ? DownloadFileModel::createForExternalImageCache(request->key, request->source)
                                          : DownloadFileModel::createForImageCache(request->source));
    }
    // The requests change lists before exec starts the engine, because reports are matched against
    // m_inFlight alone and a request left in m_waiting would be fetched again by the next batch.
    m_inFlight.insert(m_inFlight.begin(), m_waiting.begin(), m_waiting.end());
    m_waiting.clear();
    exec(files);
}

// Each request carries its kind, so both entry points build the batch alike.
void ImageCacheManager::tryExternalImageExec() { tryExec(); }

void ImageCacheManager::exec(const std::vector<std::shared_ptr<DownloadFileModel>>& files)
{
    auto engine = std::make_unique<FileDownloadEngine>();
    // Moving the unique_ptr into m_running does not move the engine itself, so raw stays valid and
    // later identifies the batch in batchEnded.
    FileDownloadEngine* raw = engine.get();
    std::vector<std::string> keys;
    for (const auto& file : files) keys.push_back(file->getName());
    // The keys and the engine are registered before the download starts, so any report finds them
    // in place.
    m_transferring.insert(m_transferring.end(), keys.begin(), keys.end());
    m_running.push_back(std::move(engine));
    raw->executeDownload(
        files, nullptr, nullptr,
        [this](const std::string& stagingPath, const std::string& key) { callbackOnDownload(stagingPath, key); },
        [this, raw, keys](bool success, const std::string&) { batchEnded(raw, keys, success); }, nullptr, nullptr);
}

// Removes every request of the key without calling its callback.
void ImageCacheManager::dropInFlight(const std::string& key)
{
    m_inFlight.erase(std::remove_if(m_inFlight.begin(), m_inFlight.end(), [&](const auto& r) { return r->key == key; }),
                     m_inFlight.end());
}

void ImageCacheManager::forgetTransfer(const std::string& key)
{
    // A key that is not listed is ignored, which batchEnded relies on: it passes all keys of the
    // batch, including those callbackOnDownload has already removed.
    const auto it = std::find(m_transferring.begin(), m_transferring.end(), key);
    if (it != m_transferring.end()) m_transferring.erase(it);
}

void ImageCacheManager::callbackOnDownload(const std::string& stagingPath, const std::string& key)
{
    forgetTransfer(key);
    const std::string path = AssetFileUtils::getCachePath(key);
    // Without a cache path or a successful copy there is nothing to hand out, so the requests end
    // unanswered.
    if (path.empty() || !AssetFileUtils::copyFile(stagingPath, path)) {
        dropInFlight(key);
        return;
    }
    LocalStorage::getInstance()->disableBackup(path);
    if (LocalStorage::exists(path)) {
        UserDataManager* store = UserDataManager::getInstance();
        // Callbacks may add or remove requests: answer a snapshot.
        std::vector<std::shared_ptr<RequestContainer>> answered;
        for (const auto& request : m_inFlight) {
            if (request->key == key) answered.push_back(request);
        }
        // The requests leave m_inFlight before the callbacks run; dropping them afterwards would
        // also remove a new request for the key made by a callback.
        dropInFlight(key);
        for (const auto& request : answered) {
            // The record is written before the callback, so hasCache can already find the image
            // from inside it.
            store->addImageCacheModel(ImageCacheModel::create(key, store->getCurrentTimestamp(), request->cacheType));
            if (request->callback) request->callback(path);
        }
        return;
    }
    dropInFlight(key);
}

void ImageCacheManager::batchEnded(FileDownloadEngine* engine, const std::vector<std::string>& keys, bool success)
{
    // The files that never reported (a failed batch) are no longer transferring. A key has one
    // transfer at a time, so an entry of a key left here is this batch's own.
    for (const std::string& key : keys) forgetTransfer(key);
    if (!success) {
        for (const std::string& key : keys) dropInFlight(key);
    }
    auto it = std::find_if(m_running.begin(), m_running.end(), [&](const auto& e) { return e.get() == engine; });
    if (it != m_running.end()) {
        // Destroyed on a later turn: this call comes from inside the engine.
        std::shared_ptr<FileDownloadEngine> done(it->release());
        m_running.erase(it);
        dispatch::main().async([done] {});
    }
    // With no batch running, nothing could answer what is left. This must precede tryExec, which
    // puts the next batch's requests into the same list.
    if (m_running.empty()) m_inFlight.clear();
    tryExec();
}

void ImageCacheManager::removeCallback(const std::string& key, const std::string& callbackId)
{
    // Removes at most one request, the first that matches; an empty callbackId matches any request
    // of the key. The transfer itself goes on.
    auto it = std::find_if(m_inFlight.begin(), m_inFlight.end(), [&](const auto& r) {
        return r->key == key && (callbackId.empty() || r->callbackId == callbackId);
    });
    if (it != m_inFlight.end()) m_inFlight.erase(it);
}

void ImageCacheManager::removeCallbackWithFileFullPath(const std::string& url, const std::string& callbackId)
{
    removeCallback(getKeyname(url), callbackId);
}

void ImageCacheManager::addCache(const std::string& sourcePath, const std::string& key, int cacheType)
{
    const std::string path = AssetFileUtils::getCachePath(key);
    if (path.empty() || !AssetFileUtils::copyFile(sourcePath, path)) return;
    LocalStorage::getInstance()->disableBackup(path);
    // The copy is done on the calling thread and the record follows on the main one. Until it is
    // written, hasCache does not report the new image.
    dispatch::main().async([key, cacheType] {
        UserDataManager* store = UserDataManager::getInstance();
        store->addImageCacheModel(ImageCacheModel::create(key, store->getCurrentTimestamp(), cacheType));
    });
}

}  // namespace tovra
