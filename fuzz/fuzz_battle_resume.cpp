// A battle's resume data as the settings file holds it after a kill, an older build or an edit,
// through the read the battle screen makes when it opens (the run's party, init with the first
// wave and, between the waves of a sequential battle, the wave reached), then saved as the
// battle saves it. Input: the stored entries, one "key<TAB>value" line each in plain text (the
// settings file's escapes "\\", "\t", "\n"), stored enciphered beside a stored run and read back
// from the file; then, after "@@", the battle's shape: up to three digits, the guardians in the
// party (0-2, default 2), the enemies of a wave (1-3, default 3) and the waves (1-3, default 1),
// and a "b" for a boss battle.
//
// Checked: the read never changes an entry of the stored run or of anything but the battle's
// own keys; a refused record (none under way, no wave won) leaves every entry as it was, apart
// from the sequential keys it resets, and starts the battle fresh (full hit points, the potions
// the run brings, no condition); a record that is read is saved as read: saved, read again from
// the file in a fresh battle and saved again, it gives the same entries and the same battle.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/InputScope.h"
#include "fuzz/support/StoreFolders.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterRow.h"
#include "master/MasterTowerConfigModel.h"
#include "model/BattleConditionModel.h"
#include "model/FighterModel.h"
#include "model/GuardianRegularModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/files/Settings.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace {

using tovra::BattleManager;
using tovra::DungeonManager;
using tovra::UserDefaultKeys;
using Entries = std::map<std::string, std::string>;

constexpr int kPotions = 3;

tovra::UserDefaultManager* store() { return tovra::UserDefaultManager::getInstance(); }
BattleManager* battle() { return BattleManager::getInstance(); }

// The stored entries by their plain key names and values.
Entries entries() {
    Entries out;
    engine::Settings& settings = engine::Settings::instance();
    const std::string& prefix = tovra::UserDefaultManager::KEY_PREFIX;
    for (const auto& key : settings.keys()) {
        const std::string value = settings.getString(key);
        if (key.compare(0, prefix.size(), prefix) == 0) {
            out[store()->getDecryptedDecodedString(key.substr(prefix.size()))] =
                store()->getDecryptedDecodedString(value);
        } else {
            out[key] = value;
        }
    }
    return out;
}

const std::set<std::string>& sequentialKeys() {
    static const std::set<std::string> keys{UserDefaultKeys::KEY_SEQ_CURRENT_BATTLE_COUNT,
                                            UserDefaultKeys::KEY_SEQ_BATTLE_MY_HP,
                                            UserDefaultKeys::KEY_SEQ_DECK_GUARDIAN_HPS};
    return keys;
}

// Every key a battle's save writes.
const std::set<std::string>& battleKeys() {
    static const std::set<std::string> keys = [] {
        std::set<std::string> k = sequentialKeys();
        for (const std::string* key :
             {&UserDefaultKeys::KEY_BATTLE_IN_EXPENDITION, &UserDefaultKeys::KEY_BATTLE_MY_HP,
              &UserDefaultKeys::KEY_BATTLE_GUARDIAN_HP_1, &UserDefaultKeys::KEY_BATTLE_GUARDIAN_HP_2,
              &UserDefaultKeys::KEY_BATTLE_BOSS_HP, &UserDefaultKeys::KEY_BATTLE_FOLLOWER_HP_1,
              &UserDefaultKeys::KEY_BATTLE_FOLLOWER_HP_2, &UserDefaultKeys::KEY_BATTLE_CURE_COUNT,
              &UserDefaultKeys::KEY_BATTLE_ALLY_CONDITION, &UserDefaultKeys::KEY_BATTLE_ENEMY_CONDITION,
              &UserDefaultKeys::KEY_RANKING_ATTACK_SCORE, &UserDefaultKeys::KEY_RANKING_ATTACK_SCORE_BASE_HP,
              &UserDefaultKeys::KEY_RANKING_TURN_SCORE, &UserDefaultKeys::KEY_RANKING_DAMAGE_SUM,
              &UserDefaultKeys::KEY_RANKING_GUARD_PERCENTAGE_1, &UserDefaultKeys::KEY_RANKING_GUARD_PERCENTAGE_2,
              &UserDefaultKeys::KEY_RANKING_GUARD_PERCENTAGE_3}) {
            k.insert(*key);
        }
        return k;
    }();
    return keys;
}

