// TurnLabel: the dungeon's large turn counter: a borderless Number (tag 1, z 1) edged by nine
// borderless copies (z 0) at offsets of -3, 0, +3, each anchored at its centre and scaled 1.8.
// setNumber pops the label from scale 1.5 back to 1.0 in 0.075 s and turns it red below 6.
#pragma once

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class TurnLabel : public ViewBase {
public:
    static constexpr int MAIN_TAG = 1;

    static TurnLabel* create();

    bool init() override;
    void setAnchorPoint(const engine::Vec2& anchor) override;
    virtual void setNumber(int n);

protected:
    TurnLabel() = default;
};
