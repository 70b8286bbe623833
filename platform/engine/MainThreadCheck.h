// Debug check that engine objects are used on the main thread only.
#pragma once

#include <cassert>

#include "platform/dispatch/Queue.h"

#define ENGINE_ASSERT_MAIN_THREAD() assert(dispatch::isMainThread() && "engine objects are main-thread only")
