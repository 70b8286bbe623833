/*
 * Runs a turn-based battle between up to three party members and a map of enemies as a phase
 * machine. Each update() picks the next phase from the last one and the fighters' hit points,
 * carries it out and leaves the outcome in a fresh phase event. Turn order comes from gauges that
 * fill by speed, kept in step with the speed ratios under one shared id range for both sides.
 * init() or a reset must fill the fighters and gauges before the first step. Conditions, scores
 * and rewards build up in members along the way and are read when the battle is won or lost.
 */
#include "manager/BattleManager.h"

#include <algorithm>
#include <stdexcept>

#include "app/Config.h"
#include "app/EventManager.h"
#include "app/RandomManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterConditionAttackSkillModel.h"
#include "master/MasterSkillModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/AchievementAggregateModel.h"
#include "model/BattleConditionModel.h"
#include "model/FighterModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "rules/DamageCalculator.h"
#include "rules/SkillSelector.h"
#include "rules/TowerType.h"

namespace tovra {

namespace {

// Both sides share one id space in the gauges: party positions 0 to 2 become 10 to 12, and enemy
// index 0 becomes 20, index 1 becomes 21. Any id below 20 is therefore a party member, which
// nextAttackPhase() relies on.
constexpr int ALLY_ORDER_BASE = 10;
constexpr int ENEMY_ORDER_BASE = 20;

// Condition kinds of the condition attack skill rows the rules test.
constexpr int CONDITION_SKIP_ATTACK = 2;
constexpr int CONDITION_FORCE_NORMAL_ATTACK = 3;

float hpPercentage(const FighterModel& fighter)
{
    // Guards the division: a fighter without maximum hit points reads as 0 percent.
    if (fighter.getMaxHp() <= 0) {
        return 0.0f;
    }
    return static_cast<float>(fighter.getCurrentHp()) * 100.0f / static_cast<float>(fighter.getMaxHp());
}

// The condition kind of a condition, 0 when its skill has no row.
int conditionKind(const BattleConditionModel& condition)
{
    const auto row = MasterConditionAttackSkillModel::get(condition.getSkillId());
    // A row whose id is not positive counts as missing too. The 0 returned then equals neither of
    // the kinds tested here, so such a condition neither skips nor forces an attack.
    return row && row->getId() > 0 ? row->getSkillType() : 0;
}

int conditionDurationType(const BattleConditionModel& condition)
{
    const auto row = MasterConditionAttackSkillModel::get(condition.getSkillId());
    return row && row->getId() > 0 ? row->getSkillDurationType() : 0;
}

bool hasConditionOfKind(const BattleManager::Conditions& conditions, int target, int kind)
{
    for (const auto& condition : conditions) {
        if (condition->getTo() == target && conditionKind(*condition) == kind) {
            return true;
        }
    }
    return false;
}

bool hasConditionOn(const BattleManager::Conditions& conditions, int target)
{
    for (const auto& condition : conditions) {
        if (condition->getTo() == target) {
            return true;
        }
    }
    return false;
}

void triggerConditions(BattleManager::Conditions& conditions, int target, int trigger)
{
    for (const auto& condition : conditions) {
        if (condition->getTo() == target && conditionDurationType(*condition) == trigger) {
            condition->onTrigger();
        }
    }
}

void markSkipped(BattleManager::Conditions& conditions, int target)
{
    for (const auto& condition : conditions) {
        if (condition->getTo() == target && conditionKind(*condition) == CONDITION_SKIP_ATTACK) {
            condition->setEffectOnlyEvent(true);
        }
    }
}

// One gauge raise: the fighter's ratio plus a fresh roll of 0.00 to 0.08.
float raisedGauge(float gauge, float ratio)
{
    // The upper bound is exclusive, so the roll is 0 to 8. A ratio of 0.5 and a roll of 3 raise
    // the gauge by 0.53.
    const int roll = RandomManager::getInstance()->getInt(0, 9);
    return static_cast<float>(static_cast<double>(gauge) + (static_cast<double>(ratio) + roll * 0.01));
}

}  // namespace

BattleManager* BattleManager::getInstance()
{
    // Created on first use and never deleted, so it stays usable while other statics are destroyed
    // at exit.
    static BattleManager* instance = new BattleManager();
    return instance;
}

// ----------------------------------------------------------------------------------------------
// Setting up

void BattleManager::init(const Party& party, const Enemies& enemies, int potions, int maxSeqBattleCount)
{
    elapse_ = 0;
    potions_ = potions;
    winSeqBattleCount_ = 0;
    maxSeqBattleCount_ = maxSeqBattleCount;
    stepRequested_ = false;
    started_ = false;
    rewardCoin_ = 0;
    rewardExp_ = 0;
    // A fixed experience reward set before init() is lost here; setFixedRewardExp() has to come
    // after it.
    isFixedRewardExp_ = false;
    phase_ = PHASE_COMMAND;
    phaseEvent_ = PhaseEvent::create();
    isAvatarBattle_ = false;
    isBossBattle_ = false;
    isSequentialBattle_ = false;
    isOtherTowerOwnerBattle_ = false;

    enemies_.clear();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        // Enemies are keyed from 0 without gaps. prepareAlliesAndEnemies() numbers its ids by
        // walking this map, so an id minus ENEMY_ORDER_BASE gives the key back.
        enemies_[static_cast<int>(i)] = enemies[i];
    }
    enemyIds_.clear();
    resetScores();
    // Nothing of the battle before carries over: its conditions and last order. A resumed
    // battle gets its own conditions back from the resume data below.
    removeAllCondition();
    nextOrder_ = 0;

