/*
 * Drives a batch of HTTP transfers from one blocking loop on a worker thread and carries the
 * results to the main thread. pushNext() keeps the slots filled, complete() settles each ended
 * transfer as a digest to compute, a retry or a failure, and start() loops until no job is left or
 * the batch is cancelled. m_mutex guards the job state, while results travel through a shared
 * Mailbox with its own mutex, so neither hashing workers nor delivering tasks need the downloader
 * itself.
 */
#include "asset/FileDownloader.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>

#include "Classes/Util/StringUtil.h"
#include "asset/AssetFileUtils.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/BlockingWork.h"
#include "platform/dispatch/Dispatch.h"
#include "store/LocalStorage.h"

namespace tovra {

// Ties one curl handle to the file it writes. The handle must have left the multi handle before
// this is destroyed, and whoever closes the file early sets it to null so that it is not closed
// twice.
struct FileDownloader::Transfer {
    size_t job = 0;
    CURL* easy = nullptr;
    std::FILE* file = nullptr;
    bool writeFailed = false;

    ~Transfer()
    {
        if (easy) curl_easy_cleanup(easy);
        if (file) std::fclose(file);
    }
};

struct FileDownloader::Mailbox {
    struct Report {
        std::string name;
        std::string path;
        std::string digest;
        bool last = false;  // the batch's finished report
        bool ok = false;
    };
    std::mutex mutex;
    std::deque<Report> reports;
    // Stays true from the first post until deliver() finds the mailbox empty, so at most one
    // delivering task exists.
    bool taskPosted = false;
    // Finished bodies whose digest is still being computed; the batch's end waits for them.
    int hashing = 0;
    std::condition_variable hashed;
    FileDone fileDone;
    Finished finished;
};

namespace {

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<FileDownloader::Transfer*>(user);
    const size_t bytes = size * count;
    if (std::fwrite(data, 1, bytes, transfer->file) != bytes) {
        transfer->writeFailed = true;
        // A count short of what curl offered makes it abort the transfer, which complete() then
        // sees as a failed one.
        return 0;
    }
    return bytes;
}

// MD5 of the closed file as written; "" when it cannot be read back.
std::string fileDigest(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "";
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) == 1;
    unsigned char buffer[64 * 1024];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = EVP_DigestUpdate(ctx, buffer, static_cast<size_t>(n)) == 1;
    }
    ::close(fd);
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    ok = ok && EVP_DigestFinal_ex(ctx, md, &length) == 1;
    EVP_MD_CTX_free(ctx);
    return ok ? StringUtil::toHex(md, length) : "";
}

}  // namespace

FileDownloader::FileDownloader() = default;

FileDownloader::~FileDownloader()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    cleanup();
}

void FileDownloader::addTarget(Job job)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_started) return;
    m_jobs.push_back(std::move(job));
}

int FileDownloader::peakInFlight() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_peak;
}

void FileDownloader::cancel()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cancelled = true;
    // Nothing further starts, and the wakeup cuts short the loop's poll. The mutex keeps cleanup()
    // from freeing m_multi meanwhile; the loop thread removes the partial files.
    m_next = m_jobs.size();
    if (m_multi) curl_multi_wakeup(m_multi);
}

void FileDownloader::pushNext()
{
    while (!m_cancelled && m_inFlight < kMaxInFlight && m_next < m_jobs.size()) {
        const size_t index = m_next++;
        // The slot is taken before the attempt and kept through retries; retryOrGiveUp() gives it
        // back when the job is given up. Of five jobs 0 to 4, the first call starts 0, 1 and 2 and
        // leaves m_next at 3.
        ++m_inFlight;
        m_peak = std::max(m_peak, m_inFlight);
        if (!pushJob(index)) retryOrGiveUp(index);
    }
}

