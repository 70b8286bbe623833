#pragma once
// tovra::MasterBloodAttackSkillModel: a blood skill that raises damage against a target blood
// ("blood_attack_skill"); the attack phase plays effect 27 or 28 after an ally's hit.

#include "master/MasterBloodSkillModel.h"
#include "master/MasterType.h"

namespace tovra {

class MasterBloodAttackSkillModel
    : public MasterBloodSkillModel<MasterBloodAttackSkillModel, MASTER_BLOOD_ATTACK_SKILL, 27, 28> {};

}  // namespace tovra