    loadSequentialBattleExpendition();
    prepareAlliesAndEnemies(party);
    loadExpendition();
    // Must come last: prepareAlliesAndEnemies() gives everyone a gauge, including fighters whose
    // hit points turn out to be 0, and those would otherwise be given turns.
    updateDeadFighterOrder();
}

void BattleManager::resetScores()
{
    damageSum_ = 0;
    attackScore_ = 0;
    attackScoreBaseHp_ = 0;
    guardScore_ = 0;
    // The guard percentages start full because updateGuardScorePercent() can only lower them.
    guardPercent_ = {100, 100, 100};
}

int BattleManager::getFastestSpeed(const Party& party, const std::map<int, std::shared_ptr<FighterModel>>& enemies)
{
    int fastest = 0;
    for (const auto& member : party) {
        if (!member) {
            break;
        }
        const auto status = member->getBattleStatus();
        fastest = std::max(fastest, status ? status->getSpeed() : 0);
    }
    for (const auto& [index, enemy] : enemies) {
        fastest = std::max(fastest, enemy->getSpeed());
    }
    return fastest;
}

float BattleManager::getBattleSpeedRatio(int speed, int fastest)
{
    // The quotient is taken against at least 1, so a fastest speed of 0 cannot divide by zero.
    // Ratios have a floor of a quarter: speed 10 against a fastest of 80 would be 0.125 and
    // becomes 0.25. That floor also guarantees that each gauge grows on every round in
    // calcNextOrder().
    const float ratio = static_cast<float>(speed) / static_cast<float>(std::max(1, fastest));
    return ratio < 0.25f ? 0.25f : ratio;
}

// Rebuilds the fighters of the party, the speed ratios, the gauges and the rewards from the given
// party and the enemies already in enemies_. Every fighter is registered whatever its hit points,
// so callers follow up with updateDeadFighterOrder().
void BattleManager::prepareAlliesAndEnemies(const Party& party)
{
    speedRatios_.clear();
    turnGauges_.clear();
    enemyIds_.clear();
    firstStrikeQueue_.clear();
    isSingleBattle_ = true;

    // Kept as a member because registerOrder() later needs the same yardstick for a fighter who
    // rejoins.
    fastestSpeed_ = std::max(1, getFastestSpeed(party, enemies_));
    for (int p = 0; p < 3; ++p) {
        party_[p].reset();
        if (!party[p]) {
            continue;
        }
        auto fighter = FighterModel::create();
        fighter->setPlayerModel(party[p], p != POSITION_AVATAR);
        // Hit points are loaded per fighter instead of starting full, so damage can carry over
        // from earlier battles. The avatar and the guardians have separate sources.
        fighter->setCurrentHp(p == POSITION_AVATAR ? loadMyCurrentHps(fighter->getMaxHp())
                                                   : loadGuardianCurrentHps(fighter->getGuardianId(), fighter->getMaxHp()));
        party_[p] = fighter;
        const int id = p + ALLY_ORDER_BASE;
        speedRatios_[id] = getBattleSpeedRatio(fighter->getSpeed(), fastestSpeed_);
        turnGauges_[id] = 0.0f;
        if (p != POSITION_AVATAR) {
            isSingleBattle_ = false;
        }
    }
    // A fixed experience reward survives the rebuild, and the enemy loop below adds nothing to it.
    if (!isFixedRewardExp_) {
        rewardExp_ = 0;
    }
    rewardCoin_ = 0;

    const auto avatarStatus = party[POSITION_AVATAR] ? party[POSITION_AVATAR]->getBattleStatus() : nullptr;
    const int luck = avatarStatus ? avatarStatus->getLuck() : 0;
    const int coinMul = avatarStatus ? avatarStatus->getCoinMul() : 0;
    int firstStrikeSum = 0;
    int firstStrikeTotal = 0;
    int walk = 0;
    for (const auto& [index, enemy] : enemies_) {
        const int id = ENEMY_ORDER_BASE + walk++;
        speedRatios_[id] = getBattleSpeedRatio(enemy->getSpeed(), fastestSpeed_);
        if (!isFixedRewardExp_) {
            rewardExp_ += enemy->getExp();
        }
        attackScoreBaseHp_ = std::max(attackScoreBaseHp_, enemy->getMaxHp());
        float factor = 1.0f;
        // The coin factor rewards luck at least equal to the enemy's. Luck 15 against 10 gives
        // 1.5, halved towards 1 to 1.25; the cap of 2 makes 1.5 the highest result. An enemy with
        // more luck leaves the factor at 1, so it never reduces the coins.
        if (enemy->getLuck() <= luck) {
            if (enemy->getLuck() > 0) {
                factor = static_cast<float>(luck) / static_cast<float>(enemy->getLuck());
            } else {
                factor = luck > 0 ? 2.0f : 1.0f;  // luck 0 on both sides is equal luck
            }
            if (factor > 2.0f) {
                factor = 2.0f;
            }
            factor = (factor - 1.0f) * 0.5f + 1.0f;
        }
        // With a coin multiplier of 100, a factor of 1.25 and an enemy worth 40 coins, this adds
        // 50. The fraction is dropped per enemy, not on the total.
        rewardCoin_ += static_cast<int>(static_cast<float>(coinMul) * 0.01f * factor * static_cast<float>(enemy->getCoin()));
        firstStrikeQueue_.push_back(id);
        turnGauges_[id] = 0.0f;
        if (enemy->getId() != 0) {
            enemyIds_.push_back(enemy->getId());
        }
        firstStrikeSum += enemy->getFirstStrike();
        firstStrikeTotal += 100;
    }
    // One roll decides for the whole enemy side, at the average of their chances. Enemies with 30
    // and 10 give a sum of 40 out of 200, so a roll of 0 to 39 wins: 20 percent.
    const int roll = RandomManager::getInstance()->getInt(0, firstStrikeTotal);
    isFirstStrike_ = roll < firstStrikeSum;
    if (!isFirstStrike_) {
        firstStrikeQueue_.clear();
    }
    // Everyone starts with one round's worth of gauge, without the random part that later raises
    // have.
    for (auto& [id, gauge] : turnGauges_) {
        gauge += speedRatios_[id];
    }
    // Queued enemies lose that head start in exchange for the first strike. This has to follow the
    // loop above, or the ratio would be added back.
    for (const int id : firstStrikeQueue_) {
        turnGauges_[id] = 0.0f;
    }
}

