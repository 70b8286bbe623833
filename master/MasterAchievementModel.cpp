/*
 * Builds achievement records from the "achievement" table and supplies their texts. Control starts
 * in create, which loads the row, has parse fill the plain fields, sets the id and then loads the
 * reward records those fields point to. The description is looked up later, by the id that create
 * has set, so a record that comes straight from parse has no usable id for it.
 */
#include "master/MasterAchievementModel.h"

#include "master/MasterGameTextModel.h"
#include "master/MasterType.h"

namespace tovra {

// Leaves the id at 0 and the reward records empty; create adds both.
std::shared_ptr<MasterAchievementModel> MasterAchievementModel::parse(const Row& row)
{
    std::shared_ptr<MasterAchievementModel> record(new MasterAchievementModel());
    record->setAlbumId(MasterModelBase::readInt(row, "album_id"));
    record->setType(MasterModelBase::readInt(row, "type"));
    record->setNorm(MasterModelBase::readInt(row, "norm"));
    record->setRewardGems(MasterModelBase::readInt(row, "reward_gems"));
    record->setRewardCoins(MasterModelBase::readInt(row, "reward_coins"));
    record->setRewardItemId(MasterModelBase::readInt(row, "reward_item"));
    record->setRewardItemAmount(MasterModelBase::readInt(row, "reward_item_amount"));
    record->setRewardLotteryTicketId(MasterModelBase::readInt(row, "reward_lottery_ticket"));
    record->setRewardLotteryTicketAmount(MasterModelBase::readInt(row, "reward_lottery_ticket_amount"));
    record->setRewardTitleId(MasterModelBase::readInt(row, "reward_title"));
    record->setStartTime(MasterModelBase::readTime(row, "start_time"));
    record->setEndTime(MasterModelBase::readTime(row, "end_time"));
    record->setRewardRecipeId(MasterModelBase::readInt(row, "reward_recipe"));
    record->setRewardRankinPoints(MasterModelBase::readInt(row, "reward_ranking_points"));
    record->setMaxItemCount(MasterModelBase::readInt(row, "max_item_count"));
    record->setMaxGuardianCount(MasterModelBase::readInt(row, "max_guardian_count"));
    record->setMaxBarrelCoins(MasterModelBase::readInt(row, "max_barrel_coins"));
    record->setMaxWalletCoins(MasterModelBase::readInt(row, "max_wallet_coins"));
    record->setRequiredAchievementId(MasterModelBase::readInt(row, "required_achievement_id"));
    record->setRestrictionScenarioId(MasterModelBase::readInt(row, "restriction_scenario_id"));
    record->setVisibleInProgress(MasterModelBase::readBool(row, "visible_in_progress"));
    record->setEventId(MasterModelBase::readInt(row, "event_id"));
    return record;
}

std::shared_ptr<MasterAchievementModel> MasterAchievementModel::create(int id)
{
    auto record = parse(MasterDataManager::getInstance()->load(MASTER_ACHIEVEMENT, id));
    // parse does not read an id from the row, and getDescription needs it as its text key.
    record->setId(id);
    // Reward ids count from 1; the default 0 means no such reward, so that lookup is skipped. The
    // same test guards the three rewards below.
    if (record->getRewardRecipeId() >= 1) {
        record->m_recipe = MasterRecipeModel::create(record->getRewardRecipeId());
    }
    if (record->getRewardItemId() >= 1) {
        record->m_item = MasterItemModel::create(record->getRewardItemId());
    }
    if (record->getRewardTitleId() >= 1) {
        record->m_title = MasterTitleModel::create(record->getRewardTitleId());
    }
    if (record->getRewardLotteryTicketId() >= 1) {
        record->m_lotteryTicket = MasterLotteryTicketModel::create(record->getRewardLotteryTicketId());
    }
    return record;
}

std::string MasterAchievementModel::getDescription()
{
    // An empty string doubles as the mark for "not read yet", so a text that comes back empty is
    // looked up again on the next call.
    if (m_description.empty()) {
        m_description = MasterModelBase::getText(MASTER_ACHIEVEMENT_TEXT, "message", m_id);
    }
    return m_description;
}

std::string MasterAchievementModel::getRewardName() const
{
    // The order of the tests decides when several limits are set: a guardian count of 5 together
    // with 1000 wallet coins gives the guardian text. A value of 0 or less counts as not set.
    if (m_maxItemCount >= 1) {
        return MasterGameTextModel::get("txt_achievement_reward_item");
    }
    if (m_maxGuardianCount >= 1) {
        return MasterGameTextModel::get("txt_achievement_reward_guardian");
    }
    if (m_maxBarrelCoins >= 1) {
        return MasterGameTextModel::get("txt_achievement_reward_barrel");
    }
    if (m_maxWalletCoins >= 1) {
        return MasterGameTextModel::get("txt_achievement_reward_coin");
    }
    // Reached by achievements that raise no limit, for example one that gives only gems or coins.
    return std::string();
}

}  // namespace tovra
