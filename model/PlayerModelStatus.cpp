// PlayerModel: levels, status points and the battle status.
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "Classes/Util/Converter.h"
#include "app/Config.h"
#include "manager/DungeonManager.h"
#include "master/MasterAbilityModel.h"
#include "master/MasterAvatarLevelModel.h"
#include "master/MasterFloorStatusLockModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterOptionModel.h"
#include "model/PlayerModel.h"
#include "rules/StatusCalculator.h"

namespace tovra {

namespace {

// Indices 0 to 4 stand for hp, attack, defense, speed and luck, as isLockStatus maps them. The
// automatic point spreading passes the same index to setFromIndex, so both orders must agree. The
// coin multiplier is not among the five.
constexpr int kStatusCount = 5;

int configInt(int key) { return Config::getInt(static_cast<Config::ConfigKey>(key)); }
int pointsPerLevel() { return configInt(7); }

// Clamps to the int range instead of wrapping, so 64-bit experience sums and products can be
// narrowed without turning negative.
int saturate(std::int64_t v) {
    return static_cast<int>(v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : v));
}

// The five percentages combined, or the coin multiplier's, over the items.
struct Multipliers {
    std::vector<int> hp, attack, defense, speed, luck, coin;
};

}  // namespace

// Replaces both status objects instead of resetting them, so a pointer taken earlier from
// getBaseStatus or getBattleStatus keeps the old values. The battle status holds no base values
// until updateStatus runs.
void PlayerModel::initStatus() {
    baseStatus_ = StatusModel::create();
    battleStatus_ = StatusModel::create();
    level_ = 1;
    diffLevel_ = 0;
    exp_ = 0;
    baseStatus_->setHp(100);
    baseStatus_->setAttack(10);
    baseStatus_->setDefense(10);
    baseStatus_->setSpeed(5);
    baseStatus_->setLuck(1);
    baseStatus_->setCoinMul(100);
}

int PlayerModel::getLevel(int exp, int startLevel) {
    // The level's end is exclusive: exp 6 is not below 2 * 3, so it already belongs to level 3.
    const auto ends = [exp](std::int64_t l) { return l * (l + 1) > exp; };
    std::int64_t level = startLevel;
    // When startLevel already ends above exp it is returned as is, which is why a level never
    // drops. Otherwise the search jumps close to the square root: exp 100 starts at 9, where 90 is
    // not above 100, then 10 gives 110 and is the answer. The minus one keeps the start at or
    // below the answer, and the loop takes at most two steps from there.
    if (!ends(level)) {
        // Start near the answer (L^2 < L (L + 1)), then step to the first level that ends above.
        level = std::max<std::int64_t>(level, static_cast<std::int64_t>(std::sqrt(static_cast<double>(exp))) - 1);
        while (!ends(level)) ++level;
    }
    return static_cast<int>(level);
}

int PlayerModel::getNextTotalExp(int level) { return saturate(static_cast<std::int64_t>(level) * (level + 1)); }

// The width of the level after the given one: for level 3 it is 8, from total 12 up to 20.
int PlayerModel::getNextDiffExp(int level) { return saturate(2 * static_cast<std::int64_t>(level) + 2); }

// diffLevel_ is overwritten, not added to, so the points of one call must be taken before the
// next. From level 1 with exp 0, adding 12 gives level 4 and diffLevel_ 3.
void PlayerModel::addExp(int amount) {
    const int startLevel = level_;
    exp_ = saturate(static_cast<std::int64_t>(exp_) + amount);
    level_ = getLevel(exp_, startLevel);
    diffLevel_ = level_ - startLevel;
}

// Clearing diffLevel_ means the same levels pay out once; a second call returns 0.
int PlayerModel::popStatusPoint() {
    const int points = diffLevel_ * pointsPerLevel();
    diffLevel_ = 0;
    return points;
}

// The argument holds counts of points, not status amounts. baseStatus_ must already exist here,
// because the check in updateStatus comes only after it has been used.
void PlayerModel::addBaseStatusPoint(const std::shared_ptr<StatusModel>& points) {
    StatusModel& base = *baseStatus_;
    base.setHp(base.getHp() + points->getHp() * configInt(8));
    base.setAttack(base.getAttack() + points->getAttack() * configInt(9));
    base.setDefense(base.getDefense() + points->getDefense() * configInt(10));
    base.setSpeed(base.getSpeed() + points->getSpeed() * configInt(11));
    base.setLuck(base.getLuck() + points->getLuck() * configInt(12));
    updateStatus();
}