BattleManager::Party BattleManager::loadDungeonAllies()
{
    DungeonManager* dungeon = DungeonManager::getInstance();
    Party party;
    const auto abilities = dungeon->getAbilities();
    auto avatar = dungeon->getPlayer();
    if (avatar) {
        avatar->updateAbilityEffect(abilities);
    }
    party[POSITION_AVATAR] = avatar;
    for (int i = 0; i < 2; ++i) {
        const auto index = static_cast<AllyIndex>(i);
        auto ally = dungeon->getAlly(index);
        if (!ally) {
            continue;
        }
        const auto record = dungeon->getGuardianParty(index);
        ally->updateGuardianStatus(avatar ? avatar->getExp() : 0);
        ally->updateAbilityEffect(abilities);
        if (record && record->getStamina() >= 1) {
            // Slot 0 is the avatar's, so companion 0 goes to slot 1 and companion 1 to slot 2. One
            // without a party record or with stamina below 1 leaves its slot empty.
            party[i + 1] = ally;
        }
    }
    return party;
}

void BattleManager::resetAllies(const Party& party)
{
    prepareAlliesAndEnemies(party);
    // The rebuilt order holds every fighter; the fallen stay out of it.
    updateDeadFighterOrder();
}

void BattleManager::resetEnemies(const Enemies& enemies)
{
    enemies_.clear();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        enemies_[static_cast<int>(i)] = enemies[i];
    }
    // Scores are cleared before the rebuild because prepareAlliesAndEnemies() raises
    // attackScoreBaseHp_ to the highest maximum among the new enemies, and a later reset would
    // wipe it.
    resetScores();
    elapse_ = 0;
    prepareAlliesAndEnemies(loadDungeonAllies());
    loadExpendition();
    // resetScores() put the guard percentages back to 100, so members who enter this wave already
    // hurt are brought down to their present level.
    for (int p = 0; p < 3; ++p) {
        updateGuardScorePercent(p);
    }
    updateDeadFighterOrder();
}

void BattleManager::setFixedRewardExp(int exp)
{
    isFixedRewardExp_ = true;
    rewardExp_ = exp;
}

void BattleManager::clear()
{
    isAvatarBattle_ = false;
    isBossBattle_ = false;
    isFirstStrike_ = false;
    isOtherTowerOwnerBattle_ = false;
    clearBattleExpendition();
    clearSequentialBattleExpendition();
}

// ----------------------------------------------------------------------------------------------
// Stepping

void BattleManager::start()
{
    started_ = true;
    stepRequested_ = true;
}

void BattleManager::prepareNextBattle()
{
    started_ = false;
    stepRequested_ = false;
}

void BattleManager::update()
{
    // One call carries out exactly one phase. The phase is chosen from the state the previous call
    // left.
    processNextPhase(selectNextPhase());
    stepRequested_ = false;
}

// Brings the gauges in line with the party's hit points before a turn is drawn. Members already
// registered keep their gauge, because registerOrder() never overwrites; one healed from 0 comes
// back with a fresh gauge.
void BattleManager::refreshPartyOrder()
{
    for (int p = 0; p < 3; ++p) {
        if (!party_[p]) {
            continue;
        }
        if (party_[p]->getCurrentHp() == 0) {
            removeAllyOrder(p);
        } else {
            registerAllyOrder(p, party_[p]);
        }
    }
}

