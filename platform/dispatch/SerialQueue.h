// A serial queue: FIFO on one worker thread of its own. The worker's state outlives the handle,
// so dropping the last handle (even from inside one of its tasks) lets queued tasks finish.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/dispatch/Queue.h"

namespace dispatch {

class SerialQueue final : public Queue {
public:
    explicit SerialQueue(const std::string& label);
    ~SerialQueue() override;

    void async(Task task) override;

    // Finishes every queued task of every serial queue and joins their workers.
    static void shutdownAll();

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace dispatch
