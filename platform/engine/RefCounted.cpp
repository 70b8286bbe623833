#include "platform/engine/RefCounted.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {

size_t g_liveObjects = 0;

// The release pool: one entry per releaseLater call.
std::vector<RefCounted*>& pool() {
    static std::vector<RefCounted*> s_pool;
    return s_pool;
}

}  // namespace

RefCounted::RefCounted() { ++g_liveObjects; }

RefCounted::~RefCounted() {
    --g_liveObjects;
    if (m_alive) *m_alive = false;
}

void RefCounted::retain() {
    assert(m_refCount > 0 && "retain of a destroyed object");
    ++m_refCount;
}

void RefCounted::release() {
    assert(m_refCount > 0 && "release of a destroyed object");
    if (--m_refCount == 0) delete this;
}

RefCounted* RefCounted::releaseLater() {
    pool().push_back(this);
    return this;
}

const std::shared_ptr<bool>& RefCounted::aliveToken() const {
    if (!m_alive) m_alive = std::make_shared<bool>(true);
    return m_alive;
}

namespace testing {

size_t liveObjectCount() { return g_liveObjects; }

void drainReleasePool() {
    // Releasing may destroy objects whose teardown hands more objects to the pool; those are
    // drained in the same call.
    auto& entries = pool();
    while (!entries.empty()) {
        std::vector<RefCounted*> batch;
        batch.swap(entries);
        for (RefCounted* object : batch) object->release();
    }
}

size_t releasePoolSize() { return pool().size(); }

}  // namespace testing
}  // namespace engine
