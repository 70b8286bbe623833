// tovra::TitleListCell: one row (612 x 90) of the title edit dialog: "No." and the title's
// album number, its name, a new label while unread, a detail button (2, title id) and the row
// button (3, title id) that puts the title on. The row of title id 0 takes the title off: it
// posts (3, 0) and has no number or detail button. The worn title's row is highlighted.
// Cells are reused and fully refilled by setData. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class CommonButton;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tovra {

class ScreenButton;
class UserTitleModel;

class TitleListCell : public ViewBase {
public:
    static constexpr float CELL_HEIGHT = 90.f;
    static constexpr int EVENT_DETAIL = 2;
    static constexpr int EVENT_WEAR = 3;
    static constexpr int TAG_ROW_BUTTON = 2;

    static TitleListCell* create(const engine::Rect& clippingArea);
    virtual bool init(const engine::Rect& clippingArea);
    virtual const engine::Rect& getClippingArea() const { return clippingArea_; }
    virtual void setClippingArea(const engine::Rect& area) { clippingArea_ = area; }
    void setData(const std::shared_ptr<UserTitleModel>& title, bool current);

    CommonButton* getDetailButton() const { return detail_; }
    ScreenButton* getRowButton() const { return row_; }
    engine::Sprite* getNewLabel() const { return newLabel_; }
    engine::Sprite* getHighlight() const { return highlight_; }
    engine::Label* getNameLabel() const { return name_; }
    engine::Label* getNumberLabel() const { return number_; }

protected:
    TitleListCell() = default;

private:
    using ViewBase::init;
    engine::Rect clippingArea_;
    CommonButton* detail_ = nullptr;
    ScreenButton* row_ = nullptr;
    engine::Sprite* newLabel_ = nullptr;
    engine::Sprite* highlight_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* number_ = nullptr;
};

}  // namespace tovra
