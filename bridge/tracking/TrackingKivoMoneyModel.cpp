/*
 * Builds a money log record in two steps: create sets the fixed members, the player's id and empty
 * amounts, then setCash fills in one change of the paid and free balances with its reason and
 * time.
 */
#include "bridge/tracking/TrackingKivoMoneyModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/GameClock.h"

namespace tovra {

std::shared_ptr<TrackingKivoMoneyModel> TrackingKivoMoneyModel::create(const std::string& mid) {
    std::shared_ptr<TrackingKivoMoneyModel> record(new TrackingKivoMoneyModel());
    record->setString("K_LOGTYPE", record->getTableName());
    record->setString("K_TAG", "1");
    record->setString("K_MID", mid);
    record->setString("K_ULV", "1");
    for (const char* key : {"K_MRSN", "K_MRSN_DTL", "K_EVT"}) record->setString(key, "");
    for (const char* key : {"K_PMONEY_C", "K_FMONEY_C", "K_PMONEY_A", "K_FMONEY_A"}) record->setInt(key, 0);
    record->setString("K_CDT", "");
    return record;
}

void TrackingKivoMoneyModel::setCash(int paidBefore, int freeBefore, int paidAfter, int freeAfter,
                                     const std::string& reason, const std::string& reasonDetail) {
    // Amounts spent are positive: paid 100 to 70 logs 30, while a gain from 70 to 100 logs -30.
    updateInt("K_PMONEY_C", paidBefore - paidAfter);
    updateInt("K_FMONEY_C", freeBefore - freeAfter);
    updateInt("K_PMONEY_A", paidAfter);
    updateInt("K_FMONEY_A", freeAfter);
    updateString("K_MRSN", reason);
    updateString("K_MRSN_DTL", reasonDetail);
    // The time is that of this call, not of the record's creation.
    updateString("K_CDT", Converter::getFormattedDateStringForKivoLog(GameClock::now()));
}

}  // namespace tovra
