/*
 * Answers the screens' questions by scanning the stored schedule list, which parseResponse alone
 * replaces, together with the pack flag. Until a first reply has been parsed the list is empty and
 * the scans find nothing. Each question reads the clock once and tests its entries against that
 * one moment, without changing the list. The has-new questions differ only in the last-view key
 * and the notification target they hand to hasNewSince; the last-view times are read here and not
 * written.
 */
#include "manager/EventScheduleManager.h"

#include <algorithm>

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "app/RandomManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterCharactorModel.h"
#include "model/EventScheduleModel.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

namespace {

// Stands for any notification target in hasNewSince, so it must not equal a real one.
constexpr int kNoTarget = -1;

long now() { return UserDataManager::getInstance()->getCurrentTimestamp(); }

// The entry's weekday is a bit mask: a value of 5 (binary 101) shows the entry on weekday values 0
// and 2, and a value of 0 on none.
bool onWeekday(const EventScheduleModel& entry, int weekday) { return (entry.getWeekday() & (1 << weekday)) != 0; }

bool inGuerrillaWindow(const EventScheduleModel& entry, long t) {
    return !entry.isGuerrilla() || entry.isGuerrillaOnTime(t);
}

bool isOpenInvitation(const EventScheduleModel& entry, long t) {
    return entry.isListed(t) && entry.getNotificationTarget() == EventScheduleModel::NOTIFICATION_INVITATION &&
           entry.isOpened(t);
}

}  // namespace

EventScheduleManager* EventScheduleManager::getInstance() {
    // Not deleted, so the pointer captured by a pending schedule request stays valid until exit.
    static EventScheduleManager* instance = new EventScheduleManager();
    return instance;
}

void EventScheduleManager::updateEventScheduleListAsync(std::function<void(int status)> callback) {
    UserDataManager::getInstance()->requestGameServerAsync(
        "event_schedule/get", 1, [this, callback](int status, std::shared_ptr<json_t> json) {
            parseResponse(json);
            if (callback) callback(status);
        });
}

void EventScheduleManager::parseResponse(const std::shared_ptr<json_t>& response) {
    list_.clear();
    json_t* schedules = response ? json_object_get(response.get(), "event_schedules") : nullptr;
    if (json_is_object(schedules)) {
        const char* name;
        json_t* value;
        json_object_foreach(schedules, name, value) {
            if (json_is_object(value)) list_.push_back(EventScheduleModel::create(value));
        }
    }
    // The null test keeps the lookup from running without a reply and makes the flag false then.
    hasEnablePackage_ = response && LazyJSON::getBoolByPath(response.get(), "has_enable_package");
}

EventScheduleManager::Models EventScheduleManager::getVisibleModels() {
    const long t = now();
    const int weekday = Converter::getWeekDayValue();
    Models visible;
    for (const auto& entry : list_) {
        if (entry->isListed(t) && onWeekday(*entry, weekday) && inGuerrillaWindow(*entry, t)) visible.push_back(entry);
    }
    // Entries written as (priority, id): (5,1), (5,9), (7,2) come out as (7,2), (5,9), (5,1).
    std::stable_sort(visible.begin(), visible.end(), [](const auto& a, const auto& b) {
        if (a->getPriority() != b->getPriority()) return a->getPriority() > b->getPriority();
        return a->getId() > b->getId();
    });
    return visible;
}

std::shared_ptr<EventScheduleModel> EventScheduleManager::getPopupModel() {
    const long t = now();
    const int weekday = Converter::getWeekDayValue();
    Models best;
    int bestPriority = 0;
    for (const auto& entry : list_) {
        if (!entry->isPopup() || !entry->isOpened(t) || !onWeekday(*entry, weekday) || !inGuerrillaWindow(*entry, t)) {
            continue;
        }
        // The empty test lets the first candidate in whatever its priority, even one below the
        // initial 0. Priorities 2, 5, 5 drop the 2 and keep both fives for the draw.
        if (best.empty() || entry->getPriority() > bestPriority) {
            best.clear();
            bestPriority = entry->getPriority();
            best.push_back(entry);
        } else if (entry->getPriority() == bestPriority) {
            best.push_back(entry);
        }
    }
    if (best.empty()) return nullptr;
    const int index = RandomManager::getInstance()->getInt(0, static_cast<int>(best.size()));
    // The clamp keeps the index inside best even if the draw returns its upper bound.
    return best[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(best.size()) - 1))];
}

bool EventScheduleManager::hasNewSince(const std::string& lastViewKey, int target) {
    const long t = now();
    // A key that was never stored reads as 0, so the listing is then compared with time 0.
    const long lastView = UserDefaultManager::getInstance()->getIntegerForKey(lastViewKey, 0);
    return std::any_of(list_.begin(), list_.end(), [&](const auto& entry) {
        return entry->isListed(t) && entry->isListedAfter(lastView) &&
               (target == kNoTarget || entry->getNotificationTarget() == target);
    });
}

bool EventScheduleManager::hasNewEventSchedule() { return hasNewSince(UserDefaultKeys::KEY_LAST_VIEW_EVENT_SCHEDULE, kNoTarget); }

bool EventScheduleManager::hasNewInvitationEvent() {
    return hasNewSince(UserDefaultKeys::KEY_LAST_VIEW_INVITATION, EventScheduleModel::NOTIFICATION_INVITATION);
}

bool EventScheduleManager::hasNewPowerStoneEvent() {
    return hasNewSince(UserDefaultKeys::KEY_LAST_VIEW_POWER_STONE, EventScheduleModel::NOTIFICATION_POWER_STONE);
}

bool EventScheduleManager::hasNewShopEvent() {
    return hasNewSince(UserDefaultKeys::KEY_LAST_VIEW_SHOP, EventScheduleModel::NOTIFICATION_SHOP);
}

bool EventScheduleManager::showInvitationAvatar() {
    const long t = now();
    return std::any_of(list_.begin(), list_.end(), [&](const auto& entry) { return isOpenInvitation(*entry, t); });
}

// Passes over an open invitation whose parameter names no master character, so
// showInvitationAvatar can be true while this returns 0. The first match in list order wins,
// whatever its priority.
int EventScheduleManager::getInvitationAvatar() {
    const long t = now();
    for (const auto& entry : list_) {
        if (isOpenInvitation(*entry, t) && MasterCharactorModel::exists(entry->getActionParam())) {
            return entry->getActionParam();
        }
    }
    return 0;
}

}  // namespace tovra
