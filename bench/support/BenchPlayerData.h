// Player and master data for the screen benchmarks: the real stores of a program's sandbox
// (bench_support::BenchSandbox), filled on the main thread by the program's data holder before
// the first benchmark runs.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>

#include "manager/UserDataManager.h"
#include "platform/dispatch/DispatchTesting.h"
#include "store/SharedJson.h"

namespace bench_support {

// Signs the player store in as `uid` and applies one user-data answer as the download does;
// false when the store refused it.
inline bool loadPlayerData(const std::shared_ptr<json_t>& answer, const std::string& uid = "u1") {
    tovra::UserDataManager* m = tovra::UserDataManager::getInstance();
    m->init(524288);
    m->setUid(uid);
    const bool ok = m->updateInfos(uid, answer);
    dispatch::testing::drainMain();
    return ok;
}

// A master table of rows 1..count keyed by their id text, each made by `row(i)` (a new reference).
template <class Row>
std::shared_ptr<json_t> masterTable(int count, Row row) {
    json_t* out = json_object();
    for (int i = 1; i <= count; ++i) json_object_set_new(out, std::to_string(i).c_str(), row(i));
    return tovra::adoptJson(out);
}

}  // namespace bench_support
