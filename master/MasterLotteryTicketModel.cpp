#include "master/MasterLotteryTicketModel.h"

namespace tovra {

std::shared_ptr<MasterLotteryTicketModel> MasterLotteryTicketModel::parse(const Row& row)
{
    std::shared_ptr<MasterLotteryTicketModel> record(new MasterLotteryTicketModel());
    record->setId(readInt(row, "id"));
    return record;
}

std::shared_ptr<MasterLotteryTicketModel> MasterLotteryTicketModel::create(int id)
{
    const Row row = MasterDataManager::getInstance()->load(MASTER_LOTTERY_TICKET, id);
    if (row.empty()) {
        return nullptr;
    }
    auto record = parse(row);
    record->setId(id);
    return record;
}

}  // namespace tovra
