// tovra::BattleState: the battle screen. The dungeon scene pushes it over itself when the party
// enters a room that holds a battle and reads the outcome in the push callback: (1 won / 2
// lost, 1 boss / 0 not). It has no background: the fighters are the dungeon scene's avatar and
// ally figures and the room view's enemy figures; the screen adds the HP bars (the HUD, tag
// 400), the enemy names, levels and bars (210 + i, 220 + i, 230 + i), the skill window and the
// phase buttons.
//
// On creation it reads the current room's data, builds the enemy fighters, initialises the
// battle manager and the phase manager and makes one object of each of the ten phases. Each
// frame it lets the battle manager compute the next step when a phase asked for one, and
// once the current phase has exited it enters the phase whose number the battle manager
// chose; phase 7 ends the battle (the outcome recorded, the screen pops itself).
//
// Holding the first finger on the screen sets the fast-forward ratio to 0.125 (phases entered
// while it is held run eight times faster); releasing it sets 1.0 again.
//
// One class in two files: the screen and its phase switching (BattleState.cpp); the enemy
// side: fighters from the room data, labels and bars, deaths (BattleStateEnemies.cpp).
//
// Guards of ours on the room data (outside input): per-monster lists shorter than the ids and
// missing wave entries read as 0; a monster id without a master row stands for an enemy
// already down (no hit points, experience or coins; its figure hidden), so the others keep
// their indexes. A battle without enemies is won at once and its summary names nobody.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/State.h"
#include "manager/BattleManager.h"

namespace engine {
class Node;
class Scene;
class Touch;
}  // namespace engine

namespace tovra {

class AllyAttackPhase;
class BossContinuePhase;
class CommandPhase;
class ConditionPhase;
class DungeonScene;
class EnemyAttackPhase;
class EnemyCriticalAttackPhase;
class FighterModel;
class NextBattlePhase;
class PartyBattleModel;
class PhaseBase;
class ResultCompletePhase;
class ResultDefeatPhase;
class ResultWinPhase;
class TrackingPartybattleModel;

class BattleState : public State {
public:
    using BattlePhase = BattleManager::BattlePhase;
    using Fighters = std::vector<std::shared_ptr<FighterModel>>;

    // Tags of the screen's nodes (the enemy ones are 210/220/230 + the enemy index).
    enum Tag : int {
        TAG_HUD = 400,
        TAG_AVATAR_BAR = 410,
        TAG_LEFT_ALLY_BAR = 411,
        TAG_RIGHT_ALLY_BAR = 412,
        TAG_AVATAR_HP = 420,
        TAG_CURE_BUTTON = 50,
        TAG_SKILL_WINDOW = 40,
        TAG_ENEMY_BAR = 210,
        TAG_ENEMY_NAME = 220,
        TAG_ENEMY_LEVEL = 230,
    };
    // Settings keys of the damage ranking, written on leaving an event tower's ranking boss.
    static constexpr const char* KEY_RANKING_ATTACK_SCORE = "key_battle_attack_score";
    static constexpr const char* KEY_RANKING_ATTACK_SCORE_BASE_HP = "key_battle_attack_score_base_hp";
    static constexpr const char* KEY_RANKING_GUARD_SCORE = "key_battle_guard_score";
    static constexpr const char* KEY_RANKING_TURN_SCORE = "key_battle_turn_score";
    static constexpr const char* KEY_RANKING_DAMAGE_SUM = "key_battle_damage_sum";
    static constexpr const char* KEY_RANKING_BOSS_ID = "key_battle_boss_id";
    static constexpr const char* KEY_RANKING_GUARDIAN_IDS = "key_battle_guardian_ids";
    // Settings keys of the ending, written when the last boss of the final floor falls.
    static constexpr const char* KEY_IS_SEE_ENDING = "key_is_see_ending";
    static constexpr const char* KEY_ENDING_BOSS_ID = "key_ending_boss_id";
    static constexpr const char* KEY_IS_IN_ENDING_SCENE = "key_is_in_ending_scene";

    // Null when initialisation fails.
    static BattleState* create();
    static engine::Scene* createScene();

    ~BattleState() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onResume() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    std::string getName() const override { return "tovra::BattleState"; }

