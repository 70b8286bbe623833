/*
 * Stores the status values and converts them to and from JSON. Access by index covers five of
 * them; the coin multiplier is reached only by its own getter and setter or through JSON.
 */
#include "model/StatusModel.h"

#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

std::shared_ptr<StatusModel> StatusModel::create() { return std::shared_ptr<StatusModel>(new StatusModel()); }

void StatusModel::setJsonStringToModel(const std::string& text) {
    json_t* root = json_loads(text.c_str(), JSON_DECODE_ANY, nullptr);
    // Going through the setters applies the upper bound: 100000000 in the text is stored as
    // 99999999.
    setHp(LazyJSON::getIntegerByPath(root, "hp"));
    setAttack(LazyJSON::getIntegerByPath(root, "atk"));
    setDefense(LazyJSON::getIntegerByPath(root, "def"));
    setSpeed(LazyJSON::getIntegerByPath(root, "spd"));
    setLuck(LazyJSON::getIntegerByPath(root, "luk"));
    setCoinMul(LazyJSON::getIntegerByPath(root, "coin"));
    json_decref(root);
}

json_t* StatusModel::putModelToJson() const {
    return json_pack("{s:i,s:i,s:i,s:i,s:i,s:i}", "hp", getHp(), "atk", getAttack(), "def", getDefense(), "spd",
                     getSpeed(), "luk", getLuck(), "coin", getCoinMul());
}

std::string StatusModel::putModelToJsonString() const {
    return tovra::dumpCompactJson(tovra::adoptJson(putModelToJson()).get());
}

// Gives the field itself, so a write through it skips the bound and each caller applies its own
// limit.
int& StatusModel::at(int index) {
    switch (index) {
        case 0: return hp_;
        case 1: return attack_;
        case 2: return defense_;
        case 3: return speed_;
        default: return luck_;
    }
}

int StatusModel::getFromIndex(int index) const {
    switch (index) {
        case 0: return getHp();
        case 1: return getAttack();
        case 2: return getDefense();
        case 3: return getSpeed();
        default: return getLuck();
    }
}

void StatusModel::setFromIndex(int index, int value) { at(index) = bound(value); }

bool StatusModel::incrementFromIndex(int index, int amount) {
    // Widened before adding, since int overflow is undefined. The result may pass MAX_VALUE:
    // 99999999 plus 5 is kept as 100000004.
    const long long sum = static_cast<long long>(getFromIndex(index)) + amount;  // saturates at the int range
    at(index) = static_cast<int>(sum > 2147483647LL ? 2147483647LL : (sum < -2147483648LL ? -2147483648LL : sum));
    return true;
}

int StatusModel::decrementFromIndex(int index, int amount) {
    const int value = getFromIndex(index);
    // Leaves a negative value untouched; without this, -5 with amount 3 would be set to 0 and -5
    // returned.
    if (value < 1) return 0;
    if (value >= amount) {
        at(index) = value - amount;
        return amount;
    }
    // Less is left than asked for: value 30 and amount 50 leave 0 and return 30.
    at(index) = 0;
    return value;
}

int StatusModel::getTotal() const { return getHp() + getAttack() + getDefense() + getSpeed() + getLuck(); }