Entries without(Entries all, const std::set<std::string>& keys) {
    for (const auto& key : keys) all.erase(key);
    return all;
}

// The stored run every input starts beside: what a run in a guardian tower keeps between
// battles (entries of our own; the battle reads none of them).
const Entries& storedRun() {
    static const Entries run{{UserDefaultKeys::KEY_IN_EXPENDITION, "1"},
                             {UserDefaultKeys::KEY_FLOOR_NUM, "4"},
                             {UserDefaultKeys::KEY_COINS, "120"},
                             {UserDefaultKeys::KEY_BATTLE_TOWER_L_GUARDIAN_ID, "g1"},
                             {UserDefaultKeys::KEY_BATTLE_TOWER_R_GUARDIAN_ID, "g2"}};
    return run;
}

// The run's entries and then the input's, in one write of the file, which the store then reads
// again.
void storeEntries(const std::string& lines) {
    store()->reset();
    {
        tovra::UserDefaultManager::Batch batch;
        for (const auto& [key, value] : storedRun()) store()->setStringForKey(key, value);
        for (const auto& [key, value] : fuzz::entryLines(lines)) store()->setStringForKey(key, value);
        fuzz::check(batch.commit(), "the stored entries were written");
    }
    engine::Settings::destroyInstance();
}

std::shared_ptr<StatusModel> status(int hp, int speed) {
    auto s = StatusModel::create();
    s->setHp(hp);
    s->setAttack(40);
    s->setDefense(10);
    s->setSpeed(speed);
    s->setLuck(10);
    s->setCoinMul(100);
    return s;
}

std::shared_ptr<tovra::PlayerModel> player(const std::string& id, int hp) {
    auto p = tovra::PlayerModel::createWithParams("P" + id, id, 1);
    p->setBaseStatus(status(hp, 12));
    p->setBattleStatus(status(hp, 12));
    return p;
}

std::shared_ptr<tovra::FighterModel> enemy(int id, int hp) {
    auto e = tovra::FighterModel::create();
    e->setIsMonster(true);
    e->setId(id);
    e->setName("E" + std::to_string(id));
    e->setMaxHp(hp);
    e->setCurrentHp(hp);
    e->setAttack(30);
    e->setDefense(10);
    e->setSpeed(9);
    e->setLuck(10);
    e->setRegistElementTypes({0});
    return e;
}

struct Shape {
    int guardians = 2;
    int enemies = 3;
    int waves = 1;
    bool boss = false;
};

Shape shape(const std::string& text) {
    Shape s;
    const auto digit = [&text](size_t i, int low, int high, int fallback) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return fallback;
        return std::min(high, std::max(low, text[i] - '0'));
    };
    s.guardians = digit(0, 0, 2, 2);
    s.enemies = digit(1, 1, 3, 3);
    s.waves = digit(2, 1, 3, 1);
    s.boss = text.find('b') != std::string::npos;
    return s;
}

// The run as the battle finds it: the avatar and the guardians with their stamina records in a
// guardian tower.
void setUpRun(const Shape& s) {
    auto* run = DungeonManager::getInstance();
    run->setPlayer(player("1", 150));
    run->createAllyPlayerModelArrayFromString("");
    tovra::GuardianRegularModel::Map regulars;
    for (int g = 0; g < s.guardians; ++g) {
        const std::string id = "g" + std::to_string(g + 1);
        run->addAlly(player(id, 80 + 10 * g));
        regulars[id] = tovra::GuardianRegularModel::createFromJsonString(
            R"({"gid":")" + id + R"(","stm":3,"max_stm":3})");
    }
    run->setGuardiansRegularMap(regulars);
}

std::vector<BattleManager::Enemies> waves(const Shape& s) {
    std::vector<BattleManager::Enemies> out;
    for (int w = 0; w < s.waves; ++w) {
        BattleManager::Enemies wave;
        for (int e = 0; e < s.enemies; ++e) wave.push_back(enemy(10 * (w + 1) + e, 200 + 50 * e));
        out.push_back(wave);
    }
    return out;
}

// The battle screen's read when it opens over the room.
void openBattle(const Shape& s) {
    auto* b = battle();
    const auto all = waves(s);
    b->init(b->loadDungeonAllies(), all.front(), kPotions, s.waves > 1 ? s.waves : 0);
    if (s.waves > 1) b->setIsSequentialBattle(true);
    if (s.boss) b->setBossBattle();
    const int won = b->getWinSeqBattleCount();
    if (s.waves > 1 && won > 0 && won < s.waves) b->resetEnemies(all[static_cast<size_t>(won)]);
}

