/*
 * Copies box button rows into records and reads one by id, leaving every number as the table gives
 * it.
 */
#include "master/MasterBoxButtonModel.h"

namespace tovra {

std::shared_ptr<MasterBoxButtonModel> MasterBoxButtonModel::parse(const Row& row)
{
    std::shared_ptr<MasterBoxButtonModel> record(new MasterBoxButtonModel());
    record->setId(readInt(row, "id"));
    // Several columns are named differently from their fields: payment_method fills the paying
    // method, amount the cost, item_type the gacha type and discount_amount the discount cost.
    record->setPayingMethod(static_cast<PayingMethod>(readInt(row, "payment_method")));
    record->setLotteryTicketId(readInt(row, "lottery_ticket_id"));
    record->setCost(readInt(row, "amount"));
    record->setGachaType(static_cast<GachaType>(readInt(row, "item_type")));
    record->setItemGroupId(readInt(row, "item_group_id"));
    record->setRepeatCount(readInt(row, "repeat_count"));
    record->setDiscountable(readBool(row, "discountable"));
    record->setDiscountCost(readInt(row, "discount_amount"));
    record->setDiscountDrawLimit(readInt(row, "discount_draw_limit"));
    record->setAssurable(readBool(row, "assurable"));
    record->setAssuranceDrawLimit(readInt(row, "assurance_draw_limit"));
    record->setAssuranceDrawCount(readInt(row, "assurance_draw_count"));
    record->setAssuranceItemGroupId(readInt(row, "assurance_item_group_id"));
    record->setAssuranceGameTextId(readText(row, "assurance_game_text_id"));
    return record;
}

// The result is a record even when the table has no such row, so callers tell that case by an id
// of 0, not by a null pointer.
std::shared_ptr<MasterBoxButtonModel> MasterBoxButtonModel::create(int id)
{
    return readRow<MasterBoxButtonModel>(MASTER_BOX_BUTTON, id);
}

}  // namespace tovra
