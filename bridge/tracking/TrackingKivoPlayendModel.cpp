/*
 * Builds the log record for the end of a run: create gives the keys their first values, then
 * setRewards and setResult overwrite separate groups of keys, so they may be called in either
 * order. Stage and level are stored as text, while score and play time stay integers.
 */
#include "bridge/tracking/TrackingKivoPlayendModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/GameClock.h"

namespace tovra {

namespace {
constexpr int kRewardKindGems = 1;
}  // namespace

std::shared_ptr<TrackingKivoPlayendModel> TrackingKivoPlayendModel::create(const std::string& mid) {
    std::shared_ptr<TrackingKivoPlayendModel> record(new TrackingKivoPlayendModel());
    record->setString("K_LOGTYPE", record->getTableName());
    record->setString("K_MID", mid);
    record->setString("K_ULV_S", "1");
    record->setString("K_GMOD", "3");
    record->setInt("K_GOLD_G", 0);
    record->setInt("K_EXPR_G", 0);
    record->setInt("K_CASH_G", 0);
    record->setString("K_TAG", "");
    record->setString("K_PWIN", "");
    record->setString("K_STG", "");
    record->setString("K_ULV", "");
    record->setString("K_CDT", "");
    record->setInt("K_SCR", 0);
    record->setInt("K_PTM", 0);
    return record;
}

// Replaces the total instead of adding to it: {1, 5}, {2, 100}, {1, 3} gives 8, and an empty list
// gives 0.
void TrackingKivoPlayendModel::setRewards(const std::vector<std::pair<int, int>>& rewards) {
    int gems = 0;
    for (const auto& [kind, amount] : rewards) {
        if (kind == kRewardKindGems) gems += amount;
    }
    updateInt("K_CASH_G", gems);
}

void TrackingKivoPlayendModel::setResult(bool won, int stage, int level, int score, int playTime) {
    const std::string result = won ? "1" : "2";
    updateString("K_TAG", result);
    updateString("K_PWIN", result);
    updateString("K_STG", Converter::toString(stage));
    updateString("K_ULV", Converter::toString(level));
    // The clock is read here, so K_CDT tells when the result was set, not when the record was
    // created.
    updateString("K_CDT", Converter::getFormattedDateStringForKivoLog(GameClock::now()));
    updateInt("K_SCR", score);
    updateInt("K_PTM", playTime);
}

}  // namespace tovra