bool FileDownloader::pushJob(size_t index)
{
    Job& job = m_jobs[index];
    const size_t slash = job.filePath.find_last_of('/');
    if (slash != std::string::npos && slash > 0) AssetFileUtils::createDirectory(job.filePath.substr(0, slash));

    auto transfer = std::make_unique<Transfer>();
    transfer->job = index;
    // Opening for writing empties the file, so a retry never appends to an earlier attempt's
    // bytes.
    transfer->file = std::fopen(job.filePath.c_str(), "wb");
    if (!transfer->file) return false;
    LocalStorage::getInstance()->disableBackup(job.filePath);
    transfer->easy = curl_easy_init();
    if (!transfer->easy) {
        ::unlink(job.filePath.c_str());
        return false;
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytes);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    const std::string caFile = ServerSettings::getCaFile();
    if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) {
        ::unlink(job.filePath.c_str());
        return false;
    }
    // curl now holds the transfer's address; moving the unique_ptr leaves the object where it is.
    m_transfers.push_back(std::move(transfer));
    return true;
}

void FileDownloader::retryOrGiveUp(size_t index)
{
    Job& job = m_jobs[index];
    // A failed pushJob() uses up an attempt too. From retryCount 0, failures raise it to 1, 2 and
    // 3 and try again; the fourth makes it 4 and ends the job.
    while (++job.retryCount < kMaxAttempts) {
        if (pushJob(index)) return;
    }
    ::unlink(job.filePath.c_str());
    report(index, "");
    --m_inFlight;
}

void FileDownloader::report(size_t index, std::string digest)
{
    const Job& job = m_jobs[index];
    if (m_mailbox) post(m_mailbox, job.name, job.filePath, std::move(digest), false, false);
}

void FileDownloader::reportDigest(size_t index)
{
    if (!m_mailbox) return;
    const Job& job = m_jobs[index];
    // The worker gets the mailbox and copies of the strings, because cleanup() may clear m_jobs
    // while it is still hashing.
    std::shared_ptr<Mailbox> box = m_mailbox;
    {
        std::lock_guard<std::mutex> lock(box->mutex);
        // Counted before the worker is queued, so start() cannot see zero in between and send the
        // batch's end too early.
        ++box->hashing;
    }
    // Hashing on the loop thread would slow every transfer of the batch; on another worker it
    // overlaps with the next ones. The file is closed: what is read is what was written.
    dispatch::global().async([box, name = job.name, path = job.filePath] {
        std::string digest = fileDigest(path);
        if (digest.empty()) ::unlink(path.c_str());
        post(box, name, path, std::move(digest), false, false, true);
    });
}

void FileDownloader::post(const std::shared_ptr<Mailbox>& box, std::string name, std::string path,
                          std::string digest, bool last, bool ok, bool hashed)
{
    bool postTask = false;
    {
        std::lock_guard<std::mutex> lock(box->mutex);
        // The report goes in under the same lock that lowers the count: once start() sees zero,
        // every file's report is already ahead of the end.
        box->reports.push_back({std::move(name), std::move(path), std::move(digest), last, ok});
        if (hashed) --box->hashing;
        postTask = !box->taskPosted;
        box->taskPosted = true;
    }
    // Outside the lock, so the main thread never waits for this thread to take it. While
    // taskPosted is set no other delivering task is queued, and the one posted here delivers
    // whatever the mailbox then holds.
    if (hashed) box->hashed.notify_all();
    if (postTask) dispatch::main().async([box] { deliver(box); });
}

void FileDownloader::deliver(const std::shared_ptr<Mailbox>& box)
{
    std::vector<Mailbox::Report> taken;
    {
        std::lock_guard<std::mutex> lock(box->mutex);
        // Forty waiting reports go out as 16, 16 and 8. The callbacks run after the lock is
        // released, so workers can go on posting.
        while (!box->reports.empty() && taken.size() < kReportsPerTask) {
            taken.push_back(std::move(box->reports.front()));
            box->reports.pop_front();
        }
    }
    for (const auto& report : taken) {
        if (report.last) {
            if (box->finished) box->finished(report.ok);
        } else if (box->fileDone) {
            box->fileDone(report.name, report.path, report.digest);
        }
    }
    // Reports added during the callbacks posted no task of their own, as taskPosted was still set;
    // this second look picks them up.
    std::lock_guard<std::mutex> lock(box->mutex);
    if (box->reports.empty()) {
        box->taskPosted = false;
    } else {
        // The rest waits for the next frame's main-queue run.
        dispatch::main().async([box] { deliver(box); });
    }
}

