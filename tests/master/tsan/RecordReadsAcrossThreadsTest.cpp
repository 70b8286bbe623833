// Records read from several threads at once: a bad row is still logged once, and the tower
// configuration reads its story answers while they are being replaced; for ThreadSanitizer.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "master/MasterRowReader.h"
#include "master/MasterTicketModel.h"
#include "master/MasterTowerConfigModel.h"
#include "platform/base/LogRecorder.h"
#include "tests/master/MasterFixture.h"

namespace {

TEST(RecordReadsAcrossThreadsTest, ABadRowIsLoggedOnceAcrossThreads)
{
    mastertest::installShared("ticket", R"({"3": {"id": 3, "hold_limit": "many"}})");
    mastertest::installShared("tower_config", R"({"1": {"id": 1, "tower_type": 3, "start_turn": 7}})");
    tovra::MasterRowReader::resetLogged();
    platform::testing::LogRecorder log;
    log.setEcho(false);
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([] {
            for (int i = 0; i < 200; ++i) {
                EXPECT_EQ(tovra::MasterTicketModel::create(3)->getHoldLimit(), 0);
                EXPECT_EQ(tovra::MasterTowerConfigModel::get(1, 3, 0)->getStartTurn(), 7);
            }
        });
    }
    for (int i = 0; i < 50; ++i) {
        tovra::MasterTowerConfigModel::setScenarioSource({[i](tovra::TowerType) { return i; }, {}});
    }
    for (auto& reader : readers) {
        reader.join();
    }
    tovra::MasterTowerConfigModel::setScenarioSource({});
    EXPECT_EQ(log.count(), 1u);
}

}  // namespace