// Chooses the phase after phase_. Closing phases follow a fixed path, such as win, complete, end.
// From the others the order of tests matters: enemies defeated, party defeated, first strike,
// conditions, then an ordinary turn. If both sides are down, the battle therefore counts as won.
int BattleManager::selectNextPhase()
{
    switch (phase_) {
    case PHASE_WIN:
        return PHASE_COMPLETE;
    case PHASE_DEFEAT:
    case PHASE_COMPLETE:
        return PHASE_END;
    case PHASE_NEXT_WAVE:
        return PHASE_COMMAND;
    case PHASE_BOSS_CONTINUE:
        // If nobody has been revived by now, the boss battle is lost. Otherwise the revived must
        // rejoin the turn order before the next turn is drawn.
        if (isDestroyedAllAlly()) {
            return PHASE_DEFEAT;
        }
        refreshPartyOrder();
        return nextAttackPhase();
    default:
        break;
    }
    const bool inDuel = DungeonManager::getInstance()->getTowerType() == TOWER_TYPE_DUEL;
    if (isDestroyedAllEnemy()) {
        // Counts beaten waves: with a maximum of 3, the first two lead to PHASE_NEXT_WAVE and the
        // third to PHASE_WIN.
        ++winSeqBattleCount_;
        if (winSeqBattleCount_ < maxSeqBattleCount_) {
            saveSequentialBattleExpendition();
            clearBattleExpendition();
            return PHASE_NEXT_WAVE;
        }
        if (inDuel) {
            // Beating every enemy wins a duel only if the duel's time is not negative.
            DuelManager::getInstance()->setIsWin(DuelManager::getInstance()->getTime() >= 0);
        }
        return PHASE_WIN;
    }
    if (isDestroyedAllAlly()) {
        // Pending conditions get their phase even after the last member falls. The test on phase_
        // lets it happen once; without it, the selection would return PHASE_CONDITIONS again and
        // again and never reach defeat.
        if (hasConditionData() && phase_ != PHASE_CONDITIONS) {
            return PHASE_CONDITIONS;
        }
        if (isBossBattle_) {
            return PHASE_BOSS_CONTINUE;
        }
        if (inDuel) {
            DuelManager::getInstance()->setIsWin(false);
        }
        return PHASE_DEFEAT;
    }
    refreshPartyOrder();
    // A fallen enemy never strikes first (one restored at 0 hit points, say).
    while (!firstStrikeQueue_.empty() && isDeadEnemy(firstStrikeQueue_.back() - ENEMY_ORDER_BASE)) {
        firstStrikeQueue_.pop_back();
    }
    // A first strike bypasses calcNextOrder(), so no gauge moves and the turn has to be counted
    // here. The id comes from the back of the queue, which is the highest-numbered living enemy.
    // Since processEnemyAttack() clears the flag through isFirstStrike(), the rest of the queue is
    // not used after that blow.
    if (isFirstStrike_ && !firstStrikeQueue_.empty()) {
        nextOrder_ = firstStrikeQueue_.back();
        firstStrikeQueue_.pop_back();
        ++elapse_;
        return PHASE_ENEMY_ATTACK;
    }
    isFirstStrike_ = false;
    // Conditions take a phase between attacks. Coming from that phase, the selection goes straight
    // on to the next attacker, so the two alternate while conditions remain.
    if (hasConditionData() && phase_ != PHASE_CONDITIONS) {
        return PHASE_CONDITIONS;
    }
    return nextAttackPhase();
}

int BattleManager::nextAttackPhase()
{
    return calcNextOrder() < ENEMY_ORDER_BASE ? PHASE_ALLY_ATTACK : PHASE_ENEMY_ATTACK;
}

// Draws the next attacker. All gauges rise together, round by round, until the fullest reaches the
// threshold. Its owner drops to 0 and gets the turn, and the others rise once more, so a slow
// fighter keeps what it has gathered and eventually acts.
int BattleManager::calcNextOrder()
{
    if (turnGauges_.empty()) {
        throw std::logic_error("no fighter in the turn order");
    }
    while (true) {
        auto best = turnGauges_.begin();
        for (auto it = turnGauges_.begin(); it != turnGauges_.end(); ++it) {
            // The map is ordered by id, so on equal gauges an enemy goes before a party member and
            // a higher enemy index before a lower one.
            if (it->second >= best->second) {
                best = it;  // a later id wins a tie
            }
        }
        if (best->second < Config::BATTLE_ORDER_THRESHOLD) {
            for (auto& [id, gauge] : turnGauges_) {
                gauge = raisedGauge(gauge, speedRatios_[id]);
            }
            continue;
        }
        const int winner = best->first;
        best->second = 0.0f;
        for (auto& [id, gauge] : turnGauges_) {
            if (id != winner) {
                gauge = raisedGauge(gauge, speedRatios_[id]);
            }
        }
        nextOrder_ = winner;
        ++elapse_;
        return winner;
    }
}

void BattleManager::processNextPhase(int phase)
{
    auto event = PhaseEvent::create();
    event->setPhase(static_cast<BattlePhase>(phase));
    phaseEvent_ = event;
    int executed = phase;
    switch (phase) {
    case PHASE_ALLY_ATTACK:
        processAllyAttack(*event);
        // The attack handlers set phase_ themselves, since an attack may end as a heavy attack or
        // be skipped. Reading it back keeps the assignment after the switch from overwriting that
        // with the phase requested.
        executed = phase_;
        break;
    case PHASE_ENEMY_ATTACK:
        processEnemyAttack(*event);
        executed = phase_;
        break;
    case PHASE_WIN:
        processWin(*event);
        break;
    case PHASE_DEFEAT:
        processLose(*event);
        break;
    case PHASE_COMPLETE:
        processComplete(*event);
        break;
    case PHASE_END:
        processEnd();
        break;
    default:
        break;
    }
    phase_ = executed;
    stepRequested_ = false;
}

