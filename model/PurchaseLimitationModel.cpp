/*
 * Picks a cap by ascending age tests: 15 gives 5000, 16 gives 10000, 20 gives 100000.
 */
#include "model/PurchaseLimitationModel.h"

namespace tovra {

PurchaseLimitationModel* PurchaseLimitationModel::getInstance() {
    static PurchaseLimitationModel instance;
    return &instance;
}

int PurchaseLimitationModel::getLimitation(int age) const {
    if (age < 16) return 5000;
    if (age < 20) return 10000;
    return 100000;
}

}  // namespace tovra
