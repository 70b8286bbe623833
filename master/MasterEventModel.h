#pragma once
// tovra::MasterEventModel: a time-limited event ("event", names in "event_text"): its tower, a
// date window, open weekdays and an optional group of daily guerrilla windows; with the session
// rules built on them. The session operations take and give 32-bit seconds and use the low 32
// bits of the start and end.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterEventSpanModel.h"
#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterEventModel : public MasterModelBase {
public:
    enum DungeonRankingType : int {
        DUNGEON_RANKING_TYPE_NONE = 0,
    };
    static constexpr int EVERY_DAY = 127;
    // The read-flag id of the golden tower, which has no event row.
    static constexpr int GOLDEN_TOWER_EVENT_ID = 10000;
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterEventModel> parse(const Row& row);
    // The row of the id (a missing row gives id 0).
    static std::shared_ptr<MasterEventModel> create(int id);
    // The first event in ascending id that requires the event; null when none.
    static std::shared_ptr<MasterEventModel> getByRequiredEventId(int id);
    static std::vector<std::shared_ptr<MasterEventModel>> getAll();

    // Today's daily window of the texts around now (yesterday's when today's has not begun),
    // written to windowStart and windowEnd; whether it holds now (both bounds exclusive).
    static bool isInGurerrilaBetween(std::int32_t now, std::int32_t& windowStart, std::int32_t& windowEnd,
                                     const std::string& startTime, const std::string& endTime);
    // (start = 0 or start <= now) and (end = 0 or now < end).
    static bool isInSession(std::int32_t now, std::int32_t start, std::int32_t end);
    // The event's date window, today's weekday and its daily windows.
    static bool isInSession(std::int32_t now, const std::shared_ptr<MasterEventModel>& event);
    // An own window combined with a required event (0 for none).
    static bool isInSession(std::int32_t now, std::int32_t start, std::int32_t end, int requiredEventId);
    // The end shown for an own window combined with a required event; 0 when neither holds now.
    static std::int32_t getEndTimeFromSession(std::int32_t now, std::int32_t start, std::int32_t end,
                                              int requiredEventId);
    // The end of two windows [start1, end1) and [start2, end2) taken together (0 = open).
    static std::int32_t getEndTimeFromSession(std::int32_t now, std::int32_t start1, std::int32_t end1,
                                              std::int32_t start2, std::int32_t end2);

    std::string getName() const;
    // start <= now < end, with no open bounds.
    bool isOpened(std::int32_t now) const;
    bool isGuerrilla() const { return m_eventSpanGroupId > 0; }
    bool isEveryDay() const { return m_weekday == EVERY_DAY; }
    bool isGuerrillaOnTime(std::int32_t now) const;
    // When the running session ends: the current daily window's end, the last open weekday of
    // the current run at the closing time of day, or the event's end.
    std::int32_t getActualEndTime() const;

    virtual ~MasterEventModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getPriority() const { return m_priority; }
    virtual void setPriority(int value) { m_priority = value; }
    virtual int getRequiredEventId() const { return m_requiredEventId; }
    virtual void setRequiredEventId(int value) { m_requiredEventId = value; }
    virtual int getTowerDramaId() const { return m_towerDramaId; }
    virtual void setTowerDramaId(int value) { m_towerDramaId = value; }
    virtual int getMaxTowerHeight() const { return m_maxTowerHeight; }
    virtual void setMaxTowerHeight(int value) { m_maxTowerHeight = value; }
    virtual int getMaxTowerLevel() const { return m_maxTowerLevel; }
    virtual void setMaxTowerLevel(int value) { m_maxTowerLevel = value; }
    virtual int getTowerLevelTextPatternId() const { return m_towerLevelTextPatternId; }
    virtual void setTowerLevelTextPatternId(int value) { m_towerLevelTextPatternId = value; }
    virtual int getTowerLevelPatternId() const { return m_towerLevelPatternId; }
    virtual void setTowerLevelPatternId(int value) { m_towerLevelPatternId = value; }
    virtual int getCharacterId() const { return m_characterId; }
    virtual void setCharacterId(int value) { m_characterId = value; }
    virtual int getTicketHoldLimit() const { return m_ticketHoldLimit; }
    virtual void setTicketHoldLimit(int value) { m_ticketHoldLimit = value; }
    virtual std::string getWallpaperPath() const { return m_wallpaperPath; }
    virtual void setWallpaperPath(const std::string& value) { m_wallpaperPath = value; }
    virtual std::string getExteriorPath() const { return m_exteriorPath; }
    virtual void setExteriorPath(const std::string& value) { m_exteriorPath = value; }
    virtual std::string getThumbnailPath() const { return m_thumbnailPath; }
    virtual void setThumbnailPath(const std::string& value) { m_thumbnailPath = value; }
    virtual bool getAvailable() const { return m_available; }
    virtual void setAvailable(bool value) { m_available = value; }
    virtual bool getIsForOnce() const { return m_isForOnce; }
    virtual void setIsForOnce(bool value) { m_isForOnce = value; }
    virtual int getEventSpanGroupId() const { return m_eventSpanGroupId; }
    virtual void setEventSpanGroupId(int value) { m_eventSpanGroupId = value; }
    virtual int getWeekday() const { return m_weekday; }
    virtual void setWeekday(int value) { m_weekday = value; }
    virtual std::uint64_t getStartTime() const { return m_startTime; }
    virtual void setStartTime(std::uint64_t value) { m_startTime = value; }
    virtual std::uint64_t getEndTime() const { return m_endTime; }
    virtual void setEndTime(std::uint64_t value) { m_endTime = value; }
    virtual std::shared_ptr<MasterEventSpanModel> getGuerrillaModel() const { return m_guerrillaModel; }
    virtual void setGuerrillaModel(std::shared_ptr<MasterEventSpanModel> value) { m_guerrillaModel = value; }
    virtual DungeonRankingType getRankingType() const { return m_rankingType; }
    virtual void setRankingType(DungeonRankingType value) { m_rankingType = value; }

protected:
    MasterEventModel() = default;

private:
    int m_id = 0;
    int m_priority = 0;
    int m_requiredEventId = 0;
    int m_towerDramaId = 0;
    int m_maxTowerHeight = 0;
    int m_maxTowerLevel = 0;
    int m_towerLevelTextPatternId = 0;
    int m_towerLevelPatternId = 0;
    int m_characterId = 0;
    int m_ticketHoldLimit = 0;
    std::string m_wallpaperPath;
    std::string m_exteriorPath;
    std::string m_thumbnailPath;
    bool m_available = false;
    bool m_isForOnce = false;
    int m_eventSpanGroupId = 0;
    int m_weekday = 0;
    std::uint64_t m_startTime = 0;
    std::uint64_t m_endTime = 0;
    std::shared_ptr<MasterEventSpanModel> m_guerrillaModel;
    DungeonRankingType m_rankingType{};
};

}  // namespace tovra
