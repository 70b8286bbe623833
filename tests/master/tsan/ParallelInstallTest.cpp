// The packaged install spreads its tables over the global queue while lookups run on other
// threads; for ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "tests/master/MasterFixture.h"

namespace {

class ParallelInstallTest : public mastertest::MasterFixture {};

TEST_F(ParallelInstallTest, LookupsDuringAnInstallSeeWholeTables)
{
    ASSERT_TRUE(tovra::SampleMasterData::write(package_ + "/master_data", 2u * 1024u * 1024u));
    std::atomic<bool> done{false};
    std::atomic<int> partial{0};
    std::thread reader([&] {
        while (!done) {
            // A table is seen either before its install (empty) or whole.
            const auto rows = manager_->loadAll(tovra::MASTER_ITEM, true);
            if (!rows.empty() && rows.size() < 10) {
                ++partial;
            }
            manager_->load(tovra::MASTER_GAME_TEXT, "txt_hp");
        }
    });
    manager_->initFromLocalJson();
    done = true;
    reader.join();
    EXPECT_EQ(partial, 0);
    EXPECT_EQ(manager_->getCurrentVersionList().size(), 85u);
    EXPECT_EQ(manager_->load(tovra::MASTER_GAME_TEXT, "txt_hp").at("text_en"), "HP");
    EXPECT_GT(manager_->loadAll(tovra::MASTER_ITEM, false).size(), 100u);
}

}  // namespace
