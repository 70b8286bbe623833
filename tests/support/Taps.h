// A player's finger for the screen tests: press the button that posts an event, long-press or
// swipe a node, all through the engine's real touch dispatch at the present device size, at the
// part of the node a player sees. A button that is missing, hidden, disabled, off the screen or
// covered by another node fails the test with the state and the event named.
//
//     ASSERT_TRUE(test_support::tap(dialog, YesNoDialog::EVENT_YES));
//     ASSERT_TRUE(test_support::tap(shop, ShopItemListState::EVENT_BUY_GEM, 2));
//     ASSERT_TRUE(test_support::longPress(row, 1.f));
//
// Converting a screen test:
//  1. Turn on its program's PICTURES switch in tests/CMakeLists.txt (tovra_test ... PICTURES), so
//     every fixture's package holds the picture set and buttons, frames and rows take the sizes
//     of real pictures. A test about a missing picture opts out with testsupport::WithoutPictures
//     (tests/support/PackagedPictures.h) and a comment saying so.
//  2. Replace `state->setEvent(e, v)` by `ASSERT_TRUE(test_support::tap(state, e, v))` wherever a
//     button posts (e, v). The tap steps the frames its touch takes (down, a frame, up).
//     A list's cell that its list serves (no button of its own): tapCell / longPressCell; a
//     text-menu row: tapMenuRow (tests/support/MenuRowTaps.h), which scrolls it into view first.
//  3. Keep setEvent only where no button posts the event: a timer, a callback, an SDK's or the
//     server's answer, or set-up before the screen under test. Each one gets a short comment
//     saying which.
//  4. Where an expected size, position or touch area changes with the pictures, check the new
//     value against the picture's size in platform/pictures/pictures.txt and the layout numbers
//     of the screen; never copy what the code gives. A tap that fails (a button covered by
//     another, a touch area that misses its picture) is a finding: mend the product, or say why
//     the button is not a player's way there.
//
// Main thread only. Header-only: the support library does not link the UI.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/LayerBase.h"
#include "app/State.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "ui/ScreenButton.h"
#include "ui/Button.h"
#include "road/RoadTap.h"

namespace test_support {

namespace taps_detail {

inline std::string nameOf(const engine::Node* node) {
    if (node == nullptr) return "(no state)";
    if (const auto* state = dynamic_cast<const ::State*>(node)) return state->getName();
    return engine::testing::kindOf(node);
}

inline std::string eventText(int event, int param) {
    std::ostringstream out;
    out << "event " << event;
    if (param >= 0) out << " value " << param;
    return out.str();
}

// Why a button a player might mean cannot be pressed now.
inline std::string whyNotPressable(const ::Button* b) {
    std::vector<std::string> why;
    if (!tovra::RoadTap::shown(b)) why.emplace_back("hidden");
    if (!b->getEnabled()) why.emplace_back("disabled");
    if (!b->getOperable()) why.emplace_back("not operable");
    std::string out;
    for (const auto& w : why) out += (out.empty() ? "" : ", ") + w;
    return out;
}

// The buttons under `state` that post `event` (any value) but cannot be pressed, described.
inline std::string nearMisses(engine::Node* state, int event) {
    std::string out;
    tovra::RoadTap::eachButton(state, [&](::Button* b, bool pressable) {
        if (tovra::RoadTap::eventOf(b) != event) return;
        out += "\n  a " + engine::testing::kindOf(b) + " posting event " + std::to_string(event) + " is " +
               (pressable ? "pressable (another value)" : whyNotPressable(b));
    });
    return out;
}

// Every node under `node`, `node` included, to compare the touch's claimers with.
inline std::set<const engine::Node*> subtree(const engine::Node* node) {
    std::set<const engine::Node*> out;
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* n) {
        out.insert(n);
        for (const engine::Node* child : n->getChildren()) walk(child);
    };
    if (node != nullptr) walk(node);
    return out;
}

// When the last touch-down went to a layer's screen-lock blocker (an entrance or exit running,
// or the screen locked), says so: the button is fine, the press came too early.
// The claimer is only compared, never read: the press may have freed it.
inline std::string lockNote() {
    const engine::Node* claimer = engine::Director::getInstance()->eventDispatcher()->lastBegan(0).claimedBy;
    if (claimer == nullptr) return "";
    const LayerBase* owner = nullptr;
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* n) {
        const auto* layer = dynamic_cast<const LayerBase*>(n);
        if (layer != nullptr && static_cast<const engine::Node*>(layer->getBlocker()) == claimer) owner = layer;
        for (const engine::Node* child : n->getChildren()) walk(child);
    };
    if (const engine::Node* scene = engine::Director::getInstance()->getRunningScene()) walk(scene);
    if (owner == nullptr) return "";
    return " (the screen-lock blocker of " + nameOf(owner) +
           " took it: an entrance or exit runs, or the screen is locked)";
}

// Whether the last touch-down was claimed by `node` or a node under it.
inline bool claimedWithin(const std::set<const engine::Node*>& nodes) {
    const auto claimers = engine::Director::getInstance()->eventDispatcher()->lastBegan(0).claimers;
    return std::any_of(claimers.begin(), claimers.end(), [&](const engine::Node* c) { return nodes.count(c) > 0; });
}

