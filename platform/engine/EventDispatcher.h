// EventDispatcher: the one global dispatcher of input events (Node::eventDispatcher() returns
// it for every node). setEnabled(false) is the single global switch: while it is off no event
// reaches any listener, and events that arrive are dropped, not queued.
//
// Touch order is the reverse of draw order (global z, then the in-order walk); listeners on
// one node run in order of addition. Only listeners whose node is running and lies in the
// running scene's tree take part; visibility is not tested. During a fade transition nothing
// is delivered (the director drops the input).
//
// Re-entrancy: listeners added during a dispatch take part from the next event; a removed
// listener gets no further call, even within the current dispatch; the listener and its node
// are retained for the length of each callback.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"

namespace engine {

class EventListener;
enum class KeyCode : int;
class Node;
class Touch;
class TouchListener;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Binds `listener` to `node` with scene-graph priority (retains the listener).
    void addListener(EventListener* listener, Node* node);
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
        addListener(listener, node);
    }
    void removeListener(EventListener* listener);
    // That node's listeners; with `recursive`, those of its subtree too.
    void removeListenersForTarget(Node* node, bool recursive = false);
    void removeAllListeners();
    size_t listenerCount() const { return m_listeners.size(); }

    // Delivery of one finger's events (world units). Called by the director's input phase.
    void touchBegan(int id, const Vec2& world);
    void touchMoved(int id, const Vec2& world);
    void touchEnded(int id, const Vec2& world);
    void touchCancelled(int id);
    // Cancels every touch in progress ("the system took the touch").
    void cancelAllTouches();
    // Delivery of a device key to every key listener that takes part, in order of addition.
    void keyPressed(KeyCode code);
    void keyReleased(KeyCode code);
    // Forgets touches in progress without calling anyone.
    void forgetTouches();

    // The nodes owning touch listeners that would take part now, in touch order.
    std::vector<Node*> touchOrder() const;

    // What the latest touch-down of finger `id` reached. `serial` counts every touch-down
    // handed to the dispatcher (so a caller can tell whether its own was); `offered` is false
    // when the dispatcher was switched off; `claimedBy` is the node of the first listener that
    // claimed it (touch order), or null. The node is not retained: compare it, do not use it
    // once it may be gone.
    struct BeganRecord {
        uint64_t serial = 0;
        bool offered = false;
        Node* claimedBy = nullptr;
    };
    BeganRecord lastBegan(int id) const;

private:
    std::vector<TouchListener*> orderedTouchListeners() const;
    void finishTouch(int id, int phase);
    void deliverKey(KeyCode code, bool pressed);

    std::vector<RefPtr<EventListener>> m_listeners;  // in order of addition
    std::map<int, RefPtr<Touch>> m_touches;
    std::map<int, std::vector<RefPtr<TouchListener>>> m_claims;  // claimers per touch, in order
    std::map<int, BeganRecord> m_began;  // latest touch-down per finger
    uint64_t m_beganSerial = 0;
    uint64_t m_nextSequence = 0;
    bool m_enabled = true;
};

}  // namespace engine
