// Builders of the battle tests: avatars with a chosen status and no equipment, enemies with
// chosen numbers or from the sample monster rows, tower configurations from rows, and a
// fixture that sets the run's tower, turns and configuration and clears the battle (and its
// resume keys) after each test.
#pragma once

#include <memory>
#include <string>

#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterConditionAttackSkillModel.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/FighterModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "tests/manager/dungeon/DungeonFixture.h"

namespace dungeontest {

struct Stats {
    int hp = 100, attack = 50, defense = 10, speed = 10, luck = 10, coinMul = 100;
};

inline std::shared_ptr<StatusModel> makeStatus(const Stats& s)
{
    auto status = StatusModel::create();
    status->setHp(s.hp);
    status->setAttack(s.attack);
    status->setDefense(s.defense);
    status->setSpeed(s.speed);
    status->setLuck(s.luck);
    status->setCoinMul(s.coinMul);
    return status;
}

// An avatar without equipment whose battle status is exactly the numbers given (a status
// recomputed from the base, as loadDungeonAllies does, raises zeros to 1).
inline std::shared_ptr<tovra::PlayerModel> makePlayer(const std::string& id, const Stats& s)
{
    auto player = tovra::PlayerModel::createWithParams("P" + id, id, 1);
    player->setBaseStatus(makeStatus(s));
    player->setBattleStatus(makeStatus(s));
    return player;
}

struct EnemyStats {
    int id = 2, hp = 100, attack = 40, defense = 10, speed = 10, luck = 10, firstStrike = 0, exp = 8, coin = 5;
};

inline std::shared_ptr<tovra::FighterModel> makeEnemy(const EnemyStats& s)
{
    auto enemy = tovra::FighterModel::create();
    enemy->setIsMonster(true);
    enemy->setId(s.id);
    enemy->setName("E" + std::to_string(s.id));
    enemy->setMaxHp(s.hp);
    enemy->setCurrentHp(s.hp);
    enemy->setAttack(s.attack);
    enemy->setDefense(s.defense);
    enemy->setSpeed(s.speed);
    enemy->setLuck(s.luck);
    enemy->setFirstStrike(s.firstStrike);
    enemy->setExp(s.exp);
    enemy->setCoin(s.coin);
    enemy->setRegistElementTypes({0});
    return enemy;
}

inline std::shared_ptr<tovra::FighterModel> sampleMonster(int id)
{
    auto enemy = tovra::FighterModel::create();
    enemy->setMonsterModel(tovra::MasterMonsterModel::create(id));
    return enemy;
}

inline std::shared_ptr<tovra::MasterTowerConfigModel> towerConfig(int winBonus, int losePenalty, int allyType)
{
    return tovra::MasterTowerConfigModel::parse(tovra::MasterRow{{"id", "90"},
                                                                 {"win_bonus_turn", std::to_string(winBonus)},
                                                                 {"lose_penalty_turn", std::to_string(losePenalty)},
                                                                 {"ally_type", std::to_string(allyType)}});
}

class BattleFixture : public DungeonFixture {
protected:
    void SetUp() override
    {
        DungeonFixture::SetUp();
        // The sample's poison (1) and two rows of our own: 2 makes its target skip its attacks
        // (fired when it attacks), 3 allows plain attacks only.
        mastertest::installShared("condition_attack_skill", R"({
            "1": {"id": 1, "skill_type": 1, "skill_rate": 30, "skill_duration": 3, "skill_duration_type": 2,
                  "skill_damage_type": 1, "skill_damage": 7, "pre_text": "Poisoned!",
                  "post_text": "The poison wore off.", "icon": "poison.png"},
            "2": {"id": 2, "skill_type": 2, "skill_rate": 40, "skill_duration": 1, "skill_duration_type": 1},
            "3": {"id": 3, "skill_type": 3, "skill_rate": 40, "skill_duration": 2, "skill_duration_type": 1}})");
        auto* dungeon = tovra::DungeonManager::getInstance();
        dungeon->setTowerType(tovra::TOWER_TYPE_EVENT);
        dungeon->setTurn(20);
        dungeon->setTowerConfig(towerConfig(2, 3, 1));
    }
    void TearDown() override
    {
        battle()->clear();
        battle()->removeAllCondition();
        auto* dungeon = tovra::DungeonManager::getInstance();
        dungeon->setTowerConfig(nullptr);
        dungeon->setPlayer(nullptr);
        DungeonFixture::TearDown();
    }

    static tovra::BattleManager* battle() { return tovra::BattleManager::getInstance(); }

    // A party of the avatar alone, or with guardians in slots 1 and 2.
    static tovra::BattleManager::Party party(std::shared_ptr<tovra::PlayerModel> avatar,
                                             std::shared_ptr<tovra::PlayerModel> left = nullptr,
                                             std::shared_ptr<tovra::PlayerModel> right = nullptr)
    {
        return {std::move(avatar), std::move(left), std::move(right)};
    }
};

}  // namespace dungeontest
