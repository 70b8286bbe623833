/*
 * Keeps two coin amounts in one file-wide variant, which the install call hands to the sample
 * writer before the master data manager starts up and loads its local tables. A setter called
 * after the install has no effect until the install runs again. Both failure returns come before
 * the manager is touched.
 */
#include "road/SampleMasterHostHooks.h"

#include <string>

#include "master/MasterDataManager.h"
#include "master/sample/SampleMasterData.h"
#include "platform/files/Files.h"

namespace {
tovra::SampleMasterData::Variant g_variant;  // main thread, before the install
}

extern "C" void tovra_host_price_sample_own_tower(int potionCoins)
{
    g_variant.ownTowerPotionCoins = potionCoins;
}

extern "C" void tovra_host_turn_bonus_sample_own_tower(int coinsPerTurn)
{
    g_variant.ownTowerTurnBonusCoins = coinsPerTurn;
}

extern "C" const char* tovra_host_install_sample_master_data()
{
    static std::string text;
    const std::string package = engine::Files::instance().packageRoot();
    if (package.empty()) {
        text = "no package folder";
        return text.c_str();
    }
    if (!tovra::SampleMasterData::write(package + "/master_data", 0, nullptr, g_variant)) {
        text = "the sample master data could not be written to " + package + "/master_data";
        return text.c_str();
    }
    auto* master = tovra::MasterDataManager::getInstance();
    master->init(tovra::MasterDataManager::kDefaultCacheSize);
    master->initFromLocalJson();
    master->initPreloadModels();

    std::string lines;
    long rows = 0;
    // Type ids run from 0 to kMasterTypeCount - 1. A table without rows still gets its line,
    // ending in 0, so the number of lines matches the table count in the heading.
    for (int type = 0; type < tovra::MasterDataManager::kMasterTypeCount; ++type) {
        const int count = static_cast<int>(master->loadAll(type, false).size());
        rows += count;
        lines += "\n  " + tovra::MasterDataManager::getMasterTypeName(type) + " " + std::to_string(count);
    }
    text = std::to_string(tovra::MasterDataManager::kMasterTypeCount) + " tables, " + std::to_string(rows) + " rows" +
           lines;
    return text.c_str();
}
