// tovra::BattleManager: the rules of one turn-based battle: the party (the player's avatar and
// two guardian allies), the enemies, the turn order, the timed conditions on fighters, the
// potions, the rewards and the scores kept for the damage ranking. It has no view. The battle
// screen drives it one step at a time: update() chooses the next phase (selectNextPhase) and
// executes it (processNextPhase), leaving the outcome in getPhaseEvent(), which the screen plays
// back before it calls sync() for the next step.
//
// Calling order of the screen: party = loadDungeonAllies(); init(party, enemies, potions,
// waves); the kind flags; start() on the first command; every frame update() while
// isNeedSync(); sync() when a step's playback ended; prepareNextBattle() on entering the
// command step. A boss continue cures the party and saveBattleExpendition(); a sequential
// battle gets resetEnemies(next wave) at phase 10.
//
// Resume data: a battle continued after the party fell in a boss battle, and a sequential
// battle between its waves, are kept in the settings store (UserDefaultManager) under fixed
// keys, so that a killed process picks the battle up again: init() and resetEnemies() read it
// back. Each save is one settings batch: a crash in the middle keeps the previous save whole.
//
// Every random draw goes through RandomManager's rules stream in a fixed order. Guards of ours:
// the fastest speed counts as at least 1 (a battle of speed-0 fighters still takes turns), luck
// 0 on both sides counts as equal luck, a maximum of 0 hit points is 0 %, a condition without
// a master row has no effect, and a missing tower configuration gives no bonus or penalty.
//
// The one instance is created on first use and never destroyed. Main thread only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/BattlePhaseEvent.h"
#include "rules/BattleSingleAttackEvent.h"
#include "rules/BattleTypes.h"

namespace tovra {

class BattleConditionModel;
class FighterModel;
class MasterSkillModel;
class PlayerModel;

class BattleManager {
public:
    // The battle's numbers and event records, named as the manager's own.
    using BattlePhase = tovra::BattlePhase;
    using RewardType = tovra::RewardType;
    using PhaseEvent = BattlePhaseEvent;
    using AllyAttackEvent = BattleAllyAttackEvent;
    using EnemyAttackEvent = BattleEnemyAttackEvent;
    using SingleAttackEvent = BattleSingleAttackEvent;
    using ResultEvent = BattleResultEvent;

    // Party slots.
    enum Position : int { POSITION_AVATAR = 0, POSITION_LEFT = 1, POSITION_RIGHT = 2 };
    // When a condition fires: its fighter attacks, or is attacked.
    enum ConditionTrigger : int { TRIGGER_ATTACK = 1, TRIGGER_ATTACKED = 2 };
    // Fast-forward ratios of the battle screen: a finger held on it, and none.
    static constexpr float FAST_FORWARD_RATIO_L1 = 0.125f;
    static constexpr float FAST_FORWARD_RATIO_DEFAULT = 1.0f;

    using Party = std::array<std::shared_ptr<PlayerModel>, 3>;
    using Enemies = std::vector<std::shared_ptr<FighterModel>>;
    using Conditions = std::vector<std::shared_ptr<BattleConditionModel>>;

    static BattleManager* getInstance();
    virtual ~BattleManager() = default;

    // --- setting up ---
    // Starts clean: no conditions and no last order from the battle before (a resumed battle
    // gets its conditions back from the resume data).
    void init(const Party& party, const Enemies& enemies, int potions, int maxSeqBattleCount);
    // The avatar of the run and the guardians with stamina left, their statuses refreshed.
    Party loadDungeonAllies();
    // A member change: the party and the turn order rebuilt.
    void resetAllies(const Party& party);
    // The next wave of a sequential battle.
    void resetEnemies(const Enemies& enemies);
    void setBossBattle() { isBossBattle_ = true; }
    // The reward experience is fixed (the room says so) instead of the enemies' sum.
    void setFixedRewardExp(int exp);
    void clear();

    // --- stepping ---
    void start();
    void prepareNextBattle();
    bool isNeedSync() const { return started_ && stepRequested_; }
    void update();
    void sync() { stepRequested_ = true; }
    int selectNextPhase();
    void processNextPhase(int phase);
    // The order id of the fighter whose turn comes next (10 + Position, 20 + enemy index).
    int calcNextOrder();
    int nextAttackPhase();

    // Every operation below that takes a Position or an enemy index throws std::out_of_range
    // for a Position outside 0..2 or an enemy index not in the battle.

