// Whether this test program runs with the picture set by default: a program turns it on with
// the PICTURES switch of tovra_test (tests/CMakeLists.txt), which links
// tests/support/pictures/PicturesByDefault.cpp into it. That source installs the set into a
// package root of its own for the whole program before the first test, and fixtures that make
// a package root of their own (engine_test::TempPackage) install the set into theirs as well,
// so every screen sees the pictures a player's package holds.
//
// A test about a missing picture opts out for its own scope with testsupport::WithoutPictures
// (tests/support/PackagedPictures.h), with a comment saying so.
#pragma once

namespace testsupport {

bool picturesByDefault();

namespace detail {
// Called once, at start-up, by the program's switch.
void turnPicturesOnByDefault();
}  // namespace detail

}  // namespace testsupport
