// tovra::EdgeLabel: a DefaultLabel edged by nine black copies of itself at offsets of -3, 0
// and +3 on both axes (one exactly under it). Ten children: the main label (tag 1, z 1, white)
// first, then the copies (z 0, default tag) row by row for dy = -3, 0, +3. Opacity cascades to
// all ten. Its size is the main label's plus 4 in each direction.
#pragma once

#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

namespace tovra {

class DefaultLabel;

class EdgeLabel : public ViewBase {
public:
    static constexpr int MAIN_TAG = 1;

    static EdgeLabel* create(const std::string& text, float fontSize);

    using ViewBase::init;
    virtual bool init(const std::string& text, float fontSize);
    virtual void setString(const std::string& text);
    // The anchor of every child label; the node's own anchor stays.
    void setAnchorPoint(const engine::Vec2& anchor) override;
    virtual void setMainColor(const engine::Rgb& colour);
    virtual void setEdgeColor(const engine::Rgb& colour);
    virtual engine::Size getContentSize() const;

    DefaultLabel* getMainLabel() const;

protected:
    EdgeLabel() = default;
};

}  // namespace tovra
