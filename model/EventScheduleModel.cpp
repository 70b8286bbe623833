/*
 * Reads schedule entries and answers questions about their time windows. The listing and opening
 * tests take the time from the caller, while getActualEndTime and getSchedulePhase read the clock
 * through now(). Times are compared as unsigned 64-bit values, so both sides must go through the
 * same widening. getActualEndTime tries the daily windows first, then the weekday mask, then the
 * plain event end.
 */
#include "model/EventScheduleModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "app/Config.h"
#include "manager/UserDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterEventSpanModel.h"

namespace tovra {

namespace {


// t sign-extended to 64 bits and compared unsigned, as the stored times are.
std::uint64_t wide(long t) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(t)); }

long now() { return UserDataManager::getInstance()->getCurrentTimestamp(); }

}  // namespace

std::shared_ptr<EventScheduleModel> EventScheduleModel::create(json_t* entry) {
    std::shared_ptr<EventScheduleModel> m(new EventScheduleModel());
    m->setId(LazyJSON::getIntegerByPath(entry, "id"));
    m->setName(LazyJSON::getStringByPath(entry, "name"));
    m->setPriority(LazyJSON::getIntegerByPath(entry, "priority"));
    m->setEventSpanGroupId(LazyJSON::getIntegerByPath(entry, "event_span_group_id"));
    m->setWeekday(LazyJSON::getIntegerByPath(entry, "weekday"));
    m->setListStartTime(Converter::toUnixTime64(LazyJSON::getStringByPath(entry, "list_start_time")));
    m->setEventStartTime(Converter::toUnixTime64(LazyJSON::getStringByPath(entry, "event_start_time")));
    m->setEventEndTime(Converter::toUnixTime64(LazyJSON::getStringByPath(entry, "event_end_time")));
    m->setListEndTime(Converter::toUnixTime64(LazyJSON::getStringByPath(entry, "list_end_time")));
    m->setPopup(LazyJSON::getBoolByPath(entry, "popup"));
    m->setPopupImagePath(LazyJSON::getStringByPath(entry, "popup_image_path"));
    m->setThumbnailPath(LazyJSON::getStringByPath(entry, "thumbnail_path"));
    m->setCampaignCounterId(LazyJSON::getIntegerByPath(entry, "campaign_counter_id"));
    m->setButtonTextId(LazyJSON::getStringByPath(entry, "button_text_id"));
    m->setUrl(LazyJSON::getStringByPath(entry, "url"));
    // The enum has int as its fixed underlying type, so a number without a named constant is kept
    // as it came.
    m->setActionType(static_cast<ActionType>(LazyJSON::getIntegerByPath(entry, "action_type")));
    m->setActionParam(LazyJSON::getIntegerByPath(entry, "action_param"));
    m->setNotificationTarget(static_cast<NotificationTarget>(LazyJSON::getIntegerByPath(entry, "notification_target")));
    return m;
}

// The end is exclusive: with a window from 100 to 200, 199 is listed and 200 is not. Unlike the
// event end, a list end of 0 does not mean unbounded; nothing is listed then.
bool EventScheduleModel::isListed(long t) const { return listStartTime_ <= wide(t) && wide(t) < listEndTime_; }

bool EventScheduleModel::isListedAfter(long t) const { return wide(t) < listStartTime_; }

bool EventScheduleModel::isOpened(long t) const {
    return eventStartTime_ <= wide(t) && (eventEndTime_ == 0 || wide(t) < eventEndTime_);
}

bool EventScheduleModel::isGuerrillaOnTime(long t) const {
    if (eventSpanGroupId_ < 1) return false;
    for (const auto& span : MasterEventSpanModel::getByGroupId(eventSpanGroupId_)) {
        std::int32_t start = 0, end = 0;
        // start and end are only outputs the call requires; the answer here is its return value.
        if (MasterEventModel::isInGurerrilaBetween(static_cast<std::int32_t>(t), start, end, span->getStartTime(),
                                                   span->getEndTime())) {
            return true;
        }
    }
    return false;
}

long EventScheduleModel::getActualEndTime() const {
    const long current = now();
    const long eventEnd = static_cast<std::int32_t>(eventEndTime_ & 0xffffffffu);
    // Before the event opens or after it ends, neither daily windows nor weekdays count.
    if (!isOpened(current)) return eventEnd;
    if (eventSpanGroupId_ >= 1) {
        long result = 0;
        for (const auto& span : MasterEventSpanModel::getByGroupId(eventSpanGroupId_)) {
            std::int32_t start = 0, end = 0;
            if (MasterEventModel::isInGurerrilaBetween(static_cast<std::int32_t>(current), start, end,
                                                       span->getStartTime(), span->getEndTime())) {
                result = end;
                break;
            }
            // Relies on end being filled in even when the call returns false. Among windows
            // already over today the latest end is kept: at 12:00, with windows ending at 9:00 and
            // 11:00, the result is 11:00. A window that holds the current time replaces it and
            // stops the search.
            if (end < current && end > result) result = end;
        }
        // 0 means no window is running or over yet, so the weekday rule gets its turn.
        if (result != 0) return result;
    }
    const int today = Converter::getWeekDayValue();
    // Bit d of the mask stands for weekday d, and 127 has all seven bits set, so a daily event has
    // no run of days to end.
    if (weekday_ != 127 && (weekday_ & (1 << today)) != 0) {
        long t = current;
        int d = today;
        for (int step = 0; step < 7; ++step) {
            d = (d + 1) % 7;
            // With today 1 and mask 14 (bits 1, 2 and 3), days 2 and 3 each add 86400 seconds and
            // day 4 stops the loop, so t lands two days ahead.
            if ((weekday_ & (1 << d)) == 0) break;
            t += 86400;
        }
        return static_cast<long>(Converter::getLocalTimeStampWithRelativeTime(t, Config::CLOSED_WEEKDAY_EVENT_TIME));
    }
    return eventEnd;
}

int EventScheduleModel::getSchedulePhase() const {
    const std::uint64_t t = wide(now());
    if (t < eventStartTime_) return 1;
    if (eventEndTime_ == 0) return 2;
    // More than a day left (written so that an end within the first day of 1970 cannot wrap).
    if (t + 86400 < eventEndTime_) return 2;
    // With an end of 1000000, 913599 still gives 2, 913600 to 999999 give 3, and 1000000 gives 4.
    // Daily windows and weekdays do not affect the phase.
    if (t < eventEndTime_) return 3;
    return 4;
}

}  // namespace tovra
