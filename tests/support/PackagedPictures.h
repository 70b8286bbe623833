// The placeholder picture set of this build (platform/pictures) in a test's package, where the
// asset lookup finds packaged pictures ("preload/files/..."), so buttons and frames take the
// sizes of real pictures. A program with the PICTURES switch (tests/support/PicturesByDefault.h)
// has it for every test; elsewhere a fixture holds a PackagedPictures member, or a test that
// starts a platform::testing::Host sets options.pictureSet = pictureSetDir() and
// options.pictureLinks = true. WithoutPictures takes the set away for a test about a missing
// picture.
//
// PackagedPictures links the set into the package root in force (a fresh temporary one when none
// is set) and restores the previous root when it ends. The set's files are hard-linked, not
// copied: a test must not write into them (a file the test writes elsewhere in the package is
// its own).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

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

// For its lifetime the package root in force holds no packaged files (the picture set and the
// fonts beside it): its "preload/files" folder is moved aside and put back at the end. For a
// test about a missing picture in a program that has the set by default.
class WithoutPictures {
public:
    WithoutPictures() {
        const std::string root = engine::Files::instance().packageRoot();
        if (root.empty()) return;
        folder_ = std::filesystem::path(root) / platform::PictureSet::kPackagedFolder;
        aside_ = std::filesystem::path(root) / "preload/files-set-aside";
        std::error_code ec;
        if (!std::filesystem::exists(folder_, ec)) return;
        std::filesystem::rename(folder_, aside_, ec);
        EXPECT_FALSE(ec) << "cannot set the pictures aside: " << ec.message();
        moved_ = !ec;
    }
    ~WithoutPictures() {
        if (!moved_) return;
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);  // whatever the test wrote there meanwhile
        std::filesystem::rename(aside_, folder_, ec);
        EXPECT_FALSE(ec) << "cannot put the pictures back: " << ec.message();
    }
    WithoutPictures(const WithoutPictures&) = delete;
    WithoutPictures& operator=(const WithoutPictures&) = delete;

private:
    std::filesystem::path folder_;
    std::filesystem::path aside_;
    bool moved_ = false;
};

}  // namespace testsupport