void FileDownloader::complete(CURL* easy, int result)
{
    Transfer* raw = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    curl_multi_remove_handle(m_multi, easy);

    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find_if(m_transfers.begin(), m_transfers.end(), [&](const auto& t) { return t.get() == raw; });
    if (it == m_transfers.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(*it);
    m_transfers.erase(it);
    // Closing flushes the last buffered bytes, so a full disk may show only here. It also comes
    // before a retry opens the same path again.
    const bool closed = std::fclose(transfer->file) == 0;
    transfer->file = nullptr;
    const size_t index = transfer->job;
    Job& job = m_jobs[index];

    if (result == CURLE_OK && closed && !transfer->writeFailed) {
        // The server has answered, so a status such as 404 or 302 is final for the job and is not
        // retried.
        if (code >= 200 && code < 300) {
            reportDigest(index);
        } else {
            // An error page or a redirect is not the file: never leave it where the file goes.
            ::unlink(job.filePath.c_str());
            report(index, "");
        }
        --m_inFlight;
        pushNext();
    } else if (m_cancelled) {
        ::unlink(job.filePath.c_str());
        // No report for this job: the batch's end follows and carries the cancellation.
        --m_inFlight;
    } else {
        retryOrGiveUp(index);
        pushNext();
    }
}

void FileDownloader::start(FileDone fileDone, Finished finished)
{
    // The loop below waits on its sockets for as long as the transfers take: lend this worker
    // out so the other global-queue work (and other downloads) keeps running.
    dispatch::ScopedBlockingWork blocking;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_started) return;
        m_started = true;
        m_mailbox = std::make_shared<Mailbox>();
        m_mailbox->fileDone = std::move(fileDone);
        m_mailbox->finished = std::move(finished);
        m_multi = curl_multi_init();
        curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, static_cast<long>(kMaxInFlight));
        // m_cancelled is left as it is: a cancel() made before start() still holds, so pushNext()
        // starts nothing and the loop ends in its first round.
        m_next = 0;
        m_peak = 0;
        pushNext();
    }
    bool ok = true;
    for (;;) {
        // This count does not decide the end, since complete() may add transfers after it was
        // taken; m_inFlight and m_next do.
        int running = 0;
        if (curl_multi_perform(m_multi, &running) != CURLM_OK) {
            ok = false;
            break;
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg == CURLMSG_DONE) complete(message->easy_handle, message->data.result);
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_cancelled) {
                ok = false;
                break;
            }
            if (m_inFlight == 0 && m_next >= m_jobs.size()) break;
        }
        // Waits for socket activity, at most 10 ms; cancel() wakes it.
        if (curl_multi_poll(m_multi, nullptr, 0, 10, nullptr) != CURLM_OK) {
            ok = false;
            break;
        }
    }
    std::shared_ptr<Mailbox> box;
    bool cancelled;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Read before cleanup(), which resets the flag and lets go of the mailbox.
        cancelled = m_cancelled;
        box = m_mailbox;
        cleanup();
    }
    {
        // The end comes after the last file's report.
        std::unique_lock<std::mutex> lock(box->mutex);
        box->hashed.wait(lock, [&] { return box->hashing == 0; });
    }
    // ok says that the loop ran to its end uncancelled; a job that failed shows in its own empty
    // digest.
    post(box, "", "", "", true, ok && !cancelled);
}

// Needs m_mutex held. m_transfers holds just the unfinished ones, so fetched files awaiting a
// digest stay on disk. Handles leave the multi handle before either is freed, and m_jobs is
// cleared after the loop because the paths to unlink come from it.
void FileDownloader::cleanup()
{
    for (auto& transfer : m_transfers) {
        if (m_multi) curl_multi_remove_handle(m_multi, transfer->easy);
        if (transfer->file) {
            std::fclose(transfer->file);
            transfer->file = nullptr;
        }
        ::unlink(m_jobs[transfer->job].filePath.c_str());
    }
    m_transfers.clear();
    if (m_multi) curl_multi_cleanup(m_multi);
    m_multi = nullptr;
    m_jobs.clear();
    m_next = 0;
    m_inFlight = 0;
    m_started = false;
    m_cancelled = false;
    m_mailbox = nullptr;
}

}  // namespace tovra
