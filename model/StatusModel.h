// StatusModel: the six status values of a fighting character: hit points, attack, defence,
// speed, luck and the coin multiplier in percent. Every setter stores min(value, 99,999,999);
// there is no lower bound. Index numbering: 0 hp, 1 attack, 2 defense, 3 speed, every other
// index luck. The JSON form is {"hp", "atk", "def", "spd", "luk", "coin"}, integers. Held by
// shared pointer; not shared across threads.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>

class StatusModel final {
public:
    static constexpr int MAX_VALUE = 99999999;

    // All six values 0.
    static std::shared_ptr<StatusModel> create();

    // Other code calls these through the virtual table in this order, from its first slot: no
    // virtual destructor (the class is final and made as itself).
    virtual int getHp() const { return hp_; }
    virtual int getAttack() const { return attack_; }
    virtual int getDefense() const { return defense_; }
    virtual int getSpeed() const { return speed_; }
    virtual int getLuck() const { return luck_; }
    virtual int getCoinMul() const { return coinMul_; }

    void setHp(int v) { hp_ = bound(v); }
    void setAttack(int v) { attack_ = bound(v); }
    void setDefense(int v) { defense_ = bound(v); }
    void setSpeed(int v) { speed_ = bound(v); }
    void setLuck(int v) { luck_ = bound(v); }
    void setCoinMul(int v) { coinMul_ = bound(v); }

    // Reads all six values from the JSON form; a missing or non-integer member (or a text that
    // is not JSON) gives 0.
    void setJsonStringToModel(const std::string& text);
    // The JSON form; the caller owns the object.
    json_t* putModelToJson() const;
    std::string putModelToJsonString() const;

    int getFromIndex(int index) const;
    // Bounded like the setters.
    void setFromIndex(int index, int value);
    // Adds without the upper bound; always true.
    bool incrementFromIndex(int index, int amount);
    // Takes up to `amount` back: 0 when the value is below 1, else what was taken.
    int decrementFromIndex(int index, int amount);
    // hp + attack + defense + speed + luck.
    int getTotal() const;

private:
    StatusModel() = default;
    static int bound(int v) { return v > MAX_VALUE ? MAX_VALUE : v; }
    int& at(int index);

    int hp_ = 0, attack_ = 0, defense_ = 0, speed_ = 0, luck_ = 0, coinMul_ = 0;
};
