// A benchmark program's own sandbox: a fresh folder under /tmp holding the store's asset and
// document folders and the settings file, with a benchmark-only cipher key. Made once by the
// program's data holder (main thread) and removed when the program ends.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/files/Settings.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"

namespace bench_support {

class BenchSandbox {
public:
    // `name` tells the folders of the programs apart; the two bytes fill the key and the iv.
    BenchSandbox(const std::string& name, char keyByte, char ivByte) {
        std::string pattern = "/tmp/tovra-" + name + "-bench-XXXXXX";
        root_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(root_ + "/json");
        std::filesystem::create_directories(root_ + "/assets");
        tovra::LocalStorageAndroid::setDirectories(root_ + "/assets", root_ + "/json");
        engine::Settings::setFilePath(root_ + "/settings.tsv");
        // A benchmark-only key; deployment keys never appear in code.
        tovra::CipherSettings::configure(std::string(16, keyByte), std::string(16, ivByte));
    }
    ~BenchSandbox() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    BenchSandbox(const BenchSandbox&) = delete;
    BenchSandbox& operator=(const BenchSandbox&) = delete;

    const std::string& root() const { return root_; }

private:
    std::string root_;
};

}  // namespace bench_support
