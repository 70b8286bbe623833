// The item screen tests' finger on a button that may be greyed out.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/EngineTesting.h"
#include "tests/support/Taps.h"
#include "ui/Button.h"
#include "road/RoadTap.h"

namespace items_test {

// A finger on the button posting (event, value): the one a player can press, or else the
// greyed one shown in its place (it takes the touch and posts nothing, which is what a test
// at a bound holds). Fails as test_support::tap does when no such button is shown.
inline ::testing::AssertionResult fingerOn(engine::Node* state, int event, int value = -1) {
    if (tovra::RoadTap::find(state, event, value) != nullptr) return test_support::tap(state, event, value);
    ::Button* grey = nullptr;
    tovra::RoadTap::eachButton(state, [&](::Button* b, bool pressable) {
        if (grey == nullptr && !pressable && !b->getEnabled() && tovra::RoadTap::eventOf(b) == event &&
            tovra::RoadTap::shown(b)) {
            grey = b;
        }
    });
    if (grey == nullptr) return test_support::tap(state, event, value);
    if (!engine::testing::tapNode(grey).delivered) {
        return ::testing::AssertionFailure() << "the touch on the greyed button posting event " << event
                                             << " was not delivered";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace items_test
