// The master-data store: installs by version, the download list by hash, the root version
// header, row conversion and the lookup shapes, on real tables in a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/Util/StringUtil.h"
#include "asset/DownloadFileModel.h"
#include "master/MasterDataManager.h"
#include "master/MasterDataVersionModel.h"
#include "platform/base/LogRecorder.h"
#include "tests/master/MasterFixture.h"

namespace {

using mastertest::MasterFixture;
using mastertest::parse;
using tovra::MasterDataManager;

constexpr int kFloor = 2;
constexpr int kItem = 6;
constexpr int kGameText = 23;

std::vector<std::string> ids(const MasterDataManager::Rows& rows)
{
    std::vector<std::string> out;
    for (const auto& row : rows) {
        const auto it = row.find("id");
        out.push_back(it == row.end() ? "-" : it->second);
    }
    return out;
}

int storedVersion(MasterDataManager& manager, const std::string& type)
{
    for (const auto& record : manager.getCurrentVersionList()) {
        if (record->getKey() == type) {
            return record->getVersion();
        }
    }
    return -1;
}

class MasterDataManagerTest : public MasterFixture {};

TEST_F(MasterDataManagerTest, TypeIndicesFollowTheFixedOrder)
{
    EXPECT_EQ(MasterDataManager::getMasterTypeName(0), "achievement");
    EXPECT_EQ(MasterDataManager::getMasterTypeName(23), "game_text");
    EXPECT_EQ(MasterDataManager::getMasterTypeName(70), "ability");
    EXPECT_EQ(MasterDataManager::getMasterTypeName(84), "staff_roll");
    EXPECT_EQ(MasterDataManager::getMasterTypeName(85), "");
    EXPECT_EQ(MasterDataManager::getMasterTypeIndex("ability_growth"), 71);
    EXPECT_EQ(MasterDataManager::getMasterTypeIndex("master_version"), -1);
}

TEST_F(MasterDataManagerTest, PackagedTablesInstallOnlyWhenTheirVersionIsNewer)
{
    writePackaged("version.json", R"({"floor": {"version": 5, "size": 10, "hash": "a", "path": ""},
                                      "game_text": {"version": 1, "hash": "g"}})");
    writePackaged("floor.json", R"({"1": {"id": 1, "name": "first"}})");
    writePackaged("game_text.json", R"({"txt_hp": {"id": "txt_hp", "text_ja": "HP"}})");

    manager_->initFastFromLocalJson();
    EXPECT_TRUE(manager_->load(kFloor, 1).empty()) << "the fast install reads only game texts";
    EXPECT_EQ(manager_->load(kGameText, "txt_hp").at("text_ja"), "HP");

    manager_->initFromLocalJson();
    EXPECT_EQ(manager_->load(kFloor, 1).at("name"), "first");
    EXPECT_EQ(storedVersion(*manager_, "floor"), 5);

    // Same version: the package's changed rows are not read.
    writePackaged("floor.json", R"({"1": {"id": 1, "name": "second"}})");
    manager_->initFromLocalJson();
    EXPECT_EQ(manager_->load(kFloor, 1).at("name"), "first");

    writePackaged("version.json", R"({"floor": {"version": 6, "hash": "b"}})");
    manager_->initFromLocalJson();
    EXPECT_EQ(manager_->load(kFloor, 1).at("name"), "second");
    EXPECT_EQ(storedVersion(*manager_, "floor"), 6);
}

TEST_F(MasterDataManagerTest, AnUnreadableTableKeepsItsRowsAndIsRetried)
{
    writePackaged("version.json", R"({"floor": {"version": 1}})");
    writePackaged("floor.json", R"({"1": {"id": 1}})");
    manager_->initFromLocalJson();

    writePackaged("version.json", R"({"floor": {"version": 2}})");
    // Not JSON, not an object, empty, rows that are not objects, one string row among objects.
    for (const char* broken : {"{\"1\": {\"id\": ", "[1, 2]", "", R"({"1": 1, "2": 2})",
                               R"({"1": {"id": 1}, "2": "not a row", "3": {"id": 3}})"}) {
        writePackaged("floor.json", broken);
        manager_->initFromLocalJson();
        EXPECT_EQ(manager_->load(kFloor, 1).at("id"), "1") << broken;
        EXPECT_EQ(storedVersion(*manager_, "floor"), 1) << broken;
    }
    writePackaged("floor.json", R"({"2": {"id": 2}})");
    manager_->initFromLocalJson();
    EXPECT_TRUE(manager_->load(kFloor, 1).empty());
    EXPECT_EQ(storedVersion(*manager_, "floor"), 2);
}

