// The moderation instance: made once even when two threads ask first (the main thread and a
// game-server request's signing), and made afresh after dispose().
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "bridge/KeywordFilter.h"

namespace {

TEST(KeywordFilterInstanceTest, ThreadsAskingAtOnceGetOneInstance) {
    tarnix::KeywordFilter::dispose();
    tarnix::KeywordFilter::dispose();  // nothing to delete
    std::vector<tarnix::KeywordFilter*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = tarnix::KeywordFilter::getInstance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(std::set<tarnix::KeywordFilter*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(tarnix::KeywordFilter::getInstance(), seen[0]);
    tarnix::KeywordFilter::dispose();
    EXPECT_NE(tarnix::KeywordFilter::getInstance(), nullptr);
    tarnix::KeywordFilter::dispose();
}

}  // namespace
