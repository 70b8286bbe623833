// tovra::TaneStructModel: how many seeds of each kind have been put into one item copy, and the
// status bonuses they give: per seed 50 HP, 30 attack, 30 defence, 20 speed or 10 luck, and one
// percentage point of a multiplier per ten seeds. Keys are the ten status keys of the item
// table ("hp_inc" ... "luck_mul").
#pragma once

#include <jansson.h>

#include <memory>
#include <string>

namespace tovra {

class TaneStructModel {
public:
    // The most seeds of one kind setTaneCount stores.
    static constexpr int MAX_ENHANCE_TANE_COUNT = 100;

    // The counts of the ten keys of a JSON object (a missing key or a non-integer gives 0; a
    // text that does not parse, or a null JSON, gives all 0).
    static std::shared_ptr<TaneStructModel> create(const std::string& text);
    static std::shared_ptr<TaneStructModel> create(const json_t* json);
    static std::shared_ptr<TaneStructModel> createCopy(const TaneStructModel& other);

    virtual ~TaneStructModel() = default;

    virtual void setHpIncCount(int value) { m_hpIncCount = value; }
    virtual int getHpIncCount() const { return m_hpIncCount; }
    virtual void setHpMulCount(int value) { m_hpMulCount = value; }
    virtual int getHpMulCount() const { return m_hpMulCount; }
    virtual void setAttackIncCount(int value) { m_attackIncCount = value; }
    virtual int getAttackIncCount() const { return m_attackIncCount; }
    virtual void setAttackMulCount(int value) { m_attackMulCount = value; }
    virtual int getAttackMulCount() const { return m_attackMulCount; }
    virtual void setDefenseIncCount(int value) { m_defenseIncCount = value; }
    virtual int getDefenseIncCount() const { return m_defenseIncCount; }
    virtual void setDefenseMulCount(int value) { m_defenseMulCount = value; }
    virtual int getDefenseMulCount() const { return m_defenseMulCount; }
    virtual void setSpeedIncCount(int value) { m_speedIncCount = value; }
    virtual int getSpeedIncCount() const { return m_speedIncCount; }
    virtual void setSpeedMulCount(int value) { m_speedMulCount = value; }
    virtual int getSpeedMulCount() const { return m_speedMulCount; }
    virtual void setLuckIncCount(int value) { m_luckIncCount = value; }
    virtual int getLuckIncCount() const { return m_luckIncCount; }
    virtual void setLuckMulCount(int value) { m_luckMulCount = value; }
    virtual int getLuckMulCount() const { return m_luckMulCount; }

    // The count of a status key; 0 for any other text.
    int getTaneCount(const std::string& key) const;
    // Sets the key's count to at most MAX_ENHANCE_TANE_COUNT; any other key changes nothing.
    void setTaneCount(const std::string& key, int count);
    // The bonus the key's seeds give: n x 50, 30, 30, 20 or 10 for a flat key, n / 10 for any
    // other key holding "mul", 0 otherwise.
    int getTaneAdditionalSpec(const std::string& key) const;

private:
    TaneStructModel() = default;
    // The count field of a status key; null for any other text.
    int* countOf(const std::string& key);

    int m_hpIncCount = 0;
    int m_hpMulCount = 0;
    int m_attackIncCount = 0;
    int m_attackMulCount = 0;
    int m_defenseIncCount = 0;
    int m_defenseMulCount = 0;
    int m_speedIncCount = 0;
    int m_speedMulCount = 0;
    int m_luckIncCount = 0;
    int m_luckMulCount = 0;
};

}  // namespace tovra