// Does the part both sides share before a blow: combo, skill and targets. The caller supplies one
// target in `opening`, and combo and skill are chosen against it even if the skill then widens the
// target list. Returns false when a condition makes the attacker lose the turn; the caller must
// then leave without dealing damage.
bool BattleManager::openAttack(const std::shared_ptr<FighterModel>& attacker, const std::shared_ptr<FighterModel>& first,
                               Conditions& own, int self, bool enemySide, AttackOpening& opening)
{
    opening.combo = DamageCalculator::getCombo(attacker, first);
    opening.skillId = SkillSelector::select(attacker->getSkills(), attacker, first);
    if (hasConditionOfKind(own, self, CONDITION_FORCE_NORMAL_ATTACK)) {
        opening.skillId = 0;
    }
    if (hasConditionOfKind(own, self, CONDITION_SKIP_ATTACK)) {
        // Recording PHASE_CONDITIONS makes the next selection pass over the conditions phase and
        // draw another attacker. The skipped fighter's turn is spent, since it was already taken
        // from the order.
        phase_ = PHASE_CONDITIONS;
        markSkipped(own, self);
        return false;
    }
    opening.skill = MasterSkillModel::create(opening.skillId);
    if (opening.skill) {
        if (opening.skill->isAllTarget()) {
            opening.targets = enemySide ? getAllTargetAlly() : getAllTargetEnemy();
        }
        // The skill can only lower the combo: a combo of 4 with a limit of 2 becomes 2.
        opening.combo = std::min(opening.combo, opening.skill->getComboLimit());
    }
    return true;
}

void BattleManager::processAllyAttack(PhaseEvent& event)
{
    const int position = nextOrder_ - ALLY_ORDER_BASE;
    const auto& member = slot(position);
    const int equipType = member->getAtkEquipType();
    AttackOpening opening;
    // A living enemy is picked at random, and getOneTargetEnemy() throws if none is left.
    // selectNextPhase() rules that out by testing for a beaten enemy side first.
    opening.targets = getOneTargetEnemy();
    if (!openAttack(member, enemies_.at(opening.targets.front()), allyConditions_, position, false, opening)) {
        return;
    }
    auto& [targets, combo, skillId, skill] = opening;
    if (skill) {
        if (const auto counters = DungeonManager::getInstance()->getAchievementAggregator()) {
            counters->updateStoreCount(AchievementAggregateModel::SKILL_EXECUTIVE_COUNT, 1);
            if (combo >= 2) {
                counters->updateStoreCount(AchievementAggregateModel::COMBO_EXECUTIVE_COUNT, 1);
            }
        }
    }
    std::vector<std::shared_ptr<SingleAttackEvent>> hits;
    for (const int target : targets) {
        const auto& enemy = enemies_.at(target);
        int damage = DamageCalculator::calc(member, enemy, enemy->getIsMonster(), skill);
        if (skillId > 0 && skill) {
            damage = DamageCalculator::effectSkill(damage, skill->getDamageMul(), skill->getDamageInc());
        }
        const auto blood = member->getBloodAttackSkill(enemy->getBlood());
        const bool resisted = DamageCalculator::isResistance(member, enemy, skill);
        // Resistance replaces the damage after the skill effect but before the combo, so a
        // resisted combo of 3 still deals 3.
        if (resisted) {
            damage = 1;
        }
        damage *= combo;
        const float percentage = damageToEnemy(target, damage);
        const int hp = enemy->getCurrentHp();
        // The attack score is the best damage to a single target, not a sum, and counts damage
        // beyond the enemy's remaining hit points.
        attackScore_ = std::max(attackScore_, damage);
        if (hp == 0) {
            // A fallen enemy leaves the order at once. Fallen party members stay until the next
            // refreshPartyOrder().
            removeEnemyOrder(target);
        }
        auto hit = SingleAttackEvent::create(target, damage, percentage, hp, hp == 0, false, resisted);
        hit->setBloodAttackSkill(blood);
        hits.push_back(hit);
        if (skillId > 0 && hp > 0) {
            const int condition =
                SkillSelector::selectConditionSkill(member->getConditionAttackSkills(), enemy->getConditionDefenseSkills());
            // A fighter carries one condition from attacks at a time; a second is dropped, not
            // stacked or renewed. Only a skill attack that leaves the target standing can add one.
            if (condition > 0 && !hasConditionOn(enemyConditions_, target)) {
                enemyConditions_.push_back(BattleConditionModel::create(target, condition));
            }
        }
        // This runs per target, so a skill that hits three enemies triggers the attacker's own
        // conditions three times. A condition added just above also receives this blow's
        // TRIGGER_ATTACKED.
        updateAllyCondition(position, TRIGGER_ATTACK);
        updateEnemyCondition(target, TRIGGER_ATTACKED);
    }
    // Hits are reported from the highest enemy index down: targets 0, 1, 2 come out as 2, 1, 0.
    // Damage has already been applied in ascending order.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a->getTo() > b->getTo(); });
    bool allDead = true;
    for (const auto& [index, enemy] : enemies_) {
        if (enemy->getCurrentHp() >= 1) {
            allDead = false;
        }
    }
    event.setAllyAttackEvent(position, combo, equipType, skillId, allDead, hits);
    phase_ = PHASE_ALLY_ATTACK;
}

