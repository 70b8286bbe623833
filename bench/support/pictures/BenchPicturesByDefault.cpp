// The PICTURES switch of a benchmark program: linked into the programs whose tovra_bench says
// PICTURES, it links the build's picture set into a temporary package root before main() runs
// and removes the root when the program ends.
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench/support/BenchPictures.h"
#include "platform/files/Files.h"

namespace bench_support {

bool installPictureSet(const std::string& packageRoot) {
    const auto result =
        platform::PictureSet::install(TOVRA_PICTURE_SET_DIR, packageRoot, platform::PictureSet::Mode::Link);
    if (!result.ok) fprintf(stderr, "the picture set could not be installed in %s: %s\n", packageRoot.c_str(),
                            result.error.c_str());
    return result.ok;
}

}  // namespace bench_support

namespace {

class DefaultPackage {
public:
    DefaultPackage() {
        std::string pattern = "/tmp/tovra-bench-pictures-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            perror("no folder for the benchmark's picture set");
            return;
        }
        root_ = pattern;
        const std::string package = root_ + "/package";
        if (bench_support::installPictureSet(package)) engine::Files::instance().setPackageRoot(package);
    }
    ~DefaultPackage() {
        if (root_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    DefaultPackage(const DefaultPackage&) = delete;
    DefaultPackage& operator=(const DefaultPackage&) = delete;

private:
    std::string root_;
};

const DefaultPackage defaultPackage;

}  // namespace