    // --- queries ---
    std::shared_ptr<FighterModel> getAlly(int position) const;
    std::shared_ptr<FighterModel> getEnemy(int index) const;
    int getAllyHp(int position) const;
    int getAllyMaxHp(int position) const;
    int getEnemyHp(int index) const;
    float getAllyHpPercentage(int position) const;
    float getEnemyHpPercentage(int index) const;
    // An empty slot counts as down.
    bool isDeadAlly(int position) const;
    bool isDeadEnemy(int index) const;
    bool isDestroyedAllAlly() const;
    bool isDestroyedAllEnemy() const;
    bool checkAllEnemyIsDead() const { return isDestroyedAllEnemy(); }
    int getAllyCount() const;
    int getEnemyCount() const { return static_cast<int>(enemies_.size()); }
    bool isBossBattle() const { return isBossBattle_; }
    bool isSingleBattle() const { return isSingleBattle_; }
    // The first-strike flag; reading it clears it.
    bool isFirstStrike();
    bool hasConditionData() const { return !allyConditions_.empty() || !enemyConditions_.empty(); }
    // speed / fastest as a float, at least 0.25 (fastest counts as at least 1).
    static float getBattleSpeedRatio(int speed, int fastest);

    // --- changing fighters ---
    float damageToAlly(int position, int damage);
    float damageToEnemy(int index, int damage);
    void addDamage(int n) { damageSum_ += n; }
    float cureToAlly(int position);
    std::vector<int> getCureEnableList() const;
    void decrementPotionCount();

    // --- turn order ---
    // A fighter that leaves the order also leaves the first-strike queue: the fallen never act.
    void registerOrder(int id, const std::shared_ptr<FighterModel>& fighter);
    void registerAllyOrder(int position, const std::shared_ptr<FighterModel>& fighter);
    void removeOrder(int id);
    void removeAllyOrder(int position);
    void removeEnemyOrder(int index);
    void updateDeadFighterOrder();

    // --- conditions ---
    bool isAllyForceNormalAttackCondition(int position) const;
    bool isEnemyForceNormalAttackCondition(int index) const;
    bool isAllySkipAttackCondition(int position) const;
    bool isEnemySkipAttackCondition(int index) const;
    void onTriggerSkipAllyAttackPhase(int position);
    void onTriggerSkipEnemyAttackPhase(int index);
    void updateAllyCondition(int position, int trigger);
    void updateEnemyCondition(int index, int trigger);
    void removeAllyCondition(int position);
    void removeEnemyCondition(int index);
    void removeAllyCondition(const std::shared_ptr<BattleConditionModel>& condition);
    void removeEnemyCondition(const std::shared_ptr<BattleConditionModel>& condition);
    void removeAllCondition();

    // --- critical-attack list (kept for the screen) ---
    void addCriticalAttackingTo(int position);
    void removeCriticalAttackingTo(int position);
    std::vector<int> getCriticalAttackingToList() const { return criticalAttackingTo_; }
    void cleanCriticalAttackingTo() { criticalAttackingTo_.clear(); }

    // --- targets, scores, rewards ---
    std::vector<int> getOneTargetEnemy();
    std::vector<int> getAllTargetEnemy() const;
    std::vector<int> getOneTargetAlly();
    std::vector<int> getAllTargetAlly() const;
    void updateGuardScorePercent(int position);
    int getRewardTurnIndex() const;
    int getRewardTurn() const;
    int getRewardExp() const { return rewardExp_; }
    int getRewardCoin() const { return rewardCoin_; }

    // --- resume data ---
    void saveBattleExpendition();
    void loadExpendition();
    bool isBattleExpendition() const;
    void clearBattleExpendition();
    void saveBattleExpenditionDataAt(const std::string& key, int value);
    void saveBattleExpenditionStringDataAt(const std::string& key, const std::string& text);
    std::string getAllyConditionData() const;
    std::string getEnemyConditionData() const;
    // An empty text changes nothing; otherwise the list is rebuilt from it (empty when it does
    // not parse; an element that is not a text is skipped).
    void setAllyConditionData(const std::string& text);
    void setEnemyConditionData(const std::string& text);
    void saveSequentialBattleExpendition();
    void loadSequentialBattleExpendition();
    void clearSequentialBattleExpendition();
    // The stored guardian hit points (text) with those of the party's guardians set.
    std::string getGuardianCurrentHpsJson(const std::string& text) const;
    int loadMyCurrentHps(int maxHp) const;
    int loadGuardianCurrentHps(const std::string& guardianId, int maxHp) const;

