// tovra::EventScheduleListCell: one row of the event schedule list: the entry's image, name,
// term, a status word coloured by the event's phase, a new mark and an icon telling whether a
// tap opens a page (detail) or leads elsewhere (arrow). A popup row (570 high) shows the
// entry's popup image instead of the thumbnail. Rows are built fresh for every binding.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "app/ViewBase.h"

class AsyncSpriteHandler;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tovra {

class EventScheduleModel;

class EventScheduleListCell : public ViewBase {
public:
    static constexpr float HEIGHT = 165.f;
    static constexpr float POPUP_HEIGHT = 570.f;
    static constexpr float UI_SIDE_PADDING = 15.f;
    // Days after its list start during which an entry may carry the new mark.
    static constexpr int NEW_ICON_DISPLAY_DAY = 3;
    // The image cache kind of schedule pictures (kept 21 days).
    static constexpr int IMAGE_CACHE_TYPE = 4;
    enum Tag : int { TAG_DETAIL = 7, TAG_ARROW = 8 };

    static EventScheduleListCell* create();
    void initView(const std::shared_ptr<EventScheduleModel>& entry, std::int64_t lastView);
    void initViewForPopup(const std::shared_ptr<EventScheduleModel>& entry, std::int64_t lastView);
    void updateView(const std::shared_ptr<EventScheduleModel>& entry, std::int64_t lastView);

    engine::Label* getNameLabel() const { return name_; }
    engine::Label* getTermLabel() const { return term_; }
    engine::Label* getStatusLabel() const { return status_; }
    engine::Sprite* getNewMark() const { return newMark_; }
    engine::Sprite* getClockIcon() const { return clock_; }
    engine::Sprite* getImage() const { return image_; }

protected:
    EventScheduleListCell() = default;

private:
    void build(const std::shared_ptr<EventScheduleModel>& entry, std::int64_t lastView, bool popup);

    AsyncSpriteHandler* handler_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* term_ = nullptr;
    engine::Label* status_ = nullptr;
    engine::Sprite* newMark_ = nullptr;
    engine::Sprite* clock_ = nullptr;
    engine::Sprite* image_ = nullptr;
};

}  // namespace tovra
