// tovra::PurchaseLimitationModel: the monthly caps of gem purchases by the buyer's age. One
// instance without data; any thread.
#pragma once

namespace tovra {

class PurchaseLimitationModel {
public:
    static PurchaseLimitationModel* getInstance();

    // 5000 below 16 (negative ages included), 10000 from 16 to 19, 100000 from 20 on; an
    // amount of money in the store's currency.
    int getLimitation(int age) const;

private:
    PurchaseLimitationModel() = default;
};

}  // namespace tovra
