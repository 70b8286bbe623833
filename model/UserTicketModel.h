// tovra::UserTicketModel: one owned tower ticket of the "user_tickets" block; its tower comes
// from the ticket master row. Plain accessors; held by shared pointer; main thread.
#pragma once

#include <memory>
#include <string>

namespace tovra {

class UserTicketModel {
public:
    // "ticket_id" and "quantity"; tower type and id from the ticket master row (0 without one).
    // Text that is not JSON gives zeros.
    static std::shared_ptr<UserTicketModel> createFromJsonString(const std::string& text);

    int getTowerType() const { return towerType_; }
    void setTowerType(int v) { towerType_ = v; }
    int getTowerId() const { return towerId_; }
    void setTowerId(int v) { towerId_ = v; }
    int getQuantity() const { return quantity_; }
    void setQuantity(int v) { quantity_ = v; }
    int getTicketId() const { return ticketId_; }
    void setTicketId(int v) { ticketId_ = v; }

private:
    UserTicketModel() = default;

    int towerType_ = 0;
    int towerId_ = 0;
    int quantity_ = 0;
    int ticketId_ = 0;
};

}  // namespace tovra
