// tovra::UserDataManager: the event, golden and duel towers the player can enter now, in display
// order, with the player's tickets and the "new" badges kept in "event_tower_read_flags".
// Rebuilt from the master rows, visit records, tickets and flags at every call (the tickets and
// the flags read once per call). Main thread.
#include <jansson.h>

#include <algorithm>

#include "Classes/Util/Converter.h"
#include "app/Config.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterEventModel.h"
#include "model/UserTicketModel.h"
#include "model/UserTowerVisitsModel.h"
#include "rules/TowerType.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

// Builds the list of enterable towers by filtering the master events on progress, schedule and
// guerrilla hours, then grouping and sorting what remains. Golden and duel towers are added as
// entries without a master event, each on its own condition. The badge query and the mark-all-read
// call both rebuild this list, so they cover just the towers shown at that moment. Read flags are
// stored by event id, with a reserved id for the golden tower. Tickets are parsed from their block
// and matched by tower type, and for event towers by event as well.
constexpr int kEventTower = 5;
constexpr int kGoldenTower = 100;
constexpr int kDuelTower = 10;

using EventPtr = std::shared_ptr<MasterEventModel>;
using Tickets = std::vector<std::shared_ptr<UserTicketModel>>;

// The first ticket of the tower type; of an event tower, the one for that event.
std::shared_ptr<UserTicketModel> ticketOf(const Tickets& tickets, int towerType, int towerId) {
    for (const auto& ticket : tickets) {
        if (ticket->getTowerType() != towerType) continue;
        if (towerType != kEventTower || ticket->getTowerId() == towerId) return ticket;
    }
    return nullptr;
}

bool hasGoldenTicket(const Tickets& tickets) {
    return std::any_of(tickets.begin(), tickets.end(),
                       [](const auto& ticket) { return ticket->getTowerType() == kGoldenTower; });
}

// A tower is new until its read flag is stored true.
bool isNewFlag(const json_t* flag) {
    // A missing record, a missing "read" and a value that is not a boolean all count as new; only
    // a stored true clears the badge.
    const json_t* read = json_object_get(flag, "read");
    return !json_is_boolean(read) || json_is_false(read);
}

}  // namespace

std::vector<std::shared_ptr<EventTowerTicketStruct>> UserDataManager::getAvailableEvents() {
    auto events = MasterEventModel::getAll();
    const int weekday = Converter::getWeekDayValue();
    const std::int32_t now = getCurrentTimestamp();
    const auto wideNow = static_cast<std::uint64_t>(static_cast<std::int64_t>(now));

    // Latest start first, and for equal starts the earliest end first. The later sort by priority
    // is stable, so this order decides between events of equal priority.
    std::stable_sort(events.begin(), events.end(), [](const EventPtr& a, const EventPtr& b) {
        if (a->getStartTime() != b->getStartTime()) return a->getStartTime() > b->getStartTime();
        return a->getEndTime() < b->getEndTime();
    });
    // The tickets and the "new" flags are read once for the whole list, not once per event.
    const auto tickets = getUserTickets();
    const auto readFlags = findByType(BLOCK_EVENT_TOWER_READ_FLAGS);
    // A missing flag and a JSON null are different here: json_object_get returns a null pointer
    // for the first, which isNewFlag reads as new, while the second goes through isNewEventTower.
    const auto isNew = [this, &readFlags](int eventId) {
        const json_t* flag = json_object_get(readFlags.get(), Converter::toString(eventId).c_str());
        // A null cached record: the single look-up's path, which reads the table then.
        return json_is_null(flag) ? isNewEventTower(eventId) : isNewFlag(flag);
    };
    // A tower cleared to its top: its visit record's cleared floor is the event's height.
    const auto clearedToTop = [this](const MasterEventModel& event) {
        const auto visit = getUserTowerVisitsModel(kEventTower, Converter::toString(event.getId()));
        return visit && visit->getMaxClearedFloor() == event.getMaxTowerHeight();
    };

    using Entry = std::shared_ptr<EventTowerTicketStruct>;
    std::vector<Entry> guerrilla, open, closed;
    for (const auto& event : events) {
        if (!event->getAvailable()) continue;
        // A one-time tower leaves the list once it is cleared to its top. Without a visit record
        // clearedToTop is false, so an untouched tower stays.
        if (event->getIsForOnce() && clearedToTop(*event)) continue;
        // An event that requires another stays hidden until that other one is cleared to its top,
        // which takes the required event's own master row for the height.
        if (event->getRequiredEventId() > 0 && !clearedToTop(*MasterEventModel::create(event->getRequiredEventId()))) {
            continue;
        }
        const std::uint64_t start = event->getStartTime();
        const std::uint64_t end = event->getEndTime();
        const int days = event->getWeekday();
        // With no weekdays, start or end set there is no schedule, and the event passes. Otherwise
        // each part that is not 0 must hold on its own.
        if (days != 0 || start != 0 || end != 0) {
            // The mask has one bit for each weekday value: 10 is binary 1010, so it admits values
            // 1 and 3 and skips the event on the others.
            if (days != 0 && (days & (1 << weekday)) == 0) continue;
            if (start != 0 && wideNow < start) continue;
            // An ended event stays listed for SHOW_CLOSED_EVENT_SECONDS more, so the closed group
            // below can be filled; it drops out at exactly end plus that time.
            if (end != 0 && wideNow >= end + Config::SHOW_CLOSED_EVENT_SECONDS) continue;
        }
        if (event->isGuerrilla() && !event->isGuerrillaOnTime(now)) continue;

        auto entry = std::make_shared<EventTowerTicketStruct>();
        entry->towerType = kEventTower;
        entry->masterEvent = event;
        entry->userTicket = ticketOf(tickets, kEventTower, event->getId());
        entry->isNew = isNew(event->getId());
        // A guerrilla event joins its own group even when its end has passed. For the others the
        // end second still counts as open: with end 1000, time 1000 is open and 1001 is closed.
        if (event->isGuerrilla()) {
            guerrilla.push_back(entry);
        } else if (end != 0 && end < wideNow) {
            closed.push_back(entry);
        } else {
            open.push_back(entry);
        }
    }
    const auto byPriority = [](const Entry& a, const Entry& b) {
        return a->masterEvent->getPriority() > b->masterEvent->getPriority();
    };
    for (auto* group : {&guerrilla, &open, &closed}) std::stable_sort(group->begin(), group->end(), byPriority);

    // Final order: guerrilla, open, golden, duel, closed. The priority sort works inside each
    // event group only, so a closed event cannot rise above an open one.
    std::vector<Entry> list = guerrilla;
    list.insert(list.end(), open.begin(), open.end());
    if (hasGoldenTicket(tickets)) {
        // masterEvent is not set for this entry or the duel one, so code walking the list must
        // test it before use, as readAllEventTowerTicket does.
        auto golden = std::make_shared<EventTowerTicketStruct>();
        golden->towerType = kGoldenTower;
        golden->userTicket = ticketOf(tickets, kGoldenTower, 0);
        golden->isNew = isNew(MasterEventModel::GOLDEN_TOWER_EVENT_ID);
        list.push_back(golden);
    }
    if (ScenarioManager::getInstance()->checkVisibleWarpzoneDuelTower()) {
        auto duel = std::make_shared<EventTowerTicketStruct>();
        duel->towerType = kDuelTower;
        // The tower id 0 is not compared, since ticketOf checks ids for event towers only. The
        // ticket may be null here, as the duel tower is listed whether or not there is one.
        duel->userTicket = ticketOf(tickets, kDuelTower, 0);
        list.push_back(duel);
    }
    list.insert(list.end(), closed.begin(), closed.end());
    return list;
}