TEST_F(MasterDataManagerTest, DownloadListComparesHashesNotVersions)
{
    manager_->updateVersionNumber("item", tovra::MasterDataVersionModel::create("item", parse(R"({"version": 3, "hash": "h1"})").get()));
    manager_->updateVersionNumber("floor", tovra::MasterDataVersionModel::create("floor", parse(R"({"version": 3, "hash": "h2"})").get()));

    struct Case {
        const char* serverList;
        std::vector<std::string> expected;
    } cases[] = {
        {R"({"item": {"version": 9, "hash": "h1"}})", {}},
        {R"({"item": {"version": 3, "hash": "other"}})", {"item"}},
        {R"({"item": {"version": 1, "hash": "other"}})", {"item"}},
        {R"({"monster": {"version": 1, "hash": "m"}, "not_a_table": {"hash": "x"}, "floor": {"hash": "h2"}})",
         {"monster"}},
    };
    for (const auto& c : cases) {
        manager_->buildMasterDataDownloadList(parse(c.serverList));
        std::vector<std::string> names;
        for (const auto& file : manager_->getDownloadList()) {
            names.push_back(file->getName());
        }
        EXPECT_EQ(names, c.expected) << c.serverList;
    }
    manager_->buildMasterDataDownloadList(nullptr);
    EXPECT_TRUE(manager_->getDownloadList().empty());

    manager_->buildMasterDataDownloadList(
        parse(R"({"monster": {"version": 4, "size": 120, "hash": "abc", "path": "https://cdn.test/m.json"}})"));
    const auto file = manager_->getDownloadList().at(0);
    EXPECT_EQ(file->getPath(), "https://cdn.test/m.json");
    EXPECT_EQ(file->getType(), tovra::DLFileType::MASTER);
    EXPECT_EQ(file->getVersion(), 4);
    EXPECT_EQ(file->getSize(), 120);
    EXPECT_EQ(file->getHash(), "abc");
    EXPECT_TRUE(file->getHashCheckable());
}

TEST_F(MasterDataManagerTest, DownloadedTableRecordsItsVersionOnlyWhenInstalled)
{
    manager_->buildMasterDataDownloadList(parse(R"({"item": {"version": 7, "hash": "new"}})"));
    const std::string staged = root_ + "/item.json";

    for (const char* broken : {"{ not json", R"({"1": 1, "2": 2})", R"({"4": {"id": 4}, "5": "five"})"}) {
        mastertest::writeFile(staged, broken);
        EXPECT_FALSE(manager_->installJsonDataFromTemporaryFile("item", staged)) << broken;
        EXPECT_FALSE(manager_->updateVersionNumberFromDownloadList("item")) << broken;
        EXPECT_EQ(storedVersion(*manager_, "item"), -1) << broken;
        EXPECT_TRUE(manager_->load(kItem, 4).empty()) << broken;
    }

    mastertest::writeFile(staged, R"({"5": {"id": 5}})");
    EXPECT_TRUE(manager_->installJsonDataFromTemporaryFile("item", staged));
    EXPECT_TRUE(manager_->updateVersionNumberFromDownloadList("item"));
    EXPECT_EQ(storedVersion(*manager_, "item"), 7);
    EXPECT_FALSE(manager_->updateVersionNumberFromDownloadList("monster")) << "not in the list";

    manager_->buildMasterDataDownloadList(parse(R"({"item": {"version": 7, "hash": "new"}})"));
    EXPECT_TRUE(manager_->getDownloadList().empty()) << "the stored hash now matches";
}

TEST_F(MasterDataManagerTest, RootVersionHeader)
{
    EXPECT_EQ(manager_->getRootMasterVersionHeader(), "") << "before any reply";

    struct Case {
        const char* list;
        int version;
        std::string hashedText;
    } cases[] = {
        {R"({"b": {"version": 2, "hash": "y"}, "a": {"version": 3, "hash": "x"}})", 5, "xy"},
        {R"({"a": {"version": 3, "hash": "x"}, "b": {"version": 4}, "c": {"version": 1, "hash": 7}})", 3, "x"},
        {R"({"a": {"version": "9", "hash": "x"}})", 0, "x"},
        {R"({})", 0, ""},
    };
    for (const auto& c : cases) {
        manager_->updateRootMasterVersion(parse(c.list));
        const std::string digest = StringUtil::digest(c.hashedText);
        EXPECT_EQ(manager_->getRootMasterVersion(), c.version) << c.list;
        EXPECT_EQ(manager_->getRootMasterVersionHash(), digest) << c.list;
        EXPECT_EQ(manager_->getRootMasterVersionHeader(),
                  c.version >= 1 ? std::to_string(c.version) + ":" + digest : digest)
            << c.list;
    }
    manager_->updateRootMasterVersion(nullptr);
    EXPECT_EQ(manager_->getRootMasterVersionHeader(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(MasterDataManagerTest, RowsConvertColumnsToText)
{
    ASSERT_TRUE(manager_->installJsonData(
        "item", parse(R"({"1": {"id": 1, "name": "sword", "price": -250, "rate": 0.5, "tiny": 0.0000001,
                                "big": 1234567.5, "flag": true, "off": false, "none": null, "list": [1],
                                "obj": {"a": 1}, "wide": 9999999999}})")));
    const MasterDataManager::Row expected = {{"id", "1"},       {"name", "sword"}, {"price", "-250"},
                                             {"rate", "0.5"},   {"tiny", "1e-07"}, {"big", "1234567.5"},
                                             {"flag", "true"},  {"off", "false"}};
    EXPECT_EQ(manager_->load(kItem, 1), expected);
    EXPECT_EQ(manager_->load(kItem, "1"), expected);
    EXPECT_TRUE(manager_->load(kItem, 2).empty());
    EXPECT_TRUE(manager_->load(99, 1).empty()) << "no such type";
}

TEST_F(MasterDataManagerTest, MalformedRowsAreLoggedAndTheRestInstalls)
{
    platform::testing::LogRecorder log;
    log.setEcho(false);
    writePackaged("version.json", R"({"item": {"version": 1}, "monster": {"version": 1}})");
    writePackaged("item.json", R"({"1": {"id": 1, "price": 123456789012345678901234567890},
                                   "3": {"name": "no id"}, "4": {"id": 4, "tags": [1, 2]},
                                   "5": {"id": 5, "price": 99999999999}, "6": {"id": 6, "price": -99999999999}})");
    writePackaged("monster.json", R"({"1": {"id": 1}})");
    manager_->initFromLocalJson();

    EXPECT_EQ(manager_->load(kItem, 1), (MasterDataManager::Row{{"id", "1"}}));
    EXPECT_EQ(manager_->load(kItem, 3).at("name"), "no id");
    EXPECT_EQ(manager_->load(kItem, 4), (MasterDataManager::Row{{"id", "4"}}));
    EXPECT_EQ(manager_->load(kItem, 5), (MasterDataManager::Row{{"id", "5"}}));
    EXPECT_EQ(manager_->load(9, 1).at("id"), "1") << "the next table still installs";
    EXPECT_TRUE(log.contains("table item row 1: column price is out of range, read as 0 (and 2 more rows)"));
    EXPECT_TRUE(log.contains("table item row 3: no id column"));
    EXPECT_TRUE(log.contains("table item row 4: column tags is an array or object"));
}

TEST_F(MasterDataManagerTest, SortedReadsOrderByNumericId)
{
    ASSERT_TRUE(manager_->installJsonData(
        "item", parse(R"({"a": {"id": 10, "kind": 1}, "b": {"id": 9, "kind": 0}, "c": {"id": "x", "kind": 5}})")));
    EXPECT_EQ(ids(manager_->loadAll(kItem, true)), (std::vector<std::string>{"x", "9", "10"}));
    EXPECT_EQ(ids(manager_->loadAll(kItem, false)), (std::vector<std::string>{"10", "9", "x"}));
    EXPECT_TRUE(MasterDataManager::compareMap({{"id", "9"}}, {{"id", "10"}}));
    EXPECT_FALSE(MasterDataManager::compareMap({{"id", "9"}}, {{"id", "x"}}));
    EXPECT_EQ(manager_->findAll(kItem, "kind", true), (std::vector<std::string>{"0", "1", "5"}));
    EXPECT_EQ(manager_->findAll(kItem, "kind", false), (std::vector<std::string>{"1", "0", "5"}));
}

TEST_F(MasterDataManagerTest, SelectMatchesByTheColumnKind)
{
    ASSERT_TRUE(manager_->installJsonData("item", parse(R"({
        "1": {"id": 1, "group": 0, "on": true, "tag": "a"},
        "2": {"id": 2, "group": 3, "on": false, "tag": "a"},
        "3": {"id": 3, "group": 0, "on": true, "tag": "b", "rate": 0.0},
        "4": {"id": 4}})")));
    struct Case {
        const char* column;
        const char* value;
        std::vector<std::string> expected;
    } cases[] = {
        {"group", "3", {"2"}},     {"group", "zz", {"1", "3"}}, {"group", "", {"1", "3"}},
        {"on", "true", {"1", "3"}}, {"on", "1", {"1", "3"}},    {"on", "0", {"2"}},
        {"on", "yes", {}},          {"tag", "a", {"1", "2"}},   {"tag", "A", {}},
        {"rate", "0", {}},          {"missing", "0", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(manager_->select(kItem, c.column, c.value, true)), c.expected)
            << c.column << " = " << c.value;
    }
}

TEST_F(MasterDataManagerTest, AnInstallReplacesTheIndexedRows)
{
    ASSERT_TRUE(manager_->installJsonData("item", parse(R"({"1": {"id": 1}, "2": {"id": 2}})")));
    EXPECT_EQ(manager_->loadAll(kItem, true).size(), 2u);
    ASSERT_TRUE(manager_->installJsonData("item", parse(R"({"3": {"id": 3}})")));
    EXPECT_EQ(ids(manager_->loadAll(kItem, true)), (std::vector<std::string>{"3"}));
    EXPECT_TRUE(manager_->load(kItem, 1).empty());
    EXPECT_FALSE(manager_->installJsonData("item", parse("[1]")));
    EXPECT_FALSE(manager_->installJsonData("nothing", parse("{}")));
    EXPECT_EQ(ids(manager_->loadAll(kItem, true)), (std::vector<std::string>{"3"}));
}

TEST_F(MasterDataManagerTest, TablesPersistAcrossOpenings)
{
    ASSERT_TRUE(manager_->installJsonData("item", parse(R"({"1": {"id": 1, "name": "kept"}})")));
    manager_->updateVersionNumber("item", tovra::MasterDataVersionModel::create("item", parse(R"({"version": 4})").get()));
    manager_ = std::make_unique<MasterDataManager>();
    manager_->init(MasterDataManager::kDefaultCacheSize);
    EXPECT_EQ(manager_->load(kItem, 1).at("name"), "kept");
    EXPECT_EQ(storedVersion(*manager_, "item"), 4);
}

TEST(MasterDataVersionModelTest, SourceAndStoredForms)
{
    EXPECT_EQ(tovra::MasterDataVersionModel::create("item", nullptr), nullptr);
    const auto partial = tovra::MasterDataVersionModel::create("item", parse(R"({"version": 3, "size": "x"})").get());
    EXPECT_EQ(partial->getVersion(), 3);
    EXPECT_EQ(partial->getSize(), 0);
    EXPECT_EQ(partial->getHash(), "");
    EXPECT_EQ(partial->getPath(), "");
    char* stored = json_dumps(partial->getSharedJson().get(), JSON_COMPACT);
    EXPECT_STREQ(stored, R"({"key":"item","version":3,"size":0,"hash":"","path":""})");
    free(stored);
}

}  // namespace

TEST_F(MasterDataManagerTest, ServerNamesOutsideTheMasterTypesAreSkippedLoggedAndNeverInstalled)
{
    platform::testing::LogRecorder log;
    manager_->buildMasterDataDownloadList(parse(R"({"../monster": {"hash": "a", "path": "https://cdn.test/x"},
        "monster\"; DROP TABLE monster; --": {"hash": "b"}, "": {"hash": "c"}, "master_version": {"hash": "d"},
        "floor": {"version": 2, "hash": "f"}})"));
    std::vector<std::string> names;
    for (const auto& file : manager_->getDownloadList()) {
        names.push_back(file->getName());
    }
    EXPECT_EQ(names, std::vector<std::string>{"floor"});
    const auto entries = log.entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const auto& e) { return e.message.find("names no master table") != std::string::npos; }),
              4);
    EXPECT_FALSE(log.contains("DROP TABLE"));
    EXPECT_FALSE(manager_->installJsonData("../monster", parse(R"({"1": {"id": 1}})")));
}
