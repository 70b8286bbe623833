// A process killed in the middle of writing leaves every committed record readable: the child
// writes and reports each completed write through a pipe, the parent kills it mid-stream and
// then reads everything back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "platform/files/Settings.h"
#include "store/BatchGate.h"
#include "store/DatabaseDAOCreator.h"
#include "store/LocalStorage.h"
#include "store/SharedJson.h"
#include "store/UserDefaultManager.h"
#include "tests/store/StoreFixture.h"

using namespace tovra::testing;

namespace {

constexpr int kReportsBeforeKill = 40;

class CrashSafety : public StoreFixture {
protected:
    // Runs `writeOne(i)` for i = 0, 1, ... in a child, reporting each finished write; kills the
    // child after kReportsBeforeKill reports. Returns the number of writes known to be done.
    template <class F>
    int runAndKill(F writeOne) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            for (int i = 0;; ++i) {
                writeOne(i);
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        close(fds[1]);
        int done = 0;
        int value = 0;
        while (done < kReportsBeforeKill && read(fds[0], &value, sizeof value) == sizeof value) done = value + 1;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(fds[0], &value, sizeof value) == sizeof value) done = value + 1;  // reports in flight
        close(fds[0]);
        return done;
    }
};

}  // namespace

TEST_F(CrashSafety, RecordTableKeepsEveryCommittedRow) {
    const int done = runAndKill([](int i) {
        tovra::DatabaseDAOCreator creator("user_items");
        auto dao = creator.getDAOInstance();
        const std::string id = std::to_string(i);
        dao->insert(id, tovra::adoptJson(json_pack("{s:i,s:s}", "id", i, "pad", std::string(300, 'p').c_str())));
        dao->insertObjectAsRow(tovra::adoptJson(json_pack("{s:{s:i},s:{s:i}}", ("a" + id).c_str(), "n", i,
                                                         ("b" + id).c_str(), "n", i)));
    });
    ASSERT_GE(done, kReportsBeforeKill);
    tovra::DatabaseDAOCreator creator("user_items");
    auto all = creator.getDAOInstance()->findAll();
    ASSERT_TRUE(all) << "the database must still open and read";
    for (int i = 0; i < done; ++i) {
        const std::string id = std::to_string(i);
        EXPECT_TRUE(json_object_get(all.get(), id.c_str())) << id;
        EXPECT_TRUE(json_object_get(all.get(), ("a" + id).c_str())) << id;
        // A transaction is all or nothing: "b" exists whenever "a" does.
        EXPECT_TRUE(json_object_get(all.get(), ("b" + id).c_str())) << id;
    }
    const char* key;
    json_t* value;
    json_object_foreach(all.get(), key, value) {
        if (key[0] == 'a') {
            EXPECT_TRUE(json_object_get(all.get(), ("b" + std::string(key + 1)).c_str())) << key;
        }
    }
}

TEST_F(CrashSafety, AnUnfinishedBatchLeavesTheCommittedOnesWhole) {
    const int done = runAndKill([](int i) {
        tovra::DatabaseDAOCreator creator("user_items");
        auto dao = creator.getDAOInstance();
        dao->beginBatch();
        for (int k = 0; k < 10; ++k) {
            dao->insert(std::to_string(i) + "_" + std::to_string(k), tovra::adoptJson(json_pack("{s:i}", "k", k)));
        }
        dao->endBatch();
    });
    ASSERT_GE(done, kReportsBeforeKill);
    tovra::DatabaseDAOCreator creator("user_items");
    auto all = creator.getDAOInstance()->findAll();
    ASSERT_TRUE(all);
    // Whole batches only: every reported one, and at most one more that committed unreported.
    EXPECT_EQ(json_object_size(all.get()) % 10, 0u);
    EXPECT_GE(json_object_size(all.get()), static_cast<size_t>(done) * 10);
    EXPECT_LE(json_object_size(all.get()), static_cast<size_t>(done + 1) * 10);
}

