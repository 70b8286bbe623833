// tovra::EventScheduleManager: the server's event schedule (current and coming events and
// campaigns) and the questions the screens ask of it: which entries the schedule screen lists,
// which one pops up at home, whether something is new since the player last looked at the
// schedule, the invitations, the power-stone sharing or the shop, the invitation campaign's
// character, and whether a pack is on sale. Every answer is computed afresh from the list with
// the server-corrected clock, so entries appear and disappear as time passes.
//
// One instance, made on first use and kept until exit. Main thread only.
#pragma once

#include <jansson.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovra {

class EventScheduleModel;

class EventScheduleManager {
public:
    using Models = std::vector<std::shared_ptr<EventScheduleModel>>;

    static EventScheduleManager* getInstance();

    // "event_schedule/get" with the loading state and error dialog; whatever the status, the
    // reply is parsed first (a failure leaves the list empty), then the callback gets the status.
    void updateEventScheduleListAsync(std::function<void(int status)> callback);
    // Replaces the list and the pack flag from a reply: every object member of
    // "event_schedules" in member order (other values skipped; not an object gives an empty
    // list) and the boolean "has_enable_package". A null reply empties both.
    void parseResponse(const std::shared_ptr<json_t>& response);

    // Listed now, shown on today's weekday and, for a guerrilla event, inside one of its daily
    // windows; by priority, then id, highest first.
    Models getVisibleModels();
    // One of the highest-priority popup entries that are open now (today's weekday, guerrilla
    // window), drawn uniformly; none when there is no candidate.
    std::shared_ptr<EventScheduleModel> getPopupModel();
    // Whether an entry listed now started its listing after the stored last-view time of the
    // schedule (any entry), the invitations, the power stones or the shop (entries of that
    // notification target). Weekdays and guerrilla windows are not looked at.
    bool hasNewEventSchedule();
    bool hasNewInvitationEvent();
    bool hasNewPowerStoneEvent();
    bool hasNewShopEvent();
    // An invitation entry is listed and open now.
    bool showInvitationAvatar();
    // The action parameter of the first listed, open invitation entry that names a master
    // character; 0 when none does.
    int getInvitationAvatar();

    virtual Models getEventScheduleList() { return list_; }
    virtual bool getHasEnablePackage() { return hasEnablePackage_; }

private:
    EventScheduleManager() = default;
    bool hasNewSince(const std::string& lastViewKey, int target);

    Models list_;
    bool hasEnablePackage_ = false;
};

}  // namespace tovra
