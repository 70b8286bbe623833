// Taps at the bottom edge of a scrolled list, through the real touch dispatch: the list is
// scrolled so that a row button shows only a thin band above the view's lower edge; a tap on
// that band must reach the button, and a tap on the part of the same button that lies just
// below the edge (outside the list, where the player sees the window, not the row) must not.
// A list whose buttons clip to a rectangle off by even a few points fails one of the two.
//
// Header-only: the support library does not link the UI.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/State.h"
#include "app/StateManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Layer.h"
#include "ui/Button.h"
#include "ui/FastScrollView.h"

namespace test_support {

// The band of the lowest visible row that shows above the list's lower edge, and how far
// below the edge the outside tap goes.
constexpr float kShownBand = 8.f;
constexpr float kOutsideDepth = 4.f;

// Every button in `view`'s scrolled content that `isRow` accepts, in tree order.
inline std::vector<::Button*> rowButtons(vantor::FastScrollView* view,
                                              const std::function<bool(const ::Button*)>& isRow = {}) {
    std::vector<::Button*> out;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (auto* b = dynamic_cast<::Button*>(n); b != nullptr && b->isVisible() && (!isRow || isRow(b))) {
            out.push_back(b);
        }
        for (engine::Node* child : n->getChildren())
            if (child->isVisible()) walk(child);
    };
    if (view != nullptr && view->getScrollLayer() != nullptr) walk(view->getScrollLayer());
    return out;
}

// A row button placed at the list's lower edge, and the two points to tap.
// The first scroll view under `root` (depth first), or null.
inline vantor::FastScrollView* firstScrollView(engine::Node* root) {
    if (root == nullptr) return nullptr;
    if (auto* v = dynamic_cast<vantor::FastScrollView*>(root)) return v;
    for (engine::Node* child : root->getChildren())
        if (vantor::FastScrollView* v = firstScrollView(child)) return v;
    return nullptr;
}

struct ListEdge {
    ::Button* button = nullptr;  // the button of the lowest visible row
    engine::Rect viewRect;            // the list's rectangle on the screen
    engine::Vec2 inside;              // on the band of the button that shows
    engine::Vec2 outside;             // on the same button, just below the list
    std::string failure;              // why the list could not be set up so, if it could not
};

enum class Edge { Lower, Upper };

