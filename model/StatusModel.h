// StatusModel: an avatar's five statuses and coin multiplier, each clamped to 0..99,999,999 on
// every write. Least form: the values and their accessors; the status arithmetic of the
// player-data layer builds on it. Held by shared pointer; not shared across threads.
#pragma once

#include <memory>

class StatusModel {
public:
    static constexpr int MAX_VALUE = 99999999;

    static std::shared_ptr<StatusModel> create();
    static std::shared_ptr<StatusModel> create(int hp, int attack, int defense, int speed, int luck);

    int getHp() const { return hp_; }
    void setHp(int v) { hp_ = clamp(v); }
    int getAttack() const { return attack_; }
    void setAttack(int v) { attack_ = clamp(v); }
    int getDefense() const { return defense_; }
    void setDefense(int v) { defense_ = clamp(v); }
    int getSpeed() const { return speed_; }
    void setSpeed(int v) { speed_ = clamp(v); }
    int getLuck() const { return luck_; }
    void setLuck(int v) { luck_ = clamp(v); }
    int getCoinMultiplier() const { return coinMultiplier_; }
    void setCoinMultiplier(int v) { coinMultiplier_ = clamp(v); }

private:
    StatusModel() = default;
    static int clamp(int v) { return v < 0 ? 0 : (v > MAX_VALUE ? MAX_VALUE : v); }

    int hp_ = 0, attack_ = 0, defense_ = 0, speed_ = 0, luck_ = 0, coinMultiplier_ = 0;
};
