// Shared fixture of the store tests: a fresh temporary JSON and asset directory per test, the
// settings file inside it, and the tests' own cipher key (never a deployment key).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/Settings.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "tests/support/TempDir.h"

namespace tovra::testing {

// Test-only cipher values (hex for the openssl command line, raw for the store).
inline constexpr const char* kTestKeyHex = "000102030405060708090a0b0c0d0e0f";
inline constexpr const char* kTestIvHex = "f0e0d0c0b0a090807060504030201000";

inline std::string fromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

inline void useTestCipher() { CipherSettings::configure(fromHex(kTestKeyHex), fromHex(kTestIvHex)); }

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = tempDir_.path();
        jsonDir_ = root_ + "/json";
        assetDir_ = root_ + "/assets";
        std::filesystem::create_directories(jsonDir_);
        std::filesystem::create_directories(assetDir_);
        LocalStorageAndroid::setDirectories(assetDir_, jsonDir_);
        engine::Settings::setFilePath(root_ + "/settings.tsv");
        useTestCipher();
    }

    testsupport::TempDir tempDir_{"tovra-store"};
    std::string root_;
    std::string jsonDir_;
    std::string assetDir_;
};

}  // namespace tovra::testing
