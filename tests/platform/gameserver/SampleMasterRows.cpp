/*
 * Fills one process-wide set of rows through a temporary folder on first use, then returns the
 * same reference to each caller.
 */
#include "tests/platform/gameserver/SampleMasterRows.h"

#include <stdexcept>

#include "master/sample/SampleMasterData.h"
#include "tests/support/TempDir.h"

namespace testsupport {

const platform::testing::ServedMasterRows& SampleMasterRows::get() {
    static platform::testing::ServedMasterRows rows;
    // Initialised under the language's lock for local statics; a throw leaves it unset, so the
    // next call fills again.
    static const bool filled = [] {
        TempDir dir("tovra-master");
        // Reading back two tables or fewer counts as failure, even when the write succeeded.
        if (!tovra::SampleMasterData::write(dir.path()) || rows.readFolder(dir.path()) < 3)
            throw std::runtime_error("the sample master data could not be written and read back");
        return true;
    }();
    (void)filled;
    return rows;
}

}  // namespace testsupport
