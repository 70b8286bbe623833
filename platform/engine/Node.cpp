/*
 * Keeps the scene tree: ownership of children, draw order, lifecycle, timers, actions, transforms
 * and inherited colour. A parent holds one reference to each child and keeps its list sorted by
 * local z, then arrival. Entering resumes a node's timers and actions, exiting pauses them, and
 * cleanup removes them; each step then passes down to the children. Drawing walks the same tree,
 * multiplying transforms on the way, while displayed opacity and colour are stored values pushed
 * down whenever an input changes. Loops that run lifecycle or draw callbacks work on a copy of the
 * child list that holds references.
 */
#include "platform/engine/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/engine/Action.h"
#include "platform/engine/ActionRunner.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/MainThreadCheck.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

namespace {

// Shared by all nodes and only ever increased, so a later insertion sorts after earlier siblings
// of equal z.
uint64_t g_nextArrival = 0;

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.f; }

// Both the insertion search and the full sort use this order; they must agree, or upper_bound
// would search a list that is not sorted for it.
bool childBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->orderOfArrival() < b->orderOfArrival();
}

// Null when there is no Director, which lets exit, cleanup and queries run without one. Calls that
// add timers or actions go through Director::instance() instead.
Scheduler* scheduler() {
    Director* d = Director::existing();
    return d ? d->scheduler() : nullptr;
}

ActionRunner* runner() {
    Director* d = Director::existing();
    return d ? d->actionRunner() : nullptr;
}

// A timer callback that keeps `node` alive for the length of each call.
std::function<void(float)> keepingAlive(Node* node, std::function<void(float)> fn) {
    // The closure holds a plain pointer and takes a reference only while running. A reference
    // stored in the closure would let a pending timer keep its own node alive. The callback may
    // therefore drop the last outside reference to the node without destroying it halfway through
    // the call.
    return [node, fn = std::move(fn)](float dt) {
        RefPtr<Node> keep(node);
        fn(dt);
    };
}

}  // namespace

Node* Node::create() { return twoPhaseCreate(new Node()); }

Node::Node() = default;

Node::~Node() {
    for (Node* child : m_children) {
        // A child may outlive this node through other references, so its parent pointer is cleared
        // before the release.
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    // Timers and listeners are registered under this address, and timer closures hold it as a raw
    // pointer, so they must go before the memory does.
    if (Director* d = Director::existing()) {
        if (d->scheduler()) d->scheduler()->unscheduleAllForTarget(static_cast<const void*>(this));
        if (d->eventDispatcher()) d->eventDispatcher()->removeListenersForTarget(this);
    }
}

bool Node::init() { return true; }

// --- Tree -----------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Uses the z the child already carries, for example one set by setLocalZOrder before it had a
    // parent.
    if (child) addChild(child, child->m_localZ);
}

void Node::addChild(Node* child, int localZ) {
    ENGINE_ASSERT_MAIN_THREAD();
    assert(child && "addChild with null");
    assert(child != this && "a node cannot be its own child");
    if (!child || child == this) return;
    assert(!child->m_parent && "child already has a parent");
    // Where asserts are compiled out, a child that already has a parent stays where it is.
    if (child->m_parent) return;
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, int tag) {
    if (!child) return;
    child->m_tag = tag;
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (!child) return;
    child->m_name = name;
    addChild(child, localZ);
}

// The child is fully linked, sorted and coloured before its enter callbacks run, so they see its
// final parent and displayed values.
void Node::insertChild(Node* child, int localZ) {
    // Balanced by the release in detachChild or in the destructor.
    child->retain();
    child->m_parent = this;
    child->m_localZ = localZ;
    child->m_arrival = ++g_nextArrival;
    // The new arrival number is the highest, so the child lands after siblings of equal z: adding
    // z 0 to a list of 0, 0, 1 puts it at index 2.
    m_children.insert(std::upper_bound(m_children.begin(), m_children.end(), child, childBefore), child);
    child->updateDisplayedOpacity();
    child->updateDisplayedColor();
    if (m_running) {
        child->onEnter();
        // While the parent's own transition is pending this is held back; the parent's
        // onEnterTransitionDidFinish reaches the child later.
        if (m_transitionFinished) child->onEnterTransitionDidFinish();
    }
}

// Searches direct children only; among duplicates the first in draw order wins.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children)
        if (child->m_name == name) return child;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->m_parent) root = root->m_parent;
    // Null when the topmost ancestor is not a Scene, as in a tree that is not attached to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::detachChild(Node* child, bool cleanup) {
    // The caller holds a reference to `child` for the length of this call.
    if (m_running) {
        // The exit callbacks and cleanup run while the parent pointer is still set, so they can
        // still reach the parent and the scene.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // Looked up only after the callbacks, since they may change the list and make an earlier
    // iterator invalid.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) m_children.erase(it);
    child->m_parent = nullptr;
    // Without a parent the inherited factor returns to 255: a child of opacity 200 shown at 100
    // under a half-transparent parent goes back to 200.
    child->updateDisplayedOpacity();
    child->updateDisplayedColor();
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (!child || child->m_parent != this) return;
    // The list's reference may be the last one, so this keeps the child alive until detachChild
    // has finished with it.
    RefPtr<Node> keep(child);
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeFromParent() { removeFromParent(true); }

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    const std::vector<Node*> children = m_children;
    std::vector<RefPtr<Node>> keep(children.begin(), children.end());
    // An exit callback may already have removed a sibling; the parent test skips it, and the kept
    // references make that test valid.
    for (Node* child : children)
        if (child->m_parent == this) detachChild(child, cleanup);
}

