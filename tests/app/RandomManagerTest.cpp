// The random source draws in one fixed way from raw mt19937 outputs, so seeded runs reproduce.
// Known outputs of std::mt19937 seeded with 5489: 3499211612, 581869302, 3890346734, ...
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>

#include "app/RandomManager.h"

namespace tovra {
namespace {

constexpr uint32_t kSeed = 5489;

TEST(RandomManagerTest, DrawsAreFixedFunctionsOfRawOutputs) {
    auto* random = RandomManager::getInstance();
    random->seed(kSeed);
    // 3499211612 / ((2^32 - 1) / 1000) = 814.
    EXPECT_EQ(random->getInt(0, 1000), 814);
    // 581869302 / ((2^32 - 1) / 6) = 0, shifted by a.
    EXPECT_EQ(random->getInt(10, 16), 10);
    // 3890346734 / 2^32 in single precision.
    EXPECT_FLOAT_EQ(random->getFloat(0.0f, 1.0f), 3890346734.0f / 4294967296.0f);
}

TEST(RandomManagerTest, FloatStaysBelowOneWhenTheRawOutputRoundsUpToTwoToThe32) {
    auto* random = RandomManager::getInstance();
    // The first raw output of this seed is 4294967279, which as a float is exactly 2^32.
    random->seed(14784396);
    const float u = random->getFloat(0.0f, 1.0f);
    EXPECT_LT(u, 1.0f);
    EXPECT_GT(u, 0.9999f);
}

TEST(RandomManagerTest, OutOfRangeRawOutputsAreDrawnAgain) {
    auto* random = RandomManager::getInstance();
    random->seed(kSeed);
    // Span 2^31 + 1: scaling 1, limit 2^31 + 1. The first raw output (3499211612) is above the
    // limit and discarded; the second (581869302) is used as it is.
    EXPECT_EQ(random->getInt(INT_MIN, 1), INT_MIN + 581869302);
}

TEST(RandomManagerTest, SameSeedSameSequence) {
    auto* random = RandomManager::getInstance();
    std::vector<int> first;
    random->seed(42);
    for (int i = 0; i < 50; ++i) first.push_back(random->getInt(-3, 97));
    random->seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(random->getInt(-3, 97), first[i]) << "draw " << i;
}

TEST(RandomManagerTest, RangesAndDegenerateBounds) {
    auto* random = RandomManager::getInstance();
    random->seed(7);
    std::set<int> seenOf4;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(random->getInt(0, 1), 0);
        seenOf4.insert(random->getInt(0, 4));
        const int g = random->generate();
        ASSERT_GE(g, 0);
        ASSERT_LE(g, 999);
        const int wide = random->getInt(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        const float f = random->getFloat(-1.0f, 3.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LT(f, 3.0f);
    }
    EXPECT_EQ(seenOf4, (std::set<int>{0, 1, 2, 3}));
    // An empty range returns its lower bound and does not draw.
    random->seed(kSeed);
    EXPECT_EQ(random->getInt(5, 5), 5);
    EXPECT_EQ(random->getInt(5, -2), 5);
    EXPECT_EQ(random->getInt(0, 1000), 814);
    EXPECT_EQ(random->getFloat(2.0f, 2.0f), 2.0f);
}

TEST(RandomManagerTest, ViewDrawsDoNotShiftTheRulesSequence) {
    auto* random = RandomManager::getInstance();
    random->seed(kSeed);
    random->views().seed(kSeed);
    // Both streams start from the same known outputs and advance on their own.
    EXPECT_EQ(random->views().getInt(0, 1000), 814);
    EXPECT_EQ(random->views().getInt(10, 16), 10);
    EXPECT_EQ(random->getInt(0, 1000), 814);
    for (int i = 0; i < 100; ++i) random->views().generate();
    EXPECT_EQ(random->getInt(10, 16), 10);
    EXPECT_FLOAT_EQ(random->getFloat(0.0f, 1.0f), 3890346734.0f / 4294967296.0f);
}

TEST(RandomManagerTest, FedRawOutputsGoThroughTheSameArithmeticAndDrawsAreCounted) {
    auto* random = RandomManager::getInstance();
    random->seed(kSeed);
    RandomStream& rules = random->rules();
    rules.resetDrawCount();
    // generate: raw / 4294967; getInt(0, 6): rejected at 6 x 715827882, then raw / 715827882;
    // getFloat: raw / 2^32.
    rules.feedRaw({600u * 4294967u, 4294967292u, 3u * 715827882u, 1u << 31});
    EXPECT_EQ(random->generate(), 600);
    EXPECT_EQ(random->getInt(0, 6), 3);
    EXPECT_FLOAT_EQ(random->getFloat(0.0f, 4.0f), 2.0f);
    EXPECT_EQ(rules.getDrawCount(), 3u);  // the rejected raw output is part of its draw
    // Once the fed outputs are used up the generator goes on from where the seed left it.
    EXPECT_EQ(random->getInt(0, 1000), 814);
    EXPECT_EQ(random->getInt(5, 5), 5);  // an empty range draws nothing
    EXPECT_EQ(rules.getDrawCount(), 4u);
    // seed() drops outputs not used yet.
    rules.feedRaw({0u});
    random->seed(kSeed);
    EXPECT_EQ(random->getInt(0, 1000), 814);
}

}  // namespace
}  // namespace tovra
