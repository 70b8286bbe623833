// Writes from several threads against the two batch scopes and the settings reset, on real
// threads: a write that another thread's batch or reset could swallow or bring back.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/files/Settings.h"
#include "store/UserDefaultManager.h"
#include "tests/store/StoreFixture.h"

using namespace tovra::testing;
using tovra::UserDefaultManager;

namespace {

class ConcurrentWrites : public StoreFixture {};

}  // namespace

TEST_F(ConcurrentWrites, ResetNeverBringsBackWhatItDeleted) {
    auto* store = UserDefaultManager::getInstance();
    std::atomic<bool> stop{false};
    // A setter that writes all the time: each write replaces the whole file with what the
    // store holds in memory at that moment.
    std::thread setter([&] {
        for (int i = 0; !stop.load(); ++i) store->setIntegerForKey("busy", i);
    });
    for (int round = 0; round < 20; ++round) {
        const std::string key = "deleted_" + std::to_string(round);
        store->setIntegerForKey(key, round);
        store->reset();
        engine::Settings::destroyInstance();  // read the file afresh
        EXPECT_EQ(store->getIntegerForKey(key, -1), -1) << "round " << round;
    }
    stop = true;
    setter.join();
}

TEST_F(ConcurrentWrites, AnotherThreadsSetsWaitForTheSettingsBatch) {
    auto* store = UserDefaultManager::getInstance();
    std::atomic<bool> otherDone{false};
    std::thread other;
    {
        UserDefaultManager::Batch batch;
        store->setIntegerForKey("mine", 1);
        EXPECT_EQ(store->getIntegerForKey("mine", -1), 1);  // seen at once inside the batch
        EXPECT_FALSE(std::filesystem::exists(engine::Settings::filePath())) << "written only when the batch ends";
        other = std::thread([&] {
            store->setIntegerForKey("theirs", 2);
            otherDone = true;
        });
        EXPECT_FALSE(otherDone.load()) << "another thread's set cannot get in while the batch is open";
    }
    other.join();
    engine::Settings::destroyInstance();
    EXPECT_EQ(store->getIntegerForKey("mine", -1), 1);
    EXPECT_EQ(store->getIntegerForKey("theirs", -1), 2);
}
