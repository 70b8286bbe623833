// Installs one master table as the sample generator writes it with the test's own rows laid
// over it (rows under the same id replaced), into the process-wide master store.
#pragma once

#include <cstdlib>
#include <string>

#include "master/MasterDataManager.h"
#include "master/sample/SampleMasterData.h"
#include "tests/master/MasterFixture.h"

namespace mastertest {

inline void installSampleWith(int type, const std::string& rows = "{}")
{
    auto table = tovra::SampleMasterData::table(type, 0);
    auto extra = parse(rows);
    ASSERT_TRUE(table && extra);
    json_object_update(table.get(), extra.get());
    char* text = json_dumps(table.get(), JSON_COMPACT);
    installShared(tovra::MasterDataManager::getMasterTypeName(type), text);
    std::free(text);
}

}  // namespace mastertest
