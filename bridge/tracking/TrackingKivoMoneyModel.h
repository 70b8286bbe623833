// tovra::TrackingKivoMoneyModel: the "MONEY" record. A change of the premium currency, a publisher game log. Main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/tracking/TrackingModelBase.h"

namespace tovra {

class UserItemModel;

class TrackingKivoMoneyModel : public TrackingModelBase {
public:
    static std::shared_ptr<TrackingKivoMoneyModel> create(const std::string& mid);

    std::string getTableName() const override { return "MONEY"; }
    void setCash(int paidBefore, int freeBefore, int paidAfter, int freeAfter, const std::string& reason,
                 const std::string& reasonDetail);

private:
    TrackingKivoMoneyModel() = default;
};

}  // namespace tovra
