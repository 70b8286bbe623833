// Taps at the edges of a scrolled list, through the real touch dispatch. For the lower and
// upper edges the list is scrolled so that a row button shows only a thin band inside that
// edge; a tap on that band must reach the button, and a tap on the part of the same button that
// lies just outside the edge (where the player sees the window, a header or tabs, not the row)
// must not. For the left and right edges (a list on the 3:4 tablet, whose design screen sits 40
// points in from the device's left side) a row that shows whole is tapped just inside each
// side of its drawn picture. A list whose buttons clip to a rectangle off by even a few points
// fails one of these.
//
// Every tap aims at what is drawn: the button's picture (its visible sprites; the button's own
// area when it draws nothing) cut by the list, and the button's touch area must cover that
// picture, or the placement fails naming it.
//
// Device pixels: pixelOf() gives where a world point lies on the chosen device's frame (from
// the device table alone), and tapAtPixel() taps there through View::pixelToWorld, so a test
// can press as the phone's touch screen reports, in pixels.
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
#include "platform/engine/Sprite.h"
#include "platform/engine/View.h"
#include "ui/Button.h"
#include "ui/FastScrollView.h"
#include "tests/support/ScreenDevices.h"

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

// The first scroll view under `root` (depth first), or null.
inline vantor::FastScrollView* firstScrollView(engine::Node* root) {
    if (root == nullptr) return nullptr;
    if (auto* v = dynamic_cast<vantor::FastScrollView*>(root)) return v;
    for (engine::Node* child : root->getChildren())
        if (vantor::FastScrollView* v = firstScrollView(child)) return v;
    return nullptr;
}

enum class Edge { Lower, Upper, Left, Right };

inline const char* edgeName(Edge e) {
    switch (e) {
    case Edge::Lower: return "lower";
    case Edge::Upper: return "upper";
    case Edge::Left: return "left";
    case Edge::Right: return "right";
    }
    return "?";
}

// A row button placed at an edge of a list, and the points to tap.
struct ListEdge {
    Edge edge = Edge::Lower;
    ::Button* button = nullptr;  // the row button placed at the edge
    engine::Rect viewRect;       // the list's rectangle on the screen
    engine::Rect drawn;          // the button's picture, where it shows inside the list
    engine::Vec2 inside;         // on the shown part of the picture, next to the edge
    // On the same button, just outside the list, where no other button lies. Always set for the
    // lower and upper edges (a placement that finds no such point fails); for the left and right
    // edges only when the button reaches past the list's side (rows as wide as their list don't).
    bool hasOutside = false;
    engine::Vec2 outside;
    std::string failure;  // why the list could not be set up so, if it could not
};

// The world box of what `button` draws: the union of its visible sprites that have a size (the
// collider marker aside); the touch area itself for a button that draws nothing, such as an
// invisible tap area laid over a row.
inline engine::Rect drawnWorldRect(const ::Button* button) {
    engine::Rect box;
    bool any = false;
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* n) {
        if (!n->isVisible() || n->getTag() == ::Button::COLLIDER_MARKER_TAG) return;
        if (dynamic_cast<const engine::Sprite*>(n) != nullptr && n->getContentSize().width > 0.f &&
            n->getContentSize().height > 0.f) {
            const engine::Rect r = n->worldAreaRect();
            box = any ? box.unionWith(r) : r;
            any = true;
        }
        for (const engine::Node* child : n->getChildren()) walk(child);
    };
    walk(button);
    return any ? box : button->getCollider();
}

// Whether the touch area covers the picture (half a point of rounding allowed).
inline bool coversPicture(const engine::Rect& collider, const engine::Rect& picture) {
    constexpr float slack = 0.5f;
    return picture.minX() >= collider.minX() - slack && picture.maxX() <= collider.maxX() + slack &&
           picture.minY() >= collider.minY() - slack && picture.maxY() <= collider.maxY() + slack;
}

