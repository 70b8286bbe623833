// Reference counting of engine objects. A new object has one reference, owned by its creator;
// the two-phase `create` convention hands that reference to the release pool (releaseLater),
// which drops it at the end of the frame (or at testing::drainReleasePool). Whoever keeps an
// object retains it, through RefPtr<T> by preference. Weak<T> observes without owning and
// reports expired() once the object is destroyed. Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class RefCounted {
public:
    RefCounted();
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted();

    void retain();
    // Drops one reference; the object is deleted when the count reaches zero.
    void release();
    // Hands one reference to the release pool. Each call is one release at the drain.
    RefCounted* releaseLater();
    unsigned refCount() const { return m_refCount; }

    // The liveness token shared with Weak<T>; false once the object is destroyed.
    const std::shared_ptr<bool>& aliveToken() const;

private:
    unsigned m_refCount = 1;
    mutable std::shared_ptr<bool> m_alive;
};

// Holding pointer: retains on acquire, releases on reset or destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : m_ptr(p) { if (m_ptr) m_ptr->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.m_ptr) {}
    RefPtr(RefPtr&& o) noexcept : m_ptr(std::exchange(o.m_ptr, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(static_cast<T*>(o.get())) {}
    ~RefPtr() { if (m_ptr) m_ptr->release(); }

    RefPtr& operator=(const RefPtr& o) { reset(o.m_ptr); return *this; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) { T* old = std::exchange(m_ptr, std::exchange(o.m_ptr, nullptr)); if (old) old->release(); }
        return *this;
    }
    RefPtr& operator=(T* p) { reset(p); return *this; }

    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = std::exchange(m_ptr, p);
        if (old) old->release();
    }
    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    bool operator==(const RefPtr& o) const { return m_ptr == o.m_ptr; }
    bool operator==(const T* p) const { return m_ptr == p; }

private:
    T* m_ptr = nullptr;
};

// Non-owning observer. get() is null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* p) : m_ptr(p), m_alive(p ? p->aliveToken() : nullptr) {}
    Weak& operator=(T* p) { *this = Weak(p); return *this; }

    bool expired() const { return !m_alive || !*m_alive; }
    T* get() const { return expired() ? nullptr : m_ptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return !expired(); }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<bool> m_alive;
};

namespace testing {
// Number of RefCounted objects alive now (for leak tests).
size_t liveObjectCount();
// Drops every reference handed to the release pool so far (also those added while draining).
void drainReleasePool();
// References waiting in the release pool.
size_t releasePoolSize();
}  // namespace testing

}  // namespace engine
