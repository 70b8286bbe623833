/*
 * Turns ticket rows into records and finds them by id, item or tower. The three lookups by item or
 * tower give firstWhere a column with its value plus a predicate, and the predicate tests the
 * typed fields that parse filled through the setters.
 */
#include "master/MasterTicketModel.h"

#include "master/MasterRecordQuery.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterTicketModel> MasterTicketModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_TICKET, row);
    // The constructor is private, so std::make_shared could not call it; new works here because
    // parse is a member.
    std::shared_ptr<MasterTicketModel> record(new MasterTicketModel());
    record->setId(in.integer("id"));
    record->setHoldLimit(in.integer("hold_limit"));
    record->setTowerType(in.integer("tower_type"));
    record->setTowerId(in.integer("tower_id"));
    record->setItemId(in.integer("item_id"));
    return record;
}

std::shared_ptr<MasterTicketModel> MasterTicketModel::create(int id)
{
    return readRow<MasterTicketModel>(MASTER_TICKET, id);
}

std::shared_ptr<MasterTicketModel> MasterTicketModel::getFromItemId(int itemId)
{
    return MasterRecordQuery::firstWhere<MasterTicketModel>(MASTER_TICKET, "item_id", itemId,
                                         [itemId](const MasterTicketModel& t) { return t.getItemId() == itemId; });
}

std::shared_ptr<MasterTicketModel> MasterTicketModel::getFromTowerId(int towerId)
{
    return MasterRecordQuery::firstWhere<MasterTicketModel>(MASTER_TICKET, "tower_id", towerId,
                                         [towerId](const MasterTicketModel& t) { return t.getTowerId() == towerId; });
}

std::shared_ptr<MasterTicketModel> MasterTicketModel::getFromTower(int towerType, int towerId)
{
    // Only tower_id is passed as the column condition, so the tower type is decided by the
    // predicate alone. Without that test a row of another type with the same tower id could be
    // returned.
    return MasterRecordQuery::firstWhere<MasterTicketModel>(
        MASTER_TICKET, "tower_id", towerId, [towerType, towerId](const MasterTicketModel& t) {
            return t.getTowerType() == towerType && t.getTowerId() == towerId;
        });
}

}  // namespace tovra
