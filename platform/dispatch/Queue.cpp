#include "platform/dispatch/Queue.h"

#include <thread>

#include "platform/dispatch/GlobalPool.h"
#include "platform/dispatch/MainQueue.h"

namespace dispatch {

namespace {
// Dynamic initialisation runs on the thread that loads this library.
std::atomic<std::thread::id> g_mainThread{std::this_thread::get_id()};
}  // namespace

Queue& main() { return MainQueue::instance(); }

Queue& global(Priority priority) { return GlobalPool::instance().queue(priority); }

bool isMainThread() { return g_mainThread.load() == std::this_thread::get_id(); }

void bindMainThread() { g_mainThread.store(std::this_thread::get_id()); }

}  // namespace dispatch