void PlayerModel::addBaseStatusAutomatic() {
    const int d = diffLevel_;
    diffLevel_ = 0;
    // The fraction is cut off and the rest is lost: 12 points give 2 to each status and 2 are
    // dropped. The overload with a lock hands out its remainder instead.
    const int each = static_cast<int>((d * pointsPerLevel()) * 0.2);
    auto points = StatusModel::create();
    for (int i = 0; i < kStatusCount; ++i) points->setFromIndex(i, each);
    addBaseStatusPoint(points);
}

void PlayerModel::addBaseStatusAutomatic(const std::shared_ptr<MasterFloorStatusLockModel>& lock) {
    const int open = lock->getUnlockStatusSize();
    const int total = diffLevel_ * pointsPerLevel();
    diffLevel_ = 0;
    if (open < 1) return;  // every status locked: nowhere to put the points
    // With 17 points and hp and luck locked, three statuses are open: share 5, remainder 2, so
    // attack and defense get 6 and speed gets 5.
    const int share = total / open;
    int remainder = total % open;
    auto points = StatusModel::create();
    for (int i = 0; i < kStatusCount; ++i) {
        if (isLockStatus(lock, i)) continue;
        points->setFromIndex(i, remainder > 0 ? share + 1 : share);
        if (remainder > 0) --remainder;
    }
    addBaseStatusPoint(points);
}

bool PlayerModel::isLockStatus(const std::shared_ptr<MasterFloorStatusLockModel>& lock, int index) {
    switch (index) {
        case 0: return lock->isLockHp();
        case 1: return lock->isLockAttack();
        case 2: return lock->isLockDefense();
        case 3: return lock->isLockSpeed();
        case 4: return lock->isLockLuck();
        // An index outside 0 to 4 counts as open.
        default: return false;
    }
}

void PlayerModel::updateGuardianStatus(int exp) {
    initStatus();
    addExp(exp);
    addBaseStatusAutomatic(DungeonManager::getInstance()->loadStatusLockModel());
    // Needed when every status is locked: the automatic spreading then returns before its own
    // update, and the battle status would stay as initStatus left it.
    updateStatus();
}

void PlayerModel::updateStatusFromTowerInfo(int towerType, int floor, int fallbackLevel) {
    int level = MasterAvatarLevelModel::get(towerType, floor);
    initStatus();
    // A master level below 1 counts as no entry.
    if (level < 1) level = fallbackLevel;
    // This is the lowest total exp of the level: level 5 gives 20, which addExp turns back into
    // level 5 with four levels' worth of points.
    addExp(saturate(static_cast<std::int64_t>(level) * (level - 1)));
    addBaseStatusAutomatic();
}

void PlayerModel::updateStatus() {
    if (!baseStatus_) initStatus();
    const auto r = calculateStatusWithBase(occupiedItems(), *baseStatus_);
    // The values are copied into the existing object, so holders of the battle status pointer see
    // the new numbers.
    battleStatus_->setHp(r->getHp());
    battleStatus_->setAttack(r->getAttack());
    battleStatus_->setDefense(r->getDefense());
    battleStatus_->setSpeed(r->getSpeed());
    battleStatus_->setLuck(r->getLuck());
    battleStatus_->setCoinMul(r->getCoinMul());
}

std::shared_ptr<StatusModel> PlayerModel::calculateStatus(const std::vector<ItemPtr>& items) const {
    return calculateStatusWithBase(items, *baseStatus_);
}

std::shared_ptr<StatusModel> PlayerModel::calculateStatus(const std::shared_ptr<StatusModel>& base) const {
    return calculateStatusWithBase(occupiedItems(), *base);
}

