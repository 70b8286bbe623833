#include "master/MasterDataManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "Classes/Util/AtoiFunc.h"
#include "Classes/Util/Compare.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/StringUtil.h"
#include "asset/DownloadFileModel.h"
#include "master/MasterAbilityGrowthModel.h"
#include "master/MasterAbilityModel.h"
#include "master/MasterDataVersionModel.h"
#include "master/MasterTextSource.h"
#include "platform/base/Log.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/files/Files.h"
#include "store/DatabaseDAOCreator.h"
#include "store/SharedJson.h"
#include "master/MasterType.h"

namespace tovra {

namespace {

constexpr const char* kLogTag = "MasterData";
constexpr const char* kPackagedFolder = "master_data/";
constexpr const char* kPackagedVersionFile = "version.json";

constexpr std::array<const char*, MasterDataManager::kMasterTypeCount> kMasterTypeNames = {
    "achievement", "achievement_text", "floor", "floor_enter", "floor_unlock", "floor_unlock_requirement",
    "item", "item_text", "item_pattern", "monster", "monster_text", "option", "option_text", "recipe",
    "scenario", "scenario_text", "skill", "skill_text", "effect", "battle_result_text", "error_text",
    "lucky_box_text", "lucky_box_item", "game_text", "guardian_box", "guardian_box_localize", "static_floor",
    "board_text", "currency_code", "dungeon_shop", "dungeon_shop_item", "scenario_event", "event", "event_text",
    "ticket", "mural_pattern", "mural", "invitation_reward", "character", "app_url", "price", "shared_setting",
    "floor_expansion", "sharing_pattern", "sharing_gem_pattern", "coupon", "coupon_text", "boss_script",
    "local_mail", "user_quota_purchase", "boss_lose_tips", "monster_lose_tips", "turn_over_tips", "tips_text",
    "webview_white", "avatar_level", "tower_drama", "coin_barrel_item", "floor_status_lock", "battle_result",
    "tower_config", "event_span", "webview_black", "drop_mul_setting", "photoshoot", "login_bonus_item",
    "title", "title_text", "box_payment", "tower_level_text", "ability", "ability_growth", "ability_text",
    "tower_level", "condition_attack_skill", "condition_defense_skill", "blood", "blood_attack_skill",
    "blood_defense_skill", "box_button", "condition_defense_group", "lottery_ticket", "duel_result_text",
    "dungeon_buyer_item", "staff_roll",
};

// The id column read whole as a decimal int; 0 when absent or not such a number.
int idOf(const json_t* row)
{
    std::string text;
    if (!MasterDataManager::columnText(json_object_get(row, "id"), text)) {
        return 0;
    }
    AtoiFunc atoi;
    return atoi(text.data(), text.size()) ? atoi.getValue() : 0;
}

int wholeInt(const std::string& text)
{
    AtoiFunc atoi;
    return atoi(text.data(), text.size()) ? atoi.getValue() : 0;
}

bool fitsInt32(json_int_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// Turns the integral reals of a document read with integers as reals back into integers, so
// that only the numbers too large for an integer stay reals.
void restoreIntegers(json_t* value)
{
    if (json_is_object(value)) {
        const char* key;
        json_t* member;
        json_object_foreach(value, key, member) {
            if (json_is_real(member)) {
                const double real = json_real_value(member);
                if (std::trunc(real) == real && std::fabs(real) < 9.2e18) {
                    json_object_set_new(value, key, json_integer(static_cast<json_int_t>(real)));
                }
            } else {
                restoreIntegers(member);
            }
        }
    } else if (json_is_array(value)) {
        for (std::size_t i = 0; i < json_array_size(value); ++i) {
            json_t* element = json_array_get(value, i);
            if (json_is_real(element)) {
                const double real = json_real_value(element);
                if (std::trunc(real) == real && std::fabs(real) < 9.2e18) {
                    json_array_set_new(value, i, json_integer(static_cast<json_int_t>(real)));
                }
            } else {
                restoreIntegers(element);
            }
        }
    }
}

// The problems of one table's rows: one log line per kind of problem, naming the first row that
// has it and how many more do, so a large table with a systematic fault logs a few lines.
class RowProblems {
public:
    void note(std::string problem, const char* rowKey)
    {
        const auto [it, added] = m_index.emplace(problem, m_entries.size());
        if (added) {
            m_entries.push_back({std::move(problem), rowKey, 0});
        } else {
            ++m_entries[it->second].more;
        }
    }
    // The columns the conversion leaves out although a record may read them: numbers out of
    // range and arrays or objects (the record then reads the column's default).
    void noteColumns(const char* rowKey, const json_t* row)
    {
        const char* column;
        json_t* value;
        json_object_foreach(const_cast<json_t*>(row), column, value) {
            const bool hugeInteger = json_is_integer(value) && !fitsInt32(json_integer_value(value));
            const bool hugeReal = json_is_real(value) && std::fabs(json_real_value(value)) >= 9.2e18;
            if (hugeInteger || hugeReal) {
                note(std::string("column ") + column + " is out of range, read as 0", rowKey);
            } else if (json_is_array(value) || json_is_object(value)) {
                note(std::string("column ") + column + " is an array or object, read as absent", rowKey);
            }
        }
    }
    void report(const std::string& typeName) const
    {
        for (const auto& entry : m_entries) {
            if (entry.more > 0) {
                platform::log(platform::Priority::Warn, kLogTag, "table %s row %s: %s (and %d more rows)",
                              typeName.c_str(), entry.firstRow.c_str(), entry.problem.c_str(), entry.more);
            } else {
                platform::log(platform::Priority::Warn, kLogTag, "table %s row %s: %s", typeName.c_str(),
                              entry.firstRow.c_str(), entry.problem.c_str());
            }
        }
    }

private:
    struct Entry {
        std::string problem;
        std::string firstRow;
        int more;
    };
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};

const MasterDataVersionModel* findByKey(const MasterDataManager::VersionList& list, const std::string& key)
{
    for (const auto& record : list) {
        if (record && record->getKey() == key) {
            return record.get();
        }
    }
    return nullptr;
}

MasterDataManager::VersionList versionsOf(const json_t* object)
{
    MasterDataManager::VersionList list;
    if (!json_is_object(object)) {
        return list;
    }
    const char* key;
    json_t* value;
    json_object_foreach(const_cast<json_t*>(object), key, value) {
        if (auto record = MasterDataVersionModel::create(key, value)) {
            list.push_back(std::move(record));
        }
    }
    return list;
}

}  // namespace

const char* const MasterDataManager::TYPE_MASTER_VERSION = "master_version";

struct MasterDataManager::TableIndex {
    Json table;                                               // keeps the rows alive
    std::vector<const json_t*> rows;                          // store order, objects only
    std::vector<const json_t*> sorted;                        // ascending "id"
    std::unordered_map<std::string, const json_t*> byKey;     // row key to row
};

std::string MasterDataManager::getMasterTypeName(int type)
{
    if (type < 0 || type >= kMasterTypeCount) {
        return std::string();
    }
    return kMasterTypeNames[static_cast<std::size_t>(type)];
}

int MasterDataManager::getMasterTypeIndex(std::string_view name)
{
    for (int i = 0; i < kMasterTypeCount; ++i) {
        if (name == kMasterTypeNames[static_cast<std::size_t>(i)]) {
            return i;
        }
    }
    return -1;
}

MasterDataManager* MasterDataManager::getInstance()
{
    static MasterDataManager* instance = new MasterDataManager();  // lives until exit
    return instance;
}

MasterDataManager::MasterDataManager() = default;

MasterDataManager::~MasterDataManager() = default;

// ---------------------------------------------------------------------------------------------
// Opening and installing
// ---------------------------------------------------------------------------------------------

void MasterDataManager::init(long cacheSize)
{
    std::call_once(m_initOnce, [this, cacheSize] {
        for (const char* name : kMasterTypeNames) {
            registerCreator(name, std::make_shared<DatabaseDAOCreator>(name));
        }
        registerCreator(TYPE_MASTER_VERSION, std::make_shared<DatabaseDAOCreator>(TYPE_MASTER_VERSION));
        DataStore::init(cacheSize, false);
        dropAllIndexes();
        if (this == getInstance()) {
            MasterTextSource::install();  // the text helpers now read the installed tables
        }
    });
}

void MasterDataManager::initFastFromLocalJson()
{
    installLocalJson({getMasterTypeName(MASTER_GAME_TEXT)});
}

void MasterDataManager::initFromLocalJson()
{
    installLocalJson(std::vector<std::string>(kMasterTypeNames.begin(), kMasterTypeNames.end()));
}

void MasterDataManager::installLocalJson(const std::vector<std::string>& typeNames)
{
    const std::unordered_set<std::string> wanted(typeNames.begin(), typeNames.end());
    const VersionList stored = getCurrentVersionList();
    VersionList needed;
    for (const auto& packaged : getFileVersionList()) {
        const std::string& key = packaged->getKey();
        if (wanted.count(key) == 0) {
            continue;
        }
        const MasterDataVersionModel* current = findByKey(stored, key);
        if (current != nullptr && packaged->getVersion() <= current->getVersion()) {
            continue;
        }
        needed.push_back(packaged);
    }
    // The tables are separate databases: they are read, parsed and written side by side on the
    // global queue, and this thread waits for all of them.
    std::vector<TableWrite> outcomes(needed.size(), TableWrite::Unreadable);
    dispatch::Group group;
    for (std::size_t i = 0; i < needed.size(); ++i) {
        group.async(dispatch::global(dispatch::Priority::Default), [this, &needed, &outcomes, i] {
            const std::string& key = needed[i]->getKey();
            outcomes[i] = replaceTableFromFile(key, std::string(kPackagedFolder) + key + ".json");
        });
    }
    group.wait();
    // One commit for the version records of this install. Each table has committed before its
    // record is written, so a crash can lose only records, and their tables are installed again.
    Batch versions(*this, TYPE_MASTER_VERSION);
    for (std::size_t i = 0; i < needed.size(); ++i) {
        if (finishInstall(needed[i]->getKey(), outcomes[i])) {
            updateVersionNumber(needed[i]->getKey(), needed[i]);
        }
    }
}

MasterDataManager::VersionList MasterDataManager::getCurrentVersionList()
{
    const Json rows = findByType(TYPE_MASTER_VERSION);
    return versionsOf(rows.get());
}

MasterDataManager::VersionList MasterDataManager::getFileVersionList()
{
    const Json file = getJsonFromFile(std::string(kPackagedFolder) + kPackagedVersionFile);
    return versionsOf(file.get());
}

MasterDataManager::VersionList MasterDataManager::getRemoteVersionList(const Json& masterVersion)
{
    return versionsOf(masterVersion.get());
}

bool MasterDataManager::installJsonDataFromAssetFile(const std::string& typeName, const std::string& fileName)
{
    return finishInstall(typeName, replaceTableFromFile(typeName, std::string(kPackagedFolder) + fileName));
}

bool MasterDataManager::installJsonDataFromTemporaryFile(const std::string& typeName, const std::string& filePath)
{
    return finishInstall(typeName, replaceTableFromFile(typeName, filePath));
}

bool MasterDataManager::installJsonData(const std::string& typeName, const Json& json)
{
    return finishInstall(typeName, replaceTable(typeName, json));
}

MasterDataManager::TableWrite MasterDataManager::replaceTableFromFile(const std::string& typeName,
                                                                      const std::string& path)
{
    const Json json = getJsonFromFile(path);
    if (!json) {
        platform::log(platform::Priority::Warn, kLogTag, "table %s: %s is unreadable or not JSON, rows kept",
                      typeName.c_str(), path.c_str());
        return TableWrite::Unreadable;
    }
    return replaceTable(typeName, json);
}

MasterDataManager::TableWrite MasterDataManager::replaceTable(const std::string& typeName, const Json& json)
{
    const int type = getMasterTypeIndex(typeName);
    if (type < 0 || !json || !json_is_object(json.get())) {
        platform::log(platform::Priority::Warn, kLogTag, "table %s: no table object, rows kept", typeName.c_str());
        return TableWrite::Unreadable;
    }
    // A row that is not an object means the file is damaged or is not this table: storing the
    // rest would drop rows (or empty the table) under the file's version.
    const char* key;
    json_t* value;
    json_object_foreach(json.get(), key, value) {
        if (!json_is_object(value)) {
            platform::log(platform::Priority::Warn, kLogTag, "table %s row %s: not an object, rows kept",
                          typeName.c_str(), key);
            return TableWrite::Unreadable;
        }
    }
    const Json& rows = json;
    RowProblems problems;
    json_object_foreach(json.get(), key, value) {
        if (json_object_get(value, "id") == nullptr) {
            problems.note("no id column", key);
        }
        problems.noteColumns(key, value);
    }
    problems.report(typeName);

    dropIndex(type);
    bool written;
    {
        Batch batch(*this, typeName);
        written = deleteByType(typeName);
        written = insertObjectAsRowAndResize(typeName, rows) && written;
        written = batch.commit() && written;
    }
    dropIndex(type);
    if (!written) {
        platform::log(platform::Priority::Error, kLogTag, "table %s: the install was not stored", typeName.c_str());
        return TableWrite::NotStored;
    }
    return TableWrite::Replaced;
}

bool MasterDataManager::finishInstall(const std::string& typeName, TableWrite outcome)
{
    if (outcome == TableWrite::Replaced) {
        m_failedInstalls.erase(typeName);
        return true;
    }
    if (outcome == TableWrite::NotStored) {
        // The table rolled back as a whole; bring the caches back in line with it.
        syncDatabaseToCache();
        dropAllIndexes();
    }
    m_failedInstalls.insert(typeName);
    return false;
}

MasterDataManager::Json MasterDataManager::getJsonFromFile(const std::string& path)
{
    const std::string text = engine::Files::instance().getString(path);
    if (text.empty()) {
        return nullptr;
    }
    json_error_t error;
    if (json_t* parsed = json_loadb(text.data(), text.size(), 0, &error)) {
        return adoptJson(parsed);
    }
    if (json_error_code(&error) != json_error_numeric_overflow) {
        return nullptr;
    }
    json_t* parsed = json_loadb(text.data(), text.size(), JSON_DECODE_INT_AS_REAL, nullptr);
    if (parsed == nullptr) {
        return nullptr;
    }
    restoreIntegers(parsed);
    return adoptJson(parsed);
}

bool MasterDataManager::updateVersionNumber(const std::string& typeName,
                                            const std::shared_ptr<MasterDataVersionModel>& record)
{
    if (!record) {
        return false;
    }
    return insertOrUpdateAndResize(TYPE_MASTER_VERSION, typeName, record->getSharedJson());
}

bool MasterDataManager::updateVersionNumberFromDownloadList(const std::string& typeName)
{
    if (m_failedInstalls.count(typeName) != 0) {
        platform::log(platform::Priority::Warn, kLogTag, "table %s: not installed, version not recorded",
                      typeName.c_str());
        return false;
    }
    for (const auto& record : m_downloadList) {
        if (record->getKey() == typeName) {
            return updateVersionNumber(typeName, record);
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Versions from the server
// ---------------------------------------------------------------------------------------------

void MasterDataManager::buildMasterDataDownloadList(const Json& masterVersion)
{
    const VersionList stored = getCurrentVersionList();
    const VersionList remote = getRemoteVersionList(masterVersion);
    m_downloadList.clear();
    for (const auto& record : remote) {
        if (getMasterTypeIndex(record->getKey()) < 0) {
            // The name comes from the server: only a known table is ever fetched or installed.
            platform::log(platform::Priority::Warn, kLogTag, "server version list names no master table (%zu bytes), skipped",
                          record->getKey().size());
            continue;
        }
        const MasterDataVersionModel* current = findByKey(stored, record->getKey());
        if (current == nullptr || current->getHash() != record->getHash()) {
            m_downloadList.push_back(record);
        }
    }
}

std::vector<std::shared_ptr<DownloadFileModel>> MasterDataManager::getDownloadList() const
{
    std::vector<std::shared_ptr<DownloadFileModel>> list;
    list.reserve(m_downloadList.size());
    for (const auto& record : m_downloadList) {
        list.push_back(DownloadFileModel::createForMaster(record->getKey(), record->getPath(), record->getVersion(),
                                                          record->getHash(), record->getSize()));
    }
    return list;
}

void MasterDataManager::updateRootMasterVersion(const Json& masterVersion)
{
    std::vector<std::string> keys;
    if (masterVersion && json_is_object(masterVersion.get())) {
        const char* key;
        json_t* value;
        json_object_foreach(masterVersion.get(), key, value) {
            keys.emplace_back(key);
        }
    }
    std::sort(keys.begin(), keys.end());
    std::string hashes;
    std::uint32_t sum = 0;  // wraps as 32-bit arithmetic does
    for (const auto& key : keys) {
        const json_t* value = json_object_get(masterVersion.get(), key.c_str());
        const json_t* hash = json_is_object(value) ? json_object_get(value, "hash") : nullptr;
        if (!json_is_string(hash)) {
            continue;
        }
        hashes.append(json_string_value(hash), json_string_length(hash));
        const json_t* version = json_object_get(value, "version");
        if (json_is_integer(version)) {
            sum += static_cast<std::uint32_t>(json_integer_value(version));
        }
    }
    const std::string digest = StringUtil::digest(hashes);
    std::lock_guard<std::mutex> lock(m_rootMutex);
    m_rootMasterVersion = static_cast<std::int32_t>(sum);
    m_rootMasterVersionHash = digest;
}

std::string MasterDataManager::getRootMasterVersionHeader() const
{
    std::lock_guard<std::mutex> lock(m_rootMutex);
    if (m_rootMasterVersionHash.empty()) {
        return std::string();
    }
    if (m_rootMasterVersion < 1) {
        return m_rootMasterVersionHash;
    }
    return Converter::fastIntegerToString(m_rootMasterVersion) + ":" + m_rootMasterVersionHash;
}

std::int32_t MasterDataManager::getRootMasterVersion() const
{
    std::lock_guard<std::mutex> lock(m_rootMutex);
    return m_rootMasterVersion;
}

std::string MasterDataManager::getRootMasterVersionHash() const
{
    std::lock_guard<std::mutex> lock(m_rootMutex);
    return m_rootMasterVersionHash;
}

// ---------------------------------------------------------------------------------------------
// Preloaded ability lists
// ---------------------------------------------------------------------------------------------

void MasterDataManager::initPreloadModels()
{
    std::vector<std::shared_ptr<MasterAbilityModel>> abilities;
    for (const auto& row : loadAll(MASTER_ABILITY, true)) {
        abilities.push_back(MasterAbilityModel::parse(row));
    }
    std::vector<std::shared_ptr<MasterAbilityGrowthModel>> growths;
    for (const auto& row : loadAll(MASTER_ABILITY_GROWTH, true)) {
        growths.push_back(MasterAbilityGrowthModel::parse(row));
    }
    setAbilityModels(std::move(abilities));
    setAbilityGrowthModels(std::move(growths));
}

std::vector<std::shared_ptr<MasterAbilityModel>> MasterDataManager::getAbilityModels() const
{
    std::lock_guard<std::mutex> lock(m_indexMutex);
    return m_abilityModels;
}

void MasterDataManager::setAbilityModels(std::vector<std::shared_ptr<MasterAbilityModel>> models)
{
    std::lock_guard<std::mutex> lock(m_indexMutex);
    m_abilityModels = std::move(models);
}

std::vector<std::shared_ptr<MasterAbilityGrowthModel>> MasterDataManager::getAbilityGrowthModels() const
{
    std::lock_guard<std::mutex> lock(m_indexMutex);
    return m_abilityGrowthModels;
}

void MasterDataManager::setAbilityGrowthModels(std::vector<std::shared_ptr<MasterAbilityGrowthModel>> models)
{
    std::lock_guard<std::mutex> lock(m_indexMutex);
    m_abilityGrowthModels = std::move(models);
}

// ---------------------------------------------------------------------------------------------
// Row conversion and lookups
// ---------------------------------------------------------------------------------------------

bool MasterDataManager::columnText(const json_t* value, std::string& text)
{
    if (value == nullptr) {
        return false;
    }
    switch (json_typeof(value)) {
    case JSON_STRING:
        text.assign(json_string_value(value), json_string_length(value));
        return true;
    case JSON_INTEGER: {
        const json_int_t integer = json_integer_value(value);
        if (!fitsInt32(integer)) {
            return false;
        }
        text = Converter::fastIntegerToString(static_cast<int>(integer));
        return true;
    }
    case JSON_REAL: {
        const double real = json_real_value(value);
        if (std::fabs(real) >= 9.2e18) {
            return false;
        }
        // The shortest text that reads back as the same double ("0.5", "1e-07", "1234567.5").
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, real);
        text.assign(buffer, result.ptr);
        return true;
    }
    case JSON_TRUE:
        text = "true";
        return true;
    case JSON_FALSE:
        text = "false";
        return true;
    default:
        return false;
    }
}

MasterDataManager::Row MasterDataManager::convertRow(const json_t* row)
{
    Row converted;
    if (!json_is_object(row)) {
        return converted;
    }
    converted.reserve(json_object_size(row));
    const char* column;
    json_t* value;
    std::string text;
    json_object_foreach(const_cast<json_t*>(row), column, value) {
        if (columnText(value, text)) {
            converted.append(column, std::move(text));
            text.clear();
        }
    }
    converted.seal();
    return converted;
}

bool MasterDataManager::compareMap(const Row& a, const Row& b)
{
    const auto ia = a.find("id");
    const auto ib = b.find("id");
    return (ia == a.end() ? 0 : wholeInt(ia->second)) < (ib == b.end() ? 0 : wholeInt(ib->second));
}

std::shared_ptr<const MasterDataManager::TableIndex> MasterDataManager::indexFor(int type)
{
    std::uint64_t generation;
    {
        std::lock_guard<std::mutex> lock(m_indexMutex);
        const auto it = m_indexes.find(type);
        if (it != m_indexes.end()) {
            return it->second;
        }
        generation = m_indexGeneration;
    }
    auto index = std::make_shared<TableIndex>();
    const std::string name = getMasterTypeName(type);
    if (!name.empty()) {
        index->table = findByType(name);
    }
    if (index->table && json_is_object(index->table.get())) {
        const std::size_t count = json_object_size(index->table.get());
        index->rows.reserve(count);
        index->byKey.reserve(count);
        const char* key;
        json_t* row;
        json_object_foreach(index->table.get(), key, row) {
            if (!json_is_object(row)) {
                continue;
            }
            index->rows.push_back(row);
            index->byKey.emplace(key, row);
        }
        std::vector<std::pair<int, const json_t*>> keyed;
        keyed.reserve(index->rows.size());
        for (const json_t* row : index->rows) {
            keyed.emplace_back(idOf(row), row);
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        index->sorted.reserve(keyed.size());
        for (const auto& entry : keyed) {
            index->sorted.push_back(entry.second);
        }
    }
    std::lock_guard<std::mutex> lock(m_indexMutex);
    if (generation != m_indexGeneration) {
        return index;  // an install ran meanwhile; this read may be stale, so it is not kept
    }
    return m_indexes.emplace(type, std::move(index)).first->second;
}

std::uint64_t MasterDataManager::getRowsGeneration() const
{
    std::lock_guard<std::mutex> lock(m_indexMutex);
    return m_indexGeneration;
}

void MasterDataManager::dropIndex(int type)
{
    std::lock_guard<std::mutex> lock(m_indexMutex);
    m_indexes.erase(type);
    ++m_indexGeneration;
}

void MasterDataManager::dropAllIndexes()
{
    std::lock_guard<std::mutex> lock(m_indexMutex);
    m_indexes.clear();
    ++m_indexGeneration;
}

void MasterDataManager::reset()
{
    DataStore::reset();
    dropAllIndexes();
}

MasterDataManager::Rows MasterDataManager::loadAll(int type, bool sorted)
{
    const auto index = indexFor(type);
    const auto& rows = sorted ? index->sorted : index->rows;
    Rows result;
    result.reserve(rows.size());
    for (const json_t* row : rows) {
        result.push_back(convertRow(row));
    }
    return result;
}

MasterDataManager::Row MasterDataManager::load(int type, const std::string& id)
{
    const auto index = indexFor(type);
    const auto it = index->byKey.find(id);
    return it == index->byKey.end() ? Row() : convertRow(it->second);
}

MasterDataManager::Row MasterDataManager::load(int type, int id)
{
    return load(type, Converter::fastIntegerToString(id));
}

MasterDataManager::Rows MasterDataManager::select(int type, const std::string& column, const std::string& value,
                                                  bool sorted)
{
    const auto index = indexFor(type);
    const json_int_t number = wholeInt(value);
    const bool isTrue = value == "true" || value == "1";
    const bool isFalse = value == "false" || value == "0";
    Rows result;
    for (const json_t* row : sorted ? index->sorted : index->rows) {
        const json_t* cell = json_object_get(row, column.c_str());
        if (cell == nullptr) {
            continue;
        }
        bool match = false;
        switch (json_typeof(cell)) {
        case JSON_INTEGER: match = json_integer_value(cell) == number; break;
        case JSON_STRING:
            match = value.size() == json_string_length(cell) &&
                    value.compare(0, value.size(), json_string_value(cell), json_string_length(cell)) == 0;
            break;
        case JSON_TRUE: match = isTrue; break;
        case JSON_FALSE: match = isFalse; break;
        default: break;
        }
        if (match) {
            result.push_back(convertRow(row));
        }
    }
    return result;
}

std::vector<std::string> MasterDataManager::findAll(int type, const std::string& column, bool sorted)
{
    const auto index = indexFor(type);
    std::vector<std::string> texts;
    std::string text;
    for (const json_t* row : index->rows) {
        const json_t* cell = json_object_get(row, column.c_str());
        if (cell == nullptr || json_is_real(cell) || !columnText(cell, text)) {
            continue;
        }
        texts.push_back(std::move(text));
        text.clear();
    }
    if (sorted) {
        std::stable_sort(texts.begin(), texts.end(),
                         [](const std::string& a, const std::string& b) { return Compare::numberStringAsc(a, b); });
    }
    return texts;
}

}  // namespace tovra
