#pragma once
// tovra::MasterBloodSkillModel: what the blood attack and blood defense skills share: a skill
// against a target blood with a damage multiplier and an effect type that names the visual
// effect played (effect type 1 gives FirstEffect, 2 gives SecondEffect, others 0 for none).
// Self is the record class, Type its master table, which also holds its names.

#include <memory>
#include <string>

#include "Classes/Util/StringUtil.h"
#include "master/MasterModelBase.h"

namespace tovra {

template <class Self, int Type, int FirstEffect, int SecondEffect>
class MasterBloodSkillModel : public MasterModelBase {
public:
    static std::shared_ptr<Self> parse(const Row& row)
    {
        std::shared_ptr<Self> record(new Self());
        record->setId(readInt(row, "id"));
        record->setTargetBloodId(readInt(row, "target_blood_id"));
        record->setMultiplier(readInt(row, "multiplier"));
        record->setEffectType(readInt(row, "effect_type"));
        return record;
    }
    // The first row in ascending id with that id; null when none.
    static std::shared_ptr<Self> get(int id) { return findById<Self>(Type, id); }

    std::string getName() const { return StringUtil::replaceEscapedLinebreak(getText(Type, "name", m_id)); }
    std::string getDescription() const
    {
        return StringUtil::replaceEscapedLinebreak(getText(Type, "description", m_id));
    }
    int getEffectId() const { return m_effectType == 1 ? FirstEffect : m_effectType == 2 ? SecondEffect : 0; }

    virtual ~MasterBloodSkillModel() = default;

    virtual void setId(int value) { m_id = value; }
    virtual int getId() const { return m_id; }
    virtual void setTargetBloodId(int value) { m_targetBloodId = value; }
    virtual int getTargetBloodId() const { return m_targetBloodId; }
    virtual void setMultiplier(int value) { m_multiplier = value; }
    virtual int getMultiplier() const { return m_multiplier; }
    virtual int getEffectType() const { return m_effectType; }
    virtual void setEffectType(int value) { m_effectType = value; }

protected:
    MasterBloodSkillModel() = default;

private:
    int m_id = 0;
    int m_targetBloodId = 0;
    int m_multiplier = 0;
    int m_effectType = 0;
};

}  // namespace tovra
