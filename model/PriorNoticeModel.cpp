/*
 * Builds a notice and its steps from parsed JSON and tells where a time lies relative to the
 * notice's window. The notice factory converts both date texts to unsigned Unix times, then passes
 * each array element's fields to the step factory and keeps the results. The two time tests read
 * only those stored bounds, so neither the active flag nor the steps affect them.
 */
#include "model/PriorNoticeModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<PriorNoticeRecordModel> PriorNoticeRecordModel::create(int id, int groupId, int noticeId, int priority,
                                                                       int noticeType, std::string noticeValue,
                                                                       int noticePattern) {
    // The constructor is private, so std::make_shared cannot reach it; the object is made with new
    // inside the class.
    std::shared_ptr<PriorNoticeRecordModel> record(new PriorNoticeRecordModel());
    record->id_ = id;
    record->groupId_ = groupId;
    record->noticeId_ = noticeId;
    record->priority_ = priority;
    record->noticeType_ = noticeType;
    record->noticeValue_ = std::move(noticeValue);
    record->noticePattern_ = noticePattern;
    return record;
}

std::shared_ptr<PriorNoticeModel> PriorNoticeModel::create(json_t* notice) {
    std::shared_ptr<PriorNoticeModel> model(new PriorNoticeModel());
    model->id_ = LazyJSON::getIntegerByPath(notice, "id");
    model->name_ = LazyJSON::getStringByPath(notice, "name");
    model->activate_ = LazyJSON::getBoolByPath(notice, "active");
    model->noticeStartTime_ = Converter::toUnixTime64(LazyJSON::getStringByPath(notice, "notice_start_time"));
    model->noticeEndTime_ = Converter::toUnixTime64(LazyJSON::getStringByPath(notice, "notice_end_time"));
    json_t* records = LazyJSON::getArrayByPath(notice, "notice_records");
    for (size_t i = 0; i < json_array_size(records); ++i) {
        // json_array_get lends its reference, so nothing is released here.
        json_t* r = json_array_get(records, i);
        model->records_.push_back(PriorNoticeRecordModel::create(
            LazyJSON::getIntegerByPath(r, "id"), LazyJSON::getIntegerByPath(r, "group_id"),
            LazyJSON::getIntegerByPath(r, "notice_id"), LazyJSON::getIntegerByPath(r, "priority"),
            LazyJSON::getIntegerByPath(r, "notice_type"), LazyJSON::getStringByPath(r, "notice_value"),
            LazyJSON::getIntegerByPath(r, "notice_id")));
    }
    return model;
}

bool PriorNoticeModel::isListed(std::int64_t t) const {
    const auto u = static_cast<std::uint64_t>(t);
    // The end is exclusive: with bounds 100 and 200, 100 is listed and 200 is not. Equal bounds,
    // such as the defaults 0 and 0, list nothing.
    return noticeStartTime_ <= u && u < noticeEndTime_;
}

bool PriorNoticeModel::isListedAfter(std::int64_t t) const { return static_cast<std::uint64_t>(t) < noticeStartTime_; }

}  // namespace tovra
