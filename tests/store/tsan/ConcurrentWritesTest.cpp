// Writes from several threads against the two batch scopes and the settings reset, on real
// threads: a write that another thread's batch or reset could swallow or bring back.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <filesystem>
#include <thread>

#include "platform/files/Settings.h"
#include "store/BatchGate.h"
#include "store/DataStore.h"
#include "store/DatabaseDAOCreator.h"
#include "store/SharedJson.h"
#include "store/UserDefaultManager.h"
#include "tests/store/StoreFixture.h"

using namespace tovra::testing;
using tovra::UserDefaultManager;

namespace {

class ConcurrentWrites : public StoreFixture {
protected:
    void TearDown() override { tovra::BatchGate::setWaitObserver(nullptr); }
};

// Signals once a thread waits at the document store's batch gate.
class WaitSignal {
public:
    WaitSignal() {
        tovra::BatchGate::setWaitObserver([this] {
            std::lock_guard<std::mutex> lock(mutex_);
            waiting_ = true;
            cv_.notify_all();
        });
    }
    // Until another thread waits at the gate or `done` is set.
    void awaitWaitingOr(const std::atomic<bool>& done) {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait(lock, [&] { return waiting_ || done.load(); });
    }
    void wake() {
        std::lock_guard<std::mutex> lock(mutex_);
        cv_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool waiting_ = false;
};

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

TEST_F(ConcurrentWrites, AnotherThreadsWriteWaitsForTheStoreBatchAndNeverJoinsIt) {
    tovra::DataStore store;
    store.registerCreator("user_items", std::make_shared<tovra::DatabaseDAOCreator>("user_items"));
    store.init(524288, false);
    WaitSignal signal;
    std::atomic<bool> otherDone{false};
    bool otherAnswer = false;
    std::thread other;
    {
        tovra::DataStore::Batch batch(store, "user_items");
        ASSERT_TRUE(store.insert("user_items", "mine", tovra::adoptJson(json_pack("{s:i}", "n", 1))));
        other = std::thread([&] {
            otherAnswer = store.insert("user_items", "theirs", tovra::adoptJson(json_pack("{s:i}", "n", 2)));
            otherDone = true;
            signal.wake();
        });
        signal.awaitWaitingOr(otherDone);
        EXPECT_FALSE(otherDone.load()) << "another thread's write answered while the batch was open";
        // The owner still reads and writes the type freely.
        EXPECT_TRUE(store.findByIdentifier("user_items", "mine"));
        EXPECT_TRUE(batch.commit());
    }
    other.join();
    EXPECT_TRUE(otherAnswer);
    const auto all = tovra::DatabaseDAOCreator("user_items").getDAOInstance()->findAll();
    EXPECT_TRUE(json_object_get(all.get(), "mine"));
    EXPECT_TRUE(json_object_get(all.get(), "theirs"));
}
