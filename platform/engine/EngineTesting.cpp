/*
 * Drives the engine by hand: touches are queued on the director and delivered by stepping whole
 * frames, so updates, timers and scene switches run during a gesture as well. The gestures by node
 * find the centre of the part that can be seen and pass it to the gestures by point. Those share
 * gestureAt, which compares the dispatcher's record of finger 0 before and after the touch-down
 * frame to learn what the touch reached. Searches and dumps read the node tree as it stands and
 * step no frames. Everything works on the one director, so state carries over from call to call
 * until resetDirector.
 */
#include "platform/engine/EngineTesting.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/KeyListener.h"
#include "platform/engine/Node.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"

namespace engine::testing {

std::vector<std::string>& assertLogStore();  // Action.cpp

namespace {

// Shared by flick and swipeAt, one move a frame: a delta of 200 goes in four steps of 50.
constexpr int kFlickMoves = 4;

// Fetched anew on each call, because resetDirector destroys the instance and a kept pointer would
// dangle.
Director* director() { return Director::instance(); }

// The interval now in force; a newly set one shows only after a frame has taken it up.
float frameDt() { return static_cast<float>(director()->animationInterval()); }

// Depth-first search that tests the children but not `node` itself. A null node gives null, which
// covers having no running scene.
Node* findUnder(Node* node, const std::function<bool(const Node*)>& match) {
    if (!node) return nullptr;
    for (Node* child : node->getChildren()) {
        if (match(child)) return child;
        if (Node* found = findUnder(child, match)) return found;
    }
    return nullptr;
}

void dumpNode(const Node* node, int depth, std::string& out) {
    char line[512];
    const Vec2 p = node->getPosition();
    const Size s = node->getContentSize();
    // The `%*s` with an empty string writes depth * 2 spaces. Output is bounded by the buffer, so
    // a very long name cuts the line short.
    std::snprintf(line, sizeof line, "%*s%s tag=%d name=\"%s\" pos=(%.1f,%.1f) size=(%.1fx%.1f) visible=%d opacity=%u z=%d gz=%.1f\n",
                  depth * 2, "", kindOf(node).c_str(), node->getTag(), node->getName().c_str(), p.x, p.y, s.width,
                  s.height, node->isVisible() ? 1 : 0, static_cast<unsigned>(node->getOpacity()),
                  node->getLocalZOrder(), node->getGlobalZOrder());
    out += line;
    for (const Node* child : node->getChildren()) dumpNode(child, depth + 1, out);
}

}  // namespace

// --- Input ------------------------------------------------------------------------------------

void touchDown(int id, const Vec2& world) { director()->queueTouch(Director::TouchPhase::Began, id, world); }
void touchMove(int id, const Vec2& world) { director()->queueTouch(Director::TouchPhase::Moved, id, world); }
void touchUp(int id, const Vec2& world) { director()->queueTouch(Director::TouchPhase::Ended, id, world); }
// Only the finger's id matters to the caller here, so a zero point fills the position.
void touchCancel(int id) { director()->queueTouch(Director::TouchPhase::Cancelled, id, Vec2::Zero); }
void dispatchNow() { director()->deliverQueuedInput(); }

void tap(const Vec2& world) {
    touchDown(0, world);
    // The down and the up get a frame each, so listeners see them in separate input phases.
    director()->stepFrame(frameDt());
    touchUp(0, world);
    director()->stepFrame(frameDt());
}

void longPress(const Vec2& world, float seconds) {
    touchDown(0, world);
    const float dt = frameDt();
    director()->stepFrame(dt);
    // The down was delivered one frame in; hold until `seconds` have passed since then.
    const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4));
    // At 1/60 a hold of 0.5 s takes 30 frames; the 1e-4 taken off keeps a quotient such as
    // 30.00001 from becoming 31.
    for (int i = 0; i < frames; ++i) director()->stepFrame(dt);
    touchUp(0, world);
    director()->stepFrame(dt);
}

void flick(const Vec2& from, const Vec2& delta) {
    const float dt = frameDt();
    touchDown(0, from);
    director()->stepFrame(dt);
    for (int i = 1; i <= kFlickMoves; ++i) {
        // Counting from 1 makes the last move land on from + delta, so the touch-up there adds no
        // movement.
        touchMove(0, from + delta * (static_cast<float>(i) / kFlickMoves));
        director()->stepFrame(dt);
    }
    touchUp(0, from + delta);
    director()->stepFrame(dt);
}

