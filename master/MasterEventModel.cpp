/*
 * Loads event rows and decides whether an event runs at a given second and when that run ends.
 * Three conditions are layered: the date window, the weekday mask, and, with a span group, the
 * daily windows read from the span table. The overloads taking a required event id load that event
 * and combine its session with the caller's own window. Start and end are stored as 64 bits and
 * cut to 32 before they are compared.
 */
#include "master/MasterEventModel.h"

#include <algorithm>
#include <ctime>

#include "Classes/Util/Converter.h"
#include "Classes/Util/GameClock.h"
#include "app/Config.h"

namespace tovra {

std::shared_ptr<MasterEventModel> MasterEventModel::parse(const Row& row)
{
    std::shared_ptr<MasterEventModel> record(new MasterEventModel());
    record->setId(readInt(row, "id"));
    record->setPriority(readInt(row, "priority"));
    record->setRequiredEventId(readInt(row, "required_event_id"));
    record->setTowerDramaId(readInt(row, "tower_drama_id"));
    record->setMaxTowerHeight(readInt(row, "max_tower_height"));
    record->setMaxTowerLevel(readInt(row, "max_tower_level"));
    record->setTowerLevelTextPatternId(readInt(row, "tower_level_text_pattern_id"));
    record->setTowerLevelPatternId(readInt(row, "tower_level_pattern_id"));
    record->setCharacterId(readInt(row, "character_id"));
    record->setTicketHoldLimit(readInt(row, "ticket_hold_limit"));
    record->setWallpaperPath(readText(row, "wallpaper_path"));
    record->setExteriorPath(readText(row, "exterior_path"));
    record->setThumbnailPath(readText(row, "list_thumbnail_path"));
    record->setAvailable(readBool(row, "available"));
    record->setIsForOnce(readBool(row, "for_once"));
    record->setEventSpanGroupId(readInt(row, "event_span_group_id"));
    record->setWeekday(readInt(row, "weekday"));
    record->setStartTime(readTime(row, "start_time"));
    record->setEndTime(readTime(row, "end_time"));
    record->setRankingType(static_cast<DungeonRankingType>(readInt(row, "ranking_type")));
    return record;
}

namespace {

constexpr std::int32_t kDay = 86400;

std::int32_t low32(std::uint64_t time)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(time));
}

// Bit n of the mask stands for weekday value n: a mask of 5 (binary 101) is open on the values 0
// and 2.
bool todayIsOpen(int weekday)
{
    return (weekday & (1 << Converter::getWeekDayValue())) != 0;
}

}  // namespace

std::shared_ptr<MasterEventModel> MasterEventModel::create(int id)
{
    return readRow<MasterEventModel>(MASTER_EVENT, id);
}

