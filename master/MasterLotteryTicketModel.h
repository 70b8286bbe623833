// tovra::MasterLotteryTicketModel: a ticket spent on lucky-box draws ("lottery_ticket"), shown as
// an item. It has no base class and reads its row with the record base's column readers.
#pragma once

#include <memory>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterLotteryTicketModel {
public:
    using Row = MasterDataManager::Row;

    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterLotteryTicketModel> parse(const Row& row);
    // The row with that id; zeros when there is none.
    static std::shared_ptr<MasterLotteryTicketModel> create(int id);

    virtual ~MasterLotteryTicketModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getItemId() const { return m_itemId; }
    virtual void setItemId(int value) { m_itemId = value; }

private:
    MasterLotteryTicketModel() = default;

    int m_id = 0;
    int m_itemId = 0;
};

}  // namespace tovra