bool UserDataManager::hasNewEventTower() {
    const auto list = getAvailableEvents();
    return std::any_of(list.begin(), list.end(), [](const auto& entry) { return entry->isNew; });
}

void UserDataManager::readAllEventTowerTicket() {
    // Walks a list returned by value, so storing flags does not disturb the loop. A duel entry
    // matches neither branch and stores nothing.
    for (const auto& entry : getAvailableEvents()) {
        if (entry->towerType == kGoldenTower) {
            setEventTowerReadFlag(MasterEventModel::GOLDEN_TOWER_EVENT_ID, true);
        } else if (entry->masterEvent) {
            setEventTowerReadFlag(entry->masterEvent->getId(), true);
        }
    }
}

void UserDataManager::setEventTowerReadFlag(int eventId, bool read) {
    // json_pack returns a new reference, which adoptJson takes over; its "b" format reads an int,
    // hence the 1 or 0.
    insertOrUpdateAndResize(BLOCK_EVENT_TOWER_READ_FLAGS, Converter::toString(eventId),
                            adoptJson(json_pack("{s:b}", "read", read ? 1 : 0)));
}

bool UserDataManager::isNewEventTower(int eventId) {
    return isNewFlag(findByIdentifier(BLOCK_EVENT_TOWER_READ_FLAGS, Converter::toString(eventId)).get());
}

std::vector<std::shared_ptr<UserTicketModel>> UserDataManager::getUserTickets() {
    std::vector<std::shared_ptr<UserTicketModel>> tickets;
    const auto all = findByType(BLOCK_USER_TICKETS);
    const char* key;
    json_t* document;
    json_object_foreach(all.get(), key, document) {
        tickets.push_back(UserTicketModel::createFromJsonString(dumpCompactJson(document)));
    }
    return tickets;
}

// The tower id matters only for event towers; for other types the first ticket of the type is
// returned, or null if there is none.
std::shared_ptr<UserTicketModel> UserDataManager::getUserTicket(int towerType, int towerId) {
    return ticketOf(getUserTickets(), towerType, towerId);
}

bool UserDataManager::isGoldenTowerOpen() { return hasGoldenTicket(getUserTickets()); }

}  // namespace tovra
