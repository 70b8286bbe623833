// tovra::MasterLoginBonusItemModel: one reward of the login bonus ("login_bonus_item"), received
// after a number of login days.
#pragma once

#include <memory>
#include <vector>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterLoginBonusItemModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterLoginBonusItemModel> parse(const Row& row);
    // The row with that id; zeros when there is none.
    static std::shared_ptr<MasterLoginBonusItemModel> create(int id);
    // Every row by receive days, fewest first; equal days keep ascending id.
    static std::vector<std::shared_ptr<MasterLoginBonusItemModel>> getSortedModels();

    virtual ~MasterLoginBonusItemModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getReceiveDays() const { return m_receiveDays; }
    virtual void setReceiveDays(int value) { m_receiveDays = value; }
    virtual int getRewardType() const { return m_rewardType; }
    virtual void setRewardType(int value) { m_rewardType = value; }
    virtual int getRewardId() const { return m_rewardId; }
    virtual void setRewardId(int value) { m_rewardId = value; }
    virtual int getAmount() const { return m_amount; }
    virtual void setAmount(int value) { m_amount = value; }
    virtual bool getPickup() const { return m_pickup; }
    virtual void setPickup(bool value) { m_pickup = value; }

private:
    MasterLoginBonusItemModel() = default;

    int m_id = 0;
    int m_receiveDays = 0;
    int m_rewardType = 0;
    int m_rewardId = 0;
    int m_amount = 0;
    bool m_pickup = false;
};

}  // namespace tovra
