#pragma once
// tovra::MasterBoxPaymentModel: one payment option of a box ("box_payment").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterBoxPaymentModel : public MasterModelBase {
public:
    enum PaymentMethod : int {
        PAYMENT_METHOD_NONE = 0,
    };
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterBoxPaymentModel> parse(const Row& row);
    // The first row in ascending id with that id; null when none.
    static std::shared_ptr<MasterBoxPaymentModel> get(int id);

    virtual ~MasterBoxPaymentModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual PaymentMethod getPaymentMethod() const { return m_paymentMethod; }
    virtual void setPaymentMethod(PaymentMethod value) { m_paymentMethod = value; }
    virtual int getGem() const { return m_gem; }
    virtual void setGem(int value) { m_gem = value; }
    virtual int getLotteryTicketId() const { return m_lotteryTicketId; }
    virtual void setLotteryTicketId(int value) { m_lotteryTicketId = value; }
    virtual int getTicketCount() const { return m_ticketCount; }
    virtual void setTicketCount(int value) { m_ticketCount = value; }
    virtual int getRepeatCount() const { return m_repeatCount; }
    virtual void setRepeatCount(int value) { m_repeatCount = value; }

protected:
    MasterBoxPaymentModel() = default;

private:
    int m_id = 0;
    PaymentMethod m_paymentMethod{};
    int m_gem = 0;
    int m_lotteryTicketId = 0;
    int m_ticketCount = 0;
    int m_repeatCount = 0;
};

}  // namespace tovra
