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
    return readRow<MasterLotteryTicketModel>(MASTER_LOTTERY_TICKET, id);
}

}  // namespace tovra
