/*
 * Reads an owned ticket from JSON text and copies its tower from the ticket master row.
 */
#include "model/UserTicketModel.h"

#include <jansson.h>

#include "Classes/Util/LazyJSON.h"
#include "master/MasterTicketModel.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<UserTicketModel> UserTicketModel::createFromJsonString(const std::string& text) {
    std::shared_ptr<UserTicketModel> model(new UserTicketModel());
    const auto root = adoptJson(json_loads(text.c_str(), JSON_DECODE_ANY, nullptr));
    model->ticketId_ = LazyJSON::getIntegerByPath(root.get(), "ticket_id");
    model->quantity_ = LazyJSON::getIntegerByPath(root.get(), "quantity");
    // The master row is used only here and not kept, so a later setTicketId leaves the tower as it
    // was. Without a row the ticket id and quantity stay, and the tower type and id remain 0.
    const auto master = MasterTicketModel::create(model->ticketId_);
    if (master) {
        model->towerType_ = master->getTowerType();
        model->towerId_ = master->getTowerId();
    }
    return model;
}

}  // namespace tovra
