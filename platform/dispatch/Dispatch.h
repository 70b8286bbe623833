// Umbrella header of the task queues (serial, main-thread, global concurrent, groups, run-once)
// and their test hooks.
#pragma once

#include "platform/dispatch/BlockingWork.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/dispatch/Group.h"
#include "platform/dispatch/Once.h"
#include "platform/dispatch/Queue.h"
