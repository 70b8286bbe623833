// tovra::MasterTicketModel: a ticket that lets the player into a tower ("ticket"), shown as an
// item and held up to a limit.
#pragma once

#include <memory>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterTicketModel : public MasterModelBase {
public:
    // Tickets of a ticket tower handed out with each day's login bonus.
    static constexpr int TICKET_COUNT_AS_LOGIN_BONUS = 3;
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterTicketModel> parse(const Row& row);
    // The row with that id; zeros when there is none.
    static std::shared_ptr<MasterTicketModel> create(int id);
    // The first row, ascending id, shown as that item; null when none.
    static std::shared_ptr<MasterTicketModel> getFromItemId(int itemId);
    // The first row, ascending id, for that tower id whatever its tower type; null when none.
    static std::shared_ptr<MasterTicketModel> getFromTowerId(int towerId);
    // The first row, ascending id, for that tower type and id (the duel and bonus towers share
    // tower id 0); null when none.
    static std::shared_ptr<MasterTicketModel> getFromTower(int towerType, int towerId);

    virtual ~MasterTicketModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getHoldLimit() const { return m_holdLimit; }
    virtual void setHoldLimit(int value) { m_holdLimit = value; }
    virtual int getTowerType() const { return m_towerType; }
    virtual void setTowerType(int value) { m_towerType = value; }
    virtual int getTowerId() const { return m_towerId; }
    virtual void setTowerId(int value) { m_towerId = value; }
    virtual int getItemId() const { return m_itemId; }
    virtual void setItemId(int value) { m_itemId = value; }

private:
    MasterTicketModel() = default;

    int m_id = 0;
    int m_holdLimit = 0;
    int m_towerType = 0;
    int m_towerId = 0;
    int m_itemId = 0;
};

}  // namespace tovra
