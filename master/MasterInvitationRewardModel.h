#pragma once
// tovra::MasterInvitationRewardModel: the reward for inviting friends granted at a counted norm
// ("invitation_reward"): gems, a guardian or an item.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterInvitationRewardModel {
public:
    using Row = MasterDataManager::Row;
    // The guardian granted when no reward names one.
    static const char* const DEFAULT_REWARD_GUARDIAN_CHARACTER_ID;
    // Power stones each invited friend brings while the power-stone invitation is unlocked.
    static constexpr int REWARD_POWER_STONE_NUM = 3;
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterInvitationRewardModel> parse(const Row& row);
    // The row of the id, read by createFromMap.
    static std::shared_ptr<MasterInvitationRewardModel> create(int id);
    static std::shared_ptr<MasterInvitationRewardModel> createFromMap(const Row& row) { return parse(row); }
    static std::vector<std::shared_ptr<MasterInvitationRewardModel>> getAll();
    // The rewards whose norm is at most the count, ascending id.
    static std::vector<std::shared_ptr<MasterInvitationRewardModel>> findByNormCleared(int count);
    // The highest reward reached since fromCount: among findByNormCleared(toCount), the largest
    // norm above fromCount (the lowest id among equal norms); null when none.
    static std::shared_ptr<MasterInvitationRewardModel> getByNormNearestCleared(int fromCount, int toCount);
    // The first guardian id in id order that is neither "" nor "0"; the default otherwise.
    static std::string findFirstRewardGuardianId();

    virtual ~MasterInvitationRewardModel() = default;

    virtual int getInvitationRewardId() const { return m_invitationRewardId; }
    virtual void setInvitationRewardId(int value) { m_invitationRewardId = value; }
    virtual int getNorm() const { return m_norm; }
    virtual void setNorm(int value) { m_norm = value; }
    virtual int getRewardGems() const { return m_rewardGems; }
    virtual void setRewardGems(int value) { m_rewardGems = value; }
    virtual std::string getGuardianId() const { return m_guardianId; }
    virtual void setGuardianId(const std::string& value) { m_guardianId = value; }
    virtual int getItemId() const { return m_itemId; }
    virtual void setItemId(int value) { m_itemId = value; }

protected:
    MasterInvitationRewardModel() = default;

private:
    int m_invitationRewardId = 0;
    int m_norm = 0;
    int m_rewardGems = 0;
    std::string m_guardianId;
    int m_itemId = 0;
};

}  // namespace tovra
