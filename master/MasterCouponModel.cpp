#include "master/MasterCouponModel.h"

#include <algorithm>

namespace tovra {

std::shared_ptr<MasterCouponModel> MasterCouponModel::parse(const Row& row)
{
    std::shared_ptr<MasterCouponModel> record(new MasterCouponModel());
    record->setId(readInt(row, "id"));
    record->setStartTime(readTime(row, "start_time"));
    record->setEndTime(readTime(row, "end_time"));
    return record;
}

std::shared_ptr<MasterCouponModel> MasterCouponModel::create(int id)
{
    return readRow<MasterCouponModel>(MASTER_COUPON, id);
}

std::vector<std::shared_ptr<MasterCouponModel>> MasterCouponModel::getAll()
{
    return readAll<MasterCouponModel>(MASTER_COUPON);
}

std::vector<std::shared_ptr<MasterCouponModel>> MasterCouponModel::getAllWhereDate(std::uint64_t time)
{
    std::vector<std::shared_ptr<MasterCouponModel>> kept;
    for (auto& coupon : getAll()) {
        const std::uint64_t start = coupon->getStartTime();
        const std::uint64_t end = coupon->getEndTime();
        if ((start != 0 && time < start) || (end != 0 && time >= end)) {
            continue;
        }
        kept.push_back(std::move(coupon));
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a->getEndTime() > b->getEndTime(); });
    return kept;
}

std::string MasterCouponModel::getName() const
{
    return getText(MASTER_COUPON_TEXT, "name", m_id);
}

}  // namespace tovra
