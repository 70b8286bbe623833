// Stored callbacks without a JVM: an answer is dropped unread while nothing is stored, and
// otherwise reaches the callback stored when the main queue runs it.
#include <gtest/gtest.h>

#include <jni.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bridge/CallbackSlot.h"
#include "platform/dispatch/Dispatch.h"

extern "C" JNIEXPORT void JNICALL Java_net_dravo_tarnix_moderation_jnibind_FilterListener_nativeOnCompleted(JNIEnv*, jobject,
                                                                                                          jint);

namespace {

using tarnix::CallbackSlot;

TEST(CallbackSlotTest, AnAnswerWithoutAStoredCallbackIsDroppedUnread) {
    CallbackSlot<int> slot;
    bool read = false;
    slot.answer([&] {
        read = true;
        return std::tuple<int>(1);
    });
    slot.store(nullptr);  // an empty function counts as nothing stored
    slot.answer([&] {
        read = true;
        return std::tuple<int>(2);
    });
    EXPECT_FALSE(read);
    EXPECT_EQ(dispatch::testing::mainPending(), 0u);

    // The same for a real export, before any request of its kind.
    Java_net_dravo_tarnix_moderation_jnibind_FilterListener_nativeOnCompleted(nullptr, nullptr, 2);
    EXPECT_EQ(dispatch::testing::mainPending(), 0u);
}

TEST(CallbackSlotTest, TheCallbackStoredWhenTheTaskRunsGetsTheValues) {
    CallbackSlot<int, const std::string&> slot;
    std::vector<std::string> seen;
    slot.store([&](int code, const std::string& m) { seen.push_back("old " + std::to_string(code) + m); });
    std::thread([&] { slot.answer([] { return std::tuple<int, std::string>(7, "x"); }); }).join();
    EXPECT_TRUE(seen.empty()) << "never called on the answering thread";
    slot.store([&](int code, const std::string& m) { seen.push_back("new " + std::to_string(code) + m); });
    dispatch::testing::drainMain();
    EXPECT_EQ(seen, std::vector<std::string>{"new 7x"});

    slot.answer([] { return std::tuple<int, std::string>(8, "y"); });
    slot.answer([] { return std::tuple<int, std::string>(9, "z"); });
    dispatch::testing::drainMain();
    EXPECT_EQ(seen, (std::vector<std::string>{"new 7x", "new 8y", "new 9z"}));
}

TEST(CallbackSlotTest, AConversionThatThrowsDropsTheAnswer) {
    CallbackSlot<int> slot;
    int calls = 0;
    slot.store([&](int) { ++calls; });
    slot.answer([]() -> std::tuple<int> { throw std::runtime_error("out of memory"); });
    dispatch::testing::drainMain();
    EXPECT_EQ(calls, 0);
}

}  // namespace
