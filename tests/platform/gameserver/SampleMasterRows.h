// The master rows the desktop host hands the local server: the sample master data, written to
// a folder as the host's road installs it and read back from there. Built once per test
// process; any thread.
#pragma once

#include "platform/gameserver/ServedMasterRows.h"

namespace testsupport {

class SampleMasterRows {
public:
    static const platform::testing::ServedMasterRows& get();
};

}  // namespace testsupport
