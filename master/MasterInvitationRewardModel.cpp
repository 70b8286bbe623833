/*
 * Parses invitation_reward rows and answers which rewards a number of invited friends has reached.
 * The searches build on each other: getAll reads the table, findByNormCleared filters it by count,
 * and getByNormNearestCleared takes the best of what is left. The class does not derive from
 * MasterModelBase, so the base's readers are called by qualified name.
 */
#include "master/MasterInvitationRewardModel.h"

#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterInvitationRewardModel> MasterInvitationRewardModel::parse(const Row& row)
{
    std::shared_ptr<MasterInvitationRewardModel> record(new MasterInvitationRewardModel());
    record->setInvitationRewardId(MasterModelBase::readInt(row, "id"));
    record->setNorm(MasterModelBase::readInt(row, "norm"));
    record->setRewardGems(MasterModelBase::readInt(row, "reward_gems"));
    record->setGuardianId(MasterModelBase::readText(row, "guardian_id"));
    record->setItemId(MasterModelBase::readInt(row, "item_id"));
    return record;
}

const char* const MasterInvitationRewardModel::DEFAULT_REWARD_GUARDIAN_CHARACTER_ID = "1";

std::shared_ptr<MasterInvitationRewardModel> MasterInvitationRewardModel::create(int id)
{
    return createFromMap(MasterDataManager::getInstance()->load(MASTER_INVITATION_REWARD, id));
}

std::vector<std::shared_ptr<MasterInvitationRewardModel>> MasterInvitationRewardModel::getAll()
{
    return MasterModelBase::readAll<MasterInvitationRewardModel>(MASTER_INVITATION_REWARD);
}

std::vector<std::shared_ptr<MasterInvitationRewardModel>> MasterInvitationRewardModel::findByNormCleared(int count)
{
    std::vector<std::shared_ptr<MasterInvitationRewardModel>> rewards;
    for (auto& reward : getAll()) {
        if (reward->getNorm() <= count) {
            // The list from getAll is a temporary of this loop, so its pointers can be moved out.
            rewards.push_back(std::move(reward));
        }
    }
    return rewards;
}

std::shared_ptr<MasterInvitationRewardModel> MasterInvitationRewardModel::getByNormNearestCleared(int fromCount,
                                                                                                 int toCount)
{
    std::shared_ptr<MasterInvitationRewardModel> best;
    for (auto& reward : findByNormCleared(toCount)) {
        // The strict comparison with best keeps the first of equal norms. With norms 1, 3, 5 and
        // 10, going from 3 to 7 leaves 1, 3 and 5 as cleared, and only 5 lies above 3.
        if (reward->getNorm() > fromCount && (!best || reward->getNorm() > best->getNorm())) {
            best = std::move(reward);
        }
    }
    return best;
}

std::string MasterInvitationRewardModel::findFirstRewardGuardianId()
{
    for (const auto& reward : getAll()) {
        const std::string id = reward->getGuardianId();
        // The column is text, so a row without a guardian may hold "0" as well as nothing.
        if (!id.empty() && id != "0") {
            return id;
        }
    }
    return DEFAULT_REWARD_GUARDIAN_CHARACTER_ID;
}

}  // namespace tovra
