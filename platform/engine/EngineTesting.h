// Test hooks of the engine stand-in (namespace engine::testing): input injection, scene-graph
// inspection, the release pool, and tearing the director down between tests.
//
// Injected touches are queued for the next frame's input phase; dispatchNow() delivers the
// queue at once. tap, longPress and flick drive whole gestures by stepping frames with the
// director's animation interval, and return after the touch-up has been delivered.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/RefCounted.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/Types.h"

namespace engine {

enum class KeyCode : int;
class Node;
class Scene;

namespace testing {

// --- Input ---------------------------------------------------------------------------------
void touchDown(int id, const Vec2& world);
void touchMove(int id, const Vec2& world);
void touchUp(int id, const Vec2& world);
void touchCancel(int id);
void dispatchNow();
// Down, one frame, up (delivered at the next frame).
void tap(const Vec2& world);
// Down, frames covering `seconds`, up.
void longPress(const Vec2& world, float seconds);
// Down at `from`, moves over a few frames, up at from + delta.
void flick(const Vec2& from, const Vec2& delta);
// Cancels every touch in progress at once.
void cancelAllTouches();
// A device key pressed and released, delivered at once.
void pressKey(KeyCode code);

// --- Touches by node -----------------------------------------------------------------------
// Gestures of finger 0 through the real dispatch at the present device size: queued, delivered
// in the director's input phase, frames stepped with the director's animation interval; each
// returns after its touch-up has been delivered.
//
// What a gesture reached: whether it was delivered, the world point touched, and the node
// whose listener claimed the touch-down (the first claimer in touch order), or null. The touch
// is not delivered while the director drops input (paused, stopped, in a fade) or while the
// dispatcher is switched off (a screen lock). claimedBy is not retained: the gesture may have
// removed it, so compare it, do not use it.
struct TouchOutcome {
    bool delivered = false;
    Vec2 at;
    Node* claimedBy = nullptr;
};
// The part of `node`'s bounding box that can be seen: its world bounding box (for a node with
// a touch area of its own, such as a button, that area) intersected with every clipping
// ancestor's clip rectangle and with the visible screen; empty (zero size) if none, also when
// the node or an ancestor is hidden or the node is not in the running scene.
Rect visibleWorldRect(const Node* node);
// Gestures at the centre of visibleWorldRect(node) (not delivered when it is empty).
TouchOutcome tapNode(Node* node);
TouchOutcome longPressNode(Node* node, float seconds);
TouchOutcome swipeNode(Node* node, const Vec2& delta);               // quick flick from the centre
TouchOutcome dragNode(Node* node, const Vec2& delta, float seconds);  // slow move
// The same at a world point.
TouchOutcome tapAt(const Vec2& world);
TouchOutcome longPressAt(const Vec2& world, float seconds);
TouchOutcome swipeAt(const Vec2& from, const Vec2& delta);
TouchOutcome dragAt(const Vec2& from, const Vec2& delta, float seconds);

// --- Frames --------------------------------------------------------------------------------
void stepFrames(int count, float dt = 1.f / 60.f);

// --- Scene graph ---------------------------------------------------------------------------
// Anywhere under the running scene (depth-first, child order), or null.
Node* findByTag(int tag);
Node* findByName(const std::string& name);
// The first node under the running scene (depth-first, child order) that `match` accepts, or
// every such node, in that order.
Node* findNode(const std::function<bool(const Node*)>& match);
std::vector<Node*> findNodes(const std::function<bool(const Node*)>& match);
// A stable text dump of kind, tag, name, position, size, visibility, opacity and z, one line
// per node, indented by depth. For debugging, not for golden tests.
std::string dumpTree(const Node* node);
// Class name of a node (demangled dynamic type, without namespaces of the engine).
std::string kindOf(const Node* node);
// Kinds of the nodes that draw, in draw order (visits the running scene).
std::vector<std::string> drawOrder();
// Nodes owning touch listeners that take part now, in touch order.
std::vector<Node*> touchOrder();
// Makes `scene` the running scene at once (exits the present one, enters this one).
void setRunningScene(Scene* scene);

// --- Lifetime ------------------------------------------------------------------------------
// (liveObjectCount and drainReleasePool are declared in RefCounted.h.)
// Tears the director down (see Director::destroyInstance) and re-enables defaults.
void resetDirector();
inline void reset() { resetDirector(); }

// Messages passed to engine::assertLog since the last reset.
const std::vector<std::string>& assertLogEntries();
void clearAssertLog();

}  // namespace testing
}  // namespace engine
