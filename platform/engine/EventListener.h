// EventListener: the base of listeners registered with the event dispatcher, bound to a node.
// A listener takes part only while enabled, registered, and its node is running in the
// running scene's tree.
#pragma once

#include <cstdint>

#include "platform/engine/RefCounted.h"

namespace engine {

class Node;

class EventListener : public RefCounted {
public:
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // The node it is bound to; null until added.
    Node* node() const { return m_node; }
    bool isRegistered() const { return m_registered; }

protected:
    EventListener() = default;

private:
    friend class EventDispatcher;
    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_registered = false;
    uint64_t m_sequence = 0;
};

}  // namespace engine
