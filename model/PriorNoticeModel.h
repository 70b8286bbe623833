// tovra::PriorNoticeModel: a notice the title flow plays before the home screen, from the
// "prior_notices" block, with its steps (PriorNoticeRecordModel: a text for a step of type 0,
// a picture path for any other type). Held by shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tovra {

class PriorNoticeRecordModel {
public:
    static std::shared_ptr<PriorNoticeRecordModel> create(int id, int groupId, int noticeId, int priority,
                                                          int noticeType, std::string noticeValue, int noticePattern);

    virtual ~PriorNoticeRecordModel() = default;
    virtual std::int32_t getId() const { return id_; }
    virtual void setId(std::int32_t v) { id_ = v; }
    virtual std::int32_t getGroupId() const { return groupId_; }
    virtual void setGroupId(std::int32_t v) { groupId_ = v; }
    virtual std::int32_t getNoticeId() const { return noticeId_; }
    virtual void setNoticeId(std::int32_t v) { noticeId_ = v; }
    virtual std::int32_t getPriority() const { return priority_; }
    virtual void setPriority(std::int32_t v) { priority_ = v; }
    virtual std::int32_t getNoticeType() const { return noticeType_; }
    virtual void setNoticeType(std::int32_t v) { noticeType_ = v; }
    virtual std::string getNoticeValue() const { return noticeValue_; }
    virtual void setNoticeValue(const std::string& v) { noticeValue_ = v; }
    virtual std::int32_t getNoticePattern() const { return noticePattern_; }
    virtual void setNoticePattern(std::int32_t v) { noticePattern_ = v; }

private:
    PriorNoticeRecordModel() = default;

    std::int32_t id_ = 0, groupId_ = 0, noticeId_ = 0, priority_ = 0, noticeType_ = 0;
    std::string noticeValue_;
    std::int32_t noticePattern_ = 0;
};

class PriorNoticeModel {
public:
    using Records = std::vector<std::shared_ptr<PriorNoticeRecordModel>>;

    // Id, name, "active" and the two date texts; the steps of "notice_records" in array order
    // (none when it is not an array). The pattern of a step is its "notice_id".
    static std::shared_ptr<PriorNoticeModel> create(json_t* notice);

    virtual ~PriorNoticeModel() = default;
    virtual std::int32_t getId() const { return id_; }
    virtual void setId(std::int32_t v) { id_ = v; }
    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual bool getActivate() const { return activate_; }
    virtual void setActivate(bool v) { activate_ = v; }
    virtual std::uint64_t getNoticeStartTime() const { return noticeStartTime_; }
    virtual void setNoticeStartTime(std::uint64_t v) { noticeStartTime_ = v; }
    virtual std::uint64_t getNoticeEndTime() const { return noticeEndTime_; }
    virtual void setNoticeEndTime(std::uint64_t v) { noticeEndTime_ = v; }
    virtual Records getPriorNoticeRecords() const { return records_; }
    virtual void setPriorNoticeRecords(Records v) { records_ = std::move(v); }

    bool isActivate() const { return activate_; }
    // start <= t < end.
    bool isListed(std::int64_t t) const;
    // t < start.
    bool isListedAfter(std::int64_t t) const;

private:
    PriorNoticeModel() = default;

    std::int32_t id_ = 0;
    std::string name_;
    bool activate_ = false;
    std::uint64_t noticeStartTime_ = 0, noticeEndTime_ = 0;
    Records records_;
};

}  // namespace tovra
