// tovra::EdgeShadowLabel: an EdgeLabel (z 2) over a shadow EdgeLabel of the same text (z 1)
// offset by (4, -4). Its size is the main label's.
#pragma once

#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

namespace tovra {

class EdgeLabel;

class EdgeShadowLabel : public ViewBase {
public:
    static EdgeShadowLabel* create(const std::string& text, float fontSize);

    using ViewBase::init;
    virtual bool init(const std::string& text, float fontSize);
    virtual void setString(const std::string& text);
    void setAnchorPoint(const engine::Vec2& anchor) override;
    virtual void setMainColor(const engine::Rgb& colour);
    virtual void setEdgeColor(const engine::Rgb& colour);
    // Text and edge of the shadow, both in this colour.
    virtual void setShadowColor(const engine::Rgb& colour);
    virtual engine::Size getContentSize() const;

    EdgeLabel* getMain() const { return main; }
    EdgeLabel* getShadow() const { return shadow; }

protected:
    EdgeShadowLabel() = default;

private:
    EdgeLabel* main = nullptr;    // children
    EdgeLabel* shadow = nullptr;
};

}  // namespace tovra
