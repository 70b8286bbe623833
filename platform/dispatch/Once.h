// Run-once: the first caller runs the function, concurrent callers wait until it has finished,
// later callers return at once.
#pragma once

#include <mutex>
#include <utility>

namespace dispatch {

using OnceFlag = std::once_flag;

template <class F>
void once(OnceFlag& flag, F&& fn) {
    std::call_once(flag, std::forward<F>(fn));
}

}  // namespace dispatch
