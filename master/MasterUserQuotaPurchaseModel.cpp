/*
 * Builds quota purchase records and finds the next step above a current value. The search is one
 * pass over the rows of a quota type, keeping the best candidate so far.
 */
#include "master/MasterUserQuotaPurchaseModel.h"

#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterUserQuotaPurchaseModel> MasterUserQuotaPurchaseModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_USER_QUOTA_PURCHASE, row);
    std::shared_ptr<MasterUserQuotaPurchaseModel> record(new MasterUserQuotaPurchaseModel());
    record->setId(in.integer("id"));
    record->setQuotaType(in.text("quota_type"));
    record->setPurchaseType(in.integer("purchase_type"));
    record->setUnit(in.integer("unit"));
    record->setPrice(in.integer("price"));
    record->setLimit(in.integer("limit"));
    return record;
}

std::shared_ptr<MasterUserQuotaPurchaseModel> MasterUserQuotaPurchaseModel::create(int id)
{
    return readRow<MasterUserQuotaPurchaseModel>(MASTER_USER_QUOTA_PURCHASE, id);
}

std::shared_ptr<MasterUserQuotaPurchaseModel> MasterUserQuotaPurchaseModel::selectByQuotaTypeAndLimit(
    const std::string& quotaType, int current)
{
    std::shared_ptr<MasterUserQuotaPurchaseModel> chosen;
    for (auto& record : readWhere<MasterUserQuotaPurchaseModel>(MASTER_USER_QUOTA_PURCHASE, "quota_type", quotaType)) {
        const int limit = record->getLimit();
        // With current 50 and limits 50, 100, 70, the first is skipped because it is not above 50,
        // 100 is taken, and 70 then replaces it. The <= lets a later row replace an earlier one
        // with the same limit.
        if (limit > current && (!chosen || limit <= chosen->getLimit())) {
            chosen = std::move(record);
        }
    }
    return chosen;
}

}  // namespace tovra
