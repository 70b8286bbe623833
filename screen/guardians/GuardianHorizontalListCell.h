// tovra::GuardianHorizontalListCell: one 132 x 160 figure of a guardian strip: the selection
// frame, the figure, an invisible tap catcher posting (4321, id) on a tap and (4322, id) on a
// long press to the current state, a dimming sprite for a locked figure and, in the ability
// strengthening strip only, the ability level with its icon. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"

namespace engine {
class Sprite;
}

namespace tovra {

class Avatar;
class DefaultLabel;
class GuardianInfoModel;
class ScreenButton;

class GuardianHorizontalListCell : public ViewBase {
public:
    static constexpr int EVENT_TAP = 4321;
    static constexpr int EVENT_LONG_PRESS = 4322;
    static constexpr float WIDTH = 132.f;
    static constexpr float HEIGHT = 160.f;

    static GuardianHorizontalListCell* create(bool forReleaseList);
    using ViewBase::init;
    virtual bool init(bool forReleaseList);

    void setModel(const std::shared_ptr<GuardianInfoModel>& guardian, bool selected, bool locked);

    engine::Node* getFrame() const { return frame_; }
    Avatar* getFigure() const { return figure_; }
    ScreenButton* getTapButton() const { return tapButton_; }
    engine::Sprite* getDimmer() const { return dimmer_; }
    DefaultLabel* getLevelLabel() const { return level_; }
    bool isForReleaseList() const { return forReleaseList_; }

protected:
    GuardianHorizontalListCell() = default;

private:
    engine::Node* frame_ = nullptr;  // children
    Avatar* figure_ = nullptr;
    DefaultLabel* level_ = nullptr;
    ScreenButton* tapButton_ = nullptr;
    engine::Sprite* dimmer_ = nullptr;
    engine::Sprite* abilityIcon_ = nullptr;
    bool forReleaseList_ = false;
};

}  // namespace tovra
