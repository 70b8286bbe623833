// The tickets the shop reports.
#pragma once

#include <vector>

#include "bridge/Ticket.h"

namespace tarnix {

class TicketList {
public:
    TicketList() = default;
    explicit TicketList(const std::vector<Ticket>& tickets) : tickets_(tickets) {}
    TicketList(const TicketList&) = default;
    TicketList& operator=(const TicketList&) = default;
    virtual ~TicketList() = default;

    std::vector<Ticket>& tickets() { return tickets_; }

private:
    std::vector<Ticket> tickets_;
};

}  // namespace tarnix
