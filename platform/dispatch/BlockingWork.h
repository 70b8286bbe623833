// dispatch::ScopedBlockingWork: said by a global-queue task that is about to wait for a long
// time (a download loop polling its sockets). While the scope lives, the pool counts that worker
// as lent out and starts another one when no other worker is left for queued tasks, so waiting
// tasks can never starve the pool however many of them run at once (ten image downloads on a
// four-core phone). Outside a global-queue task it does nothing. Any thread. The extra workers
// stay until the pool shuts down; a crash loses nothing here.
#pragma once

namespace dispatch {

class ScopedBlockingWork {
public:
    ScopedBlockingWork();
    ~ScopedBlockingWork();
    ScopedBlockingWork(const ScopedBlockingWork&) = delete;
    ScopedBlockingWork& operator=(const ScopedBlockingWork&) = delete;

private:
    bool counted_;
};

}  // namespace dispatch
