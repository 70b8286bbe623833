// Fixture of the dungeon tests: the process-wide master store with every sample table, a
// settings file of the test's own in a temporary folder (so resume keys start empty), the maze
// generator installed, the rules' random stream seeded and its draw count reset, and the run's
// tower kind and state set back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/RandomManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterDataManager.h"
#include "master/sample/SampleMasterData.h"
#include "platform/files/Settings.h"
#include "rules/DungeonGenerator.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/TempDir.h"

namespace dungeontest {

inline void installSampleMaster()
{
    static const bool installed = [] {
        auto* master = mastertest::sharedMaster();
        for (int type = 0; type < tovra::MasterDataManager::kMasterTypeCount; ++type) {
            EXPECT_TRUE(master->installJsonData(tovra::MasterDataManager::getMasterTypeName(type),
                                                tovra::SampleMasterData::table(type, 0)));
        }
        return true;
    }();
    (void)installed;
}

class DungeonFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        installSampleMaster();
        engine::Settings::setFilePath(dir_.file("settings.tsv"));
        tovra::DungeonGenerator::install();
        random().seed(24);
        random().resetDrawCount();
    }
    void TearDown() override
    {
        auto* dungeon = tovra::DungeonManager::getInstance();
        dungeon->setTowerType(tovra::TOWER_TYPE_NONE);
        dungeon->setTowerId("");
    }

    static tovra::RandomStream& random() { return tovra::RandomManager::getInstance()->rules(); }

    testsupport::TempDir dir_{"tovra-dungeon"};
};

}  // namespace dungeontest
