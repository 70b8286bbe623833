// The PICTURES switch of a test program: linked into the programs whose tovra_test says
// PICTURES, it installs the build's picture set into a package root for the whole run (the
// root already in force, or a temporary one) and tells the fixtures with package roots of their
// own to install it too (testsupport::picturesByDefault).
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/PackagedPictures.h"
#include "tests/support/PicturesByDefault.h"

namespace {

class PictureSetEnvironment : public ::testing::Environment {
public:
    void SetUp() override { pictures_ = std::make_unique<testsupport::PackagedPictures>(); }
    void TearDown() override { pictures_.reset(); }

private:
    std::unique_ptr<testsupport::PackagedPictures> pictures_;
};

[[maybe_unused]] const bool registered = [] {
    testsupport::detail::turnPicturesOnByDefault();
    ::testing::AddGlobalTestEnvironment(new PictureSetEnvironment);  // gtest owns it
    return true;
}();

}  // namespace