    // --- plain accessors ---
    virtual int getPhase() const { return phase_; }
    virtual std::shared_ptr<PhaseEvent> getPhaseEvent() const { return phaseEvent_; }
    virtual Conditions getAllyConditionModels() const { return allyConditions_; }
    virtual Conditions getEnemyConditionModels() const { return enemyConditions_; }
    virtual void setNextOrder(int v) { nextOrder_ = v; }
    virtual int getNextOrder() const { return nextOrder_; }
    virtual void setPotions(int v) { potions_ = v; }
    virtual int getPotions() const { return potions_; }
    virtual void setElapse(int v) { elapse_ = v; }
    virtual int getElapse() const { return elapse_; }
    virtual void setAttackScore(int v) { attackScore_ = v; }
    virtual int getAttackScore() const { return attackScore_; }
    virtual void setAttackScoreBaseHp(int v) { attackScoreBaseHp_ = v; }
    virtual int getAttackScoreBaseHp() const { return attackScoreBaseHp_; }
    virtual void setGuardScore(int v) { guardScore_ = v; }
    virtual int getGuardScore() const { return guardScore_; }
    virtual void setGuardPercent1(int v) { guardPercent_[0] = v; }
    virtual int getGuardPercent1() const { return guardPercent_[0]; }
    virtual void setGuardPercent2(int v) { guardPercent_[1] = v; }
    virtual int getGuardPercent2() const { return guardPercent_[1]; }
    virtual void setGuardPercent3(int v) { guardPercent_[2] = v; }
    virtual int getGuardPercent3() const { return guardPercent_[2]; }
    virtual float getFastForwardRatio() const { return fastForwardRatio_; }
    virtual void setFastForwardRatio(float v) { fastForwardRatio_ = v; }
    virtual bool getIsAvatarBattle() const { return isAvatarBattle_; }
    virtual void setIsAvatarBattle(bool v) { isAvatarBattle_ = v; }
    virtual bool getIsOtherTowerOwnerBattle() const { return isOtherTowerOwnerBattle_; }
    virtual void setIsOtherTowerOwnerBattle(bool v) { isOtherTowerOwnerBattle_ = v; }
    virtual bool getIsSequentialBattle() const { return isSequentialBattle_; }
    virtual void setIsSequentialBattle(bool v) { isSequentialBattle_ = v; }
    virtual void setWinSeqBattleCount(int v) { winSeqBattleCount_ = v; }
    virtual int getWinSeqBattleCount() const { return winSeqBattleCount_; }
    virtual void setMaxSeqBattleCount(int v) { maxSeqBattleCount_ = v; }
    virtual int getMaxSeqBattleCount() const { return maxSeqBattleCount_; }
    virtual void setDamageSum(int v) { damageSum_ = v; }
    virtual int getDamageSum() const { return damageSum_; }

protected:
    BattleManager() = default;

private:
    void prepareAlliesAndEnemies(const Party& party);
    static int getFastestSpeed(const Party& party, const std::map<int, std::shared_ptr<FighterModel>>& enemies);
    // Members at 0 hit points leave the turn order, standing members join it.
    void refreshPartyOrder();
    // What an attack opens with: its targets (the one target drawn by the caller, all standing
    // ones for an all-target skill), the combo and the skill rolled against the first target.
    struct AttackOpening {
        std::vector<int> targets;
        int combo = 1;
        int skillId = 0;
        std::shared_ptr<MasterSkillModel> skill;
    };
    // Rolls the combo and the skill, applies the attacker's own conditions (plain attack only;
    // a skipped attack makes the step phase 9 and returns false) and the skill's targets and
    // combo limit.
    bool openAttack(const std::shared_ptr<FighterModel>& attacker, const std::shared_ptr<FighterModel>& first,
                    Conditions& own, int self, bool enemySide, AttackOpening& opening);
    void processAllyAttack(PhaseEvent& event);
    void processEnemyAttack(PhaseEvent& event);
    void processWin(PhaseEvent& event);
    void processComplete(PhaseEvent& event);
    void processLose(PhaseEvent& event);
    void processEnd();
    // The party member of a Position; throws std::out_of_range outside 0..2.
    const std::shared_ptr<FighterModel>& slot(int position) const { return party_.at(static_cast<std::size_t>(position)); }
    // The enemy of an index; throws std::out_of_range for one not in the battle.
    const std::shared_ptr<FighterModel>& enemyAt(int index) const { return enemies_.at(index); }
    void resetScores();

    std::array<std::shared_ptr<FighterModel>, 3> party_;
    std::map<int, std::shared_ptr<FighterModel>> enemies_;
    std::map<int, float> speedRatios_;
    std::map<int, float> turnGauges_;
    int fastestSpeed_ = 1;
    std::vector<int> enemyIds_;
    std::vector<int> firstStrikeQueue_;
    bool isFirstStrike_ = false;
    std::vector<int> criticalAttackingTo_;
    Conditions allyConditions_;
    Conditions enemyConditions_;
    int phase_ = PHASE_COMMAND;
    std::shared_ptr<PhaseEvent> phaseEvent_;
    int rewardExp_ = 0;
    bool isFixedRewardExp_ = false;
    int rewardCoin_ = 0;
    bool started_ = false;
    bool stepRequested_ = false;
    bool isBossBattle_ = false;
    bool isSingleBattle_ = true;

    int nextOrder_ = 0;
    int potions_ = 0;
    int elapse_ = 0;
    int attackScore_ = 0;
    int attackScoreBaseHp_ = 0;
    int guardScore_ = 0;
    std::array<int, 3> guardPercent_{100, 100, 100};
    float fastForwardRatio_ = 1.0f;
    bool isAvatarBattle_ = false;
    bool isOtherTowerOwnerBattle_ = false;
    bool isSequentialBattle_ = false;
    int winSeqBattleCount_ = 0;
    int maxSeqBattleCount_ = 0;
    int damageSum_ = 0;
};

}  // namespace tovra
