/*
 * Declares a record that is a plain set of fields with virtual accessors, plus up to four shared
 * reward records and a cached description. The setters store a value and do nothing else: they
 * neither reload a reward record nor clear the cached text. The ids and the objects they refer to
 * therefore agree because create fills the fields first and attaches the objects afterwards.
 */
#pragma once
// tovra::MasterAchievementModel: a goal with a counted norm and a reward ("achievement",
// descriptions in "achievement_text"), with its reward records attached. The description is read
// once per record and kept; a record is used on the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterItemModel.h"
#include "master/MasterLotteryTicketModel.h"
#include "master/MasterRecipeModel.h"
#include "master/MasterTitleModel.h"
#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

// Does not derive from MasterModelBase, which is why the row type gets its own alias here and the
// implementation qualifies the base's read functions by name.
class MasterAchievementModel {
public:
    using Row = MasterDataManager::Row;
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterAchievementModel> parse(const Row& row);
    // The row of the id (the record keeps the given id) with its reward records attached.
    static std::shared_ptr<MasterAchievementModel> create(int id);

    // The localised description, read on first use and kept once it is not empty.
    std::string getDescription();
    // The game text naming the limit raised (item, guardian, barrel, wallet); "" for none.
    std::string getRewardName() const;

    virtual ~MasterAchievementModel() = default;

