// Taps a text-menu row (the one-column menus of settings, test screens and guardian menus) as
// a finger does: the menu scrolled until the row shows whole, then the row tapped through the
// real dispatch, the menu's own listener taking the touch. Main thread only; header-only.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "app/State.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "screen/items/TextMenuTable.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/Taps.h"
#include "ui/FastScrollView.h"
#include "road/RoadTap.h"

namespace test_support {

// The first text menu under `node`, or null.
inline tovra::TextMenuTable* menuOf(engine::Node* node) {
    return dynamic_cast<tovra::TextMenuTable*>(tovra::RoadTap::findTopmost(
        node, [](engine::Node* n) { return dynamic_cast<tovra::TextMenuTable*>(n) != nullptr; }));
}
// The index of the menu row posting `event`, or -1.
inline int menuRowOf(engine::Node* node, int event) {
    tovra::TextMenuTable* table = menuOf(node);
    if (table == nullptr) return -1;
    const auto& rows = table->getModel();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] != nullptr && rows[i]->getEvent() == event) return static_cast<int>(i);
    return -1;
}
// Scrolls the menu (no animation, half a view at a time) until the row of `event` shows
// whole, then taps it.
[[nodiscard]] inline ::testing::AssertionResult tapMenuRow(::State* state, int event) {
    tovra::TextMenuTable* table = menuOf(state);
    const int index = menuRowOf(state, event);
    vantor::FastScrollView* view = firstScrollView(state);
    if (table == nullptr || index < 0 || view == nullptr) {
        return ::testing::AssertionFailure() << "no menu row of event " << event << " in " << state->getName();
    }
    const auto showsWhole = [&] {
        engine::Node* cell = table->getVisibleCell(index);
        return cell != nullptr &&
               engine::testing::visibleWorldRect(cell).size.height >= tovra::TextMenuTable::ROW_HEIGHT - 0.5f;
    };
    if (!showsWhole()) {
        view->scrollToTop();
        engine::testing::stepFrames(2, static_cast<float>(engine::Director::instance()->animationInterval()));
    }
    for (int step = 0; step < 40 && !showsWhole(); ++step) {
        const engine::Vec2 at = view->getScrollLayer()->getPosition();
        if (at.y >= 0.f) break;  // the content's bottom reached
        view->scrollToPoint(engine::Vec2(at.x, std::min(0.f, at.y + view->getContentSize().height / 2.f)), false);
        engine::testing::stepFrames(2, static_cast<float>(engine::Director::instance()->animationInterval()));
    }
    if (!showsWhole()) {
        return ::testing::AssertionFailure() << "the menu row of event " << event << " in " << state->getName()
                                             << " cannot be scrolled into view";
    }
    return tapCell(table, table->getVisibleCell(index));
}

}  // namespace test_support
