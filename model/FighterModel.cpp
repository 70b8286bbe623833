/*
 * Fills a fighter from a player or a monster record and then applies the changes a battle makes to
 * its hit points. The avatar builders share setFromPlayer, which calls setEquipment for what the
 * worn items give, while setMonsterModel sets those fields straight from the master record.
 * Condition attack ids are drawn from skills_, so the skills are set before them. The blood
 * getters read the lists the builders left, through two templates shared by attack and defense.
 */
#include "model/FighterModel.h"

#include <algorithm>
#include <climits>

#include "master/MasterBloodAttackSkillModel.h"
#include "master/MasterBloodDefenseSkillModel.h"
#include "master/MasterConditionDefenseSkillModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterSkillModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "model/UserItemModel.h"
#include "rules/StatusCalculator.h"

namespace tovra {

namespace {

// The condition attack skill ids (above 0) of the skills, in order; with once, each id once.
std::vector<int> conditionAttackSkillsOf(const FighterModel::SkillList& skills, bool once) {
    // Skills with ids 3, 0, 3, 5 give 3, 3, 5, or 3, 5 with once.
    std::vector<int> ids;
    for (const auto& skill : skills) {
        if (!skill) continue;
        const int id = skill->getConditionAttackSkill();
        if (id <= 0) continue;
        if (once && std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
        ids.push_back(id);
    }
    return ids;
}

// The matching percentages are combined in integer steps and divided only at the end, so a
// combined 150 becomes the factor 1.5.
template <class Skill>
float bloodMul(const std::vector<std::shared_ptr<Skill>>& skills, int targetBlood) {
    if (skills.empty()) return 1.0f;
    std::vector<int> collected;
    // 0 means no blood, so it must not match a skill row whose target id is also 0.
    if (targetBlood != 0) {
        for (const auto& skill : skills) {
            if (skill && skill->getTargetBloodId() == targetBlood && skill->getMultiplier() != 100) {
                collected.push_back(skill->getMultiplier());
            }
        }
    }
    if (collected.empty()) return 1.0f;
    return static_cast<float>(StatusCalculator::calculateMul(100, collected) / 100.0);
}

// For a positive target blood this finds a skill exactly when bloodMul has something to multiply,
// because both use the same match.
template <class Skill>
std::shared_ptr<Skill> bloodSkill(const std::vector<std::shared_ptr<Skill>>& skills, int targetBlood) {
    if (targetBlood <= 0) return nullptr;
    for (const auto& skill : skills) {
        if (skill && skill->getTargetBloodId() == targetBlood && skill->getMultiplier() != 100) return skill;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<FighterModel> FighterModel::create() { return std::shared_ptr<FighterModel>(new FighterModel()); }

// Only appends, so callers clear the list first; an id found in two worn items' groups is listed
// twice.
void FighterModel::addConditionDefenseGroup(int groupId) {
    for (int id : MasterConditionDefenseSkillModel::getGroupModelIds(groupId)) conditionDefenseSkills_.push_back(id);
}

// Everything derived from equipment is reset first, so a slot left empty cannot keep values from
// an earlier fill.
void FighterModel::setEquipment(const PlayerModel& player, bool withBlood) {
    registElementTypes_.clear();
    conditionDefenseSkills_.clear();
    attackBloodSkills_.clear();
    defenseBloodSkills_.clear();
    atkEquipType_ = 0;
    atkElementType_ = 0;
    defEquipType_ = 0;

    // With an empty right hand the attack equip type and element stay 0.
    if (const auto right = player.getRightHand()) {
        // The worn item supplies only its master id; types, element and skill ids are read from
        // the master row.
        const auto item = MasterItemModel::create(right->getMasterItemId());
        atkEquipType_ = item->getEquipType();
        atkElementType_ = item->getElementType();
        if (withBlood && item->getBloodAttackSkillId() > 0) {
            // A skill id without its row has no effect.
            if (auto skill = MasterBloodAttackSkillModel::get(item->getBloodAttackSkillId())) {
                attackBloodSkills_.push_back(skill);
            }
        }
    }
    // Body and left hand protect alike; only the body sets the armour's equip type.
    const auto protect = [&](const std::shared_ptr<UserItemModel>& worn, bool isBody) {
        if (!worn) return;
        const auto item = MasterItemModel::create(worn->getMasterItemId());
        if (isBody) defEquipType_ = item->getEquipType();
        registElementTypes_.push_back(item->getElementType());
        addConditionDefenseGroup(item->getConditionDefenseGroupId());
        if (withBlood && item->getBloodDefenseSkillId() > 0) {
            if (auto skill = MasterBloodDefenseSkillModel::get(item->getBloodDefenseSkillId())) {
                defenseBloodSkills_.push_back(skill);
            }
        }
    };
    // The order decides the lists: the body's element and condition defense ids come before those
    // of the left hand.
    protect(player.getBody(), true);
    protect(player.getLeftHand(), false);
    if (registElementTypes_.empty()) registElementTypes_.push_back(0);
}

// Leaves id_, guardianId_, exp_ and conditionAttackSkills_ alone, so each calling builder must set
// what it needs of them itself.
void FighterModel::setFromPlayer(const PlayerModel& player, bool withBlood) {
    isMonster_ = false;
    name_ = player.getName();
    level_ = player.getLevel();

    // A player without a battle status becomes a fighter with all five numbers 0 instead of a null
    // access.
    const auto status = player.getBattleStatus();
    maxHp_ = currentHp_ = status ? status->getHp() : 0;
    attack_ = status ? status->getAttack() : 0;
    defense_ = status ? status->getDefense() : 0;
    speed_ = status ? status->getSpeed() : 0;
    luck_ = status ? status->getLuck() : 0;

    skills_ = player.getSkills();
    blood_ = 0;
    setEquipment(player, withBlood);

    weakElementType_ = 0;
    characterType_ = 0;
    coin_ = 0;
    firstStrike_ = 0;
    useResistance_ = false;
}

// A null player leaves the fighter as it was.
void FighterModel::setPlayerModel(const std::shared_ptr<PlayerModel>& player, bool isGuardian) {
    if (!player) return;
    id_ = 0;
    guardianId_ = isGuardian ? player->getId() : std::string();
    setFromPlayer(*player, true);
    exp_ = 0;
    // Repeats are kept here, so two skills with the same condition id list it twice; an enemy
    // avatar lists it once.
    conditionAttackSkills_ = conditionAttackSkillsOf(skills_, false);
}

void FighterModel::setEnemyPlayerModel(const std::shared_ptr<PlayerModel>& player) {
    if (!player) return;
    // Must come before setFromPlayer, which copies the battle status as it stands at that moment.
    player->updateStatus();
    id_ = MasterMonsterModel::UNKNOWN_MONSTER_ID;
    setFromPlayer(*player, false);
    // A level 12 player is worth 120 experience.
    exp_ = player->getLevel() * 10;
    conditionAttackSkills_ = conditionAttackSkillsOf(skills_, true);
}

void FighterModel::setMonsterModel(const std::shared_ptr<MasterMonsterModel>& monster) {
    if (!monster) return;
    isMonster_ = true;
    id_ = monster->getId();
    name_ = monster->getName();
    maxHp_ = currentHp_ = monster->getHp();
    attack_ = monster->getOffense();
    defense_ = monster->getDefense();
    speed_ = monster->getSpeed();
    luck_ = monster->getLuck();
    skills_ = monster->getSkills();
    level_ = monster->getLevel();
    blood_ = monster->getBlood();
    attackBloodSkills_.clear();
    defenseBloodSkills_.clear();
    // A monster has one equip type, used both for its attacks and as its armour.
    atkEquipType_ = defEquipType_ = monster->getEquipType();
    atkElementType_ = monster->getAtkElementType();
    // The master's defense element is what the monster is weak to, not what it resists.
    weakElementType_ = monster->getDefElementType();
    registElementTypes_ = {0};
    characterType_ = monster->getCharacterType();
    exp_ = monster->getExp();
    coin_ = monster->getCoin();
    firstStrike_ = monster->getFirstAttackRate();
    useResistance_ = monster->getUseResistance();
    // Cleared first because addConditionDefenseGroup appends to what is there.
    conditionDefenseSkills_.clear();
    addConditionDefenseGroup(monster->getConditionDefenseGroupId());
    conditionAttackSkills_ = conditionAttackSkillsOf(skills_, false);
}

// 30 points less a hit of 50 leave 0.
void FighterModel::minusCurrentHp(int n) {
    // In 64 bits, so that no hit near the int range wraps.
    const long long hp = static_cast<long long>(currentHp_) - n;
    currentHp_ = hp < 0 ? 0 : static_cast<int>(std::min<long long>(hp, INT_MAX));
}

// 90 of 100 points plus 30 give 100. The lower bound is the int range and only keeps the narrowing
// cast exact.
void FighterModel::plusCurrentHp(int n) {
    const long long hp = static_cast<long long>(currentHp_) + n;
    currentHp_ = hp > maxHp_ ? maxHp_ : static_cast<int>(std::max<long long>(hp, INT_MIN));
}

float FighterModel::getBloodAttackMul(int targetBlood) const { return bloodMul(attackBloodSkills_, targetBlood); }

float FighterModel::getBloodDefenseMul(int targetBlood) const { return bloodMul(defenseBloodSkills_, targetBlood); }

std::shared_ptr<MasterBloodAttackSkillModel> FighterModel::getBloodAttackSkill(int targetBlood) const {
    return bloodSkill(attackBloodSkills_, targetBlood);
}

std::shared_ptr<MasterBloodDefenseSkillModel> FighterModel::getBloodDefenseSkill(int targetBlood) const {
    return bloodSkill(defenseBloodSkills_, targetBlood);
}

}  // namespace tovra
