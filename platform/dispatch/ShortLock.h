// ShortLock: a scoped lock of a std::mutex whose holders keep it for a few instructions (a
// push or a swap of a task list). It tries the lock for about a microsecond before it blocks:
// a thread that sleeps on such a lock is woken only after the holder has long let go, and that
// wake-up costs more than the work the lock guards (a poster and the thread draining the same
// queue meet at the moment a task arrives). Any thread; holds nothing of its own.
#pragma once

#include <mutex>

namespace dispatch {

class ShortLock {
public:
    explicit ShortLock(std::mutex& mutex) : mutex_(mutex) {
        for (int i = 0; i < kTries; ++i) {
            if (mutex_.try_lock()) return;
            relax();
        }
        mutex_.lock();
    }
    ~ShortLock() { mutex_.unlock(); }
    ShortLock(const ShortLock&) = delete;
    ShortLock& operator=(const ShortLock&) = delete;

private:
    static constexpr int kTries = 64;
    static void relax() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
        asm volatile("yield");
#endif
    }

    std::mutex& mutex_;
};

}  // namespace dispatch