// The arrival number is kept, so a child moved to z 1 and back to 0 returns to its old place among
// the z 0 siblings instead of going last.
void Node::reorderChild(Node* child, int localZ) {
    if (!child || child->m_parent != this) return;
    child->m_localZ = localZ;
    sortChildren();
}

void Node::sortChildren() { std::stable_sort(m_children.begin(), m_children.end(), childBefore); }

void Node::setLocalZOrder(int z) {
    // The parent must re-sort its list; without a parent the value just waits for addChild.
    if (m_parent) {
        m_parent->reorderChild(this, z);
    } else {
        m_localZ = z;
    }
}

// --- Lifecycle ------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are copied and entered: a child added by a callback during the loop
    // gets its onEnter from insertChild, and since the copy lacks it, it is not entered twice.
    m_running = true;
    m_transitionFinished = false;
    if (Scheduler* s = scheduler()) s->resumeTarget(static_cast<const void*>(this));
    if (ActionRunner* r = runner()) r->resumeTarget(this);
    const std::vector<RefPtr<Node>> children(m_children.begin(), m_children.end());
    for (const auto& child : children) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    m_transitionFinished = true;
    const std::vector<RefPtr<Node>> children(m_children.begin(), m_children.end());
    for (const auto& child : children) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    const std::vector<RefPtr<Node>> children(m_children.begin(), m_children.end());
    for (const auto& child : children) child->onExitTransitionDidStart();
}

void Node::onExit() {
    m_running = false;
    // Pausing keeps timers and actions, so a node removed without cleanup continues them at its
    // next onEnter.
    if (Scheduler* s = scheduler()) s->pauseTarget(static_cast<const void*>(this));
    if (ActionRunner* r = runner()) r->pauseTarget(this);
    const std::vector<RefPtr<Node>> children(m_children.begin(), m_children.end());
    for (const auto& child : children) child->onExit();
}

// Drops the timers and actions of the whole subtree, so a node added again afterwards must
// schedule them anew. Event listeners are not touched here; the destructor removes them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    const std::vector<RefPtr<Node>> children(m_children.begin(), m_children.end());
    for (const auto& child : children) child->cleanup();
}

void Node::update(float) {}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t flags) {
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!m_visible) return;
    visitChildren(renderer, parentTransform * nodeToParentTransform(), flags);
}

void Node::visitChildren(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    const std::vector<RefPtr<Node>> children(m_children.begin(), m_children.end());
    size_t i = 0;
    // Relies on the list being sorted by z. With children at -1, 0 and 2, the first is drawn
    // behind this node, then the node itself, then the other two over it.
    for (; i < children.size() && children[i]->m_localZ < 0; ++i) children[i]->visit(renderer, transform, flags);
    draw(renderer, transform, flags);
    for (; i < children.size(); ++i) children[i]->visit(renderer, transform, flags);
}

void Node::draw(Renderer&, const AffineTransform&, uint32_t) {}

void Node::setVisible(bool visible) { m_visible = visible; }

// --- Updates and timers ---------------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // A node that is not running registers paused, and onEnter resumes it. Timers and actions
    // below follow the same rule.
    Director::instance()->scheduler()->scheduleUpdate(this, priority, !m_running);
}

void Node::unscheduleUpdate() {
    if (Scheduler* s = scheduler()) s->unscheduleUpdate(this);
}

bool Node::isScheduledForUpdate() const {
    Scheduler* s = scheduler();
    return s && s->isScheduledForUpdate(this);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    Director::instance()->scheduler()->schedule(keepingAlive(this, std::move(fn)), static_cast<const void*>(this),
                                                interval, key, !m_running);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    Director::instance()->scheduler()->scheduleOnce(keepingAlive(this, std::move(fn)), static_cast<const void*>(this),
                                                    delay, key, !m_running);
}

void Node::unschedule(const std::string& key) {
    if (Scheduler* s = scheduler()) s->unschedule(key, static_cast<const void*>(this));
}

bool Node::isScheduled(const std::string& key) const {
    Scheduler* s = scheduler();
    return s && s->isScheduled(key, static_cast<const void*>(this));
}

void Node::unscheduleAllCallbacks() {
    if (Scheduler* s = scheduler()) s->unscheduleAllForTarget(static_cast<const void*>(this));
}

// --- Actions --------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Director::instance()->actionRunner()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    if (ActionRunner* r = runner()) r->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (ActionRunner* r = runner()) r->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (ActionRunner* r = runner()) r->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    ActionRunner* r = runner();
    return r ? r->getActionByTag(tag, this) : nullptr;
}

