// The placeholder picture set of this build (platform/pictures) in a test's package, where the
// asset lookup finds packaged pictures ("preload/files/..."), so buttons and frames take the
// sizes of real pictures. Opt-in: a fixture holds a PackagedPictures member, or a test that
// starts a platform::testing::Host sets options.pictureSet = pictureSetDir() and
// options.pictureLinks = true.
//
// PackagedPictures links the set into the package root in force (a fresh temporary one when none
// is set) and restores the previous root when it ends. The set's files are hard-linked, not
// copied: a test must not write into them (a file the test writes elsewhere in the package is
// its own).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/files/Files.h"
#include "platform/files/PictureSet.h"
#include "tests/support/TempDir.h"

namespace testsupport {

// The folder tovra_pictures wrote for this build.
inline std::string pictureSetDir() { return TOVRA_PICTURE_SET_DIR; }

// Links the set into `packageRoot`; a failure fails the running test.
inline bool installPictures(const std::string& packageRoot) {
    const auto result = platform::PictureSet::install(pictureSetDir(), packageRoot, platform::PictureSet::Mode::Link);
    EXPECT_TRUE(result.ok) << result.error;
    return result.ok;
}

class PackagedPictures {
public:
    PackagedPictures() : previous_(engine::Files::instance().packageRoot()) {
        std::string root = previous_;
        if (root.empty()) {
            dir_ = std::make_unique<TempDir>("tovra-pictures");
            root = dir_->path() + "/package";
            engine::Files::instance().setPackageRoot(root);
        }
        installPictures(root);
    }
    ~PackagedPictures() {
        if (dir_) engine::Files::instance().setPackageRoot(previous_);
    }
    PackagedPictures(const PackagedPictures&) = delete;
    PackagedPictures& operator=(const PackagedPictures&) = delete;

    std::string packageRoot() const { return engine::Files::instance().packageRoot(); }

private:
    std::string previous_;
    std::unique_ptr<TempDir> dir_;
};

}  // namespace testsupport
