// tovra::EventScheduleListTable: the scrolling list of the event schedule screen, one
// EventScheduleListCell per entry; with a popup the first row is the large popup row. The new
// marks compare the entries' list start with the last-view time the host hands over (the time
// stored before this opening, so entries listed since the previous visit carry the mark);
// without one the stored "key_last_view_event_schedule" is read. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/GridViewLayer.h"

namespace tovra {

class EventScheduleModel;

class EventScheduleListTable : public vantor::ListViewLayer<std::shared_ptr<EventScheduleModel>> {
public:
    static EventScheduleListTable* create();
    bool init() override;

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    virtual bool getHasPopup() const { return hasPopup_; }
    virtual void setHasPopup(bool hasPopup) { hasPopup_ = hasPopup; }

    void setModel(const std::vector<std::shared_ptr<EventScheduleModel>>& rows);
    std::vector<std::shared_ptr<EventScheduleModel>> getModels() const { return models_; }
    void setLastViewTime(std::int64_t time) { lastViewTime_ = time; }

protected:
    EventScheduleListTable() = default;

private:
    bool hasPopup_ = false;
    std::vector<std::shared_ptr<EventScheduleModel>> models_;
    std::optional<std::int64_t> lastViewTime_;
};

}  // namespace tovra
