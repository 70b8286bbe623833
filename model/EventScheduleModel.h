// tovra::EventScheduleModel: one entry of the server's event schedule: a listing window, an
// event window, optional daily windows (a guerrilla event), a weekday mask, pictures, a button
// and an action, with the time questions the schedule list and notice ask. "Now" is the
// server-corrected clock; daily windows lie on the UTC day, weekdays on the local calendar.
// Held by shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class EventScheduleModel {
public:
    enum ActionType : int { ACTION_NONE = 0 };
    enum NotificationTarget : int { NOTIFICATION_NONE = 0, NOTIFICATION_SHOP = 1, NOTIFICATION_POWER_STONE = 2,
                                    NOTIFICATION_INVITATION = 3 };

    // Every field by its key (missing keys give 0, "" or false); the four times are date texts.
    static std::shared_ptr<EventScheduleModel> create(json_t* entry);

    virtual ~EventScheduleModel() = default;
    virtual std::int32_t getId() const { return id_; }
    virtual void setId(std::int32_t v) { id_ = v; }
    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual std::int32_t getPriority() const { return priority_; }
    virtual void setPriority(std::int32_t v) { priority_ = v; }
    virtual std::int32_t getEventSpanGroupId() const { return eventSpanGroupId_; }
    virtual void setEventSpanGroupId(std::int32_t v) { eventSpanGroupId_ = v; }
    virtual std::int32_t getWeekday() const { return weekday_; }
    virtual void setWeekday(std::int32_t v) { weekday_ = v; }
    virtual std::uint64_t getListStartTime() const { return listStartTime_; }
    virtual void setListStartTime(std::uint64_t v) { listStartTime_ = v; }
    virtual std::uint64_t getEventStartTime() const { return eventStartTime_; }
    virtual void setEventStartTime(std::uint64_t v) { eventStartTime_ = v; }
    virtual std::uint64_t getEventEndTime() const { return eventEndTime_; }
    virtual void setEventEndTime(std::uint64_t v) { eventEndTime_ = v; }
    virtual std::uint64_t getListEndTime() const { return listEndTime_; }
    virtual void setListEndTime(std::uint64_t v) { listEndTime_ = v; }
    virtual bool getPopup() const { return popup_; }
    virtual void setPopup(bool v) { popup_ = v; }
    virtual std::string getPopupImagePath() const { return popupImagePath_; }
    virtual void setPopupImagePath(const std::string& v) { popupImagePath_ = v; }
    virtual std::string getThumbnailPath() const { return thumbnailPath_; }
    virtual void setThumbnailPath(const std::string& v) { thumbnailPath_ = v; }
    virtual std::int32_t getCampaignCounterId() const { return campaignCounterId_; }
    virtual void setCampaignCounterId(std::int32_t v) { campaignCounterId_ = v; }
    virtual std::string getButtonTextId() const { return buttonTextId_; }
    virtual void setButtonTextId(const std::string& v) { buttonTextId_ = v; }
    virtual std::string getUrl() const { return url_; }
    virtual void setUrl(const std::string& v) { url_ = v; }
    virtual ActionType getActionType() const { return actionType_; }
    virtual void setActionType(ActionType v) { actionType_ = v; }
    virtual std::int32_t getActionParam() const { return actionParam_; }
    virtual void setActionParam(std::int32_t v) { actionParam_ = v; }
    virtual NotificationTarget getNotificationTarget() const { return notificationTarget_; }
    virtual void setNotificationTarget(NotificationTarget v) { notificationTarget_ = v; }

    bool isPopup() const { return popup_; }
    bool hasCampaignPage() const { return campaignCounterId_ > 0; }
    // list start <= t < list end.
    bool isListed(long t) const;
    // t < list start.
    bool isListedAfter(long t) const;
    // event start <= t, and no end or t < end.
    bool isOpened(long t) const;
    bool isGuerrilla() const { return eventSpanGroupId_ > 0; }
    // t lies strictly inside one of the span group's daily windows.
    bool isGuerrillaOnTime(long t) const;
    bool isEveryDay() const { return weekday_ == 127; }
    // The end to show: the current daily window's end, 23:59:59 local of the last day of an
    // unbroken weekday run, or the event end.
    long getActualEndTime() const;
    // 1 before the event, 2 open (no end, or more than a day left), 3 its last day, 4 ended.
    int getSchedulePhase() const;

private:
    EventScheduleModel() = default;

    std::int32_t id_ = 0;
    std::string name_;
    std::int32_t priority_ = 0;
    std::int32_t eventSpanGroupId_ = 0;
    std::int32_t weekday_ = 0;
    std::uint64_t listStartTime_ = 0, eventStartTime_ = 0, eventEndTime_ = 0, listEndTime_ = 0;
    bool popup_ = false;
    std::string popupImagePath_, thumbnailPath_;
    std::int32_t campaignCounterId_ = 0;
    std::string buttonTextId_, url_;
    ActionType actionType_ = ACTION_NONE;
    std::int32_t actionParam_ = 0;
    NotificationTarget notificationTarget_ = NOTIFICATION_NONE;
};

}  // namespace tovra
