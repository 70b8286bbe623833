// tovra::MasterDataManager: the game's read-only catalogue (items, monsters, texts, prices and
// the rest, 85 tables) kept in the document store, one record type per table plus the version
// table "master_version". It installs the packaged tables on first run and after an update,
// decides from the server's version list which tables to download again (by content hash),
// installs downloaded tables, computes the root master version that every game-server request
// carries, and answers row lookups as maps from column name to text.
//
// Row index (ours): the first lookup of a table reads the whole table once and keeps an
// in-memory index of it (the rows in store order, in ascending id order, and by row key), so
// lookups neither re-read nor re-sort the table; results are converted afresh on every call.
// An install of a table drops its index; the next lookup rebuilds it. The tables are written
// only through this class's install operations. The index sits behind its own mutex and is
// shared read-only, so lookups may run on any thread (the player-data store loads two big
// tables on a background queue); installs and version bookkeeping are called on the main
// thread, and the packaged install spreads its tables over the global queue and waits for them.
// A crash loses nothing of the index: it is rebuilt from the stored tables. A crash during an
// install loses at most that install's version records (each table commits as a whole first),
// so the affected tables are installed again at the next start.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "master/MasterRow.h"
#include "store/DataStore.h"

namespace tovra {

class DownloadFileModel;
class MasterAbilityModel;
class MasterAbilityGrowthModel;
class MasterDataVersionModel;

class MasterDataManager : public DataStore {
public:
    // One converted row: column name to text.
    using Row = MasterRow;
    using Rows = std::vector<Row>;
    using VersionList = std::vector<std::shared_ptr<MasterDataVersionModel>>;

    static constexpr int kMasterTypeCount = 85;
    static constexpr long kDefaultCacheSize = 262144;
    static const char* const TYPE_MASTER_VERSION;  // "master_version"

    // The table name of a master type index; "" outside 0..84.
    static std::string getMasterTypeName(int type);
    // The index of a table name; -1 when it names no master type.
    static int getMasterTypeIndex(std::string_view name);

    // The one instance, created on first use and never destroyed. Tests and tools may make
    // their own instances; each has its own tables' registration and run-once init.
    static MasterDataManager* getInstance();
    MasterDataManager();
    ~MasterDataManager() override;

    // Registers the 85 tables and "master_version" and opens the store keeping earlier rows;
    // later calls do nothing. The process-wide instance also becomes the source of the text
    // helpers' game texts and item and monster names.
    using DataStore::init;
    void init(long cacheSize);

    // Installs the packaged "game_text" table when the package carries a newer version than
    // the stored one (or none is stored).
    void initFastFromLocalJson();
    // The same for every master type, in index order.
    void initFromLocalJson();
    // The same for the listed type names.
    void installLocalJson(const std::vector<std::string>& typeNames);

    // Rebuilds the preloaded ability and ability-growth lists from their tables.
    void initPreloadModels();
    virtual std::vector<std::shared_ptr<MasterAbilityModel>> getAbilityModels() const;
    virtual void setAbilityModels(std::vector<std::shared_ptr<MasterAbilityModel>> models);
    virtual std::vector<std::shared_ptr<MasterAbilityGrowthModel>> getAbilityGrowthModels() const;
    virtual void setAbilityGrowthModels(std::vector<std::shared_ptr<MasterAbilityGrowthModel>> models);

    // The stored records of "master_version", keyed by their row keys.
    VersionList getCurrentVersionList();
    // The records of the packaged "master_data/version.json"; none when missing or not an object.
    VersionList getFileVersionList();
    // The records of a "master_version" object; none for null.
    VersionList getRemoteVersionList(const Json& masterVersion);

