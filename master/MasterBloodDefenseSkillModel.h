#pragma once
// tovra::MasterBloodDefenseSkillModel: a blood skill that lowers damage from a target blood
// ("blood_defense_skill"); the enemy's attack phases play effect 25 or 26 when the ally is hit.

#include "master/MasterBloodSkillModel.h"
#include "master/MasterType.h"

namespace tovra {

class MasterBloodDefenseSkillModel
    : public MasterBloodSkillModel<MasterBloodDefenseSkillModel, MASTER_BLOOD_DEFENSE_SKILL, 25, 26> {};

}  // namespace tovra
