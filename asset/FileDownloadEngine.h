// tovra::FileDownloadEngine: runs one batch of downloads (master tables, images or assets):
// turns the descriptors into jobs staged under base + "tmp/", checks that local storage has
// room for the batch, hands the jobs to a FileDownloader on the global queue, verifies each
// finished file's MD5, reports each good file and the progress, and ends the batch once with
// success, failure or cancellation. It never installs files; its users do in the file
// callback.
//
// A descriptor whose name is not a safe relative path, or whose staging file a link would lead
// out of the staging folder, is refused before any file is made: it
// is not transferred and fails the batch. A second descriptor of a name already queued is
// left out (its transfer would write the same staging file). A file that arrives empty, with the digest of no
// bytes, or (when its hash is checkable) with another digest fails the batch too.
//
// The transfers and each file's MD5 run on global-queue workers (FileDownloader); the file
// callbacks come from the downloader's mailbox, at most FileDownloader::kReportsPerTask per
// main-queue run, so a frame after a burst of finished transfers carries a bounded share and
// the rest follow in the next frames, in order, the batch's end after its last file. A crash
// loses what the mailbox had not delivered: those files were never handed to the file
// callback and are fetched again by the next batch.
//
// Main thread only: every callback runs there. The user owns the engine and may destroy it in
// the finished or cancel callback; destroying it while a batch runs cancels the batch
// silently.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "asset/FileDownloader.h"

namespace tovra {

class FileDownloadEngine {
public:
    using Descriptors = std::vector<std::shared_ptr<DownloadFileModel>>;
    using VoidCallback = std::function<void()>;
    using FileCallback = std::function<void(const std::string& stagingPath, const std::string& name)>;
    using FinishedCallback = std::function<void(bool success, const std::string& text)>;
    using ProgressCallback = std::function<void(float progress)>;
    using ShortfallCallback = std::function<void(std::int64_t bytes)>;

    FileDownloadEngine();
    ~FileDownloadEngine();
    FileDownloadEngine(const FileDownloadEngine&) = delete;
    FileDownloadEngine& operator=(const FileDownloadEngine&) = delete;

    void executeDownload(const Descriptors& files, VoidCallback start, VoidCallback complete, FileCallback file,
                         FinishedCallback finished, ProgressCallback progress, ShortfallCallback shortfall);
    void addTarget(const Descriptors& files);
    void getExcessLocalStorageSize(const std::function<void(std::int64_t)>& callback);
    void dispatchNextRequestIfPossible();
    void completeFileDownload(const FileDownloader::Job& job, const std::string& stagingPath,
                              const std::string& digest);
    void completeAllDownload();
    void finalizeUpdate(bool success);
    void resume();
    void cancel(VoidCallback callback);
    bool getWorking() const { return m_working; }
    bool getPaused() const { return m_paused; }

    // The staging file of a descriptor: base + "tmp/" + name (+ ".json" for a master table).
    static std::string stagingPathFor(const DownloadFileModel& file);

private:
    void storageChecked(std::int64_t excess);

    bool m_working = false;
    bool m_paused = false;
    std::int32_t m_totalBytes = 0;
    std::int32_t m_remainingBytes = 0;
    bool m_failed = false;
    std::deque<FileDownloader::Job> m_queue;
    std::map<std::string, FileDownloader::Job> m_inFlight;
    bool m_cancelled = false;
    VoidCallback m_cancelCallback;
    std::shared_ptr<FileDownloader> m_downloader;
    VoidCallback m_startCallback;
    VoidCallback m_completeCallback;
    FileCallback m_fileCallback;
    FinishedCallback m_finishedCallback;
    ProgressCallback m_progressCallback;
    ShortfallCallback m_shortfallCallback;
    // Shared with the posted continuations, which do nothing once the engine is gone.
    std::shared_ptr<FileDownloadEngine*> m_self;
};

}  // namespace tovra