inline std::string rectText(const engine::Rect& r) {
    return "(" + std::to_string(r.minX()) + "," + std::to_string(r.minY()) + " " + std::to_string(r.size.width) + "x" +
           std::to_string(r.size.height) + ")";
}

// Enabled, shown buttons of the list's screen (the state it lies in; the whole scene for a list
// in no state) outside `view`, which could take a touch there first. Screens under it are left
// out: the state on top takes the touches over them.
inline std::vector<::Button*> buttonsOutside(vantor::FastScrollView* view) {
    const engine::Node* screen = nullptr;
    for (const engine::Node* p = view; p != nullptr && screen == nullptr; p = p->getParent())
        if (dynamic_cast<const ::State*>(p) != nullptr) screen = p;
    std::vector<::Button*> others;
    for (engine::Node* n : engine::testing::findNodes([](const engine::Node* n) { return dynamic_cast<const ::Button*>(n); })) {
        auto* b = static_cast<::Button*>(n);
        bool inList = false, onScreen = screen == nullptr;
        for (const engine::Node* p = b; p != nullptr; p = p->getParent()) {
            inList = inList || p == view;
            onScreen = onScreen || p == screen;
        }
        if (!inList && onScreen && b->getEnabled() && engine::testing::visibleWorldRect(b).size.width > 0.f) others.push_back(b);
    }
    return others;
}

// Checks the placed button's picture against its touch area and aims the inside tap.
inline bool aimInside(ListEdge& r) {
    const engine::Rect collider = r.button->getCollider();
    const engine::Rect picture = drawnWorldRect(r.button);
    if (!coversPicture(collider, picture)) {
        r.failure = std::string("the touch area ") + rectText(collider) + " misses the button's picture " + rectText(picture);
        return false;
    }
    const engine::Rect visible = engine::testing::visibleWorldRect(r.button);
    r.drawn = picture.intersection(visible);
    if (r.drawn.size.width <= 0.f || r.drawn.size.height <= 0.f) {
        r.failure = "the row button's picture cannot be seen at the " + std::string(edgeName(r.edge)) + " edge";
        return false;
    }
    constexpr float in = 3.f;  // from the picture's side, for the left and right edges
    switch (r.edge) {
    case Edge::Lower:
    case Edge::Upper: r.inside = engine::Vec2(r.drawn.midX(), r.drawn.midY()); break;
    case Edge::Left: r.inside = engine::Vec2(r.drawn.minX() + in, r.drawn.midY()); break;
    case Edge::Right: r.inside = engine::Vec2(r.drawn.maxX() - in, r.drawn.midY()); break;
    }
    return true;
}

// A row that shows whole between the list's lower and upper edges, for the side taps; the one
// nearest the list's middle.
inline ListEdge placeAtSide(vantor::FastScrollView* view, const std::function<bool(const ::Button*)>& isRow, Edge side) {
    ListEdge r;
    r.edge = side;
    r.viewRect = view->getViewRect();
    float best = 0.f;
    for (::Button* b : rowButtons(view, isRow)) {
        const engine::Rect c = b->getCollider();
        if (c.minY() < r.viewRect.minY() || c.maxY() > r.viewRect.maxY()) continue;
        if (engine::testing::visibleWorldRect(b).size.height <= 0.f) continue;
        const float d = std::abs(c.midY() - r.viewRect.midY());
        if (r.button == nullptr || d < best) {
            r.button = b;
            best = d;
        }
    }
    if (r.button == nullptr) {
        r.failure = "no row button shows whole in the list";
        return r;
    }
    if (!aimInside(r)) return r;
    const engine::Rect collider = r.button->getCollider();
    const bool left = side == Edge::Left;
    const engine::Vec2 p(left ? r.viewRect.minX() - kOutsideDepth : r.viewRect.maxX() + kOutsideDepth, r.drawn.midY());
    const std::vector<::Button*> others = buttonsOutside(view);
    const bool taken = std::any_of(others.begin(), others.end(), [&](::Button* o) { return o->getCollider().containsPoint(p); });
    if (collider.containsPoint(p) && !taken) {
        r.hasOutside = true;
        r.outside = p;
    }
    return r;
}