// --- Touches by node ----------------------------------------------------------------------------

namespace {

// Written with negated comparisons so that a NaN size counts as empty too.
bool isEmpty(const Rect& r) { return !(r.size.width > 0.f) || !(r.size.height > 0.f); }

// Runs `gesture` (which queues a touch-down of finger 0 and steps the frame that delivers it,
// then the rest) and reads what that touch-down reached.
template <typename Rest>
TouchOutcome gestureAt(const Vec2& at, Rest&& rest) {
    TouchOutcome outcome;
    outcome.at = at;
    EventDispatcher* dispatcher = director()->eventDispatcher();
    // The serial tells a new touch-down from an earlier gesture's record, which stays in the
    // dispatcher.
    const uint64_t before = dispatcher->lastBegan(0).serial;
    touchDown(0, at);
    director()->stepFrame(frameDt());
    // Copied before the rest of the gesture runs, so the outcome describes this touch-down
    // whatever later frames do.
    const EventDispatcher::BeganRecord began = dispatcher->lastBegan(0);
    // An unchanged serial means the touch never got a record, as when the director dropped its
    // input; the outcome then stays undelivered with no claimer.
    if (began.serial != before) {
        outcome.delivered = began.offered;
        outcome.claimedBy = began.claimedBy;
    }
    // Runs even when the down was not delivered, so a gesture steps the same number of frames
    // either way.
    rest();
    return outcome;
}

Vec2 centreOf(const Rect& r) { return Vec2(r.midX(), r.midY()); }

}  // namespace

Rect visibleWorldRect(const Node* node) {
    // Uses existing() so that a mere question does not create a director.
    Director* d = Director::existing();
    if (!node || !d || !d->runningScene()) return Rect();
    const Node* top = node;
    // One climb does two jobs: it stops at a hidden node and leaves the root of the tree in `top`.
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return Rect();
        top = n;
    }
    if (top != d->runningScene()) return Rect();
    const Size screen = d->visibleSize();
    const Vec2 origin = d->visibleOrigin();
    // A node spanning x 600 to 700 on a screen 640 wide keeps 600 to 640, so a tap goes to x = 620
    // and not to the edge at 650.
    Rect visible = node->worldAreaRect().intersection(Rect(origin.x, origin.y, screen.width, screen.height));
    // Starts at the parent, since a node's own clip applies to its children and not to itself.
    for (const Node* n = node->getParent(); n && !isEmpty(visible); n = n->getParent()) {
        Rect clip;
        if (n->clipsChildrenTo(clip)) visible = visible.intersection(clip);
    }
    // Turns a rectangle with one side left, or a negative one, into the plain empty one.
    return isEmpty(visible) ? Rect() : visible;
}

TouchOutcome tapAt(const Vec2& world) {
    return gestureAt(world, [&] {
        touchUp(0, world);
        director()->stepFrame(frameDt());
    });
}

TouchOutcome longPressAt(const Vec2& world, float seconds) {
    return gestureAt(world, [&] {
        const float dt = frameDt();
        // The down was delivered one frame in; hold until `seconds` have passed since then.
        const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4));
        for (int i = 0; i < frames; ++i) director()->stepFrame(dt);
        touchUp(0, world);
        director()->stepFrame(dt);
    });
}

TouchOutcome swipeAt(const Vec2& from, const Vec2& delta) {
    return gestureAt(from, [&] {
        const float dt = frameDt();
        for (int i = 1; i <= kFlickMoves; ++i) {
            touchMove(0, from + delta * (static_cast<float>(i) / kFlickMoves));
            director()->stepFrame(dt);
        }
        touchUp(0, from + delta);
        director()->stepFrame(dt);
    });
}

// Takes the down frame, the moves, one still frame and the up frame: 33 frames for 0.5 s at 1/60.
TouchOutcome dragAt(const Vec2& from, const Vec2& delta, float seconds) {
    return gestureAt(from, [&] {
        const float dt = frameDt();
        // One small move a frame, so that no single step is a quick one; at least two.
        const int moves = std::max(2, static_cast<int>(std::ceil(seconds / dt - 1e-4)));
        // A delta of 300 over 30 moves advances 10 a frame.
        for (int i = 1; i <= moves; ++i) {
            touchMove(0, from + delta * (static_cast<float>(i) / static_cast<float>(moves)));
            director()->stepFrame(dt);
        }
        // Hold still a frame so that the last step the listeners saw is zero.
        touchMove(0, from + delta);
        director()->stepFrame(dt);
        touchUp(0, from + delta);
        director()->stepFrame(dt);
    });
}