// The gesture `run` on `node`; the touch must be claimed by `owner` (the node itself, or the list
// whose listener serves its cells) or a node under it.
inline ::testing::AssertionResult gesture(const char* what, engine::Node* node, const engine::Node* owner,
                                          const std::function<engine::testing::TouchOutcome(engine::Node*)>& run) {
    if (node == nullptr) return ::testing::AssertionFailure() << what << ": no node";
    const std::string name = nameOf(node);
    const engine::Rect seen = engine::testing::visibleWorldRect(node);
    if (seen.size.width <= 0.f || seen.size.height <= 0.f) {
        return ::testing::AssertionFailure() << what << " on " << name << ": it cannot be seen";
    }
    const auto nodes = subtree(owner);
    const engine::testing::TouchOutcome outcome = run(node);
    if (!outcome.delivered) {
        return ::testing::AssertionFailure() << what << " on " << name << ": the touch was not delivered (input off)";
    }
    if (!claimedWithin(nodes)) {
        return ::testing::AssertionFailure() << what << " on " << name << " at (" << outcome.at.x << ", "
                                             << outcome.at.y << "): "
                                             << (outcome.claimedBy != nullptr ? "another node took the touch"
                                                                              : "nothing took the touch");
    }
    return ::testing::AssertionSuccess();
}

}  // namespace taps_detail

// Taps a button found otherwise (a row's, one of several alike), checking first that a player
// can press it; `where` names the state or list for the failure.
[[nodiscard]] inline ::testing::AssertionResult tapButton(::Button* button, const std::string& where) {
    if (button == nullptr) return ::testing::AssertionFailure() << "in " << where << ": no button";
    if (!tovra::RoadTap::pressable(button)) {
        return ::testing::AssertionFailure() << "in " << where << ": the " << engine::testing::kindOf(button)
                                             << " is " << taps_detail::whyNotPressable(button);
    }
    std::string why;
    if (!tovra::RoadTap::press(button, why)) {
        return ::testing::AssertionFailure() << "in " << where << ": the " << engine::testing::kindOf(button)
                                             << " was not pressed: " << why << taps_detail::lockNote();
    }
    return ::testing::AssertionSuccess();
}

// Taps the topmost pressable button under `state` that posts `event` (with `param` unless it is
// negative) at the middle of its visible part. Fails naming the state and the event when there
// is no such button (listing the ones posting the event that cannot be pressed) or when the
// touch does not reach it.
[[nodiscard]] inline ::testing::AssertionResult tap(engine::Node* state, int event, int param = -1) {
    const std::string where = taps_detail::nameOf(state);
    ::Button* button = tovra::RoadTap::find(state, event, param);
    if (button == nullptr) {
        return ::testing::AssertionFailure() << "no button a player can press in " << where << " posts "
                                             << taps_detail::eventText(event, param)
                                             << taps_detail::nearMisses(state, event);
    }
    std::string why;
    if (!tovra::RoadTap::press(button, why)) {
        return ::testing::AssertionFailure() << "the " << engine::testing::kindOf(button) << " in " << where
                                             << " posting " << taps_detail::eventText(event, param)
                                             << " was not pressed: " << why << taps_detail::lockNote();
    }
    return ::testing::AssertionSuccess();
}

// Taps a list's cell at the middle of its visible part; the list's own listener (on `list` or a
// node under it) must take the touch.
[[nodiscard]] inline ::testing::AssertionResult tapCell(engine::Node* list, engine::Node* cell) {
    return taps_detail::gesture("tap", cell, list, [](engine::Node* n) { return engine::testing::tapNode(n); });
}

// Holds a finger on a list's cell for `seconds`; the list's own listener must take the touch.
[[nodiscard]] inline ::testing::AssertionResult longPressCell(engine::Node* list, engine::Node* cell, float seconds) {
    return taps_detail::gesture("long press", cell, list,
                                [seconds](engine::Node* n) { return engine::testing::longPressNode(n, seconds); });
}

// Holds a finger on the middle of `node`'s visible part for `seconds`; fails when it cannot be
// seen or neither it nor a node under it claims the touch.
[[nodiscard]] inline ::testing::AssertionResult longPress(engine::Node* node, float seconds) {
    return taps_detail::gesture("long press", node, node,
                                [seconds](engine::Node* n) { return engine::testing::longPressNode(n, seconds); });
}

// A quick flick by `delta` from the middle of `node`'s visible part; the same checks.
[[nodiscard]] inline ::testing::AssertionResult swipe(engine::Node* node, const engine::Vec2& delta) {
    return taps_detail::gesture("swipe", node, node, [delta](engine::Node* n) { return engine::testing::swipeNode(n, delta); });
}

// A slow drag by `delta` over `seconds` (a field that follows the finger); the same checks.
[[nodiscard]] inline ::testing::AssertionResult drag(engine::Node* node, const engine::Vec2& delta, float seconds) {
    return taps_detail::gesture("drag", node, node,
                                [delta, seconds](engine::Node* n) { return engine::testing::dragNode(n, delta, seconds); });
}

}  // namespace test_support