void BattleManager::processEnemyAttack(PhaseEvent& event)
{
    const int index = nextOrder_ - ENEMY_ORDER_BASE;
    const auto& enemy = enemies_.at(index);
    // Asked once and before openAttack(), because reading the flag clears it. A first strike lost
    // to a skip condition is thus used up too.
    const bool isFirst = isFirstStrike();
    AttackOpening opening;
    opening.targets = getOneTargetAlly();
    if (!openAttack(enemy, slot(opening.targets.front()), enemyConditions_, index, true, opening)) {
        return;
    }
    auto& [targets, combo, skillId, skill] = opening;
    int phase = PHASE_ENEMY_ATTACK;
    std::vector<std::shared_ptr<SingleAttackEvent>> hits;
    for (const int target : targets) {
        const auto& member = slot(target);
        int damage = DamageCalculator::calc(enemy, member, false, nullptr);
        if (skillId > 0 && skill) {
            damage = DamageCalculator::effectSkill(damage, skill->getDamageMul(), skill->getDamageInc());
        }
        damage *= combo;
        // Compares the full damage, combo included, with 70 percent of the maximum, whatever hit
        // points are left. Against a maximum of 100, 80 is critical and 60 is not. One critical
        // hit makes the phase heavy for all targets.
        const bool critical = static_cast<float>(damage) > static_cast<float>(member->getMaxHp()) * 0.7;
        if (critical) {
            phase = PHASE_ENEMY_HEAVY_ATTACK;
        }
        if (isBossBattle_) {
            damageSum_ += damage;
        }
        const float percentage = damageToAlly(target, damage);
        // Has to follow damageToAlly(), as it reads the hit points that remain.
        updateGuardScorePercent(target);
        const bool dead = isDeadAlly(target);
        const int hp = getAllyHp(target);
        auto hit = SingleAttackEvent::create(target, damage, percentage, hp, dead, critical, false);
        hit->setBloodDefenseSkill(member->getBloodDefenseSkill(enemy->getBlood()));
        hits.push_back(hit);
        if (skillId > 0 && !dead) {
            const int condition =
                SkillSelector::selectConditionSkill(enemy->getConditionAttackSkills(), member->getConditionDefenseSkills());
            if (condition > 0 && !hasConditionOn(allyConditions_, target)) {
                allyConditions_.push_back(BattleConditionModel::create(target, condition));
            }
        }
        updateEnemyCondition(index, TRIGGER_ATTACK);
        updateAllyCondition(target, TRIGGER_ATTACKED);
    }
    bool allDead = true;
    for (const auto& member : party_) {
        if (member && member->getCurrentHp() >= 1) {
            allDead = false;
        }
    }
    event.setEnemyAttackEvent(index, allDead, isFirst, skillId, hits);
    phase_ = phase;
}

void BattleManager::processWin(PhaseEvent& event)
{
    int sum = 0;
    int count = 0;
    for (int p = 0; p < 3; ++p) {
        if (party_[p]) {
            sum += guardPercent_[p];
            ++count;
        }
    }
    // Averages the lowest percentages over occupied slots, fallen members included: 100, 50 and 33
    // give 183 / 3 = 61.
    guardScore_ = count > 0 ? sum / count : 0;
    processComplete(event);
}

void BattleManager::processComplete(PhaseEvent& event)
{
    event.setResultEvent(static_cast<RewardType>(getRewardTurnIndex()), getRewardTurn(), rewardExp_, rewardCoin_, potions_, enemyIds_);
}

void BattleManager::processLose(PhaseEvent& event)
{
    rewardCoin_ = 0;
    rewardExp_ = 0;
    enemyIds_.clear();
    DungeonManager* dungeon = DungeonManager::getInstance();
    const auto config = dungeon->getTowerConfig();
    int lost = config ? config->getLosePenaltyTurn() : 0;
    if (isBossBattle_) {
        // Losing to a boss costs all the turns left, whatever the configured penalty is.
        // Elsewhere, when guardians are not allies by the tower's configuration, the penalty
        // counts per party member: 5 with three members is 15.
        lost = dungeon->getTurn();
    } else if (config && !config->getIsGuardianAlly()) {
        lost *= getAllyCount();
    }
    event.setResultEvent(REWARD_TYPE_NONE, lost, 0, 0, potions_, {});
}

void BattleManager::processEnd()
{
    DungeonManager* dungeon = DungeonManager::getInstance();
    // Only outside duels, and only once the turns have run out, does the end of a battle set an
    // event; which one depends on whether it was a boss battle.
    if (dungeon->getTowerType() != TOWER_TYPE_DUEL && dungeon->getTurn() < 1) {
        EventManager::getInstance()->setEvent(isBossBattle_ ? 3 : 4, 0);
    }
}

// ----------------------------------------------------------------------------------------------
// Queries

std::shared_ptr<FighterModel> BattleManager::getAlly(int position) const { return slot(position); }

// An unknown index throws std::out_of_range, here and in the other enemy queries that use at().
std::shared_ptr<FighterModel> BattleManager::getEnemy(int index) const { return enemies_.at(index); }

int BattleManager::getAllyHp(int position) const
{
    const auto& member = slot(position);
    return member ? member->getCurrentHp() : 0;
}

int BattleManager::getAllyMaxHp(int position) const
{
    const auto& member = slot(position);
    return member ? member->getMaxHp() : 0;
}

int BattleManager::getEnemyHp(int index) const { return enemies_.at(index)->getCurrentHp(); }

float BattleManager::getAllyHpPercentage(int position) const
{
    const auto& member = slot(position);
    return member ? hpPercentage(*member) : 0.0f;
}

float BattleManager::getEnemyHpPercentage(int index) const { return hpPercentage(*enemies_.at(index)); }