size_t Node::numberOfRunningActions() const {
    ActionRunner* r = runner();
    return r ? r->numberOfRunningActionsInTarget(this) : 0;
}

EventDispatcher* Node::eventDispatcher() const { return Director::instance()->eventDispatcher(); }

// --- Geometry -------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) { m_position = position; }
void Node::setAnchorPoint(const Vec2& anchor) { m_anchor = anchor; }
Vec2 Node::getAnchorPointInPoints() const { return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height}; }
void Node::setContentSize(const Size& size) { m_contentSize = size; }

void Node::setScale(float scale) { m_scaleX = m_scaleY = scale; }
void Node::setScale(float scaleX, float scaleY) { m_scaleX = scaleX; m_scaleY = scaleY; }
void Node::setScaleX(float scaleX) { m_scaleX = scaleX; }
void Node::setScaleY(float scaleY) { m_scaleY = scaleY; }

// Equal skews make a plain rotation; setting them apart shears the node.
void Node::setRotation(float degrees) { m_rotationSkewX = m_rotationSkewY = degrees; }
void Node::setRotationSkewX(float degrees) { m_rotationSkewX = degrees; }
void Node::setRotationSkewY(float degrees) { m_rotationSkewY = degrees; }
void Node::setRotationX(float degrees) { m_rotationX = degrees; }
void Node::setRotationY(float degrees) { m_rotationY = degrees; }
void Node::setRotation3D(const Vec3& rotation) {
    m_rotationX = rotation.x;
    m_rotationY = rotation.y;
    setRotation(rotation.z);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchor = ignore; }

// Builds x' = a*x + c*y + tx and y' = b*x + d*y + ty. Positive degrees turn clockwise with y up:
// at 90 degrees and scale 1, a = 0 and b = -1, so the direction (1, 0) becomes (0, -1).
AffineTransform Node::nodeToParentTransform() const {
    const float rx = radians(m_rotationSkewX);
    const float ry = radians(m_rotationSkewY);
    // The 3D rotations about x and y, as an orthographic projection.
    const float sx = m_scaleX * std::cos(radians(m_rotationY));
    // Tilting only shortens an axis: 60 degrees about x halves the height, as cos 60 is 0.5.
    const float sy = m_scaleY * std::cos(radians(m_rotationX));
    AffineTransform t;
    t.a = std::cos(ry) * sx;
    t.b = -std::sin(ry) * sx;
    t.c = std::sin(rx) * sy;
    t.d = std::cos(rx) * sy;
    const Vec2 anchor = getAnchorPointInPoints();
    // Rotation and scale still pivot on the anchor when it is ignored. A 100 x 50 node with a
    // centred anchor at position (0, 0) gets p = (50, 25), so unrotated tx and ty come out as 0.
    const Vec2 p = m_ignoreAnchor ? m_position + anchor : m_position;
    t.tx = p.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = p.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::parentToNodeTransform() const { return nodeToParentTransform().inverted(); }

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first
    // and the root last.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform() * t;
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

// The upright rectangle, in the parent's coordinates, around the transformed content; children are
// not included.
Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyRect(Rect(0.f, 0.f, m_contentSize.width, m_contentSize.height));
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }
Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
// The AR forms measure node points from the anchor instead of the bottom-left corner.
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::worldAreaRect() const {
    return nodeToWorldTransform().applyRect(Rect(0.f, 0.f, m_contentSize.width, m_contentSize.height));
}

bool Node::clipsChildrenTo(Rect& /*worldClip*/) const { return false; }

// --- Appearance -----------------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
    updateDisplayedOpacity();
}

void Node::setColor(const Rgb& colour) {
    m_colour = colour;
    updateDisplayedColor();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    m_cascadeOpacity = enabled;
    // The flag only affects what children inherit, so this node's own displayed value needs no
    // update.
    for (Node* child : m_children) child->updateDisplayedOpacity();
}

void Node::setCascadeColorEnabled(bool enabled) {
    m_cascadeColour = enabled;
    for (Node* child : m_children) child->updateDisplayedColor();
}

void Node::updateDisplayedOpacity() {
    const unsigned parent = (m_parent && m_parent->m_cascadeOpacity) ? m_parent->m_displayedOpacity : 255u;
    // Scales by the parent's displayed value and rounds down: 128 under 128 gives 16384 / 255 =
    // 64. The parent's value must be current first, hence the walk from the top down.
    m_displayedOpacity = static_cast<uint8_t>(m_opacity * parent / 255u);
    for (Node* child : m_children) child->updateDisplayedOpacity();
}

void Node::updateDisplayedColor() {
    Rgb parent = Rgb::White;
    if (m_parent && m_parent->m_cascadeColour) parent = m_parent->m_displayedColour;
    // Each channel is scaled like opacity, so a white parent leaves the colour unchanged and a
    // black one turns it black.
    m_displayedColour = Rgb(static_cast<uint8_t>(m_colour.r * parent.r / 255u),
                            static_cast<uint8_t>(m_colour.g * parent.g / 255u),
                            static_cast<uint8_t>(m_colour.b * parent.b / 255u));
    for (Node* child : m_children) child->updateDisplayedColor();
}

}  // namespace engine