// The battle's state as one line.
std::string snapshot() {
    auto* b = battle();
    std::string text = "hp";
    for (int p = 0; p < 3; ++p) {
        text += " " + (b->getAlly(p) ? std::to_string(b->getAllyHp(p)) + "/" + std::to_string(b->getAllyMaxHp(p))
                                     : std::string("-"));
    }
    for (int i = 0; i < b->getEnemyCount(); ++i) text += " " + std::to_string(b->getEnemyHp(i));
    text += " potions " + std::to_string(b->getPotions()) + " elapse " + std::to_string(b->getElapse()) +
            " attack " + std::to_string(b->getAttackScore()) + "/" + std::to_string(b->getAttackScoreBaseHp()) +
            " damage " + std::to_string(b->getDamageSum()) + " guard " + std::to_string(b->getGuardPercent1()) + "," +
            std::to_string(b->getGuardPercent2()) + "," + std::to_string(b->getGuardPercent3()) + " wave " +
            std::to_string(b->getWinSeqBattleCount()) + " resume " + (b->isBattleExpendition() ? "1" : "0");
    // The conditions as the battle holds them, not as its writer puts them.
    for (const auto& list : {b->getAllyConditionModels(), b->getEnemyConditionModels()}) {
        text += " |";
        for (const auto& c : list) {
            text += " " + std::to_string(c->getTo()) + ":" + std::to_string(c->getSkillId()) + ":" +
                    std::to_string(c->getTurnCount()) + ":" + (c->getFireEvent() ? "e" : "-") +
                    (c->getEffectOnlyEvent() ? "o" : "-");
        }
    }
    return text;
}

// What the battle writes of itself: the resume data of a continue and, between waves, the
// sequential data.
void saveBattle() {
    auto* b = battle();
    if (b->isBattleExpendition()) b->saveBattleExpendition();
    if (b->getWinSeqBattleCount() > 0) b->saveSequentialBattleExpendition();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::useStoreFolders();
    tovra::MasterDataManager::getInstance()->init(tovra::MasterDataManager::kDefaultCacheSize);
    // A guardian tower: the party's guardians come from the run with their stamina records.
    DungeonManager::getInstance()->setTowerConfig(tovra::MasterTowerConfigModel::parse(
        tovra::MasterRow{{"id", "90"}, {"win_bonus_turn", "0"}, {"lose_penalty_turn", "0"}, {"ally_type", "1"}}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::InputScope logScope;
    const auto input = fuzz::parts(data, size, 2);
    const Shape s = shape(input[1]);
    setUpRun(s);
    storeEntries(input[0]);

    const Entries before = entries();
    const bool refused = !battle()->isBattleExpendition() &&
                         store()->getIntegerForKey(UserDefaultKeys::KEY_SEQ_CURRENT_BATTLE_COUNT, 0) == 0;
    openBattle(s);
    const Entries read = entries();
    fuzz::check(without(read, battleKeys()) == without(before, battleKeys()),
                "the battle's read leaves the stored run and every other entry as it was");
    if (refused) {
        fuzz::check(without(read, sequentialKeys()) == without(before, sequentialKeys()),
                    "a refused record leaves the stored entries as they were");
        auto* b = battle();
        bool fresh = b->getPotions() == kPotions && !b->hasConditionData() && b->getElapse() == 0;
        for (int p = 0; p < 3; ++p) fresh = fresh && (!b->getAlly(p) || b->getAllyHp(p) == b->getAllyMaxHp(p));
        fuzz::check(fresh, "a refused record starts the battle fresh: " + snapshot());
    } else {
        const std::string first = snapshot();
        saveBattle();
        const Entries saved = entries();
        // A new process: the file read again, a new battle over the same run.
        engine::Settings::destroyInstance();
        setUpRun(s);
        openBattle(s);
        const std::string second = snapshot();
        fuzz::check(second == first, "a saved battle reads back as it was read:\n  " + first + "\n  " + second);
        saveBattle();
        fuzz::check(entries() == saved, "a battle read back saves what it read");
        fuzz::check(without(saved, battleKeys()) == without(before, battleKeys()),
                    "the battle's save leaves the stored run as it was");
    }
    battle()->clear();
    battle()->removeAllCondition();
    dispatch::testing::drainMain();
    return 0;
}