// Reads the whole table on each call. An id of 0 finds the first event that requires no other.
std::shared_ptr<MasterEventModel> MasterEventModel::getByRequiredEventId(int id)
{
    for (auto& event : getAll()) {
        if (event->getRequiredEventId() == id) {
            return event;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<MasterEventModel>> MasterEventModel::getAll()
{
    return readAll<MasterEventModel>(MASTER_EVENT);
}

std::string MasterEventModel::getName() const
{
    return getText(MASTER_EVENT_TEXT, "message", m_id);
}

// A 0 is an ordinary bound here, so an event with end 0 is not open for any now from 0 up, while
// isInSession takes that end as unlimited.
bool MasterEventModel::isOpened(std::int32_t now) const
{
    return low32(m_startTime) <= now && now < low32(m_endTime);
}

bool MasterEventModel::isInGurerrilaBetween(std::int32_t now, std::int32_t& windowStart, std::int32_t& windowEnd,
                                            const std::string& startTime, const std::string& endTime)
{
    const auto start = static_cast<std::int32_t>(Converter::getDayTimeStampIntByRelativeTime(startTime));
    const auto end = static_cast<std::int32_t>(Converter::getDayTimeStampIntByRelativeTime(endTime));
    // A window that ends earlier in the day than it starts crosses midnight: 22:00 to 02:00 gives
    // 4 hours, not -20. Equal times give a length of 0, which never holds now.
    const std::int32_t duration = start <= end ? end - start : end + kDay - start;
    windowStart = static_cast<std::int32_t>(Converter::getGlobalTimeStampWithRelativeTime(now, startTime));
    windowEnd = windowStart + duration;
    // Before today's start, yesterday's window may still be running: at 01:00 the 22:00 to 02:00
    // window has to be the one that began the evening before. The bounds are written even when the
    // result is false, and getActualEndTime relies on that.
    if (now < windowStart) {
        windowStart -= kDay;
        windowEnd -= kDay;
    }
    return windowStart < now && now < windowEnd;
}

bool MasterEventModel::isGuerrillaOnTime(std::int32_t now) const
{
    if (m_eventSpanGroupId < 1) {
        return false;
    }
    for (const auto& span : MasterEventSpanModel::getByGroupId(m_eventSpanGroupId)) {
        std::int32_t windowStart = 0;
        std::int32_t windowEnd = 0;
        if (isInGurerrilaBetween(now, windowStart, windowEnd, span->getStartTime(), span->getEndTime())) {
            return true;
        }
    }
    return false;
}

bool MasterEventModel::isInSession(std::int32_t now, std::int32_t start, std::int32_t end)
{
    return (start == 0 || start <= now) && (end == 0 || now < end);
}

bool MasterEventModel::isInSession(std::int32_t now, const std::shared_ptr<MasterEventModel>& event)
{
    if (!event) {
        return false;
    }
    const std::int32_t start = low32(event->getStartTime());
    const std::int32_t end = low32(event->getEndTime());
    if ((start != 0 && now < start) || (end != 0 && now >= end)) {
        return false;
    }
    // A record holding only defaults has weekday mask 0, which is open on no day, so it is never
    // in session.
    if (event->getWeekday() != EVERY_DAY && !todayIsOpen(event->getWeekday())) {
        return false;
    }
    // With a span group set, one of its windows must hold now; a group without spans keeps the
    // event closed.
    return event->getEventSpanGroupId() < 1 || event->isGuerrillaOnTime(now);
}

bool MasterEventModel::isInSession(std::int32_t now, std::int32_t start, std::int32_t end, int requiredEventId)
{
    if (requiredEventId == 0) {
        return isInSession(now, start, end);
    }
    const auto event = create(requiredEventId);
    // With no window of its own the caller depends on the event alone. Without this branch the
    // open bounds 0 and 0 would pass the test below at any time.
    if (start == 0 && end == 0) {
        return isInSession(now, event);
    }
    return isInSession(now, start, end) || isInSession(now, event);
}

std::int32_t MasterEventModel::getActualEndTime() const
{
    const std::int32_t now = GameClock::now();
    const std::int32_t start = low32(m_startTime);
    const std::int32_t end = low32(m_endTime);
    // Outside the date window the plain end is returned. An end of 0 also leaves here, as 0.
    if (now < start || end <= now) {
        return end;
    }
    if (m_eventSpanGroupId > 0) {
        std::int32_t result = 0;
        for (const auto& span : MasterEventSpanModel::getByGroupId(m_eventSpanGroupId)) {
            std::int32_t windowStart = 0;
            std::int32_t windowEnd = 0;
            // A window that holds now wins at once. Otherwise the loop keeps the latest end
            // already passed, and a result of 0 lets the weekday rule below decide.
            if (isInGurerrilaBetween(now, windowStart, windowEnd, span->getStartTime(), span->getEndTime())) {
                result = windowEnd;
                break;
            }
            if (windowEnd > result && windowEnd < now) {
                result = windowEnd;  // the latest window that has already ended
            }
        }
        if (result != 0) {
            return result;
        }
    }
    if (m_weekday != EVERY_DAY && todayIsOpen(m_weekday)) {
        const int today = Converter::getWeekDayValue();
        int count = 0;
        // Counts the open days that directly follow today. With today 5 and mask 97 (bits 0, 5 and
        // 6), days 6 and 0 are open and 1 is not, so the count is 2 and the closing time is taken
        // two days ahead. The modulo wraps the week, and the limit of 7 ends the loop if all seven
        // day bits are set next to higher ones.
        while (count < 7 && (m_weekday & (1 << ((today + count + 1) % 7))) != 0) {
            ++count;
        }
        return static_cast<std::int32_t>(Converter::getLocalTimeStampWithRelativeTime(
            static_cast<std::time_t>(now) + static_cast<std::time_t>(count) * kDay, Config::CLOSED_WEEKDAY_EVENT_TIME));
    }
    return end;
}

std::int32_t MasterEventModel::getEndTimeFromSession(std::int32_t now, std::int32_t start, std::int32_t end,
                                                     int requiredEventId)
{
    if (requiredEventId == 0) {
        return end;
    }
    const auto event = create(requiredEventId);
    if (start == 0 && end == 0) {
        return isInSession(now, event) ? event->getActualEndTime() : 0;
    }
    const bool own = isInSession(now, start, end);
    const bool inEvent = isInSession(now, event);
    if (own && inEvent) {
        // Both hold now, so the overload for two windows works out the joint end, using the
        // event's actual end rather than its date end.
        return getEndTimeFromSession(now, start, end, low32(event->getStartTime()), event->getActualEndTime());
    }
    if (own) {
        return end;
    }
    return inEvent ? event->getActualEndTime() : 0;
}

std::int32_t MasterEventModel::getEndTimeFromSession(std::int32_t now, std::int32_t s1, std::int32_t e1,
                                                     std::int32_t s2, std::int32_t e2)
{
    // Merged windows act as one span from the earlier start to the later end; disjoint ones are
    // tested one after the other. For 100-200 and 150-300 the second test merges them, and at 250
    // the result is 300. For 100-200 and 300-400 the choice falls to the final test, which finds
    // them disjoint: 150 gives 200, 250 lies in the gap and gives 0, and 350 gives 400.
    enum class Shape { Merged, Disjoint, FinalTest };
    Shape shape;
    if ((s2 == 0 || s2 <= s1) && (e2 == 0 || s1 < e2)) {
        shape = Shape::Merged;
    } else if ((s2 == 0 || s2 <= e1) && (e2 == 0 || e1 < e2)) {
        shape = Shape::Merged;
    } else if (s1 != 0 && s2 < s1) {
        shape = e2 < s1 ? Shape::Disjoint : Shape::FinalTest;
    } else if (e1 == 0 || s2 < e1) {
        shape = Shape::Merged;
    } else if (s1 == 0) {
        shape = Shape::FinalTest;
    } else {
        shape = e2 < s1 ? Shape::Disjoint : Shape::FinalTest;
    }
    if (shape == Shape::FinalTest) {
        shape = (e1 == 0 || e2 < e1) ? Shape::Merged : Shape::Disjoint;
    }
    if (shape == Shape::Merged) {
        // An open start is 0, so the minimum picks it and the start test is skipped.
        const std::int32_t lo = std::min(s1, s2);
        if (lo != 0 && now < lo) {
            return 0;
        }
        const std::int32_t hi = std::max(e1, e2);
        return hi != 0 && now < hi ? hi : 0;
    }
    if (s1 == 0 || s1 <= now) {
        if (e1 == 0) {
            return 0;
        }
        if (now < e1) {
            return e1;
        }
    }
    if (s2 != 0 && now < s2) {
        return 0;
    }
    return e2 == 0 || now < e2 ? e2 : 0;
}

}  // namespace tovra
