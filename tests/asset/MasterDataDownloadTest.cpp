// Master tables downloaded through the download engine and installed table by table.
#include "master/MasterDataDownload.h"

#include "master/MasterDataManager.h"
#include "master/MasterDataVersionModel.h"
#include "store/SharedJson.h"
#include "tests/asset/AssetTestSupport.h"

namespace tovra::testing {
namespace {

using MasterDataDownloadTest = AssetTest;

// Serves two tables from the test server and lets one MasterDataDownload fetch and install them
// through the manager. The version list has to be built on the manager before the step starts,
// because it names the tables, checksums and addresses. The item table matches its checksum and
// must be installed and recorded, while the floor table must fail without undoing that. The floor
// answer is held back until progress is seen, which fixes the order of the two transfers.
TEST_F(MasterDataDownloadTest, VerifiedTablesAreInstalledAndRecorded)
{
    MasterDataManager manager;
    manager.init(MasterDataManager::kDefaultCacheSize);
    const std::string item = R"({"1": {"id": 1, "name": "sword"}})";
    const std::string floor = R"({"1": {"id": 1}})";
    server.putFile("/master/item.json", item);
    server.putFile("/master/floor.json", floor);
    Answer heldFloor;
    heldFloor.body = floor;
    server.queueFileAnswer("/master/floor.json", Answer::hold(heldFloor));  // arrives after the item table
    // Only the item entry carries the real size and md5 of its body. The floor entry has the md5
    // of other text, so its bytes arrive whole and still cannot match.
    const std::string list = "{\"item\":{\"version\":7,\"size\":" + std::to_string(item.size()) + ",\"hash\":\"" +
                             md5(item) + "\",\"path\":\"" + url("/master/item.json") +
                             "\"},\"floor\":{\"version\":2,\"size\":1,\"hash\":\"" + md5("another file") +
                             "\",\"path\":\"" + url("/master/floor.json") + "\"}}";
    manager.buildMasterDataDownloadList(adoptJson(json_loads(list.c_str(), 0, nullptr)));

    MasterDataDownload step(&manager);
    std::optional<bool> done;
    std::vector<float> progress;
    ASSERT_TRUE(step.start([&](float p) { progress.push_back(p); }, [&](bool ok) { done = ok; }));
    ASSERT_TRUE(runUntil([&] { return !progress.empty(); }));
    server.releaseHeld();
    ASSERT_TRUE(runUntil([&] { return done.has_value(); }));
    EXPECT_FALSE(*done);  // the floor table failed its checksum
    EXPECT_EQ(manager.load(MasterDataManager::getMasterTypeIndex("item"), "1").at("name"), "sword");
    // No entry has version -1, so a missing item record shows up as a mismatch with 7.
    int itemVersion = -1;
    bool floorRecorded = false;
    for (const auto& record : manager.getCurrentVersionList()) {
        if (record->getKey() == "item") itemVersion = record->getVersion();
        if (record->getKey() == "floor") floorRecorded = true;
    }
    EXPECT_EQ(itemVersion, 7);
    EXPECT_FALSE(floorRecorded);
}

}  // namespace
}  // namespace tovra::testing
