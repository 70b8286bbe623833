/*
 * Holds the player's profile as a record that is kept between sends: create fills in the defaults,
 * and each update overwrites its own keys, so the next JSON text carries the latest values.
 */
#include "bridge/tracking/TrackingKivoProfileModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/GameClock.h"

namespace tovra {

std::shared_ptr<TrackingKivoProfileModel> TrackingKivoProfileModel::create(const std::string& mid) {
    std::shared_ptr<TrackingKivoProfileModel> record(new TrackingKivoProfileModel());
    record->setString("K_MID", mid);
    record->setInt("K_FRN", 0);
    record->setString("K_ULV", "1");
    record->setInt("K_PCASH", 0);
    record->setInt("K_FCASH", 0);
    record->setInt("K_PGOLD", 0);
    record->setInt("K_FGOLD", 0);
    record->setString("K_TUTORIAL", "Y");
    record->setString("K_CDT", "");
    return record;
}

void TrackingKivoProfileModel::updateFriendCount(int count) { updateInt("K_FRN", count); }

// The height goes into K_ULV as text, the same kind as the "1" set by create.
void TrackingKivoProfileModel::updateMyTowerHeight(int height) { updateString("K_ULV", Converter::toString(height)); }

void TrackingKivoProfileModel::updateCash(int paid, int free) {
    updateInt("K_PCASH", paid);
    updateInt("K_FCASH", free);
    // Of the updates here only this one moves K_CDT; friend count and tower height leave it as it
    // was.
    updateString("K_CDT", Converter::getFormattedDateStringForKivoLog(GameClock::now()));
}

}  // namespace tovra
