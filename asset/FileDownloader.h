// tovra::FileDownloader: the transfer loop of one download batch over libcurl's multi
// interface. At most three transfers run at once; each response body goes straight into its
// target file. Once a body has arrived whole and its file is closed, the file's MD5 is computed
// on another global-queue worker, so hashing never slows the transfers (the loop thread only
// moves bytes) and the digest is that of what was written. A transport failure is retried at
// once, up to four attempts in all; transfers slower than 2730 bytes/s for 20 s fail. The
// server's certificate and host name are verified (roots from ServerSettings' CA file, else the
// system bundle), redirects are not followed and only http and https are spoken.
//
// A transfer that is given up (fourth failed attempt), or whose answer is not a 2xx status,
// has its file removed and is reported with an empty digest, so the receiver can never take
// an error page or a partial body for the file. Cancelled transfers' partial files are removed
// too, and so is a file that cannot be read back for its digest.
//
// Threads: addTarget before start; start runs the whole batch on the calling thread (a global
// queue worker) and hands every report to the main thread: fileDone once per job that ended,
// as soon as its digest is known, then finished once, after every file's report (start waits
// for the digests still being computed). cancel may come from any thread. The job list, the
// next-job position and the cancelled flag sit behind one mutex.
//
// The reports wait in a mailbox of the batch (our addition; its own mutex, taken by the loop
// thread and the hashing workers to add and by the main thread to take). One main-queue task
// delivers at most kReportsPerTask of them and, when more wait, posts the next task, which the
// main queue runs in the following frame: however many transfers end between two frames, a
// frame carries a bounded share of their completions, and none is dropped or reordered. A
// crash loses the reports not yet delivered: their files stay in the staging folder, are never
// installed, and the next start fetches them again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "asset/DownloadFileModel.h"

typedef void CURLM;
typedef void CURL;

namespace tovra {

class FileDownloader {
public:
    static constexpr int kMaxInFlight = 3;
    static constexpr int kMaxAttempts = 4;
    static constexpr long kLowSpeedBytes = 2730;
    static constexpr long kLowSpeedSeconds = 20;
    static constexpr size_t kReportsPerTask = 16;

    struct Job {
        std::string name;
        std::string url;
        std::string filePath;
        std::string hash;
        bool hashCheckable = false;
        DLFileType type = DLFileType::ASSET;
        std::int32_t size = 0;
        std::FILE* file = nullptr;
        std::int32_t retryCount = 0;
    };

    // name, file path and the MD5 of what was written ("" when the transfer failed).
    using FileDone = std::function<void(std::string name, std::string filePath, std::string digest)>;
    using Finished = std::function<void(bool ok)>;

    FileDownloader();
    ~FileDownloader();
    FileDownloader(const FileDownloader&) = delete;
    FileDownloader& operator=(const FileDownloader&) = delete;

    void addTarget(Job job);
    void start(FileDone fileDone, Finished finished);
    void cancel();
    // Most transfers that ran at once during the last batch (for tests and benchmarks).
    int peakInFlight() const;

private:
public:
    struct Transfer;
    struct Mailbox;

private:
    // All under m_mutex.
    void pushNext();
    bool pushJob(size_t index);
    void retryOrGiveUp(size_t index);
    void report(size_t index, std::string digest);
    // A body that arrived whole: its digest is computed from the closed file on another
    // global-queue worker, which then reports it.
    void reportDigest(size_t index);
    // Adds a report to the mailbox, posting the delivering task when none is pending; `hashed`
    // when it ends one of the digests being computed.
    static void post(const std::shared_ptr<Mailbox>& box, std::string name, std::string path, std::string digest,
                     bool last, bool ok, bool hashed = false);
    // Main thread: delivers the next reports of the mailbox.
    static void deliver(const std::shared_ptr<Mailbox>& box);
    void cleanup();
    // Loop thread; takes the mutex.
    void complete(CURL* easy, int result);

    std::vector<Job> m_jobs;
    size_t m_next = 0;
    bool m_started = false;
    bool m_cancelled = false;
    mutable std::mutex m_mutex;
    CURLM* m_multi = nullptr;
    int m_inFlight = 0;
    int m_peak = 0;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
    std::shared_ptr<Mailbox> m_mailbox;
};

}  // namespace tovra
