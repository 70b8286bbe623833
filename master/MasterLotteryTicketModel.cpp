/*
 * Reads a lottery ticket row into a record that links the ticket's id to an item id; create loads
 * the row and parse fills the fields.
 */
#include "master/MasterLotteryTicketModel.h"

#include "master/MasterModelBase.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterLotteryTicketModel> MasterLotteryTicketModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_LOTTERY_TICKET, row);
    std::shared_ptr<MasterLotteryTicketModel> record(new MasterLotteryTicketModel());
    record->setId(in.integer("id"));
    record->setItemId(in.integer("item_id"));
    return record;
}

std::shared_ptr<MasterLotteryTicketModel> MasterLotteryTicketModel::create(int id)
{
    // readRow calls back into parse, which must therefore stay static and public.
    return MasterModelBase::readRow<MasterLotteryTicketModel>(MASTER_LOTTERY_TICKET, id);
}

}  // namespace tovra