    // Sets the outcome pair and pops the screen.
    bool pop();

    // --- services for the phases ---
    virtual DungeonScene* getDungeonScene() const;
    // The dungeon scene's figure of a battle position (1 left, 2 right, else the avatar).
    virtual engine::Node* getAttackerNode(int position) const;
    // The room view's enemy event node; child i is enemy i's figure.
    virtual engine::Node* getEventNode() const;
    virtual void marshalEnemyOrder(int index);
    virtual void changeDropItemEventNode();
    virtual void showDungeonHeader();
    virtual void showSocialBaloon();
    virtual void hideSocialBaloon();
    virtual std::shared_ptr<PartyBattleModel> getPartyBattleModel() const { return partyBattleModel; }

    // --- the enemy side (BattleStateEnemies.cpp) ---
    Fighters getAggregatedMonsters(const std::string& data);
    Fighters getAggregatedSeqentialMonsters(const std::string& data, int& waveCount, int wave);
    void setMonsterData(const std::vector<int>& ids, const std::vector<int>& statusRevisions,
                        const std::vector<int>& expRevisions, Fighters& fighters, const std::vector<int>& skills,
                        const std::vector<int>& dropCoins);
    void createMonsterUI();
    void hideDeadEnemyNode();
    void execEnemyDeadAnimation(int enemy, std::function<void()> done);

    void shineCureButton(bool shine);
    // The potion overlay's opening and closing (BattleStateCure.cpp): the potion button's disc
    // grows over the screen, or shrinks back, in 0.3 s; then `then` runs.
    void inCureMode(std::function<void()> then);
    void outCureMode(std::function<void()> then);
    void setPhase(BattlePhase phase);

    // --- for the phases and the tests ---
    std::shared_ptr<PhaseBase> getCurrentPhase() const { return currentPhase; }
    std::shared_ptr<CommandPhase> getCommandPhase() const { return commandPhase; }
    std::shared_ptr<ConditionPhase> getConditionPhase() const { return conditionPhase; }
    bool getIsWin() const { return isWin; }
    bool getIsBoss() const { return isBoss; }
    bool getIsSequential() const { return isSequential; }
    int getBossMonsterId() const { return bossMonsterId; }
    bool getIsShownPostScript() const { return isShownPostScript; }
    void setIsShownPostScript(bool v) { isShownPostScript = v; }
    // The room's script id of the current wave ("script_id", or "script_ids" by wave).
    int getScriptId() const;

protected:
    BattleState() = default;

private:
    void buildEnemies(const std::string& data, int& waveCount);
    void buildHud();
    void enterNextPhase(int next);
    void endOfBattle();
    void storeRankingRecord();
    // Whether a battle-ending event tower's row asks for the damage ranking of this floor.
    bool isRankingBattle() const;
    // The death presentation of one enemy: its figure's dead action, its bar removed.
    void runDeathPresentation(int enemy, std::function<void()> done, bool allDead, bool lastWave);
    void replaceByEnding();

    std::shared_ptr<PartyBattleModel> partyBattleModel;
    std::shared_ptr<CommandPhase> commandPhase;
    std::shared_ptr<AllyAttackPhase> allyAttackPhase;
    std::shared_ptr<EnemyAttackPhase> enemyAttackPhase;
    std::shared_ptr<EnemyCriticalAttackPhase> enemyCriticalAttackPhase;
    std::shared_ptr<ResultWinPhase> resultWinPhase;
    std::shared_ptr<ResultDefeatPhase> resultDefeatPhase;
    std::shared_ptr<ResultCompletePhase> resultCompletePhase;
    std::shared_ptr<BossContinuePhase> bossContinuePhase;
    std::shared_ptr<ConditionPhase> conditionPhase;
    std::shared_ptr<NextBattlePhase> nextBattlePhase;
    std::shared_ptr<PhaseBase> currentPhase;
    bool isWin = false;
    bool isBoss = false;
    bool isSequential = false;
    int bossMonsterId = 0;
    bool isShownPostScript = false;
    std::shared_ptr<TrackingPartybattleModel> trackingPartyBattle;
};

}  // namespace tovra
