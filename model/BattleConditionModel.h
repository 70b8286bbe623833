// tovra::BattleConditionModel: one condition-attack skill holding on one fighter during a
// battle: the fighter's id, the skill row's id, the turns it has run and its two event flags.
// The battle keeps the conditions in its resume data as getJsonString texts and rebuilds them
// with create(text). Held by shared pointer; main thread.
#pragma once

#include <memory>
#include <string>

namespace tovra {

class BattleConditionModel {
public:
    // Turn count 0, both event flags false.
    static std::shared_ptr<BattleConditionModel> create(int to, int skillId);
    // From the JSON text; a text that is not JSON gives a record of zeros.
    static std::shared_ptr<BattleConditionModel> create(const std::string& text);
    // Reads "to", "skill", "turn", "ev" and "eev" (0 or false when missing); a text that is not
    // JSON leaves the record as it was.
    static void setDataFromJson(const std::shared_ptr<BattleConditionModel>& model, const std::string& text);

    virtual ~BattleConditionModel() = default;
    virtual void setTo(int v) { to_ = v; }
    virtual int getTo() const { return to_; }
    virtual void setSkillId(int v) { skillId_ = v; }
    virtual int getSkillId() const { return skillId_; }
    virtual void setTurnCount(int v) { turnCount_ = v; }
    virtual int getTurnCount() const { return turnCount_; }
    virtual void setFireEvent(bool v) { fireEvent_ = v; }
    virtual bool getFireEvent() const { return fireEvent_; }
    virtual void setEffectOnlyEvent(bool v) { effectOnlyEvent_ = v; }
    virtual bool getEffectOnlyEvent() const { return effectOnlyEvent_; }
    virtual bool getIsEnemy() const { return isEnemy_; }
    virtual void setIsEnemy(bool v) { isEnemy_ = v; }

    // {"to":..,"skill":..,"turn":..,"ev":..,"eev":..} without blanks; the side is not stored.
    std::string getJsonString() const;
    void onTrigger() { fireEvent_ = true; }
    void offTrigger() { fireEvent_ = false; }

private:
    BattleConditionModel() = default;

    int to_ = 0;
    int skillId_ = 0;
    int turnCount_ = 0;
    bool fireEvent_ = false;
    bool effectOnlyEvent_ = false;
    bool isEnemy_ = false;
};

}  // namespace tovra
