/*
 * Runs a download batch as a small state machine: descriptors become queued jobs, the storage
 * check pauses the batch or lets it go on, and the whole queue goes to one FileDownloader. Reports
 * come back by file name and are matched to the job copies in m_inFlight, and every reported
 * ending passes through finalizeUpdate(). A user callback may destroy the engine, so methods that
 * go on after one hold a copy of m_self and look at it before touching a member again.
 */
#include "asset/FileDownloadEngine.h"

#include <algorithm>

#include "asset/AssetFileUtils.h"
#include "platform/dispatch/Dispatch.h"
#include "store/LocalStorage.h"

namespace tovra {

// The shared slot holds the engine's address; whoever keeps a copy of the slot can tell whether
// the engine still exists.
FileDownloadEngine::FileDownloadEngine() : m_self(std::make_shared<FileDownloadEngine*>(this)) {}

// The slot is emptied first, so reports still on their way find no engine. The downloader lives on
// through the worker's own reference until its loop ends.
FileDownloadEngine::~FileDownloadEngine()
{
    *m_self = nullptr;
    if (m_downloader) m_downloader->cancel();
}

std::string FileDownloadEngine::stagingPathFor(const DownloadFileModel& file)
{
    return AssetFileUtils::getTemporaryPath() + file.getName() + (file.getType() == DLFileType::MASTER ? ".json" : "");
}

void FileDownloadEngine::executeDownload(const Descriptors& files, VoidCallback start, VoidCallback complete,
                                         FileCallback file, FinishedCallback finished, ProgressCallback progress,
                                         ShortfallCallback shortfall)
{
    if (files.empty()) return;
    m_totalBytes = 0;
    m_remainingBytes = 0;
    m_working = true;
    m_paused = false;
    m_failed = false;
    m_cancelled = false;
    m_startCallback = std::move(start);
    m_completeCallback = std::move(complete);
    m_fileCallback = std::move(file);
    m_finishedCallback = std::move(finished);
    m_progressCallback = std::move(progress);
    m_shortfallCallback = std::move(shortfall);
    AssetFileUtils::createDirectory(AssetFileUtils::getTemporaryPath());
    addTarget(files);
}

void FileDownloadEngine::addTarget(const Descriptors& files)
{
    std::int32_t added = 0;
    for (const auto& file : files) {
        if (!file) continue;
        // A staging file is only ever made inside the staging folder, links followed.
        if (!AssetFileUtils::isSafeRelativePath(file->getName()) ||
            !AssetFileUtils::isInside(AssetFileUtils::getTemporaryPath(), stagingPathFor(*file))) {
            // The other descriptors are still queued; the first report to arrive then sees
            // m_failed and cancels the rest.
            m_failed = true;
            continue;
        }
        // Two transfers into one staging file would corrupt it: a name is fetched once.
        const bool queued = std::any_of(m_queue.begin(), m_queue.end(),
                                        [&](const FileDownloader::Job& j) { return j.name == file->getName(); });
        if (queued) continue;
        FileDownloader::Job job;
        job.name = file->getName();
        job.url = file->getPath();
        job.filePath = stagingPathFor(*file);
        job.hash = file->getHash();
        job.hashCheckable = file->getHashCheckable();
        job.type = file->getType();
        job.size = file->getSize();
        added += job.size;
        m_queue.push_back(std::move(job));
    }
    m_totalBytes += added;
    m_remainingBytes += added;
    getExcessLocalStorageSize([this](std::int64_t excess) { storageChecked(excess); });
}

void FileDownloadEngine::getExcessLocalStorageSize(const std::function<void(std::int64_t)>& callback)
{
    std::int64_t excess = 0;
    if (m_remainingBytes > 0) {
        const std::int64_t available = LocalStorage::getInstance()->getAvailableSize();
        if (m_remainingBytes > available) excess = m_remainingBytes - available;
    }
    callback(excess);
}

void FileDownloadEngine::storageChecked(std::int64_t excess)
{
    const auto self = m_self;
    if (excess > 0) {
        m_paused = true;
        if (m_shortfallCallback) m_shortfallCallback(excess);
        if (!*self) return;
    }
    if (m_startCallback) m_startCallback();
    if (!*self) return;
    if (!m_paused) dispatchNextRequestIfPossible();
}

void FileDownloadEngine::dispatchNextRequestIfPossible()
{
    // A start callback may have cancelled the batch, or resume() may come after its end. Without
    // this check the emptied queue would pass for a completed batch.
    if (!m_working) return;
    // Nothing is queued when every descriptor was null or refused; refusals end the batch as
    // failed, nulls alone as complete.
    if (m_queue.empty()) {
        if (m_failed) {
            finalizeUpdate(false);
        } else {
            completeAllDownload();
        }
        return;
    }
    auto downloader = std::make_shared<FileDownloader>();
    while (!m_queue.empty()) {
        FileDownloader::Job job = std::move(m_queue.front());
        m_queue.pop_front();
        // The copy is made before the job is moved on: its hash and size are needed again when the
        // report, which carries only name, path and digest, comes back.
        m_inFlight.emplace(job.name, job);
        downloader->addTarget(std::move(job));
    }
    m_downloader = downloader;
    std::weak_ptr<FileDownloadEngine*> weak = m_self;
    dispatch::global().async([downloader, weak] {
        downloader->start(
            [weak](std::string name, std::string path, std::string digest) {
                auto self = weak.lock();
                if (!self || !*self) return;
                FileDownloadEngine* engine = *self;
                if (engine->m_failed) {
                    if (engine->m_downloader) engine->m_downloader->cancel();
                    return;
                }
                auto it = engine->m_inFlight.find(name);
                if (it != engine->m_inFlight.end()) engine->completeFileDownload(it->second, path, digest);
            },
            [weak, downloader](bool ok) {
                auto self = weak.lock();
                if (!self || !*self) return;
                FileDownloadEngine* engine = *self;
                // After a further addTarget() a newer downloader may be in charge; the end of an
                // older one must not end the batch.
                if (engine->m_downloader != downloader) return;
                engine->m_downloader.reset();
                engine->m_inFlight.clear();
                if (ok && !engine->m_failed && !engine->m_cancelled) {
                    engine->completeAllDownload();
                } else {
                    engine->finalizeUpdate(false);
                }
            });
    });
}

void FileDownloadEngine::completeFileDownload(const FileDownloader::Job& job, const std::string& stagingPath,
                                              const std::string& digest)
{
    const bool good = !digest.empty() && digest != AssetFileUtils::EMPTY_BYTE_HASH &&
                      (!job.hashCheckable || digest == job.hash);
    if (!good) {
        m_failed = true;
        return;
    }
    const auto self = m_self;
    // job refers into m_inFlight, which goes with the engine if the callback destroys it, so the
    // size is taken beforehand.
    const std::int32_t size = job.size;
    if (m_fileCallback) m_fileCallback(stagingPath, job.name);
    if (!*self) return;
    m_remainingBytes -= size;
    // Of 400 bytes in total, a first file of 100 leaves 300 and gives 0.25. A total of 0 would
    // divide by zero, so it reports 0.
    const float progress =
        m_totalBytes < 1 ? 0.0f : 1.0f - static_cast<float>(m_remainingBytes) / static_cast<float>(m_totalBytes);
    if (m_progressCallback) m_progressCallback(progress);
}

void FileDownloadEngine::completeAllDownload()
{
    const auto self = m_self;
    if (m_completeCallback) m_completeCallback();
    if (!*self) return;
    finalizeUpdate(true);
}

void FileDownloadEngine::finalizeUpdate(bool success)
{
    m_queue.clear();
    // Callbacks are moved out and the state is reset before any of them runs: the user may destroy
    // the engine or begin another batch from inside, so no member is touched after the call.
    FinishedCallback finished = std::move(m_finishedCallback);
    VoidCallback cancelled = std::move(m_cancelCallback);
    m_startCallback = nullptr;
    m_cancelCallback = nullptr;
    m_finishedCallback = nullptr;
    m_progressCallback = nullptr;
    m_shortfallCallback = nullptr;
    m_totalBytes = 0;
    m_remainingBytes = 0;
    m_working = false;
    const bool wasCancelled = m_cancelled;
    m_cancelled = false;
    // Cancellation outranks the result: the finished callback is then not called, even if no
    // cancel callback was given.
    if (wasCancelled) {
        if (cancelled) cancelled();
    } else if (finished) {
        finished(success, AssetFileUtils::getTemporaryPath());
    }
}

void FileDownloadEngine::resume()
{
    if (!m_paused) return;
    m_paused = false;
    const auto self = m_self;
    if (m_startCallback) m_startCallback();
    if (!*self) return;
    dispatchNextRequestIfPossible();
}

void FileDownloadEngine::cancel(VoidCallback callback)
{
    m_cancelled = true;
    m_cancelCallback = std::move(callback);
    // A running downloader reports its end later, and that report leads to the cancel callback;
    // files already fetched can still reach the file callback before it. A queued or paused batch
    // ends here at once.
    if (m_downloader) {
        m_downloader->cancel();
    } else if (m_working) {
        finalizeUpdate(false);
    }
}

}  // namespace tovra
