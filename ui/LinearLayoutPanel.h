// tovra::LinearLayoutPanel: lays texts and pictures out left to right, as in a sentence with
// inline icons. Each item starts at the running x, which then moves on by the item's width
// (truncated to whole pixels); a picture takes 4 px of space on each side, a text none. Items
// get the current colour; setColor on the panel itself changes nothing.
#pragma once

#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

namespace engine {
class Sprite;
}

namespace tovra {

class LinearLayoutPanel : public ViewBase {
public:
    static LinearLayoutPanel* create();

    virtual int getCurrentX() const { return currentX; }
    virtual void setCurrentX(int x) { currentX = x; }
    virtual engine::Rgb getCurrentColor() const { return currentColor; }
    virtual void setCurrentColor(const engine::Rgb& colour) { currentColor = colour; }

    void addText(const std::string& text, int fontSize, float y);
    // The sprite's y stays as the caller set it.
    void addImage(engine::Sprite* sprite);
    // Does nothing: the items keep their colours.
    void setColor(const engine::Rgb& colour) override;

protected:
    LinearLayoutPanel() = default;

private:
    int currentX = 0;
    engine::Rgb currentColor{0, 0, 0};
};

}  // namespace tovra