// Flat bonuses are summed over all items and added to the base first; the combined percentage then
// applies to that sum. Coin has no flat bonus, only percentages from item options.
std::shared_ptr<StatusModel> PlayerModel::calculateStatusWithBase(const std::vector<ItemPtr>& items,
                                                                  const StatusModel& base) {
    int hpInc = 0, attackInc = 0, defenseInc = 0, speedInc = 0, luckInc = 0;
    Multipliers mul;
    std::map<std::string, std::pair<bool, int>> coinOfOption;
    for (const auto& item : items) {
        hpInc += item->getHpInc();
        attackInc += item->getAttackInc();
        defenseInc += item->getDefenseInc();
        speedInc += item->getSpeedInc();
        luckInc += item->getLuckInc();
        mul.hp.push_back(item->getHpMul());
        mul.attack.push_back(item->getAttackMul());
        mul.defense.push_back(item->getDefenseMul());
        mul.speed.push_back(item->getSpeedMul());
        mul.luck.push_back(item->getLuckMul());
        const std::string option = item->getOption();
        // The item's five statuses are already collected here; only the coin lookup is skipped.
        if (option.empty()) continue;
        // Items often share an option: each distinct one is read once per call (0: no coin).
        auto known = coinOfOption.find(option);
        if (known == coinOfOption.end()) {
            const auto row = MasterOptionModel::create(Converter::toInt(option));
            const bool coin = row && row->getOptionType() == MasterOptionModel::OPTION_TYPE_COIN_MUL;
            // Options that are missing or of another type are remembered too, as false, so they
            // are not looked up again.
            known = coinOfOption.emplace(option, std::make_pair(coin, coin ? row->getParam() : 0)).first;
        }
        // The percentage is added once per item, so two items with the same coin option both
        // count.
        if (known->second.first) mul.coin.push_back(known->second.second);
    }
    const auto combined = [](std::vector<int>& list) { return StatusCalculator::calculateMul(100, std::move(list)); };
    auto result = StatusModel::create();
    result->setHp(StatusCalculator::multiply(base.getHp() + hpInc, combined(mul.hp)));
    result->setAttack(StatusCalculator::multiply(base.getAttack() + attackInc, combined(mul.attack)));
    result->setDefense(StatusCalculator::multiply(base.getDefense() + defenseInc, combined(mul.defense)));
    result->setSpeed(StatusCalculator::multiply(base.getSpeed() + speedInc, combined(mul.speed)));
    result->setLuck(StatusCalculator::multiply(base.getLuck() + luckInc, combined(mul.luck)));
    result->setCoinMul(StatusCalculator::multiply(base.getCoinMul(), combined(mul.coin)));
    return result;
}

// Changes the passed object itself and returns the same pointer. Without a weapon nothing applies,
// and the coin multiplier is left alone. The weapon's master id must resolve to a row.
std::shared_ptr<StatusModel> PlayerModel::calculateAbilityEffect(std::shared_ptr<StatusModel> status,
                                                                 const Abilities& abilities) const {
    if (!rightHand_) return status;
    const int equipType = MasterItemModel::create(rightHand_->getMasterItemId())->getEquipType();
    Abilities kept;
    for (const auto& pair : abilities) {
        if (pair.second && pair.second->getTargetEquipType() == equipType) kept.push_back(pair);
    }
    const auto percent = [&kept](const char* name) {
        return StatusCalculator::calculateMul(100, MasterAbilityModel::getMulArray(kept, name));
    };
    status->setHp(StatusCalculator::multiply(status->getHp(), percent("hp")));
    status->setAttack(StatusCalculator::multiply(status->getAttack(), percent("attack")));
    status->setDefense(StatusCalculator::multiply(status->getDefense(), percent("defense")));
    status->setSpeed(StatusCalculator::multiply(status->getSpeed(), percent("speed")));
    status->setLuck(StatusCalculator::multiply(status->getLuck(), percent("luck")));
    return status;
}

void PlayerModel::updateAbilityEffect(const Abilities& abilities) {
    // Rebuilds the battle status first; otherwise repeated calls would stack the abilities on
    // already raised values.
    updateStatus();
    battleStatus_ = calculateAbilityEffect(battleStatus_, abilities);
}

std::shared_ptr<StatusModel> PlayerModel::getEquipmentIncValue() const {
    auto sum = StatusModel::create();
    for (const auto& item : occupiedItems()) {
        sum->setHp(sum->getHp() + item->getHpInc());
        sum->setAttack(sum->getAttack() + item->getAttackInc());
        sum->setDefense(sum->getDefense() + item->getDefenseInc());
        sum->setSpeed(sum->getSpeed() + item->getSpeedInc());
        sum->setLuck(sum->getLuck() + item->getLuckInc());
    }
    return sum;
}

std::shared_ptr<StatusModel> PlayerModel::getEquipmentMulValue() const {
    auto mul = StatusModel::create();
    for (int i = 0; i < kStatusCount; ++i) mul->setFromIndex(i, 100);
    // Fractions are cut after each item, so rounding builds up in slot order: two items of 115
    // percent give 115, then 132 from 132.25.
    const auto step = [](int value, int percent) {
        const auto product = static_cast<std::int32_t>(static_cast<std::int64_t>(value) * percent);
        return static_cast<int>(product * 0.01);
    };
    for (const auto& item : occupiedItems()) {
        mul->setHp(step(mul->getHp(), item->getHpMul()));
        mul->setAttack(step(mul->getAttack(), item->getAttackMul()));
        mul->setDefense(step(mul->getDefense(), item->getDefenseMul()));
        mul->setSpeed(step(mul->getSpeed(), item->getSpeedMul()));
        mul->setLuck(step(mul->getLuck(), item->getLuckMul()));
    }
    return mul;
}

}  // namespace tovra
