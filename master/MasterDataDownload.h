// tovra::MasterDataDownload: the master-data download step of the start-up flow. It hands the
// master-data store's download list to a FileDownloadEngine and, for each verified file,
// installs it as its table and writes the table's version record. A table whose file fails
// its checksum is neither installed nor recorded, so the next start downloads it again.
// Main thread; one step at a time per instance, which owns its engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace tovra {

class FileDownloadEngine;
class MasterDataManager;

class MasterDataDownload {
public:
    explicit MasterDataDownload(MasterDataManager* manager);
    ~MasterDataDownload();

    // False (and nothing called) when the download list is empty. Otherwise done(success)
    // once the batch ends; progress as the engine reports it; shortfall when local storage
    // lacks room (the batch then waits: call cancel or destroy the step).
    bool start(std::function<void(float)> progress, std::function<void(bool)> done,
               std::function<void(std::int64_t)> shortfall = nullptr);
    void cancel();

private:
    MasterDataManager* m_manager;
    std::unique_ptr<FileDownloadEngine> m_engine;
};

}  // namespace tovra
