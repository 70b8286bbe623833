// tovra::ItemAdviceCell: one 150-high row of the advice list after losing to a boss: a master
// item's picture, its name, a skill mark (skill, or unskilled for a defense group or blood
// attack skill, else none), its appeal panel, and a tap area posting (2, master item id) that
// ignores touches outside the list's visible rectangle. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class AppealPanel;
class ItemImage;

namespace engine {
class Sprite;
}

namespace tovra {

class DefaultLabel;
class MasterItemModel;
class ScreenButton;

class ItemAdviceCell : public ViewBase {
public:
    static constexpr float WIDTH = 610.f;
    static constexpr float HEIGHT = 150.f;
    static constexpr int EVENT_ITEM = 2;
    static constexpr int PLACEHOLDER_ITEM_ID = 1000000;

    static ItemAdviceCell* create(const engine::Rect& clip);

    using ViewBase::init;
    virtual bool init(const engine::Rect& clip);
    void setModel(const std::shared_ptr<MasterItemModel>& item);

    const engine::Rect& getClippingArea() const { return clip; }
    void setClippingArea(const engine::Rect& rect) { clip = rect; }

    ItemImage* getIcon() const { return icon; }
    engine::Sprite* getSkillMark() const { return skillMark; }
    DefaultLabel* getNameLabel() const { return nameLabel; }
    ScreenButton* getTapArea() const { return tapArea; }

protected:
    ItemAdviceCell() = default;

private:
    engine::Rect clip;
    ItemImage* icon = nullptr;           // children
    engine::Sprite* skillMark = nullptr;
    DefaultLabel* nameLabel = nullptr;
    AppealPanel* appeal = nullptr;
    ScreenButton* tapArea = nullptr;
};

}  // namespace tovra