    // Each answers whether the table was replaced. A file that is missing, does not parse or
    // holds no object leaves the table's rows as they were (and the caller writes no version
    // record, so the install is tried again next time).
    bool installJsonDataFromAssetFile(const std::string& typeName, const std::string& fileName);
    bool installJsonDataFromTemporaryFile(const std::string& typeName, const std::string& filePath);
    // Replaces the table's rows with the object's members in one transaction. A row holding an
    // out-of-range number or lacking "id" is kept and logged with table and row key. False
    // (rows kept, and so no version recorded) for a null or non-object JSON, an unknown type, or
    // a table with a member that is not an object: such a file is damaged or not this table,
    // as one that does not parse.
    bool installJsonData(const std::string& typeName, const Json& json);
    // The parsed file (a path the engine's file service resolves); null when it is unreadable
    // or does not parse. A number too large for an integer does not fail the file: it is read
    // as a real, which the row conversion leaves out.
    Json getJsonFromFile(const std::string& path);

    // Writes the record's stored form as the type's row of "master_version".
    bool updateVersionNumber(const std::string& typeName, const std::shared_ptr<MasterDataVersionModel>& record);
    // Writes the first download-list record of that type, unless the type's last install failed.
    bool updateVersionNumberFromDownloadList(const std::string& typeName);

    // The server records whose hash differs from the stored one (or that have no stored record).
    void buildMasterDataDownloadList(const Json& masterVersion);
    // The list as download descriptors (name = type name, hash checked). This class fetches
    // nothing: the title flow hands the list to the download engine and, for each file it
    // reports done, calls installJsonDataFromTemporaryFile(name, staging path) and then
    // updateVersionNumberFromDownloadList(name).
    std::vector<std::shared_ptr<DownloadFileModel>> getDownloadList() const;

    // The sum of the versions and the MD5 of the hashes of the object's members, in key order.
    void updateRootMasterVersion(const Json& masterVersion);
    // "version:hash"; the hash alone for a version below 1; "" before the first update.
    std::string getRootMasterVersionHeader() const;
    virtual std::int32_t getRootMasterVersion() const;
    virtual std::string getRootMasterVersionHash() const;

    // Lookups by master type index; empty results for a missing table, never failures.
    Rows loadAll(int type, bool sorted);
    Row load(int type, const std::string& id);
    Row load(int type, int id);
    Rows select(int type, const std::string& column, const std::string& value, bool sorted);
    std::vector<std::string> findAll(int type, const std::string& column, bool sorted);
    // The first row's "id" is less than the second's (each read whole as a decimal int, else 0).
    static bool compareMap(const Row& a, const Row& b);

    // The text a stored column gives (the rules every lookup uses); false when the column is
    // left out of the converted row (null, array, object, or an integer outside 32 bits).
    static bool columnText(const json_t* value, std::string& text);
    static Row convertRow(const json_t* row);

    // Empties every table (as the document store's reset) and drops the row index.
    void reset() override;
    // Changes whenever rows of any table may have changed (each install and reset drops the
    // row index), so a cache built from rows can tell that it is stale. Any thread.
    std::uint64_t getRowsGeneration() const;

private:
    struct TableIndex;
    std::shared_ptr<const TableIndex> indexFor(int type);
    void dropIndex(int type);
    void dropAllIndexes();

    enum class TableWrite { Replaced, Unreadable, NotStored };
    // Replace one table's rows; any thread, one call per table at a time. No bookkeeping.
    TableWrite replaceTable(const std::string& typeName, const Json& json);
    TableWrite replaceTableFromFile(const std::string& typeName, const std::string& path);
    // The bookkeeping of an install on the main thread; whether the table was replaced.
    bool finishInstall(const std::string& typeName, TableWrite outcome);

    std::once_flag m_initOnce;
    std::vector<std::shared_ptr<MasterAbilityModel>> m_abilityModels;
    std::vector<std::shared_ptr<MasterAbilityGrowthModel>> m_abilityGrowthModels;
    VersionList m_downloadList;
    // The root values are read by the request pipeline, possibly off the main thread.
    mutable std::mutex m_rootMutex;
    std::int32_t m_rootMasterVersion = 0;
    std::string m_rootMasterVersionHash;
    // Types whose last install failed: their version record is not written from the list.
    std::set<std::string> m_failedInstalls;

    mutable std::mutex m_indexMutex;
    std::unordered_map<int, std::shared_ptr<const TableIndex>> m_indexes;
    std::uint64_t m_indexGeneration = 0;  // bumped by every drop, so a stale build is not kept
};

}  // namespace tovra