// Places a row button at `edge` of `view`. Lower and upper: scrolls (no animation) so that the
// outermost showing row button towards the edge whose picture is high enough shows kShownBand of
// that picture inside the edge, and steps two frames so the list places its rows; buttons are found again
// afterwards, as the list may rebuild its rows. Left and right: see placeAtSide.
inline ListEdge placeAtEdge(vantor::FastScrollView* view, const std::function<bool(const ::Button*)>& isRow, Edge side) {
    ListEdge r;
    r.edge = side;
    if (view == nullptr) {
        r.failure = "no scroll view";
        return r;
    }
    if (side == Edge::Left || side == Edge::Right) return placeAtSide(view, isRow, side);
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
            const engine::Rect c = drawnWorldRect(b);
            if (c.size.height < kShownBand + kOutsideDepth + 2.f) continue;
            if (engine::testing::visibleWorldRect(b).size.height <= 0.f) continue;
            const engine::Rect bc = best ? drawnWorldRect(best) : engine::Rect();
            if (best == nullptr || (lower ? c.minY() < bc.minY() : c.maxY() > bc.maxY())) best = b;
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
        const float shift = band - inner(drawnWorldRect(first));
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
            if (std::abs(inner(drawnWorldRect(b)) - band) < 0.5f && outerReaches(b->getCollider())) {
                r.button = b;
                break;
            }
        }
    }
    if (r.button == nullptr) {
        r.failure = "no row button reaches past the list's " + std::string(edgeName(side)) + " edge after scrolling";
        return r;
    }
    if (!aimInside(r)) return r;
    // Outside the list, on the row button's part there, where no other button (a footer's close
    // button, a tab) would take the touch first: kOutsideDepth beyond the edge first, deeper
    // across the button's hidden part when something else lies there.
    const std::vector<::Button*> others = buttonsOutside(view);
    const engine::Rect collider = r.button->getCollider();
    const engine::Rect visible = engine::testing::visibleWorldRect(r.button);
    const float hidden = lower ? edge - collider.minY() : collider.maxY() - edge;
    for (float depth = kOutsideDepth; depth < hidden - 1.f && !r.hasOutside; depth += 6.f) {
        const float outY = lower ? edge - depth : edge + depth;
        for (int i = 0; i <= 20 && !r.hasOutside; ++i) {
            const float x = visible.minX() + 2.f + (visible.size.width - 4.f) * static_cast<float>(i) / 20.f;
            const engine::Vec2 p(x, outY);
            if (!collider.containsPoint(p)) continue;
            const bool taken = std::any_of(others.begin(), others.end(), [&](::Button* o) { return o->getCollider().containsPoint(p); });
            if (!taken) {
                r.outside = p;
                r.hasOutside = true;
            }
        }
    }
    if (!r.hasOutside) {
        r.failure = "no point of the row button just outside the list's " + std::string(edgeName(side)) +
                    " edge is free of other buttons, so the outside tap would test nothing";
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

// Where a world point lies on the chosen device's frame, in pixels (y down), from the device
// table alone: the design screen fills the frame's width (the tall phones) or height (the
// tablet) at one scale.
inline engine::Vec2 pixelOf(const engine::Vec2& world) {
    const ScreenDevice& d = currentDevice();
    const float scale = d.pixels.width / d.design.width;
    return engine::Vec2(world.x * scale, (d.design.height - world.y) * scale);
}

// A tap (see tapReading) at a device pixel, as the phone's touch screen reports it, mapped to
// the world by the view.
inline TapRead tapReadingAtPixel(const engine::Vec2& pixel, float holdSeconds = 0.f) {
    return tapReading(engine::Director::instance()->view()->pixelToWorld(pixel), holdSeconds);
}

}  // namespace test_support
