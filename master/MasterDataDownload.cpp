#include "master/MasterDataDownload.h"

#include "asset/FileDownloadEngine.h"
#include "master/MasterDataManager.h"
#include "platform/dispatch/Dispatch.h"

namespace tovra {

MasterDataDownload::MasterDataDownload(MasterDataManager* manager) : m_manager(manager) {}

MasterDataDownload::~MasterDataDownload() = default;

bool MasterDataDownload::start(std::function<void(float)> progress, std::function<void(bool)> done,
                               std::function<void(std::int64_t)> shortfall)
{
    const auto files = m_manager->getDownloadList();
    if (files.empty()) return false;
    m_engine = std::make_unique<FileDownloadEngine>();
    m_engine->executeDownload(
        files, nullptr, nullptr,
        [this](const std::string& stagingPath, const std::string& name) {
            m_manager->installJsonDataFromTemporaryFile(name, stagingPath);
            m_manager->updateVersionNumberFromDownloadList(name);
        },
        [this, done = std::move(done)](bool success, const std::string&) {
            // The engine is let go on a later turn: this call comes from inside it.
            std::shared_ptr<FileDownloadEngine> finished(m_engine.release());
            dispatch::main().async([finished] {});
            if (done) done(success);
        },
        std::move(progress), std::move(shortfall));
    return true;
}

void MasterDataDownload::cancel()
{
    if (m_engine) m_engine->cancel(nullptr);
}

}  // namespace tovra
