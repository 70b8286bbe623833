#include "master/MasterUserQuotaPurchaseModel.h"

#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterUserQuotaPurchaseModel> MasterUserQuotaPurchaseModel::parse(const Row& row)
{
    std::shared_ptr<MasterUserQuotaPurchaseModel> record(new MasterUserQuotaPurchaseModel());
    record->setId(readInt(row, "id"));
    record->setQuotaType(readText(row, "quota_type"));
    record->setPurchaseType(readInt(row, "purchase_type"));
    record->setUnit(readInt(row, "unit"));
    record->setPrice(readInt(row, "price"));
    record->setLimit(readInt(row, "limit"));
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
        if (limit > current && (!chosen || limit <= chosen->getLimit())) {
            chosen = std::move(record);
        }
    }
    return chosen;
}

}  // namespace tovra
