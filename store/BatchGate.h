// BatchGate: keeps the document store's write batches to the threads that opened them. Every
// store operation that reaches a table holds a pass for its record type (or for every type)
// while it runs; a batch on a type is opened only when no other thread holds a pass for it,
// and while it is open other threads' passes for that type wait until it closes. So a write
// from another thread never joins a batch (where a crash or a failed commit would lose it after
// it answered true): it goes in its own transaction once the batch has ended.
//
// Passes are taken before the store's own lock, so no thread ever waits for a batch while
// holding that lock; the batch's owner passes freely and may open batches on several types.
// An owner must not wait for another thread's store operation on a type it has batched (that
// would wait forever). Any thread; holds nothing that a crash could lose.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace tovra {

class BatchGate {
public:
    class Pass {
    public:
        // A pass for one type; `type` must outlive the pass.
        Pass(BatchGate& gate, const std::string& type);
        // A pass for every type (whole-store operations).
        explicit Pass(BatchGate& gate);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        BatchGate& gate_;
        int* count_;  // the counter the pass was counted in (passes_ entry or allPasses_)
    };

    // Opens (or, for its owner, nests) a batch of the calling thread on the type; waits while
    // other threads hold passes for it or a batch of theirs is open on it.
    void open(const std::string& type);
    // Ends one level of the calling thread's batch on the type.
    void close(const std::string& type);
    // Whether the calling thread has a batch open on the type.
    bool ownedByCaller(const std::string& type) const;

    // Test hook: called (with no lock held) whenever a thread starts waiting at the gate or
    // for a record table's batch (DatabaseDAO).
    static void setWaitObserver(std::function<void()> observer);
    // Tells the observer that the calling thread starts waiting for another thread's batch.
    static void notifyWaiting();

private:
    struct Owner {
        std::thread::id thread;
        int depth = 0;
    };

    // Under mutex_.
    bool blockedForCaller(const std::string& type) const;
    bool anyBlockedForCaller() const;
    // Passes that threads other than the caller hold for the type (null: for every type).
    int othersPasses(const std::string* type) const;
    template <class Ready>
    void waitUntil(std::unique_lock<std::mutex>& lock, Ready ready);
    void release(int* count);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int waiters_ = 0;
    std::map<std::string, Owner> owners_;
    // Passes held, by type, over all threads; entries stay once made, so a pass allocates
    // nothing after a type's first use. The calling thread's own passes are kept beside it.
    std::unordered_map<std::string, int> passes_;
    int allPasses_ = 0;
};

}  // namespace tovra
