/*
 * Pins the thirteen tunables by key and checks that the keys just outside the table, 13 and -1,
 * read as 0.
 */
#include <gtest/gtest.h>

#include "app/Config.h"

namespace tovra {
namespace {

TEST(ConfigTest, TunablesTableAndKeysOutsideIt) {
    const int expected[] = {3, 2, 1, 2, 4, 6, 2, 5, 5, 3, 3, 2, 1};
    for (int key = 0; key < 13; ++key) {
        EXPECT_EQ(Config::getInt(Config::ConfigKey(key)), expected[key]) << "key " << key;
    }
    EXPECT_EQ(Config::getInt(Config::ConfigKey(13)), 0);
    EXPECT_EQ(Config::getInt(Config::ConfigKey(-1)), 0);
}

}  // namespace
}  // namespace tovra