    virtual int getId() const { return m_id; }
    // Set the id before the first getDescription: once a text is cached, a new id does not replace
    // it.
    virtual void setId(int value) { m_id = value; }
    virtual int getAlbumId() const { return m_albumId; }
    virtual void setAlbumId(int value) { m_albumId = value; }
    virtual int getType() const { return m_type; }
    virtual void setType(int value) { m_type = value; }
    virtual int getNorm() const { return m_norm; }
    virtual void setNorm(int value) { m_norm = value; }
    virtual int getRewardGems() const { return m_rewardGems; }
    virtual void setRewardGems(int value) { m_rewardGems = value; }
    virtual int getRewardCoins() const { return m_rewardCoins; }
    virtual void setRewardCoins(int value) { m_rewardCoins = value; }
    virtual int getRewardItemId() const { return m_rewardItemId; }
    // Changes the id alone; getMasterItemModel keeps returning the record attached by create. The
    // recipe, title and lottery ticket ids behave the same way.
    virtual void setRewardItemId(int value) { m_rewardItemId = value; }
    virtual int getRewardItemAmount() const { return m_rewardItemAmount; }
    virtual void setRewardItemAmount(int value) { m_rewardItemAmount = value; }
    virtual int getRewardLotteryTicketId() const { return m_rewardLotteryTicketId; }
    virtual void setRewardLotteryTicketId(int value) { m_rewardLotteryTicketId = value; }
    virtual int getRewardLotteryTicketAmount() const { return m_rewardLotteryTicketAmount; }
    virtual void setRewardLotteryTicketAmount(int value) { m_rewardLotteryTicketAmount = value; }
    virtual int getRewardTitleId() const { return m_rewardTitleId; }
    virtual void setRewardTitleId(int value) { m_rewardTitleId = value; }
    // The start and end times are only carried here; no method of this class compares them with
    // the clock, so a caller that cares about the period has to do so.
    virtual std::uint64_t getStartTime() const { return m_startTime; }
    virtual void setStartTime(std::uint64_t value) { m_startTime = value; }
    virtual std::uint64_t getEndTime() const { return m_endTime; }
    virtual void setEndTime(std::uint64_t value) { m_endTime = value; }
    virtual int getRewardRecipeId() const { return m_rewardRecipeId; }
    virtual void setRewardRecipeId(int value) { m_rewardRecipeId = value; }
    virtual int getRewardTickets() const { return m_rewardTickets; }
    virtual void setRewardTickets(int value) { m_rewardTickets = value; }
    virtual int getRewardMaterials() const { return m_rewardMaterials; }
    virtual void setRewardMaterials(int value) { m_rewardMaterials = value; }
    virtual int getRewardRankinPoints() const { return m_rewardRankinPoints; }
    virtual void setRewardRankinPoints(int value) { m_rewardRankinPoints = value; }
    // This limit and the three that follow, down to the wallet coins, are what getRewardName looks
    // at, in this order.
    virtual int getMaxItemCount() const { return m_maxItemCount; }
    virtual void setMaxItemCount(int value) { m_maxItemCount = value; }
    virtual int getMaxGuardianCount() const { return m_maxGuardianCount; }
    virtual void setMaxGuardianCount(int value) { m_maxGuardianCount = value; }
    virtual int getMaxBarrelCoins() const { return m_maxBarrelCoins; }
    virtual void setMaxBarrelCoins(int value) { m_maxBarrelCoins = value; }
    virtual int getMaxWalletCoins() const { return m_maxWalletCoins; }
    virtual void setMaxWalletCoins(int value) { m_maxWalletCoins = value; }
    virtual int getRequiredAchievementId() const { return m_requiredAchievementId; }
    virtual void setRequiredAchievementId(int value) { m_requiredAchievementId = value; }
    virtual int getRestrictionScenarioId() const { return m_restrictionScenarioId; }
    virtual void setRestrictionScenarioId(int value) { m_restrictionScenarioId = value; }
    virtual bool getVisibleInProgress() const { return m_visibleInProgress; }
    virtual void setVisibleInProgress(bool value) { m_visibleInProgress = value; }
    virtual int getEventId() const { return m_eventId; }
    virtual void setEventId(int value) { m_eventId = value; }
    // The reward records, after the fields in the virtual table; empty for an id below 1.
    virtual std::shared_ptr<MasterRecipeModel> getMasterRecipeModel() const { return m_recipe; }
    // Returned as a shared pointer, so a caller may keep the reward record after the achievement
    // is gone. It has to be tested for null before use.
    virtual std::shared_ptr<MasterItemModel> getMasterItemModel() const { return m_item; }
    virtual std::shared_ptr<MasterTitleModel> getMasterTitleModel() const { return m_title; }
    virtual std::shared_ptr<MasterLotteryTicketModel> getMasterLotteryTicketModel() const { return m_lotteryTicket; }

protected:
    // Keeps outside code from making blank records, so they come from parse or create, while a
    // derived class can still be constructed.
    MasterAchievementModel() = default;

private:
    // Stays 0 after parse; create puts in the requested id.
    int m_id = 0;
    int m_albumId = 0;
    int m_type = 0;
    int m_norm = 0;
    int m_rewardGems = 0;
    int m_rewardCoins = 0;
    int m_rewardItemId = 0;
    int m_rewardItemAmount = 0;
    int m_rewardLotteryTicketId = 0;
    int m_rewardLotteryTicketAmount = 0;
    int m_rewardTitleId = 0;
    std::uint64_t m_startTime = 0;
    std::uint64_t m_endTime = 0;
    int m_rewardRecipeId = 0;
    // parse reads no column for the reward tickets or the materials below, so both are 0 until a
    // setter is called.
    int m_rewardTickets = 0;
    int m_rewardMaterials = 0;
    int m_rewardRankinPoints = 0;
    // 1 or more means the achievement raises this limit; 0 means it does not. The next three
    // fields follow the same rule.
    int m_maxItemCount = 0;
    int m_maxGuardianCount = 0;
    int m_maxBarrelCoins = 0;
    int m_maxWalletCoins = 0;
    int m_requiredAchievementId = 0;
    int m_restrictionScenarioId = 0;
    bool m_visibleInProgress = false;
    int m_eventId = 0;
    // Filled by create alone. A record made by parse has these four pointers null even when its
    // reward ids are set.
    std::shared_ptr<MasterRecipeModel> m_recipe;
    std::shared_ptr<MasterItemModel> m_item;
    std::shared_ptr<MasterTitleModel> m_title;
    std::shared_ptr<MasterLotteryTicketModel> m_lotteryTicket;
    // Cache of getDescription, empty until a text has been found. Writing it is why that method is
    // not const, and nothing locks it.
    std::string m_description;
};

}  // namespace tovra