TEST_F(CrashSafety, AnotherThreadsWriteDuringABatchIsNotLostWithIt) {
    // The child opens a batch and lets a second thread write to the same table, reporting each
    // write that answered true; it reports -1 once that thread has to wait. It is killed before
    // the batch's owner commits.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        tovra::BatchGate::setWaitObserver([fd = fds[1]] {
            const int waiting = -1;
            if (write(fd, &waiting, sizeof waiting) != sizeof waiting) _exit(1);
        });
        tovra::DatabaseDAOCreator creator("user_items");
        auto dao = creator.getDAOInstance();
        dao->beginBatch();
        dao->insert("owner", tovra::adoptJson(json_pack("{s:i}", "n", 0)));
        std::thread other([&dao, fd = fds[1]] {
            for (int i = 0;; ++i) {
                if (dao->insert("other_" + std::to_string(i), tovra::adoptJson(json_pack("{s:i}", "n", i))) &&
                    write(fd, &i, sizeof i) != sizeof i) {
                    _exit(1);
                }
            }
        });
        for (;;) pause();
    }
    close(fds[1]);
    std::vector<int> answeredTrue;
    int value = 0;
    bool waited = false;
    while (!waited && answeredTrue.size() < 5 && read(fds[0], &value, sizeof value) == sizeof value) {
        if (value < 0) {
            waited = true;
        } else {
            answeredTrue.push_back(value);
        }
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(fds[0], &value, sizeof value) == sizeof value) {
        if (value >= 0) answeredTrue.push_back(value);
    }
    close(fds[0]);
    EXPECT_TRUE(waited) << "the second thread's writes answered while the batch was open";
    tovra::DatabaseDAOCreator creator("user_items");
    auto all = creator.getDAOInstance()->findAll();
    ASSERT_TRUE(all);
    for (int i : answeredTrue) EXPECT_TRUE(json_object_get(all.get(), ("other_" + std::to_string(i)).c_str())) << i;
    EXPECT_FALSE(json_object_get(all.get(), "owner")) << "the uncommitted batch is gone";
}

TEST_F(CrashSafety, SettingsAndJsonFilesAreReplacedWhole) {
    const std::string path = jsonDir_ + "/state.json";
    const int done = runAndKill([&](int i) {
        tovra::UserDefaultManager::getInstance()->setIntegerForKey("key_turn_" + std::to_string(i), i);
        auto doc = tovra::adoptJson(json_pack("{s:i,s:s}", "i", i, "pad", std::string(4000, 'q').c_str()));
        tovra::LocalStorage::writeJsonToPath(doc.get(), path);
    });
    ASSERT_GE(done, kReportsBeforeKill);
    engine::Settings::destroyInstance();
    auto* store = tovra::UserDefaultManager::getInstance();
    for (int i = 0; i < done; ++i) EXPECT_EQ(store->getIntegerForKey("key_turn_" + std::to_string(i), -1), i) << i;
    auto doc = tovra::adoptJson(tovra::LocalStorage::newJsonFromPath(path));
    ASSERT_TRUE(doc) << "the last document must be whole";
    EXPECT_GE(json_integer_value(json_object_get(doc.get(), "i")), done - 1);
}

TEST_F(CrashSafety, ASettingsBatchCutShortLeavesTheFileAsBefore) {
    auto* store = tovra::UserDefaultManager::getInstance();
    store->setIntegerForKey("before", 7);
    const int done = runAndKill([store](int i) {
        // Opened by the first write and never ended: the child is killed inside it.
        static auto* batch = new tovra::UserDefaultManager::Batch();
        (void)batch;
        store->setIntegerForKey("in_batch_" + std::to_string(i), i);
    });
    ASSERT_GE(done, kReportsBeforeKill);
    engine::Settings::destroyInstance();
    EXPECT_EQ(store->getIntegerForKey("before", -1), 7);
    for (int i = 0; i < done; ++i) EXPECT_EQ(store->getIntegerForKey("in_batch_" + std::to_string(i), -1), -1) << i;
}