bool BattleManager::isDeadAlly(int position) const
{
    const auto& member = slot(position);
    // An empty slot counts as dead, so callers need no separate null test.
    return !member || member->getCurrentHp() == 0;
}

bool BattleManager::isDeadEnemy(int index) const { return enemies_.at(index)->getCurrentHp() == 0; }

bool BattleManager::isDestroyedAllAlly() const
{
    for (const auto& member : party_) {
        if (member && member->getCurrentHp() > 0) {
            return false;
        }
    }
    return true;
}

bool BattleManager::isDestroyedAllEnemy() const
{
    for (const auto& [index, enemy] : enemies_) {
        if (enemy->getCurrentHp() > 0) {
            return false;
        }
    }
    // Without any enemies this is true, and selectNextPhase() would then count the wave as won.
    return true;
}

int BattleManager::getAllyCount() const
{
    int count = 0;
    for (const auto& member : party_) {
        if (member) {
            // Counts occupied slots, not survivors: a fallen member still adds to the defeat
            // penalty.
            ++count;
        }
    }
    return count;
}

bool BattleManager::isFirstStrike()
{
    const bool first = isFirstStrike_;
    // Reading consumes the flag, so a second call in the same turn returns false.
    isFirstStrike_ = false;
    return first;
}

// ----------------------------------------------------------------------------------------------
// Changing fighters

float BattleManager::damageToAlly(int position, int damage)
{
    const auto& member = slot(position);
    if (!member) {
        return 0.0f;
    }
    member->minusCurrentHp(damage);
    return hpPercentage(*member);
}

float BattleManager::damageToEnemy(int index, int damage)
{
    const auto& enemy = enemies_.at(index);
    enemy->minusCurrentHp(damage);
    return hpPercentage(*enemy);
}

float BattleManager::cureToAlly(int position)
{
    const auto& member = slot(position);
    if (!member) {
        return 0.0f;
    }
    // Also revives a fallen member, who gets turns again after the next refreshPartyOrder(). No
    // potion is taken here; decrementPotionCount() does that separately.
    member->setCurrentHp(member->getMaxHp());
    return hpPercentage(*member);
}

std::vector<int> BattleManager::getCureEnableList() const
{
    std::vector<int> list;
    for (int p = 0; p < 3; ++p) {
        // Fallen members are listed as well, since 0 is below their maximum.
        if (party_[p] && party_[p]->getCurrentHp() < party_[p]->getMaxHp()) {
            list.push_back(p);
        }
    }
    return list;
}

void BattleManager::decrementPotionCount()
{
    if (potions_ > 0) {
        --potions_;
    }
}

// ----------------------------------------------------------------------------------------------
// Turn order

void BattleManager::registerOrder(int id, const std::shared_ptr<FighterModel>& fighter)
{
    const float ratio = getBattleSpeedRatio(fighter->getSpeed(), fastestSpeed_);
    // insert() leaves existing entries alone. That lets refreshPartyOrder() call this before every
    // turn without resetting gauges that are part way up.
    speedRatios_.insert({id, ratio});
    turnGauges_.insert({id, ratio});
}

void BattleManager::registerAllyOrder(int position, const std::shared_ptr<FighterModel>& fighter)
{
    slot(position);  // range check
    registerOrder(position + ALLY_ORDER_BASE, fighter);
}

void BattleManager::removeOrder(int id)
{
    // The three containers must lose the id together. A gauge left behind could still win a turn,
    // and a queued id could still strike first. Removing an id that is not there does nothing.
    speedRatios_.erase(id);
    turnGauges_.erase(id);
    std::erase(firstStrikeQueue_, id);
}

void BattleManager::removeAllyOrder(int position)
{
    slot(position);  // range check
    removeOrder(position + ALLY_ORDER_BASE);
}

void BattleManager::removeEnemyOrder(int index)
{
    enemyAt(index);  // range check
    removeOrder(index + ENEMY_ORDER_BASE);
}

void BattleManager::updateDeadFighterOrder()
{
    for (int p = 0; p < 3; ++p) {
        if (party_[p] && party_[p]->getCurrentHp() == 0) {
            removeAllyOrder(p);
        }
    }
    for (const auto& [index, enemy] : enemies_) {
        if (enemy->getCurrentHp() == 0) {
            removeEnemyOrder(index);
        }
    }
}

// ----------------------------------------------------------------------------------------------
// Conditions

bool BattleManager::isAllyForceNormalAttackCondition(int position) const
{
    // Called for its range check alone, as are slot() and enemyAt() in the functions below that
    // ignore their result.
    slot(position);
    return hasConditionOfKind(allyConditions_, position, CONDITION_FORCE_NORMAL_ATTACK);
}

bool BattleManager::isEnemyForceNormalAttackCondition(int index) const
{
    enemyAt(index);
    return hasConditionOfKind(enemyConditions_, index, CONDITION_FORCE_NORMAL_ATTACK);
}

bool BattleManager::isAllySkipAttackCondition(int position) const
{
    slot(position);
    return hasConditionOfKind(allyConditions_, position, CONDITION_SKIP_ATTACK);
}

bool BattleManager::isEnemySkipAttackCondition(int index) const
{
    enemyAt(index);
    return hasConditionOfKind(enemyConditions_, index, CONDITION_SKIP_ATTACK);
}

void BattleManager::onTriggerSkipAllyAttackPhase(int position)
{
    slot(position);
    markSkipped(allyConditions_, position);
}