// Scrolls `view` (no animation) so that the outermost showing row button towards `edge` whose
// collider is high enough shows kShownBand inside that edge, and steps two frames so the list
// places its rows. Buttons are found again afterwards, as the list may rebuild its rows.
inline ListEdge placeAtEdge(vantor::FastScrollView* view, const std::function<bool(const ::Button*)>& isRow, Edge side) {
    ListEdge r;
    if (view == nullptr) {
        r.failure = "no scroll view";
        return r;
    }
    r.viewRect = view->getViewRect();
    const bool lower = side == Edge::Lower;
    const float edge = lower ? r.viewRect.minY() : r.viewRect.maxY();
    // Where the button's inner side goes: kShownBand inside the edge at first, more when the list
    // drops a row that shows that little (it places rows by their own band, not their buttons').
    float band = lower ? edge + kShownBand : edge - kShownBand;
    auto inner = [lower](const engine::Rect& c) { return lower ? c.maxY() : c.minY(); };
    auto outerReaches = [&](const engine::Rect& c) {
        return lower ? c.minY() < edge - kOutsideDepth : c.maxY() > edge + kOutsideDepth;
    };
    // The outermost showing button is moved to the edge; the list may then rebuild or move its
    // rows, so this is repeated until a button sits exactly there.
    auto outermost = [&]() -> ::Button* {
        ::Button* best = nullptr;
        for (::Button* b : rowButtons(view, isRow)) {
            const engine::Rect c = b->getCollider();
            if (c.size.height < kShownBand + kOutsideDepth + 2.f) continue;
            if (engine::testing::visibleWorldRect(b).size.height <= 0.f) continue;
            if (best == nullptr || (lower ? c.minY() < best->getCollider().minY() : c.maxY() > best->getCollider().maxY())) {
                best = b;
            }
        }
        return best;
    };
    for (int attempt = 0; attempt < 8 && r.button == nullptr; ++attempt) {
        const float shown = kShownBand + 12.f * static_cast<float>(attempt / 2);
        band = lower ? edge + shown : edge - shown;
        ::Button* first = outermost();
        if (first == nullptr) {
            r.failure = "no row button shows in the list";
            return r;
        }
        const float shift = band - inner(first->getCollider());
        const engine::Vec2 at = view->getScrollLayer()->getPosition();
        const float topY = view->getContentSize().height - view->getScrollSize().height;  // content top at the view's top
        const bool longer = view->getScrollSize().height > view->getContentSize().height;
        if (longer && lower && at.y + shift < topY - 0.5f && at.y < -0.5f) {
            // That would pull the content's top into the view (rows there are not placed): bring
            // later rows up first and try again.
            view->scrollToPoint(engine::Vec2(at.x, std::min(0.f, at.y + view->getContentSize().height / 2.f)), false);
            engine::testing::stepFrames(2, static_cast<float>(engine::Director::instance()->animationInterval()));
            continue;
        }
        view->scrollToPoint(at + engine::Vec2(0.f, shift), false);
        engine::testing::stepFrames(2, static_cast<float>(engine::Director::instance()->animationInterval()));
        for (::Button* b : rowButtons(view, isRow)) {
            const engine::Rect c = b->getCollider();
            if (std::abs(inner(c) - band) < 0.5f && outerReaches(c)) {
                r.button = b;
                break;
            }
        }
    }
    if (r.button == nullptr) {
        r.failure = "no row button reaches past the list's edge after scrolling";
        return r;
    }
    const engine::Rect visible = engine::testing::visibleWorldRect(r.button);
    if (visible.size.height <= 0.f) {
        r.failure = "the row button at the edge cannot be seen";
        return r;
    }
    r.inside = engine::Vec2(visible.midX(), visible.midY());
    // Outside the list, on the row button's part there, where no other button (a footer's close
    // button, a tab) would take the touch first.
    const float outY = lower ? edge - kOutsideDepth : edge + kOutsideDepth;
    std::vector<::Button*> others;
    for (engine::Node* n : engine::testing::findNodes([](const engine::Node* n) { return dynamic_cast<const ::Button*>(n); })) {
        auto* b = static_cast<::Button*>(n);
        bool inList = false;
        for (const engine::Node* p = b; p != nullptr; p = p->getParent()) inList = inList || p == view;
        if (!inList && b->getEnabled() && engine::testing::visibleWorldRect(b).size.width > 0.f) others.push_back(b);
    }
    const engine::Rect collider = r.button->getCollider();
    r.outside = engine::Vec2(visible.midX(), outY);
    for (int i = 0; i <= 20; ++i) {
        const float x = visible.minX() + 2.f + (visible.size.width - 4.f) * static_cast<float>(i) / 20.f;
        const engine::Vec2 p(x, outY);
        if (!collider.containsPoint(p)) continue;
        const bool taken = std::any_of(others.begin(), others.end(), [&](::Button* o) { return o->getCollider().containsPoint(p); });
        if (!taken) {
            r.outside = p;
            break;
        }
    }
    return r;
}

// The lowest visible row, cut by the list's lower edge.
inline ListEdge placeAtLowerEdge(vantor::FastScrollView* view, const std::function<bool(const ::Button*)>& isRow = {}) {
    return placeAtEdge(view, isRow, Edge::Lower);
}

// What a tap reached and the pair pending on the current state right after its release.
struct TapRead {
    engine::testing::TouchOutcome outcome;
    ::State::StateEvent posted;
};

// A tap (or, with holdSeconds > 0, a long press) whose release is delivered at once, so that
// the pair a button posts can be read before the state's next frame step consumes it. Buttons
// that run the state's update at once have consumed it already: their screen's reaction is
// the test's to check. One more frame is stepped afterwards.
inline TapRead tapReading(const engine::Vec2& at, float holdSeconds = 0.f) {
    engine::Director* d = engine::Director::instance();
    const float dt = static_cast<float>(d->animationInterval());
    engine::EventDispatcher* dispatcher = d->eventDispatcher();
    auto pending = [] {
        ::State* s = ::StateManager::getInstance()->getCurrent();
        return s != nullptr ? s->getEvent() : ::State::StateEvent{};
    };
    TapRead r;
    r.outcome.at = at;
    const uint64_t before = dispatcher->lastBegan(0).serial;
    engine::testing::touchDown(0, at);
    d->stepFrame(dt);
    const auto began = dispatcher->lastBegan(0);
    if (began.serial != before) {
        r.outcome.delivered = began.offered;
        r.outcome.claimedBy = began.claimedBy;
    }
    if (holdSeconds > 0.f) {
        // Hold frame by frame; a long press posts while the finger is down.
        const int frames = static_cast<int>(std::ceil(holdSeconds / dt - 1e-4));
        for (int i = 0; i < frames; ++i) {
            engine::testing::stepFrames(1, dt);  // the scheduler runs the long-press timer
            if (pending().event != 0) {
                r.posted = pending();
                break;
            }
        }
    }
    engine::testing::touchUp(0, at);
    engine::testing::dispatchNow();
    if (r.posted.event == 0) r.posted = pending();
    d->stepFrame(dt);
    return r;
}

}  // namespace test_support
