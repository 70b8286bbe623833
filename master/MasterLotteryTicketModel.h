#pragma once
// tovra::MasterLotteryTicketModel: one row of the "lottery_ticket" table. This form carries the
// id only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterLotteryTicketModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterLotteryTicketModel> parse(const Row& row);
    // The row of the id; never null: a missing row gives a record of defaults.
    static std::shared_ptr<MasterLotteryTicketModel> create(int id);

    virtual ~MasterLotteryTicketModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }

protected:
    MasterLotteryTicketModel() = default;

private:
    int m_id = 0;
};

}  // namespace tovra
