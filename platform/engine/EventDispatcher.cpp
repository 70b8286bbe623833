/*
 * Routes touches and keys to the registered listeners. A touch-down works out the listener order
 * from the running scene, offers the touch along it until a swallowing listener claims it, and
 * stores the claimers under the finger's id; later events of that finger go to those claimers
 * alone. Keys have no claims and go by order of addition. Each dispatch loops over its own
 * retained copy of the list and tests every listener again just before its call, which is what
 * lets callbacks add and remove listeners.
 */
#include "platform/engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/Director.h"
#include "platform/engine/EventListener.h"
#include "platform/engine/KeyListener.h"
#include "platform/engine/MainThreadCheck.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"
#include "platform/engine/TouchListener.h"

namespace engine {

namespace {

enum Phase { kMoved, kEnded, kCancelled };

// In-order walk of the draw order: children with local z < 0, the node, then the others.
// Visibility is not considered (touch does not test it).
void drawWalk(Node* node, std::vector<Node*>& out) {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) drawWalk(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) drawWalk(children[i], out);
}

// Registration is tested first because removal leaves m_node set, and that plain pointer may
// outlive its node.
bool takesPart(const EventListener* l) {
    return l->isRegistered() && l->isEnabled() && l->node() && l->node()->isRunning();
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllListeners(); }

void EventDispatcher::addListener(EventListener* listener, Node* node) {
    ENGINE_ASSERT_MAIN_THREAD();
    // A registered listener keeps its first node: adding it again does nothing until it is
    // removed. Re-adding after that gives it a new sequence number, so it then runs last among its
    // node's listeners.
    if (!listener || !node || listener->m_registered) return;
    listener->m_node = node;
    listener->m_registered = true;
    listener->m_sequence = m_nextSequence++;
    m_listeners.emplace_back(listener);
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (!listener || !listener->m_registered) return;
    // The flag is cleared before anything is erased, because a running dispatch holds its own copy
    // of the list and learns of the removal only through this flag.
    listener->m_registered = false;
    for (auto& [id, claimers] : m_claims)
        std::erase_if(claimers, [&](const RefPtr<TouchListener>& c) { return c.get() == listener; });
    // Erasing may destroy the listener; a running callback holds its own reference.
    std::erase_if(m_listeners, [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
}

void EventDispatcher::removeListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // Collected first, because removeListener erases from m_listeners and would break a loop
    // running over it.
    std::vector<EventListener*> doomed;
    for (const auto& l : m_listeners)
        if (l->m_node == node) doomed.push_back(l.get());
    for (EventListener* l : doomed) removeListener(l);
    if (recursive)
        for (Node* child : node->getChildren()) removeListenersForTarget(child, true);
}

void EventDispatcher::removeAllListeners() {
    // Marks every listener first, so a dispatch in progress skips the rest of its copy.
    // m_beganSerial is not reset, so later touch-downs do not reuse a serial.
    for (auto& l : m_listeners) l->m_registered = false;
    m_claims.clear();
    m_touches.clear();
    m_began.clear();
    m_listeners.clear();
}

std::vector<TouchListener*> EventDispatcher::orderedTouchListeners() const {
    Director* director = Director::existing();
    if (!director || director->isInTransition()) return {};
    Scene* scene = director->runningScene();
    if (!scene) return {};

    std::vector<Node*> drawOrder;
    drawWalk(scene, drawOrder);
    // The sort must be stable, so nodes of equal global z keep their walk order. A (0), B (1), C
    // (0) become A, C, B, and touches then try B, C, A.
    std::stable_sort(drawOrder.begin(), drawOrder.end(),
                     [](const Node* a, const Node* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
    std::unordered_map<const Node*, size_t> position;
    for (size_t i = 0; i < drawOrder.size(); ++i) position[drawOrder[i]] = i;

    std::vector<TouchListener*> out;
    for (const auto& l : m_listeners) {
        auto* touch = dynamic_cast<TouchListener*>(l.get());
        // A node without a position lies outside the running scene's tree. Dropping it here also
        // means the lookups in the sort below find an entry for each node.
        if (!touch || !takesPart(touch) || !position.count(touch->node())) continue;
        out.push_back(touch);
    }
    // The node drawn last first; listeners of one node in order of addition.
    std::stable_sort(out.begin(), out.end(), [&](const TouchListener* a, const TouchListener* b) {
        const size_t pa = position[a->node()];
        const size_t pb = position[b->node()];
        if (pa != pb) return pa > pb;
        return a->m_sequence < b->m_sequence;
    });
    return out;
}

std::vector<Node*> EventDispatcher::touchOrder() const {
    std::vector<Node*> nodes;
    // Listeners of one node are adjacent in this order, so comparing with the last node added is
    // enough to avoid duplicates.
    for (TouchListener* l : orderedTouchListeners())
        if (nodes.empty() || nodes.back() != l->node()) nodes.push_back(l->node());
    return nodes;
}

void EventDispatcher::touchBegan(int id, const Vec2& world) {
    ENGINE_ASSERT_MAIN_THREAD();
    Director* director = Director::existing();
    const float visibleHeight = director ? director->visibleSize().height : 960.f;
    RefPtr<Touch> touch(new Touch(id, world, visibleHeight));
    touch->release();  // the RefPtr holds the only reference
    // A second touch-down with the same id starts afresh: the new touch replaces the old one and
    // the earlier claimers are dropped without a call.
    m_touches[id] = touch;
    auto& claims = m_claims[id];
    claims.clear();
    BeganRecord& record = m_began[id];
    // Recorded before any callback and also while switched off, so the serial counts dropped
    // touch-downs too. Such a touch has no claimers, so switching on midway does not bring its
    // later events to anyone.
    record = BeganRecord{++m_beganSerial, m_enabled, nullptr};
    if (!m_enabled) return;

    std::vector<RefPtr<TouchListener>> listeners;
    for (TouchListener* l : orderedTouchListeners()) listeners.emplace_back(l);
    for (const auto& l : listeners) {
        if (!takesPart(l.get())) continue;  // removed or stopped by an earlier callback
        // The listener holds its node by plain pointer, so this reference keeps the node alive if
        // the callback lets go of it.
        RefPtr<Node> keepNode(l->node());
        const bool claimed = l->onBegan ? l->onBegan(*touch) : false;
        if (!claimed) continue;
        // Looked up anew because the callback may have erased the map entry. A listener that
        // removed itself while claiming is not stored, as removeListener has already purged the
        // claims.
        if (l->isRegistered()) m_claims[id].push_back(l);
        BeganRecord& first = m_began[id];
        if (!first.claimedBy) first.claimedBy = keepNode.get();
        // Swallowing takes effect only together with a claim; a swallowing listener that declines
        // lets the touch pass on.
        if (l->isSwallow()) break;
    }
}

// Returns a copy. A finger with no record gives serial 0, while touch-downs are numbered from 1.
EventDispatcher::BeganRecord EventDispatcher::lastBegan(int id) const {
    auto it = m_began.find(id);
    if (it == m_began.end()) return BeganRecord{};
    return it->second;
}

void EventDispatcher::finishTouch(int id, int phase) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    // Holds the touch through the callbacks, since the map's reference may be erased just below.
    RefPtr<Touch> touch = it->second;
    std::vector<RefPtr<TouchListener>> claimers = m_claims[id];
    // The entries go before the callbacks and even while switched off, so a callback that cancels
    // all touches does not finish this one twice.
    if (phase != kMoved) {
        m_touches.erase(id);
        m_claims.erase(id);
    }
    if (!m_enabled) return;
    for (const auto& l : claimers) {
        if (!takesPart(l.get())) continue;
        RefPtr<Node> keepNode(l->node());
        switch (phase) {
            case kMoved: if (l->onMoved) l->onMoved(*touch); break;
            case kEnded: if (l->onEnded) l->onEnded(*touch); break;
            case kCancelled: if (l->onCancelled) l->onCancelled(*touch); break;
        }
        if (l->isSwallow()) break;
    }
}

void EventDispatcher::touchMoved(int id, const Vec2& world) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    // The position is updated even while the dispatcher is off, because the switch is tested
    // later, in finishTouch.
    it->second->moveTo(world);
    finishTouch(id, kMoved);
}

void EventDispatcher::touchEnded(int id, const Vec2& world) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    if (!(it->second->location() == world)) it->second->moveTo(world);
    finishTouch(id, kEnded);
}

void EventDispatcher::touchCancelled(int id) { finishTouch(id, kCancelled); }

void EventDispatcher::cancelAllTouches() {
    // The ids are copied because each cancel erases its entry from m_touches.
    std::vector<int> ids;
    for (const auto& [id, touch] : m_touches) ids.push_back(id);
    for (int id : ids) touchCancelled(id);
}

void EventDispatcher::deliverKey(KeyCode code, bool pressed) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (!m_enabled) return;
    // Filled in order of addition; the copy keeps the loop valid when a callback changes
    // m_listeners.
    std::vector<RefPtr<KeyListener>> listeners;
    for (const auto& l : m_listeners)
        if (auto* key = dynamic_cast<KeyListener*>(l.get())) listeners.emplace_back(key);
    for (const auto& l : listeners) {
        if (!takesPart(l.get())) continue;
        RefPtr<Node> keepNode(l->node());
        const auto& fn = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (fn) fn(code);
    }
}

void EventDispatcher::keyPressed(KeyCode code) { deliverKey(code, true); }

void EventDispatcher::keyReleased(KeyCode code) { deliverKey(code, false); }

void EventDispatcher::forgetTouches() {
    // m_began is kept, so lastBegan still answers for these fingers.
    m_touches.clear();
    m_claims.clear();
}

}  // namespace engine