TouchOutcome tapNode(Node* node) {
    const Rect r = visibleWorldRect(node);
    // Nothing to touch: no input is queued and no frame is stepped, so the game's clock stands
    // still.
    if (isEmpty(r)) return TouchOutcome{};
    return tapAt(centreOf(r));
}

TouchOutcome longPressNode(Node* node, float seconds) {
    const Rect r = visibleWorldRect(node);
    if (isEmpty(r)) return TouchOutcome{};
    return longPressAt(centreOf(r), seconds);
}

TouchOutcome swipeNode(Node* node, const Vec2& delta) {
    const Rect r = visibleWorldRect(node);
    if (isEmpty(r)) return TouchOutcome{};
    return swipeAt(centreOf(r), delta);
}

TouchOutcome dragNode(Node* node, const Vec2& delta, float seconds) {
    // Measured once, before the touch; the path does not follow the node if it moves during the
    // drag.
    const Rect r = visibleWorldRect(node);
    if (isEmpty(r)) return TouchOutcome{};
    return dragAt(centreOf(r), delta, seconds);
}

// Goes straight to the dispatcher, whereas touchCancel queues the cancel of one finger for the
// next input phase.
void cancelAllTouches() { director()->eventDispatcher()->cancelAllTouches(); }

// Bypasses the director's queue, so no frame passes between press and release.
void pressKey(KeyCode code) {
    director()->eventDispatcher()->keyPressed(code);
    director()->eventDispatcher()->keyReleased(code);
}

// Steps by the given dt and not by the animation interval that the gestures use; a count of zero
// or less does nothing.
void stepFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) director()->stepFrame(dt);
}

// --- Scene graph ------------------------------------------------------------------------------

Node* findByTag(int tag) {
    // Looks only below the scene, so a tag on the scene itself is not found.
    return findUnder(director()->runningScene(), [tag](const Node* n) { return n->getTag() == tag; });
}

Node* findByName(const std::string& name) {
    return findUnder(director()->runningScene(), [&name](const Node* n) { return n->getName() == name; });
}

Node* findNode(const std::function<bool(const Node*)>& match) {
    Node* scene = director()->runningScene();
    // The scene itself is tested first, unlike in the searches by tag and name.
    if (scene && match(scene)) return scene;
    return findUnder(scene, match);
}

std::vector<Node*> findNodes(const std::function<bool(const Node*)>& match) {
    std::vector<Node*> out;
    // A std::function because the lambda has to call itself by name. The nodes collected are not
    // retained, so later frames may leave the pointers dangling.
    std::function<void(Node*)> walk = [&](Node* n) {
        if (match(n)) out.push_back(n);
        for (Node* child : n->getChildren()) walk(child);
    };
    if (Node* scene = director()->runningScene()) walk(scene);
    return out;
}

std::string kindOf(const Node* node) {
    if (!node) return "null";
    const char* mangled = typeid(*node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    const std::string prefix = "engine::";
    // Strips only a leading prefix: engine::Sprite becomes Sprite, while a class in another
    // namespace keeps its full name.
    if (name.rfind(prefix, 0) == 0) name = name.substr(prefix.size());
    return name;
}

std::string dumpTree(const Node* node) {
    std::string out;
    if (node) dumpNode(node, 0, out);
    return out;
}

std::vector<std::string> drawOrder() {
    std::vector<std::string> kinds;
    // This is a real render outside the frame order, so whatever the render list runs is run here
    // as well.
    for (const Node* node : director()->renderNow()) kinds.push_back(kindOf(node));
    return kinds;
}

std::vector<Node*> touchOrder() { return director()->eventDispatcher()->touchOrder(); }

void setRunningScene(Scene* scene) { setRunningSceneForTesting(scene); }

// --- Lifetime ---------------------------------------------------------------------------------

void resetDirector() {
    // The director goes first, because its teardown can still release objects and log messages;
    // draining the pool and clearing the log afterwards keep both out of the next test.
    Director::destroyInstance();
    drainReleasePool();
    assertLogStore().clear();
}

// Refers to the live log: later messages appear in it and a clear empties it, so copy it to keep a
// snapshot.
const std::vector<std::string>& assertLogEntries() { return assertLogStore(); }

void clearAssertLog() { assertLogStore().clear(); }

}  // namespace engine::testing
