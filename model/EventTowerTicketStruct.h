// tovra::EventTowerTicketStruct: one entry of the event tower list: an event, golden or duel
// tower with the player's ticket for it and its "new" badge. Held by shared pointer; main
// thread.
#pragma once

#include <memory>

namespace tovra {

class MasterEventModel;
class UserTicketModel;

struct EventTowerTicketStruct {
    int towerType = 0;                             // 5 event, 100 golden, 10 duel
    std::shared_ptr<UserTicketModel> userTicket;   // may be empty
    std::shared_ptr<MasterEventModel> masterEvent; // empty for the golden and duel towers
    bool isNew = false;
};

}  // namespace tovra
