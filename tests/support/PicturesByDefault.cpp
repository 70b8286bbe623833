#include "tests/support/PicturesByDefault.h"

namespace testsupport {

namespace {
// Constant-initialised, so the switch's own start-up code may set it before anything reads it.
bool picturesOn = false;
}  // namespace

bool picturesByDefault() { return picturesOn; }

void detail::turnPicturesOnByDefault() { picturesOn = true; }

}  // namespace testsupport