void BattleManager::onTriggerSkipEnemyAttackPhase(int index)
{
    enemyAt(index);
    markSkipped(enemyConditions_, index);
}

void BattleManager::updateAllyCondition(int position, int trigger)
{
    // Conditions react only if their own duration type equals `trigger`; the others on the same
    // fighter are untouched.
    slot(position);
    triggerConditions(allyConditions_, position, trigger);
}

void BattleManager::updateEnemyCondition(int index, int trigger)
{
    enemyAt(index);
    triggerConditions(enemyConditions_, index, trigger);
}

void BattleManager::removeAllyCondition(int position)
{
    slot(position);
    std::erase_if(allyConditions_, [position](const auto& c) { return c->getTo() == position; });
}

void BattleManager::removeEnemyCondition(int index)
{
    enemyAt(index);
    std::erase_if(enemyConditions_, [index](const auto& c) { return c->getTo() == index; });
}

void BattleManager::removeAllyCondition(const std::shared_ptr<BattleConditionModel>& condition)
{
    // Matches by pointer, so another condition with the same target and skill stays.
    std::erase(allyConditions_, condition);
}

void BattleManager::removeEnemyCondition(const std::shared_ptr<BattleConditionModel>& condition)
{
    std::erase(enemyConditions_, condition);
}

void BattleManager::removeAllCondition()
{
    allyConditions_.clear();
    enemyConditions_.clear();
}

void BattleManager::addCriticalAttackingTo(int position)
{
    slot(position);
    // The same position may be entered more than once, and removeCriticalAttackingTo() takes out
    // one entry per call, so additions and removals have to be paired.
    criticalAttackingTo_.push_back(position);
}

void BattleManager::removeCriticalAttackingTo(int position)
{
    slot(position);
    const auto it = std::find(criticalAttackingTo_.begin(), criticalAttackingTo_.end(), position);
    if (it != criticalAttackingTo_.end()) {
        criticalAttackingTo_.erase(it);
    }
}

// ----------------------------------------------------------------------------------------------
// Targets, scores, rewards

std::vector<int> BattleManager::getAllTargetEnemy() const
{
    std::vector<int> targets;
    for (const auto& [index, enemy] : enemies_) {
        if (enemy->getCurrentHp() > 0) {
            targets.push_back(index);
        }
    }
    return targets;
}

std::vector<int> BattleManager::getAllTargetAlly() const
{
    std::vector<int> targets;
    for (int p = 0; p < 3; ++p) {
        if (party_[p] && party_[p]->getCurrentHp() > 0) {
            targets.push_back(p);
        }
    }
    return targets;
}

std::vector<int> BattleManager::getOneTargetEnemy()
{
    const auto all = getAllTargetEnemy();
    if (all.empty()) {
        throw std::logic_error("no enemy left to attack");
    }
    // The upper bound is exclusive, so size() never indexes past the end. The empty case has to
    // throw first, as there would be nothing to pick.
    return {all[static_cast<std::size_t>(RandomManager::getInstance()->getInt(0, static_cast<int>(all.size())))]};
}

std::vector<int> BattleManager::getOneTargetAlly()
{
    const auto all = getAllTargetAlly();
    if (all.empty()) {
        throw std::logic_error("no party member left to attack");
    }
    return {all[static_cast<std::size_t>(RandomManager::getInstance()->getInt(0, static_cast<int>(all.size())))]};
}

void BattleManager::updateGuardScorePercent(int position)
{
    const auto& member = slot(position);
    if (!member) {
        return;
    }
    // Widened before multiplying, so large hit points times 100 do not overflow an int. The result
    // is rounded down: 50 of 150 is 33.
    const int percent = member->getMaxHp() > 0
                            ? static_cast<int>(static_cast<long long>(member->getCurrentHp()) * 100 / member->getMaxHp())
                            : 0;
    // Only a new low is stored, so healing later in the battle does not win back guard score.
    if (percent < guardPercent_[position]) {
        guardPercent_[position] = percent;
    }
}

int BattleManager::getRewardTurnIndex() const
{
    const int n = static_cast<int>(enemies_.size());
    // Fewer turns earn a higher tier, and the limits grow with the number of enemies: a limit of 3
    // per enemy allows 6 turns against two. The first limit that holds decides, so the order of
    // these tests matters.
    if (elapse_ <= Config::getInt(Config::ConfigKey{3}) * n) {
        return 4;
    }
    if (elapse_ <= Config::getInt(Config::ConfigKey{4}) * n) {
        return 3;
    }
    if (elapse_ <= Config::getInt(Config::ConfigKey{5}) * n) {
        return 2;
    }
    return 1;
}

int BattleManager::getRewardTurn() const
{
    const int index = getRewardTurnIndex();
    // Tier 4 takes the multiplier of key 0, tier 3 of key 1, tier 2 of key 2; tier 1 none.
    const int multiplier = index >= 2 ? Config::getInt(Config::ConfigKey{4 - index}) : 0;
    const auto config = DungeonManager::getInstance()->getTowerConfig();
    int bonus = config ? config->getWinBonusTurn() : 0;
    if (config && config->getIsAvatarAlly()) {
        // With an avatar ally the bonus counts per enemy: a bonus of 5, three enemies and a
        // multiplier of 2 give 30 turns. Tier 1 or a missing configuration gives 0.
        bonus *= static_cast<int>(enemies_.size());
    }
    return bonus * multiplier;
}

}  // namespace tovra
