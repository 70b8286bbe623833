/*
 * Records one share: create sets empty defaults, and updateSocialInfo overwrites them, turning the
 * share type into a name on the way.
 */
#include "bridge/tracking/TrackingSocialModel.h"

namespace tovra {

std::shared_ptr<TrackingSocialModel> TrackingSocialModel::create(const std::string& uid) {
    std::shared_ptr<TrackingSocialModel> record(new TrackingSocialModel());
    record->setString("uid", uid);
    record->setString("action", "");
    record->setInt("service", 0);
    record->setInt("cnt", 0);
    return record;
}

void TrackingSocialModel::updateSocialInfo(int shareType, int service, int count) {
    updateString("action", getActionString(shareType));
    updateInt("service", service);
    updateInt("cnt", count);
}

// The share type is the index into the table, so reordering the names would change their meaning.
// Type 3 gives "battle_photo", while -1 or 6 is out of range and gives an empty text.
std::string TrackingSocialModel::getActionString(int shareType) {
    static const char* const kActions[] = {"equipment", "game_result", "ranking", "battle_photo", "battle_result",
                                           "decoration"};
    if (shareType < 0 || shareType >= static_cast<int>(std::size(kActions))) return "";
    return kActions[shareType];
}

}  // namespace tovra
