// tovra::PresetListCell: one 190-high row of the equipment preset list: the avatar dressed in
// the preset, "preset N", its six battle values, and the buttons to make it the current preset
// (event 2) or to edit it (event 3), each with the preset number as value. The current preset
// is tinted and labelled as selected and has no buttons; a preset that is neither current nor
// holds anything shows only the edit button and no values. setData refills every part, so a
// recycled row shows only its new preset. Main thread only.
#pragma once

#include <array>
#include <memory>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class CommonButton;

namespace engine {
class Sprite;
}

namespace tovra {

class Avatar;
class DefaultLabel;
class PlayerModel;

class PresetListCell : public ViewBase {
public:
    static constexpr int HEIGHT = 190;
    static constexpr int EVENT_SELECT = 2;
    static constexpr int EVENT_EDIT = 3;
    // The status values: hp, attack, defense, speed, luck, coin multiplier.
    static constexpr int STATUS_COUNT = 6;

    static PresetListCell* create(const engine::Rect& clippingArea);
    virtual bool init(const engine::Rect& clippingArea);

    virtual const engine::Rect& getClippingArea() const { return clippingArea_; }
    virtual void setClippingArea(const engine::Rect& area) { clippingArea_ = area; }

    void setData(std::shared_ptr<PlayerModel> player, int id, bool current, bool equipped);

    Avatar* getAvatar() const { return avatar_; }
    DefaultLabel* getNameLabel() const { return name_; }
    DefaultLabel* getSelectedLabel() const { return selected_; }
    CommonButton* getSelectButton() const { return select_; }
    CommonButton* getEditButton() const { return edit_; }
    DefaultLabel* getValueLabel(int status) const { return values_.at(size_t(status)); }
    engine::Sprite* getHighlight() const { return highlight_; }

protected:
    PresetListCell() = default;

private:
    CommonButton* optionButton(const char* picture, const char* caption, float x);

    engine::Rect clippingArea_;
    Avatar* avatar_ = nullptr;  // children, held by the engine's references
    DefaultLabel* name_ = nullptr;
    DefaultLabel* selected_ = nullptr;
    CommonButton* select_ = nullptr;
    CommonButton* edit_ = nullptr;
    std::array<DefaultLabel*, STATUS_COUNT> values_{};
    engine::Sprite* highlight_ = nullptr;
};

}  // namespace tovra
