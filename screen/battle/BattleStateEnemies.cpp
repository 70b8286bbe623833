// The enemy side of the battle screen: fighters from the room data, names, levels and HP bars,
// and the death of an enemy (closing script, dropped item, the ending after the final boss).
#include <jansson.h>

#include <algorithm>
#include <cstdio>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/LazyJSON.h"
#include "Classes/Util/TemplateModel.h"
#include "app/EndingScene.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterBossScriptModel.h"
#include "master/MasterDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterType.h"
#include "model/FighterModel.h"
#include "model/RoomModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Director.h"
#include "platform/engine/FadeTransition.h"
#include "screen/battle/BattleState.h"
#include "store/SharedJson.h"
#include "store/UserDefaultManager.h"
#include "ui/EdgeLabel.h"
#include "ui/EnemySlider.h"
#include "ui/QuestDialog.h"
#include "view/Enemy.h"

namespace tovra {

namespace {

constexpr int kQuadOut = 12;

// json_loads gives null for malformed text. The jansson getters used here accept null, so
// unreadable room data reads like data with no keys.
std::shared_ptr<json_t> parse(const std::string& text) { return adoptJson(json_loads(text.c_str(), 0, nullptr)); }

// The integers of an array (non-integers read as 0); empty for anything else.
std::vector<int> integers(const json_t* array)
{
    std::vector<int> values;
    if (!json_is_array(array)) return values;
    for (std::size_t k = 0; k < json_array_size(array); ++k)
        values.push_back(static_cast<int>(json_integer_value(json_array_get(array, k))));
    return values;
}

// A per-monster list: the key's integers, or one 0 per monster when it is missing or no array.
std::vector<int> perMonster(const json_t* root, const char* key, std::size_t count)
{
    // An array that is present keeps its own length, even when shorter than count; at() covers the
    // gap when the entries are read.
    const json_t* value = json_object_get(root, key);
    return json_is_array(value) ? integers(value) : std::vector<int>(count, 0);
}

// Entry k of a list, 0 past its end (room data may give fewer entries than monsters).
int at(const std::vector<int>& list, std::size_t k) { return k < list.size() ? list[k] : 0; }

}  // namespace

// Builds the fighters of a room without waves. Both id keys are read as arrays, and boss_id wins
// when both are present. isBoss has to be set before the call, since it decides whether
// bossMonsterId is recorded and is handed on to every monster.
BattleState::Fighters BattleState::getAggregatedMonsters(const std::string& data)
{
    const auto root = parse(data);
    const json_t* json = root.get();
    std::vector<int> ids = integers(json_object_get(json, json_object_get(json, "boss_id") ? "boss_id" : "monster_ids"));
    if (isBoss && !ids.empty()) bossMonsterId = ids[0];
    const auto coins = perMonster(json, "drop_coins", ids.size());
    const auto skills = perMonster(json, "skill", ids.size());
    const auto statuses = perMonster(json, "status_revision", ids.size());
    const auto exps = perMonster(json, "exp_revision", ids.size());
    Fighters fighters;
    setMonsterData(ids, statuses, exps, fighters, skills, coins);
    return fighters;
}

// Builds the fighters of one wave, counted from 0. waveCount goes both ways: a seq_monster_ids
// array overwrites it with its size, otherwise the caller's value is kept and only decides whether
// this wave is the last. A wave outside the array gives no fighters.
BattleState::Fighters BattleState::getAggregatedSeqentialMonsters(const std::string& data, int& waveCount, int wave)
{
    const auto root = parse(data);
    const json_t* json = root.get();
    std::vector<int> ids;
    bool last = false;
    const json_t* waves = json_object_get(json, "seq_monster_ids");
    if (json_is_array(waves)) {
        waveCount = static_cast<int>(json_array_size(waves));
        const json_t* entry = wave >= 0 ? json_array_get(waves, static_cast<std::size_t>(wave)) : nullptr;
        if (json_is_array(entry)) {
            ids = integers(entry);
            // Recorded for every wave that has ids, whatever isBoss says, so it names the first
            // monster of the wave built most recently.
            if (!ids.empty()) bossMonsterId = ids[0];
        }
        last = wave == waveCount - 1;
    } else {
        last = waveCount == wave + 1;
    }
    const std::vector<int> zeros(ids.size(), 0);
    // Coins and experience revisions count only in the last wave. With three waves, waves 0 and 1
    // get zeros and wave 2 reads the room's lists, whose entries therefore line up with the ids of
    // wave 2.
    const auto coins = last ? perMonster(json, "drop_coins", ids.size()) : zeros;
    const auto exps = last ? perMonster(json, "exp_revision", ids.size()) : zeros;
    // These keys hold one list per wave. A missing wave entry gives an empty list here, and
    // setMonsterData then reads each value as 0 through at().
    auto byWave = [&](const char* key) {
        const json_t* value = json_object_get(json, key);
        if (!json_is_array(value)) return zeros;
        // A missing wave entry reads as 0s (the list stays as long as the ids).
        return integers(wave >= 0 ? json_array_get(value, static_cast<std::size_t>(wave)) : nullptr);
    };
    const auto skills = byWave("seq_skill");
    const auto statuses = byWave("seq_status_revision");
    Fighters fighters;
    setMonsterData(ids, statuses, exps, fighters, skills, coins);
    return fighters;
}

// Appends one fighter per id, in order and without clearing the list first. Position k must stay
// enemy k, because the figures, labels and bars are all found by that index.
void BattleState::setMonsterData(const std::vector<int>& ids, const std::vector<int>& statusRevisions,
                                 const std::vector<int>& expRevisions, Fighters& fighters,
                                 const std::vector<int>& skills, const std::vector<int>& dropCoins)
{
    for (std::size_t k = 0; k < ids.size(); ++k) {
        auto fighter = FighterModel::create();
        if (MasterDataManager::getInstance()->load(MASTER_MONSTER, ids[k]).empty()) {
            // Room data naming a monster the master data lacks: an enemy already down, so
            // the others keep their indexes.
            platform::log(platform::Priority::Warn, "battle", "monster %d has no master row; it counts as down", ids[k]);
            fighter->setId(ids[k]);
            fighter->setIsMonster(true);
            fighter->setLevel(1);
            fighters.push_back(fighter);
            continue;
        }
        auto master = MasterMonsterModel::create(ids[k]);
        // The revisions and the skill go into the master model, while the coins are set on the
        // fighter itself. isBoss applies to the whole list, not just to its first monster.
        master->aggregate(isBoss, at(statusRevisions, k), at(expRevisions, k), at(skills, k));
        fighter->setMonsterModel(master);
        fighter->setCoin(at(dropCoins, k));
        fighters.push_back(fighter);
    }
}

void BattleState::createMonsterUI()
{
    auto* battle = BattleManager::getInstance();
    auto* dungeon = DungeonManager::getInstance();
    const int n = battle->getEnemyCount();
    // A lone boss, or a lone enemy in a player tower, gets the large layout: lower labels, a
    // full-size level and an unscaled bar.
    const bool large = n == 1 && (isBoss || dungeon->getTowerType() == TOWER_TYPE_PLAYER);
    const bool duel = dungeon->getTowerType() == TOWER_TYPE_DUEL;
    // One scale shared by all the names, so that they match. It starts at 0.75 and shrinks to fit
    // the widest: a name 280 wide gives 196 / 280 = 0.7. It is applied after the loop, once every
    // width is known.
    float s = 0.75f;
    engine::Node* events = getEventNode();
    for (int i = 0; i < n; ++i) {
        if (battle->isDeadEnemy(i)) continue;
        const auto enemy = battle->getEnemy(i);
        engine::Node* figure = events ? events->getChildByTag(i) : nullptr;
        // The figure's x is shifted by 320 and cut to a whole number: -150.5 becomes 169. Without
        // a figure the labels stand at 320.
        const float x = static_cast<float>(static_cast<int>((figure ? figure->getPosition().x : 0.f) + 320.f));

        auto* name = EdgeLabel::create(enemy->getName(), 32);
        name->setPosition(engine::Vec2(x, large ? 272.f : 304.f));
        name->setOpacity(0);
        name->setTag(TAG_ENEMY_NAME + i);
        name->setCascadeOpacityEnabled(true);
        const float width = name->getContentSize().width;
        if (width > 196.f) s = std::min(s, 196.f / width);

        char text[32];
        std::snprintf(text, sizeof text, "Lv.%d", enemy->getLevel());
        auto* level = EdgeLabel::create(text, 32);
        level->setVisible(enemy->getLevel() >= 2 && !battle->getIsAvatarBattle());
        level->setPosition(engine::Vec2(x, name->getPosition().y - (large ? 32.f : 19.f)));
        level->setScale(large ? 1.0f : 0.65f);
        level->setTag(TAG_ENEMY_LEVEL + i);
        level->setOpacity(0);
        addChild(name, 11 + i);
        addChild(level, 12 + i);
        if (duel) {
            // In a duel, enemies 0 and 2 keep their bars but lose their labels; the remaining one
            // shows the team text filled with its name.
            if (i == 0 || i == 2) {
                name->setVisible(false);
                level->setVisible(false);
            } else {
                auto team = TemplateModel::create(MasterGameTextModel::get("txt_whose_team"));
                team->assign("#1#", enemy->getName());
                name->setString(team->toString());
                name->setScale(0.75f);
            }
        }
        // The fast-forward ratio shortens the fade: at 0.125 it lasts 0.0625 s instead of 0.5 s.
        // Both labels rise by 30 from the positions set above.
        const float fade = 0.5f * battle->getFastForwardRatio();
        name->runAction(engine::act::parallel({Between::to(name, "alpha:1, +y:30", fade, kQuadOut),
                                               Between::to(level, "alpha:1, +y:30", fade, kQuadOut)}));

        int maximum = enemy->getMaxHp();
        const int hp = battle->getEnemyHp(i);
        // For a boss below full hp the bar's maximum becomes the next multiple of BAR_AMOUNT_HP
        // above its hp. If that amount were 1000, 2500 hp would give 3000, and exactly 2000 would
        // also give 3000.
        if (isBoss && hp != maximum) maximum = EnemySlider::BAR_AMOUNT_HP * (hp / EnemySlider::BAR_AMOUNT_HP + 1);
        auto* bar = EnemySlider::create(maximum, large);
        bar->setValue(enemy->getMaxHp());
        bar->setTag(TAG_ENEMY_BAR + i);
        bar->setPosition(engine::Vec2(x, large ? 250.f : 285.f));
        if (!large) bar->setScale(0.5f);
        if (isBoss) bar->setValue(hp);
        addChild(bar, 0);
    }
    // The large layout keeps its name unscaled and the duel has set its own scale, so the shared
    // one is for the other battles.
    if (large || duel || n == 0) return;
    for (int i = 0; i < n; ++i) {
        if (battle->isDeadEnemy(i)) continue;
        if (auto* name = getChildByTag(TAG_ENEMY_NAME + i)) name->setScale(s);
    }
}

void BattleState::hideDeadEnemyNode()
{
    auto* battle = BattleManager::getInstance();
    engine::Node* events = getEventNode();
    if (!events) return;
    for (int i = 0; i < battle->getEnemyCount(); ++i) {
        if (!battle->isDeadEnemy(i)) continue;
        // Figures are tagged by enemy index; a child that is missing or is not an Enemy is passed
        // over.
        if (auto* figure = dynamic_cast<Enemy*>(events->getChildByTag(i))) figure->hide();
    }
}

int BattleState::getScriptId() const
{
    const auto room = DungeonManager::getInstance()->getCurrentRoom();
    if (!room) return 0;
    const auto root = parse(room->getData());
    if (!isSequential) return LazyJSON::getIntegerByPath(root.get(), "script_id");
    const auto ids = integers(json_object_get(root.get(), "script_ids"));
    // The number of waves won is the index of the current one: with script_ids [0, 7] and one win
    // the result is 7. A negative count is raised to 0 before the unsigned cast, and an index past
    // the end gives 0.
    return at(ids, static_cast<std::size_t>(std::max(0, BattleManager::getInstance()->getWinSeqBattleCount())));
}

void BattleState::runDeathPresentation(int enemy, std::function<void()> done, bool allDead, bool lastWave)
{
    auto* events = getEventNode();
    auto* figure = events ? dynamic_cast<Enemy*>(events->getChildByTag(enemy)) : nullptr;
    // Captured by value because it may run after this function has returned. done goes first, and
    // the dropped item follows only for the last enemy of the last wave in a room with an item_id
    // of 1 or more.
    auto then = [this, done, allDead, lastWave] {
        if (done) done();
        const auto room = DungeonManager::getInstance()->getCurrentRoom();
        if (allDead && lastWave && room && room->getIntData("item_id") >= 1) changeDropItemEventNode();
    };
    if (figure) {
        figure->runAction(figure->getDeadAction(BattleManager::getInstance()->isBossBattle(), then));
    }
    // The bar goes at once, without waiting for the figure's action to finish.
    removeChildByTag(TAG_ENEMY_BAR + enemy);
    // With no figure there is no action to call the continuation, so it is called here; otherwise
    // done would never run.
    if (!figure) then();
}

// Uses the bossMonsterId recorded while the fighters were built. The settings are stored before
// the scene is replaced, and the seen flag is only read here and passed to the ending.
void BattleState::replaceByEnding()
{
    auto* dungeon = DungeonManager::getInstance();
    std::vector<std::shared_ptr<PlayerModel>> party{dungeon->getPlayer(), dungeon->getAlly(ALLY_INDEX_LEFT),
                                                    dungeon->getAlly(ALLY_INDEX_RIGHT)};
    auto* settings = UserDefaultManager::getInstance();
    const bool seen = settings->getBoolForKey(KEY_IS_SEE_ENDING, false);
    settings->setIntegerForKey(KEY_ENDING_BOSS_ID, bossMonsterId);
    settings->setBoolForKey(KEY_IS_IN_ENDING_SCENE, true);
    engine::Director::instance()->replaceScene(
        engine::FadeTransition::create(4.0f, EndingScene::createScene(party, bossMonsterId, seen, 0, true)));
}

// Decides what follows an enemy's death: the ending, a closing script and then the presentation,
// or the presentation alone. For an enemy still alive it only calls done.
void BattleState::execEnemyDeadAnimation(int enemy, std::function<void()> done)
{
    auto* battle = BattleManager::getInstance();
    if (!battle->isDeadEnemy(enemy)) {
        if (done) done();
        return;
    }
    battle->removeEnemyCondition(enemy);
    const bool allDead = battle->checkAllEnemyIsDead();
    // The win count does not yet include the current wave: with three waves, the last is being
    // fought when it reaches 2. A battle without waves counts as its own last wave.
    const bool lastWave =
        !battle->getIsSequentialBattle() || battle->getWinSeqBattleCount() >= battle->getMaxSeqBattleCount() - 1;
    // Ending and script need the whole enemy side down and a done callback; without done only the
    // presentation runs.
    if (!battle->getIsAvatarBattle() && done && allDead) {
        const auto room = DungeonManager::getInstance()->getCurrentRoom();
        if (room && room->getType() == ROOM_TYPE_FINAL_BOSS &&
            battle->getWinSeqBattleCount() >= battle->getMaxSeqBattleCount() - 1) {
            // done is not called on this path, as the whole scene is being replaced.
            replaceByEnding();
            return;
        }
        const int scriptId = getScriptId();
        if (scriptId != 0 && !isShownPostScript) {
            // Set before the dialog is pushed, so that another enemy's death handled in the same
            // battle does not show the script again.
            isShownPostScript = true;
            const std::string text = MasterBossScriptModel::getPostScript(scriptId);
            if (!text.empty()) {
                StateManager::getInstance()->pushState(
                    QuestDialog::create(text, GRAVITY_BOTTOM, QuestDialog::SPEED_NORMAL),
                    [this, enemy, done, allDead, lastWave](StateEvent) {
                        runDeathPresentation(enemy, done, allDead, lastWave);
                    });
                return;
            }
        }
    }
    runDeathPresentation(enemy, done, allDead, lastWave);
}

}  // namespace tovra
