// A group of tasks that can be waited on as one. Copies share the same group.
// wait() from the main thread blocks the frame loop, so tasks of a group the main thread waits
// on must never need the main queue; such a post is reported in the log as a likely deadlock.
#pragma once

#include <chrono>
#include <memory>

#include "platform/dispatch/Queue.h"

namespace dispatch {

class Group {
public:
    Group();

    // Runs `task` on `queue` as a member of the group.
    void async(Queue& queue, Task task);
    // Manual membership, for work that completes through a callback.
    void enter();
    void leave();

    // Blocks until every member has finished.
    void wait();
    // Same with a time limit; false when members were still running at the limit.
    bool wait(std::chrono::milliseconds timeout);
    // Posts `task` to `queue` once the group is empty (at once if it already is). The queue
    // must outlive the group's members.
    void notify(Queue& queue, Task task);

    struct State;

private:
    std::shared_ptr<State> state_;
};

namespace detail {
// True when the calling thread runs a task of the group the main thread is waiting on.
bool postIsLikelyDeadlock();
}  // namespace detail

}  // namespace dispatch
