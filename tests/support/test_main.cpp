// Shared main of every test executable. The test's thread is the main thread of the task
// queues; the queues' workers are joined before exit.
#include <gtest/gtest.h>

#ifdef TOVRA_HAVE_DISPATCH
#include "platform/dispatch/Dispatch.h"
#endif

int main(int argc, char** argv) {
#ifdef TOVRA_HAVE_DISPATCH
    dispatch::bindMainThread();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
#ifdef TOVRA_HAVE_DISPATCH
    dispatch::testing::shutdown();
#endif
    return rc;
}
