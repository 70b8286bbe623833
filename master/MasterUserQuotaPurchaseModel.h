// tovra::MasterUserQuotaPurchaseModel: one purchase step that raises a limit of the account
// ("user_quota_purchase"), such as the item box's capacity ("max_item_count").
#pragma once

#include <memory>
#include <string>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterUserQuotaPurchaseModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterUserQuotaPurchaseModel> parse(const Row& row);
    static constexpr int PURCHASE_TYPE_GEM = 1;
    static constexpr int PURCHASE_TYPE_COIN = 2;

    // The row with that id; zeros when there is none.
    static std::shared_ptr<MasterUserQuotaPurchaseModel> create(int id);
    // The step for the current value: the row of that quota type with the smallest limit above
    // it (the highest id among equal limits); null when no step is left.
    static std::shared_ptr<MasterUserQuotaPurchaseModel> selectByQuotaTypeAndLimit(const std::string& quotaType, int current);

    virtual ~MasterUserQuotaPurchaseModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual std::string getQuotaType() const { return m_quotaType; }
    virtual void setQuotaType(const std::string& value) { m_quotaType = value; }
    virtual int getPurchaseType() const { return m_purchaseType; }
    virtual void setPurchaseType(int value) { m_purchaseType = value; }
    virtual int getUnit() const { return m_unit; }
    virtual void setUnit(int value) { m_unit = value; }
    virtual int getPrice() const { return m_price; }
    virtual void setPrice(int value) { m_price = value; }
    virtual int getLimit() const { return m_limit; }
    virtual void setLimit(int value) { m_limit = value; }

private:
    MasterUserQuotaPurchaseModel() = default;

    int m_id = 0;
    std::string m_quotaType;
    int m_purchaseType = 0;
    int m_unit = 0;
    int m_price = 0;
    int m_limit = 0;
};

}  // namespace tovra
