/*
 * Copies payment option rows into records and finds one by id.
 */
#include "master/MasterBoxPaymentModel.h"

namespace tovra {

std::shared_ptr<MasterBoxPaymentModel> MasterBoxPaymentModel::parse(const Row& row)
{
    std::shared_ptr<MasterBoxPaymentModel> record(new MasterBoxPaymentModel());
    record->setId(readInt(row, "id"));
    record->setPaymentMethod(static_cast<PaymentMethod>(readInt(row, "payment_method")));
    record->setGem(readInt(row, "price_gems"));
    record->setLotteryTicketId(readInt(row, "lottery_tickey_id"));
    record->setTicketCount(readInt(row, "ticket_count"));
    record->setRepeatCount(readInt(row, "repeat_count"));
    return record;
}

// Callers must test the result before using it, since an unknown id gives null here, whereas
// MasterBoxButtonModel::create hands back a default record for one.
std::shared_ptr<MasterBoxPaymentModel> MasterBoxPaymentModel::get(int id)
{
    return findById<MasterBoxPaymentModel>(MASTER_BOX_PAYMENT, id);
}

}  // namespace tovra
